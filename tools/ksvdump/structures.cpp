/*
 * Gives a structure id its name, heading and printer, and turns a name or a number back into an
 * id. The id range decides first: byte-code ids go to the byte-code catalogue, the others are
 * tried as an RR codec, then a CSN.1 codec, then an SMS TPDU. Naming and printing walk these
 * families in the same order, and outside byte code resolve_structure finds names through
 * structure_name, so the chains have to stay in step.
 */
#include "tools/ksvdump/structures.h"

#include "api/sms_tpdu.h"
#include "api/structure_table.h"
#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/message_types.h"
#include "codec/rr/rr_registry.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "tools/ksvdump/command.h"
#include "tools/ksvdump/output.h"
#include "tools/ksvdump/tpdu/tpdu_print.h"

namespace ksvdump {

// The ids 18044 to 28044, both ends included, belong to the other families: 2032 is a byte-code
// id, 18151 is not.
bool is_bytecode_id(uint32_t id) { return id < 18044 || id > 28044; }

namespace {
// The SMS TPDU results are named after the TPDU they hold (TS 23.040, 9.2.2).
const char* tpdu_name(uint16_t id) {
    switch (id) {
        case ksv::api::sms_deliver_id: return "SMS-DELIVER";
        case ksv::api::sms_status_report_id: return "SMS-STATUS-REPORT";
        case ksv::api::sms_submit_id: return "SMS-SUBMIT";
    }
    return nullptr;
}
}  // namespace

const char* structure_name(uint16_t id, const char* fallback) {
    if (is_bytecode_id(id)) {
        const char* name = ksv::bytecode::structure_name(id);
        return name != nullptr ? name : fallback;
    }
    if (const auto* c = ksv::rr::find_codec(id)) return c->name;
    if (const auto* c = ksv::csn::find_codec(id)) return c->name;
    if (const char* tpdu = tpdu_name(id)) return tpdu;
    return fallback;
}

uint16_t resolve_structure(const std::string& text) {
    // A leading digit makes the text a number. It is checked to fit 16 bits but not looked up, so
    // an id that names no structure is returned too.
    if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
        const uint32_t id = parse_number(text, "structure id");
        if (id > 0xFFFF) throw usage_error("structure id " + text + " is above 65535");
        return uint16_t(id);
    }
    const int32_t id = ksv::bytecode::structure_id(text.c_str());
    if (id >= 0) return uint16_t(id);
    for (uint32_t i = first_table_id; i <= ksv::api::sms_submit_id; ++i) {  // the table, then the TPDUs
        const char* name = structure_name(uint16_t(i), nullptr);
        if (name != nullptr && text == name) return uint16_t(i);
    }
    for (const ksv::api::structure_entry& row : ksv::api::extended_structure_table) {  // beyond the catalogue
        const char* name = structure_name(row.id, nullptr);
        if (name != nullptr && text == name) return row.id;
    }
    throw usage_error("unknown structure '" + text + "'");
}

const char* message_name(uint16_t id) {
    if (is_bytecode_id(id)) return ksv::bytecode::message_name(id);
    return structure_name(id, nullptr);
}

std::string heading(uint16_t id) {
    const std::string structure = structure_name(id, "structure");
    const char* message = message_name(id);
    // `structure` is a std::string, so this compares text, not pointers. An RR id has the same
    // name on both sides and is headed by name and id alone.
    std::string s = message != nullptr && structure != message ? std::string(message) + ": " : std::string();
    return s + structure + " (" + std::to_string(id) + ")";
}

bool print_structure(uint16_t id, const void* structure, ksv::field_sink& sink) {
    if (is_bytecode_id(id)) return ksv::bytecode::print(id, structure, sink);
    // A codec without a printer does not end the search: the id falls through to the next family,
    // and print_tpdu answers false for what is no TPDU.
    if (const auto* c = ksv::rr::find_codec(id); c != nullptr && c->print != nullptr) {
        c->print(structure, sink);
        return true;
    }
    if (const auto* c = ksv::csn::find_codec(id); c != nullptr && c->print != nullptr) {
        c->print(structure, sink);
        return true;
    }
    return print_tpdu(id, structure, sink);
}

}  // namespace ksvdump
