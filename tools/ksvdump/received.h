// What a byte-code decode took of the octets it was given. The engine reads
// missing bits as 0 and passes over elements its structure does not know,
// so a decoded structure alone cannot tell a received zero from a missing
// one, nor show what was skipped. Re-encoding the structure tells both: a
// re-encoding longer than the message means the message ended before its
// structure; octets of the message that the re-encoding lacks are what the
// decode passed over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "codec/bits/field_trace.h"

namespace ksvdump {

// An element the decode passed over, octets after the last element, or
// the octets of an element beyond what its structure holds.
struct passed_over {
    uint32_t offset = 0;   // octet of the message where it starts
    bool element = false;  // an element with an identifier, else trailing octets
    uint8_t iei = 0;
    uint32_t length = 0;   // of the value, for elements with a length octet
    std::vector<uint8_t> octets;  // the whole element, or the trailing octets
    // Excess octets of an element: the octet of its length, which gives
    // `length` octets, of which the structure holds `held`.
    int32_t excess_of = -1;
    uint32_t held = 0;
};

struct reception {
    uint32_t given_bits = 0;
    uint32_t needed_bits = 0;  // what the structure re-encodes to
    bool truncated() const { return needed_bits > given_bits; }
    std::vector<passed_over> skipped;
    // Set when the re-encoding differs from the message in a way that is
    // not a passed-over element (a non-canonical message): from this octet.
    int32_t differs_from = -1;
};

// A message the byte-code engine refused, made into one it decodes by
// taking out what cannot be part of it: the octets after the last octet the
// refused decode stored a field from, or the octets of an element beyond
// the most its structure holds (its length octet then gives that most).
struct salvaged {
    std::vector<uint8_t> message;      // what is decoded
    std::vector<passed_over> removed;  // what was taken out, at its octets in the message given
    // The runs of the message given that the decoded one is made of.
    struct piece {
        uint32_t from, octets, to;
    };
    std::vector<piece> pieces;
    // The octet of the message given that octet `at` of the decoded one is
    // (an octet the salvage changed stays where it is).
    uint32_t original_offset(uint32_t at) const;
};

// The ways to salvage a message whose refused decode stored fields up to
// bit `reached_bits`, in the order to try them: the message without what
// follows that point, then with an element at that point cut to each most
// its structure holds (each of the structure's octet blocks with a length
// octet gives one), largest first. Empty when the decode reached the end.
std::vector<salvaged> salvage_candidates(uint16_t structure_id, const std::vector<uint8_t>& message,
                                         uint32_t reached_bits);

// How far a decode read into its message: every field a decoder tells is
// passed on to the trace that was in scope before (the positions of a
// decode with positions), and the furthest bit of the message a stored
// field came from is kept.
class reach_trace final : public ksv::field_trace {
public:
    reach_trace() : inner_(ksv::active_field_trace()) {}
    // The message the decode is given: `octets` octets at `first_octet`.
    void message(const void* first_octet, size_t octets);
    void field(const void* destination, const uint8_t* input, uint32_t bit_offset, uint32_t width_bits) override;
    void moved(const void* from, size_t bytes, const void* to) override;
    void input_copied(const uint8_t* from, size_t octets, const uint8_t* to) override;
    void not_held(const char* name, const uint8_t* input, uint32_t bit_offset, uint32_t width_bits) override {
        if (inner_ != nullptr) inner_->not_held(name, input, bit_offset, width_bits);
    }
    uint32_t reached_bits() const { return reached_; }

private:
    ksv::field_trace* inner_;
    uint64_t first_bit_ = 0, message_bits_ = 0;
    struct copy {
        uint64_t from_bit, to_bit, bits;
    };
    std::vector<copy> copies_;
    uint32_t reached_ = 0;
};

// Examines a decoded byte-code structure against the message it came from.
reception examine(uint16_t structure_id, const void* structure, const std::vector<uint8_t>& message);

// The same message decoded with its missing bits as ones instead of zeros:
// what differs between the two was not received. Text lines of `text` that
// differ from those of `ones_text` are marked; when the two have different
// shapes (a length of ones announces more), every line from the first that
// differs (what is missing is the message's end).
bool mark_not_received(std::string& text, const std::string& ones_text);
// The same for a `text` whose lines are those of `zeros_text` with more on
// them (positions): its lines are marked where zeros_text and ones_text
// differ.
bool mark_not_received(std::string& text, const std::string& zeros_text, const std::string& ones_text);
// The paths of JSON leaves that differ, "a/b/[0]/c".
std::vector<std::string> differing_paths(const nlohmann::ordered_json& zeros, const nlohmann::ordered_json& ones);

// The same for an SMS TPDU result (the TPDU decoders read the fields that
// do not fit their PDU as absent): a re-encoding longer than the PDU means
// it ended before its fields; one that fails, that it ended inside a field
// it announces (a validity period or user data shorter than the TPDU's
// header gives; its needed bits are then a bound, not a count).
struct tpdu_reception {
    reception r;
    bool ends_inside_a_field = false;
};
tpdu_reception examine_tpdu(uint16_t structure_id, const void* result, const std::vector<uint8_t>& message);

// What a decode told beyond its structure.
struct decode_notes {
    const salvaged* salvage = nullptr;  // the message was salvaged (see salvaged)
    int32_t reached_bits = -1;          // the furthest bit a stored field came from, -1 not known
};

// A TPDU that ended before its fields: the octets from the end of its last
// decoded field on were received but not decoded (the decoders take a
// field that does not fit as absent). With the reach not known, from the
// first octet where the re-encoding parts from the message.
void note_tpdu_remainder(tpdu_reception& t, const std::vector<uint8_t>& message, int32_t reached_bits);

// A TPDU result decoded from the message extended with one bits to `bits`;
// released with the holder.
class tpdu_result {
public:
    tpdu_result() = default;
    tpdu_result(uint16_t structure_id, const std::vector<uint8_t>& message, uint32_t bits);
    tpdu_result(const tpdu_result&) = delete;
    tpdu_result& operator=(const tpdu_result&) = delete;
    ~tpdu_result();
    const void* get() const { return result_; }

private:
    uint16_t id_ = 0;
    void* result_ = nullptr;
};

// The message extended to `bits` with one bits.
std::vector<uint8_t> extended_with_ones(const std::vector<uint8_t>& message, uint32_t bits);

// Text and JSON of the parts the decode passed over.
std::string skipped_text(const reception& r);
nlohmann::ordered_json skipped_json(const reception& r);

}  // namespace ksvdump
