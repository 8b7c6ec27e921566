#include "tools/ksvdump/nested.h"

#include <cstring>
#include <memory>
#include <vector>

#include "api/dispatch.h"
#include "codec/bytecode/bytecode.h"
#include "ksvdll/ids.h"
#include "tools/ksvdump/output.h"
#include "tools/ksvdump/route.h"
#include "tools/ksvdump/structures.h"
#include "tools/ksvdump/values_text/gsm_text.h"

namespace ksvdump {

namespace {

struct code_name {
    uint32_t code;
    const char* name;
};

template <size_t N>
const char* name_in(const code_name (&table)[N], uint32_t code) {
    for (const code_name& c : table)
        if (c.code == code) return c.name;
    return nullptr;
}

// Operations of supplementary services on the radio interface (TS 24.080,
// 4.2, with the codes of TS 29.002, 17.5) and the structures of their
// argument and result; null where the operation has none or the catalogue
// no structure for it.
struct operation {
    uint32_t code;
    const char* name;
    const char* argument;
    const char* result;
};
constexpr operation operations[] = {
    {10, "registerSS", "RegisterSS_Arg", "SS_Info"},
    {11, "eraseSS", "SS_ForBS_Code", "SS_Info"},
    {12, "activateSS", "SS_ForBS_Code", "SS_Info"},
    {13, "deactivateSS", "SS_ForBS_Code", "SS_Info"},
    {14, "interrogateSS", "SS_ForBS_Code", "InterrogateSS_Res"},
    {16, "notifySS", "NotifySS_Arg", nullptr},
    {17, "registerPassword", "SS_Code", "Password"},
    {18, "getPassword", "GuidanceInfo", "Password"},
    {19, "processUnstructuredSS-Data", nullptr, nullptr},
    {38, "forwardCheckSS-Indication", nullptr, nullptr},
    {59, "processUnstructuredSS-Request", "USSD_Arg", "USSD_Res"},
    {60, "unstructuredSS-Request", "USSD_Arg", "USSD_Res"},
    {61, "unstructuredSS-Notify", "USSD_Arg", nullptr},
    {77, "eraseCC-Entry", "EraseCC_EntryArg", "EraseCC_EntryRes"},
    {109, "lcs-PeriodicLocationCancellation", nullptr, nullptr},
    {110, "lcs-LocationUpdate", nullptr, nullptr},
    {111, "lcs-PeriodicLocationRequest", nullptr, nullptr},
    {112, "lcs-AreaEventCancellation", nullptr, nullptr},
    {113, "lcs-AreaEventReport", nullptr, nullptr},
    {114, "lcs-AreaEventRequest", nullptr, nullptr},
    {115, "lcs-MOLR", nullptr, nullptr},
    {116, "lcs-LocationNotification", nullptr, nullptr},
    {117, "callDeflection", "CallDeflectionArg", nullptr},
    {118, "userUserService", "UserUserServiceArg", nullptr},
    {119, "accessRegisterCCEntry", nullptr, "RegisterCC_EntryRes"},
    {120, "forwardCUG-Info", "ForwardCUG_InfoArg", nullptr},
    {121, "splitMPTY", nullptr, nullptr},
    {122, "retrieveMPTY", nullptr, nullptr},
    {123, "holdMPTY", nullptr, nullptr},
    {124, "buildMPTY", nullptr, nullptr},
    {125, "forwardChargeAdvice", "ForwardChargeAdviceArg", nullptr},
    {126, "explicitCT", nullptr, nullptr},
};

const operation* find_operation(uint32_t code) {
    for (const operation& o : operations)
        if (o.code == code) return &o;
    return nullptr;
}

// Errors (TS 24.080, 4.5, codes of TS 29.002, 17.6.6).
constexpr code_name errors[] = {
    {1, "unknownSubscriber"},
    {9, "illegalSubscriber"},
    {10, "bearerServiceNotProvisioned"},
    {11, "teleserviceNotProvisioned"},
    {12, "illegalEquipment"},
    {13, "callBarred"},
    {16, "illegalSS-Operation"},
    {17, "ss-ErrorStatus"},
    {18, "ss-NotAvailable"},
    {19, "ss-SubscriptionViolation"},
    {20, "ss-Incompatibility"},
    {21, "facilityNotSupported"},
    {27, "absentSubscriber"},
    {29, "shortTermDenial"},
    {30, "longTermDenial"},
    {34, "systemFailure"},
    {35, "dataMissing"},
    {36, "unexpectedDataValue"},
    {37, "pw-RegistrationFailure"},
    {38, "negativePW-Check"},
    {43, "numberOfPW-AttemptsViolation"},
    {54, "positionMethodFailure"},
    {71, "unknownAlphabet"},
    {72, "ussd-Busy"},
    {121, "rejectedByUser"},
    {122, "rejectedByNetwork"},
    {123, "deflectionToServedSubscriber"},
    {124, "specialServiceCode"},
    {125, "invalidDeflectedToNumber"},
    {126, "maxNumberOfMPTY-ParticipantsExceeded"},
    {127, "resourcesNotAvailable"},
};

// Reject problems (TS 24.080, 3.6.7).
constexpr code_name general_problems[] = {
    {0, "unrecognizedComponent"}, {1, "mistypedComponent"}, {2, "badlyStructuredComponent"}};
constexpr code_name invoke_problems[] = {
    {0, "duplicateInvokeID"},    {1, "unrecognizedOperation"},   {2, "mistypedParameter"},
    {3, "resourceLimitation"},   {4, "initiatingRelease"},       {5, "unrecognizedLinkedID"},
    {6, "linkedResponseUnexpected"}, {7, "unexpectedLinkedOperation"}};
constexpr code_name return_result_problems[] = {
    {0, "unrecognizedInvokeID"}, {1, "returnResultUnexpected"}, {2, "mistypedParameter"}};
constexpr code_name return_error_problems[] = {
    {0, "unrecognizedInvokeID"}, {1, "returnErrorUnexpected"}, {2, "unrecognizedError"},
    {3, "unexpectedError"},      {4, "mistypedParameter"}};

const char* general_problem_name(uint32_t c) { return name_in(general_problems, c); }
const char* invoke_problem_name(uint32_t c) { return name_in(invoke_problems, c); }
const char* return_result_problem_name(uint32_t c) { return name_in(return_result_problems, c); }
const char* return_error_problem_name(uint32_t c) { return name_in(return_error_problems, c); }

// Values named by the element that holds them (the "value" inside it).
struct value_reading {
    const char* structure;  // null: in any structure
    const char* element;
    const char* (*name)(uint32_t);
};
constexpr value_reading value_readings[] = {
    {"Component", "local_operation_code", ss_operation_name},
    {"Component", "local_error_code", ss_error_name},
    {"Component", "general_problem", general_problem_name},
    {"Component", "invoke_problem", invoke_problem_name},
    {"Component", "return_result_problem", return_result_problem_name},
    {"Component", "return_error_problem", return_error_problem_name},
};

// ---- the layers

// One structure of a layer, decoded by the library and owned here.
struct layer_part {
    uint16_t id = KSV_ID_NONE;
    std::vector<uint32_t> block;  // a byte-code structure
    decoded held;                 // a result of msg_peer_unpack
    // Where its fields lie in the message, when the octets' place is known.
    std::unique_ptr<ksv::field_positions> positions;
    const void* structure() const { return held.ok() ? held.structure : block.data(); }
};

struct layer {
    const char* message = nullptr;  // set for a layer of several parts
    const char* part_name = nullptr;  // the group each part is printed in
    std::vector<layer_part> parts;
    // Why the octets stayed raw (or, with parts, why they end early).
    std::string why;
};

// What the printer has seen of the structure so far that an inner layer
// depends on.
struct layer_context {
    bool have_operation = false;
    uint32_t operation = 0;
    // The octet of the message where the layer's octets start, when known.
    bool placed = false;
    uint32_t first_octet = 0;
};

// Positions for a decode of `octets` octets from `input`, a copy of the
// octets that start `skipped` octets into the layer's: counted from the
// message's first bit. Null when the layer's place is not known.
std::unique_ptr<ksv::field_positions> positions_for(const layer_context& c, const uint8_t* input, size_t skipped,
                                                    size_t octets) {
    if (!c.placed) return nullptr;
    auto p = std::make_unique<ksv::field_positions>();
    const size_t before = c.first_octet + skipped;  // octets of the message before the copy's first
    // Only the address places the fields: nothing is read from it.
    p->message(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(input) - before), before + octets);
    return p;
}

constexpr uint32_t bytecode_block_octets = 4096;

// A byte-code structure from `count` octets that start `skipped` octets
// into the layer's: the engine's result, -1 when it fails.
int32_t bytecode_part(const char* name, const uint8_t* data, size_t count, const layer_context& c, size_t skipped,
                      layer_part& part) {
    const int32_t id = name != nullptr ? ksv::bytecode::structure_id(name) : -1;
    if (id < 0 || count == 0 || count > bytecode_block_octets) return -1;
    // The engine may take the end-of-contents octets out of its input.
    std::vector<uint8_t> input(data, data + count);
    part.block.assign(bytecode_block_octets / 4, 0);
    part.id = uint16_t(id);
    part.positions = positions_for(c, input.data(), skipped, count);
    ksv::field_trace_scope scope(part.positions.get());
    return ksv::bytecode::unpack(part.id, part.block.data(), bytecode_block_octets, input.data(),
                                 uint32_t(8 * count));
}

bool single_bytecode(const char* name, const uint8_t* data, size_t count, const layer_context& c, layer& l) {
    layer_part p;
    if (bytecode_part(name, data, count, c, 0, p) < 0) {
        l.why = std::string("they do not decode as ") + (name != nullptr ? name : "a structure");
        return false;
    }
    l.parts.push_back(std::move(p));
    return true;
}

// RP messages by their message type indicator (TS 24.011, 8.2.2); the
// indicator also says the direction.
bool rp_message(const uint8_t* data, size_t count, const layer_context& c, layer& l) {
    static const char* const by_type[8] = {"sms_rp_mo_data_struct", "sms_rp_mt_data_struct", "sms_rp_ack_struct",
                                           "sms_rp_ack_struct",     "sms_rp_error_struct",   "sms_rp_error_struct",
                                           "sms_rp_smma_struct",    nullptr};
    if (count == 0) return false;
    if (by_type[data[0] & 7] == nullptr) {
        l.why = "RP message type indicator " + std::to_string(data[0] & 7) + " is reserved";
        return false;
    }
    return single_bytecode(by_type[data[0] & 7], data, count, c, l);
}

// A TPDU through msg_peer_unpack under the peer message id of its kind.
bool tpdu_part(uint32_t peer_id, const uint8_t* data, size_t count, const layer_context& c, layer& l) {
    if (count == 0 || count > 0xFFFF) return false;
    std::vector<uint8_t> buffer(8 + count, 0);
    buffer[0] = uint8_t(count);
    buffer[1] = uint8_t(count >> 8);
    std::memcpy(buffer.data() + 8, data, count);
    uint16_t id = KSV_ID_NONE;
    void* out = nullptr;
    layer_part p;
    p.positions = positions_for(c, buffer.data() + 8, 0, count);
    {
        ksv::field_trace_scope scope(p.positions.get());
        if (ksv::api::msg_peer_unpack_with_length(peer_id, buffer.data(), &id, &out, uint32_t(buffer.size())) != 1 ||
            out == nullptr) {
            l.why = "they do not decode as a TPDU (peer message " + std::to_string(peer_id) + ")";
            return false;
        }
    }
    p.held.hold(id, out);
    p.held.id = id;
    p.held.structure = out;
    p.id = id;
    l.parts.push_back(std::move(p));
    return true;
}

// The TPDUs RP-DATA carries by TP-MTI (TS 23.040, 9.2.3.1): from the
// network SMS-DELIVER or SMS-STATUS-REPORT, from the mobile SMS-SUBMIT.
bool tpdu_from_network(const uint8_t* data, size_t count, const layer_context& c, layer& l) {
    if (count == 0) return false;
    switch (data[0] & 3) {
        case 0: return tpdu_part(KSV_PEER_SMS_DELIVER, data, count, c, l);
        case 2: return tpdu_part(KSV_PEER_SMS_STATUS_REPORT, data, count, c, l);
    }
    l.why = "TP-MTI " + std::to_string(data[0] & 3) + " is no TPDU the network sends";
    return false;
}

bool tpdu_from_mobile(const uint8_t* data, size_t count, const layer_context& c, layer& l) {
    if (count == 0) return false;
    if ((data[0] & 3) != 1) {
        l.why = "TP-MTI " + std::to_string(data[0] & 3) + " is no TPDU the mobile station sends";
        return false;
    }
    return tpdu_part(KSV_PEER_SMS_SUBMIT, data, count, c, l);
}

// The octets of the BER element at `data` (identifier, length, contents),
// 0 when it does not fit in `count`. An indefinite length ends at the
// end-of-contents octets after the elements it holds. Components have
// one-octet identifiers (TS 24.080, 3.6.1).
size_t ber_element_octets(const uint8_t* data, size_t count, int depth = 0) {
    constexpr int deepest = 16;
    if (count < 2 || depth > deepest || (data[0] & 0x1F) == 0x1F) return 0;
    const uint8_t first = data[1];
    size_t at = 2;
    if (first < 0x80) return at + first <= count ? at + first : 0;
    if (first == 0x80) {
        if ((data[0] & 0x20) == 0) return 0;  // only a constructed element may be indefinite
        while (at + 2 <= count) {
            if (data[at] == 0 && data[at + 1] == 0) return at + 2;
            const size_t inner = ber_element_octets(data + at, count - at, depth + 1);
            if (inner == 0) return 0;
            at += inner;
        }
        return 0;
    }
    const size_t octets = first & 0x7F;
    if (octets > 4 || at + octets > count) return 0;
    size_t length = 0;
    for (size_t i = 0; i < octets; ++i) length = length << 8 | data[at++];
    return length <= count - at ? at + length : 0;
}

// The components of a Facility element, one after the other (TS 24.080,
// 3.6); a component that does not fit or does not decode ends the list.
bool components(const uint8_t* data, size_t count, const layer_context& c, layer& l) {
    constexpr size_t most = 16;
    l.message = "Components";
    l.part_name = "Component";
    size_t at = 0;
    while (at < count && l.parts.size() < most) {
        const size_t octets = ber_element_octets(data + at, count - at);
        layer_part p;
        if (octets == 0) {
            l.why = "the octets from " + std::to_string(at) + " on are no BER element that fits";
            break;
        }
        if (bytecode_part("Component", data + at, octets, c, at, p) < 0) {
            l.why = "the element at octet " + std::to_string(at) + " does not decode as a Component";
            break;
        }
        at += octets;
        l.parts.push_back(std::move(p));
    }
    if (at < count && l.why.empty()) l.why = "the octets from " + std::to_string(at) + " on are more than " +
                                             std::to_string(most) + " components";
    return !l.parts.empty();
}

// An Invoke's argument and a Return Result's result, by the operation code
// printed before them.
// Why an argument or result of the operation printed before stays raw,
// when no structure is known for it.
bool no_operation(const layer_context& c, const char* what, layer& l) {
    l.why = c.have_operation ? "operation " + std::to_string(c.operation) + " has no " + what + " structure here"
                             : std::string("no local operation code comes before it");
    return false;
}

bool argument(const uint8_t* data, size_t count, const layer_context& c, layer& l) {
    const operation* o = c.have_operation ? find_operation(c.operation) : nullptr;
    if (o == nullptr || o->argument == nullptr) return no_operation(c, "argument", l);
    return single_bytecode(o->argument, data, count, c, l);
}

bool result(const uint8_t* data, size_t count, const layer_context& c, layer& l) {
    const operation* o = c.have_operation ? find_operation(c.operation) : nullptr;
    if (o == nullptr || o->result == nullptr) return no_operation(c, "result", l);
    return single_bytecode(o->result, data, count, c, l);
}

// Which octets hold which layer: the structure printed (null: any), the
// element the octets belong to ("" at the structure's top) and their key.
struct binding {
    const char* structure;
    const char* element;
    const char* field;
    bool (*decode)(const uint8_t*, size_t, const layer_context&, layer&);
};
constexpr binding bindings[] = {
    {"sms_cp_data_struct", "", "cp_user_data", rp_message},
    {"sms_rp_mt_data_struct", "", "user_data", tpdu_from_network},
    {"sms_rp_mo_data_struct", "", "user_data", tpdu_from_mobile},
    {nullptr, "facility", "value", components},
    {"Component", "parameter", "value", argument},
    {"Component", "result", "value", result},
};

constexpr int deepest_layer = 6;

bool same(const char* a, const char* b) { return a == nullptr || (b != nullptr && std::strcmp(a, b) == 0); }

// Passes every field on to the sink and, after octets that carry a layer,
// the layer.
class layered_sink final : public ksv::field_sink {
public:
    layered_sink(ksv::field_sink& out, layer_target& layers, const char* structure, int depth)
        : out_(out), layers_(layers), structure_(structure), depth_(depth) {
        for (const value_reading& r : value_readings) reads_values_ = reads_values_ || same(r.structure, structure_);
    }

