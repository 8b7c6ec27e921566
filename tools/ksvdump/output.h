// Input parsing and the two printers of ksvdump: annotated text and JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codec/bits/field_sink.h"
#include "codec/bits/field_trace.h"
#include "tools/ksvdump/interpret.h"
#include "tools/ksvdump/nested.h"

namespace ksvdump {

// Hex digits, upper or lower case, after an optional 0x; spaces, tabs and
// ':' between octets are allowed. Odd digit counts and other characters are
// a usage_error.
std::vector<uint8_t> parse_hex(std::string_view text);

// The messages an argument names: the argument itself, or with @FILE the
// lines of FILE and with - those of standard input (blank lines and
// everything from a '#' on left out). A file that cannot be read is a
// usage_error.
std::vector<std::string> input_lines(const std::string& argument);

// A decimal or 0x-prefixed hexadecimal number of at most 32 bits, else a
// usage_error naming `what`.
uint32_t parse_number(std::string_view text, const char* what);

// "name: value (0x..)" lines, two spaces of indent per level; groups and
// lists open with "name:" and list items are numbered "[i]". An optional
// element or part that is absent (a group whose first value is "present"
// with 0) is left out unless `show_absent`.
// With `positions` every line starts with where its field lies in the
// message, "[offset+width]" in bits (a group or list: the bits its fields
// span), blank for what did not come from the message.
// A nested layer is an indented sub-tree under the octets that carry it,
// headed by its message; a reading follows its value after "  = ", with
// control characters escaped so that every field stays one line.
class text_sink final : public ksv::field_sink, public layer_target {
public:
    explicit text_sink(bool show_absent = true, const ksv::field_positions* positions = nullptr)
        : show_absent_(show_absent), positions_(positions) {
        out_.reserve(2048);
    }
    void begin_group(const char* name) override;
    void end_group() override;
    void begin_list(const char* name) override;
    void end_list() override;
    void value(const char* name, uint32_t v, uint32_t width_bits) override;
    void value_at(const void* stored, const char* name, uint32_t v, uint32_t width_bits) override;
    void octets(const char* name, const uint8_t* data, size_t count) override;
    void begin_layer(const char* message, const char* structure, uint16_t id) override;
    void end_layer() override;
    void reading(const std::string& text) override;
    const ksv::field_positions* use_positions(const ksv::field_positions* positions) override;
    void not_held(const char* name) override;
    // Where the bits the structure does not hold are taken from (the
    // decode's trace); none shown without it.
    void show_not_held(const ksv::field_positions* from) { not_held_ = from; }
    const std::string& text() const { return out_; }
    // Readings follow the fields of the structure `id` (set before printing).
    void read_as(uint16_t id) { reader_.set_structure(id); }

private:
    // The position column of the line label_into starts.
    void position_into();
    // The next line's field, by where the structure keeps it.
    void field_stored_at(const void* stored, size_t octets = 1);
    // A group's or list's line gets the span of its fields once it closes.
    void close_span(size_t line);
    // The indent and label of the next line: the name, or the item number
    // in a list.
    void label_into(const char* name);
    struct level {
        bool is_list;
        uint32_t items;
        size_t start = 0;    // where the group's lines begin
        bool first = true;   // nothing printed in it yet
        bool absent = false;
        const char* name = nullptr;
        // The bits its fields span (positions only): [first_bit, end_bit).
        uint32_t first_bit = UINT32_MAX;
        uint32_t end_bit = 0;
        size_t line = 0;  // where its own line starts
    };
    // "  = reading" at the end of the line just written.
    void append_reading(const std::string& reading);
    std::vector<level> levels_;
    std::string out_;
    bool show_absent_;
    const ksv::field_positions* positions_;
    const ksv::field_positions* not_held_ = nullptr;
    size_t not_held_next_ = 0;
    std::optional<ksv::field_position> next_;
    field_reader reader_;
    std::vector<field_reader> outer_readers_;  // of the layers around this one
};

// Groups become objects, lists arrays, values numbers and octets hex
// strings, in field order, so that the document can be read back into the
// structure it came from. Keys are the names in lower snake case ASCII
// ("cell identity" and "BA-IND" become cell_identity and ba_ind, the same
// words in every family); a key repeated inside one object gets "_2", "_3".
// With `positions` a field from the message is a leaf object with its
// "bits": [offset, width] (see json_leaf).
// A nested layer becomes the annotation "decoded" of the octets' leaf,
// {"message": ..., "structure": ..., "id": ..., "fields": {...}}, and a
// reading its annotation "text".
class json_sink final : public ksv::field_sink, public layer_target {
public:
    explicit json_sink(const ksv::field_positions* positions = nullptr);
    void begin_group(const char* name) override;
    void end_group() override;
    void begin_list(const char* name) override;
    void end_list() override;
    void value(const char* name, uint32_t v, uint32_t width_bits) override;
    void value_at(const void* stored, const char* name, uint32_t v, uint32_t width_bits) override;
    void octets(const char* name, const uint8_t* data, size_t count) override;
    void begin_layer(const char* message, const char* structure, uint16_t id) override;
    void end_layer() override;
    void reading(const std::string& text) override;
    const ksv::field_positions* use_positions(const ksv::field_positions* positions) override;
    // A group of the bits' "width" and "octets" (whose leaf has their
    // "bits" in the message and the reading), which encode puts back.
    void not_held(const char* name) override;
    void show_not_held(const ksv::field_positions* from) { not_held_ = from; }
    const nlohmann::ordered_json& document() const { return root_; }
    // The document moved out, when the sink is done with: a frame's fields
    // are not copied into the frame's object.
    nlohmann::ordered_json take_document() { return std::move(root_); }
    // Readings follow the fields of the structure `id` (set before printing).
    void read_as(uint16_t id) { reader_.set_structure(id); }

private:
    nlohmann::ordered_json& add(const char* name, nlohmann::ordered_json item);
    // The leaf added last as an object holding it under "value".
    nlohmann::ordered_json* annotated_leaf();
    // The leaf of a field kept at `stored`: the value, or an object with the
    // value and its bits when the field came from the message.
    nlohmann::ordered_json positioned(nlohmann::ordered_json value, const void* stored) const;
    const ksv::field_positions* positions_;
    const ksv::field_positions* not_held_ = nullptr;
    size_t not_held_next_ = 0;
    nlohmann::ordered_json root_;
    std::vector<nlohmann::ordered_json*> stack_;
    nlohmann::ordered_json* last_leaf_ = nullptr;
    field_reader reader_;
    std::vector<field_reader> outer_readers_;  // of the layers around this one
};

std::string hex_string(const uint8_t* data, size_t count);

// A field's value in the JSON the printer writes: a leaf is either the value
// itself (a number, or octets as a hex string) or an object holding it
// under "value" beside annotations that are never encoded ("bits": [offset,
// width] in the message, "text": its reading, "decoded": the layer the
// octets carry). Readers that know from the
// structure's layout that a leaf is expected take it through this; anything
// else is returned as it is.
const nlohmann::ordered_json& json_leaf(const nlohmann::ordered_json& j);
const nlohmann::json& json_leaf(const nlohmann::json& j);
// The keys a leaf object may hold beside "value".
bool is_leaf_annotation(std::string_view key);

// A name as a JSON key: lower case letters, digits and single underscores.
const std::string& json_key(const char* name);

// A leaf with its reading beside it: {"value": v, "text": reading} (a leaf
// that already is an object keeps its annotations). Nothing for an empty
// reading or for an item that is no leaf.
void annotate(nlohmann::ordered_json& leaf, const std::string& reading);

}  // namespace ksvdump
