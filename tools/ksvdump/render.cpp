/*
 * Prints a decoded structure as text lines or JSON and, when the message it came from is given,
 * adds what that message lacked or held beyond the structure. Byte-code and SMS structures are
 * examined in different ways, but both end in one reception; other ids leave it at its defaults,
 * so no notes follow. A truncated message is decoded a second time with ones for its missing bits,
 * and printing both decodes shows which fields were not received.
 */
#include "tools/ksvdump/render.h"

#include <algorithm>
#include <optional>

#include "api/sms_tpdu.h"
#include "codec/bytecode/bytecode.h"
#include "tools/ksvdump/nested.h"
#include "tools/ksvdump/output.h"
#include "tools/ksvdump/received.h"
#include "tools/ksvdump/structures.h"

namespace ksvdump {

namespace {
// The byte-code structure decoded again from the message with its missing
// bits as ones; empty when that decode fails.
std::vector<uint32_t> decode_with_ones(uint16_t id, const std::vector<uint8_t>& message, uint32_t bits) {
    std::vector<uint8_t> ones = extended_with_ones(message, bits);
    // 1024 words make the 4096 octets that unpack is told of; the two sizes must change together.
    // A failed decode gives an empty vector, which the caller takes as nothing to compare with.
    std::vector<uint32_t> block(4096 / 4, 0);
    if (ksv::bytecode::unpack(id, block.data(), 4096, ones.data(), uint32_t(8 * ones.size())) < 0) return {};
    return block;
}

// What the decode passed over in the salvaged message, placed in the
// message given, with what the salvage took out.
void merge_salvage(reception& r, const salvaged& s) {
    // Only the entries found by examine count octets of the salvaged message. The salvage's own
    // removals already have offsets in the message given, so they are appended after this loop;
    // translated too, they would be shifted twice.
    for (passed_over& p : r.skipped) p.offset = s.original_offset(p.offset);
    if (r.differs_from >= 0) r.differs_from = int32_t(s.original_offset(uint32_t(r.differs_from)));
    r.skipped.insert(r.skipped.end(), s.removed.begin(), s.removed.end());
    std::stable_sort(r.skipped.begin(), r.skipped.end(),
                     [](const passed_over& a, const passed_over& b) { return a.offset < b.offset; });
}
}  // namespace

// With a salvage, `message` must be the salvaged message that `structure` was decoded from, since
// merge_salvage moves the offsets found in it to the message given.
rendered render(uint16_t id, const void* structure, const std::vector<uint8_t>* message, bool json, bool all,
                const ksv::field_positions* positions, const decode_notes* notes,
                const ksv::field_positions* not_held) {
    if (positions != nullptr) not_held = positions;
    rendered r;
    const salvaged* salvage = notes != nullptr ? notes->salvage : nullptr;
    reception received;
    std::vector<uint32_t> ones;
    std::optional<tpdu_result> ones_tpdu;
    // Points into `ones` or `ones_tpdu`, which are declared at this level so that they outlive the
    // printing below.
    const void* with_ones = nullptr;  // the structure decoded with its missing bits as ones
    bool ends_inside_a_field = false;
    if (message != nullptr && is_bytecode_id(id)) {
        received = examine(id, structure, *message);
        // For example, 5 octets whose structure re-encodes to 56 bits give 40 given and 56 needed:
        // an 8-bit field in octet 5 reads 0 in the first decode and 255 in this one.
        if (received.truncated()) ones = decode_with_ones(id, *message, received.needed_bits);
        if (!ones.empty()) with_ones = ones.data();
        if (salvage != nullptr) merge_salvage(received, *salvage);
    } else if (message != nullptr && ksv::api::is_sms_structure(id)) {
        tpdu_reception t = examine_tpdu(id, structure, *message);
        note_tpdu_remainder(t, *message, notes != nullptr ? notes->reached_bits : -1);
        received = std::move(t.r);
        ends_inside_a_field = t.ends_inside_a_field;
        if (received.truncated()) {
            ones_tpdu.emplace(id, *message, received.needed_bits);
            with_ones = ones_tpdu->get();
        }
    }
    if (json) {
        json_sink sink(positions);
        sink.show_not_held(not_held);
        sink.read_as(id);
        r.printed = print_with_layers(id, structure, sink, sink);
        r.json["fields"] = sink.take_document();
        if (received.truncated()) {
            nlohmann::ordered_json t = nlohmann::ordered_json::object();
            t["message_bits"] = received.given_bits;
            // When the message ends inside a field, the needed bits are only a bound, so no count
            // is given.
            if (!ends_inside_a_field) t["structure_bits"] = received.needed_bits;
            if (with_ones != nullptr) {
                json_sink other;
                other.read_as(id);
                print_with_layers(id, with_ones, other, other);
                t["not_received"] = differing_paths(r.json["fields"], other.document());
            }
            r.json["truncated"] = t;
        }
        if (!received.skipped.empty()) r.json["not_decoded"] = skipped_json(received);
        if (received.differs_from >= 0) r.json["re_encoding_differs_from_octet"] = received.differs_from;
    } else {
        text_sink sink(all, positions);
        sink.show_not_held(not_held);
        sink.read_as(id);
        r.printed = print_with_layers(id, structure, sink, sink);
        r.text = sink.text();
        if (with_ones != nullptr) {
            // Compared without positions: a group spans other bits in the
            // decode with ones when part of it was not received.
            text_sink other(all);
            other.read_as(id);
            print_with_layers(id, with_ones, other, other);
            if (positions == nullptr) {
                mark_not_received(r.text, other.text());
            } else {
                // The lines of r.text carry a position column that the other text lacks, so a
                // third print without positions stands in for it in the comparison.
                text_sink plain(all);
                plain.read_as(id);
                print_with_layers(id, structure, plain, plain);
                mark_not_received(r.text, plain.text(), other.text());
            }
        }
        // Appended after the marking, because the text compared with has no such lines.
        r.text += skipped_text(received);
    }
    if (salvage != nullptr)
        r.warning = "the library refuses this message as it stands; it is decoded without what cannot be part of it, "
                    "which is listed as not decoded";
    // There is one warning: a truncation replaces the salvage text set above.
    if (ends_inside_a_field)
        r.warning = "the message ends at bit " + std::to_string(received.given_bits) +
                    ", inside a field it announces; what was not received is marked";
    else if (received.truncated())
        r.warning = "the message ends at bit " + std::to_string(received.given_bits) +
                    ", before its structure does (it needs " + std::to_string(received.needed_bits) +
                    " bits); what was not received is marked";
    return r;
}

}  // namespace ksvdump