    void begin_group(const char* name) override {
        groups_.push_back(&json_key(name));
        out_.begin_group(name);
    }
    void end_group() override {
        if (!groups_.empty()) groups_.pop_back();
        out_.end_group();
    }
    void begin_list(const char* name) override {
        groups_.push_back(&json_key(name));
        out_.begin_list(name);
    }
    void end_list() override {
        if (!groups_.empty()) groups_.pop_back();
        out_.end_list();
    }

    void value(const char* name, uint32_t v, uint32_t width_bits) override {
        out_.value(name, v, width_bits);
        read_value(name, v);
    }
    void value_at(const void* stored, const char* name, uint32_t v, uint32_t width_bits) override {
        out_.value_at(stored, name, v, width_bits);
        read_value(name, v);
    }
    void not_held(const char* name) override { out_.not_held(name); }

    void octets(const char* name, const uint8_t* data, size_t count) override {
        out_.octets(name, data, count);
        const std::string& key = json_key(name);
        const std::string& element = element_key();
        if (key == "value" && element == "ussd_data_coding_scheme" && count == 1) {
            dcs_ = data[0];
            have_dcs_ = true;
        } else if (key == "value" && element == "ussd_string" && have_dcs_) {
            const std::string text = cbs_dcs_text(dcs_, data, count);
            if (!text.empty()) layers_.reading(text);
        }
        if (depth_ >= deepest_layer || data == nullptr || count == 0) return;
        for (const binding& b : bindings) {
            if (!same(b.structure, structure_) || element != b.element || key != b.field) continue;
            // The layer's place in the message, where the octets have one.
            const ksv::field_positions* message = layers_.use_positions(nullptr);
            const auto at = message != nullptr ? message->find(data) : std::nullopt;
            layer_context c = context_;
            c.placed = at.has_value() && at->bit_offset % 8 == 0;
            c.first_octet = c.placed ? at->bit_offset / 8 : 0;
            layer l;
            const bool decoded = b.decode(data, count, c, l);
            // A layer that stayed raw, or ends early, says why.
            if (!l.why.empty()) layers_.reading("not decoded as a layer: " + l.why);
            if (decoded) print_layer(l);
            return;
        }
    }

private:
    // Readings of values that name an operation, an error or a problem;
    // the operation code is kept for the argument or result that follows.
    void read_value(const char* name, uint32_t v) {
        if (!reads_values_ || json_key(name) != "value") return;
        const std::string& element = element_key();
        if (element == "local_operation_code") {
            context_.have_operation = true;
            context_.operation = v;
        }
        for (const value_reading& r : value_readings)
            if (same(r.structure, structure_) && element == r.element)
                if (const char* text = r.name(v)) layers_.reading(text);
    }

    // The element the next field belongs to: the nearest open group not
    // named "value" (a pointed-to part), "" at the top.
    const std::string& element_key() const {
        static const std::string top;
        for (auto g = groups_.rbegin(); g != groups_.rend(); ++g)
            if (!(*g)->empty() && **g != "value") return **g;
        return top;
    }

    void print_layer(const layer& l) {
        // A structure without a printer yet shows no layer.
        for (const layer_part& p : l.parts)
            if (!has_printer(p)) return;
        if (l.part_name == nullptr && l.parts.size() == 1) {
            const layer_part& p = l.parts.front();
            layers_.begin_layer(message_name(p.id) != nullptr ? message_name(p.id) : structure_name(p.id, "structure"),
                                structure_name(p.id, nullptr), p.id);
            print_part(p);
        } else {
            layers_.begin_layer(l.message, nullptr, KSV_ID_NONE);
            for (const layer_part& p : l.parts) {
                out_.begin_group(l.part_name);
                print_part(p);
                out_.end_group();
            }
        }
        layers_.end_layer();
    }

    void print_part(const layer_part& p) {
        layered_sink inner(out_, layers_, structure_name(p.id, nullptr), depth_ + 1);
        const ksv::field_positions* outer = layers_.use_positions(p.positions.get());
        print_structure(p.id, p.structure(), inner);
        layers_.use_positions(outer);
    }

    static bool has_printer(const layer_part& p) {
        if (is_bytecode_id(p.id)) return true;
        struct nothing final : ksv::field_sink {
            void begin_group(const char*) override {}
            void end_group() override {}
            void begin_list(const char*) override {}
            void end_list() override {}
            void value(const char*, uint32_t, uint32_t) override {}
            void octets(const char*, const uint8_t*, size_t) override {}
        } sink;
        return print_structure(p.id, p.structure(), sink);
    }

    ksv::field_sink& out_;
    layer_target& layers_;
    const char* structure_;
    int depth_;
    // The keys of the open groups and lists (names given to a sink need not
    // outlive the call; their keys are kept for the thread).
    std::vector<const std::string*> groups_;
    bool reads_values_ = false;        // some value of this structure has a reading here
    layer_context context_;
    uint8_t dcs_ = 0;
    bool have_dcs_ = false;
};

}  // namespace

const char* ss_operation_name(uint32_t code) {
    const operation* o = find_operation(code);
    return o != nullptr ? o->name : nullptr;
}

const char* ss_error_name(uint32_t code) { return name_in(errors, code); }

bool print_with_layers(uint16_t id, const void* structure, ksv::field_sink& sink, layer_target& layers) {
    layered_sink s(sink, layers, structure_name(id, nullptr), 0);
    return print_structure(id, structure, s);
}

}  // namespace ksvdump
