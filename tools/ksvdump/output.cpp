/*
 * Turns hex text, numbers and input lines from the command into values, and renders decoded fields
 * through two sinks, one building indented text and the other an ordered JSON tree. Both sinks
 * keep a stack of open groups, lists and layers, so begin and end calls must pair. Each field goes
 * to a field reader, whose reading is then attached to the field just written. A nested layer gets
 * a fresh reader until it ends. When positions are in force, fields also carry their bit offset
 * and width in the message.
 */
#include "tools/ksvdump/output.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

#include "codec/bits/field_key.h"
#include "codec/rr/describe/held_aside.h"
#include "tools/ksvdump/command.h"
#include "tools/ksvdump/interpret.h"
#include "tools/ksvdump/structures.h"

namespace ksvdump {

namespace {
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
// These may stand between octets but not between the two digits of one; parse_hex enforces that.
bool is_separator(char c) { return c == ' ' || c == '\t' || c == ':'; }
}  // namespace

// Accepts octets run together or set apart, with one optional 0x in front: "0x1f a0" gives 1F, A0.
// Text with no digits gives an empty vector, not an error. Positions in the messages count from 1,
// after a prefix if there was one.
std::vector<uint8_t> parse_hex(std::string_view text) {
    size_t first = 0;
    while (first < text.size() && is_separator(text[first])) ++first;
    if (text.size() >= first + 2 && text[first] == '0' && (text[first + 1] == 'x' || text[first + 1] == 'X'))
        text = text.substr(first + 2);
    std::vector<uint8_t> octets;
    // The high digit waiting for its partner, or -1 for none. Zero can't mark "none", since 0 is a
    // valid digit: for "0A" pending is 0, then 0 << 4 | 10 gives 10.
    int pending = -1;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (is_separator(c)) {
            if (pending >= 0) throw usage_error("hex: a lone digit before position " + std::to_string(i + 1));
            continue;
        }
        const int d = hex_digit(c);
        if (d < 0)
            throw usage_error(std::string("hex: '") + c + "' at position " + std::to_string(i + 1) +
                              " is not a hex digit");
        if (pending < 0) {
            pending = d;
        } else {
            octets.push_back(uint8_t(pending << 4 | d));
            pending = -1;
        }
    }
    if (pending >= 0) throw usage_error("hex: odd number of digits (octets are two digits each)");
    return octets;
}

// An argument that is neither "@file" nor "-" is itself the only line and is returned untouched,
// even when empty. Lines read from a file or standard input are cleaned, and those left empty are
// dropped, so the result may hold no line at all.
std::vector<std::string> input_lines(const std::string& argument) {
    if (argument.empty() || (argument[0] != '@' && argument != "-")) return {argument};
    std::ifstream file;
    std::istream* in = &std::cin;
    if (argument[0] == '@') {
        file.open(argument.substr(1));
        if (!file.is_open()) throw usage_error("cannot read " + argument.substr(1));
        in = &file;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(*in, line);) {
        // The comment is cut before the trimming, so the blanks in front of a '#' go too and a
        // line holding only a comment counts as empty. Stripping '\r' lets files with CRLF line
        // ends read the same.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.pop_back();
        size_t start = 0;
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
        if (start < line.size()) lines.push_back(line.substr(start));
    }
    return lines;
}

uint32_t parse_number(std::string_view text, const char* what) {
    // A bare "0x" is not taken as hex: it is read as decimal and refused at the 'x'. So digits is
    // empty only when the text is.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string_view digits = hex ? text.substr(2) : text;
    if (digits.empty()) throw usage_error(std::string(what) + ": a number is needed");
    uint64_t v = 0;
    for (char c : digits) {
        const int d = hex ? hex_digit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (d < 0) throw usage_error(std::string(what) + ": '" + std::string(text) + "' is not a number");
        v = v * (hex ? 16 : 10) + uint64_t(d);
        // Checked after every digit, not once at the end: v is then at most 0xFFFFFFFF before the
        // next step, which stays far below 64 bits, so a text of any length is refused without
        // wrapping.
        if (v > 0xFFFFFFFFu) throw usage_error(std::string(what) + ": '" + std::string(text) + "' is too large");
    }
    return uint32_t(v);
}

// Lower case without separators: 1F, A0 gives "1fa0", a form parse_hex reads back.
std::string hex_string(const uint8_t* data, size_t count) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    s.reserve(2 * count);
    for (size_t i = 0; i < count; ++i) {
        s.push_back(digits[data[i] >> 4]);
        s.push_back(digits[data[i] & 15]);
    }
    return s;
}

// ---- text
//
// Lines are appended in place, digits written by hand: a capture prints
// millions of them.

namespace {
void append_decimal(std::string& out, uint32_t v) {
    // Ten digits hold the largest value, 4294967295. They are filled from the end, and the do loop
    // runs once even for zero, so 0 prints as "0".
    char digits[10];
    int n = 10;
    do {
        digits[--n] = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    out.append(digits + n, size_t(10 - n));
}
// Writes exactly `width` digits, highest first, and drops what lies above them. `width` must not
// exceed 8, the size of the buffer.
void append_hex(std::string& out, uint32_t v, int width) {
    static const char hex[] = "0123456789ABCDEF";
    char digits[8];
    for (int i = 0; i < width; ++i) digits[i] = hex[(v >> (4 * (width - 1 - i))) & 15];
    out.append(digits, size_t(width));
}
}  // namespace

namespace {
// A layer's fields are read as those of its own structure; the reader of
// the structure around it comes back when the layer ends.
void enter_layer(field_reader& reader, std::vector<field_reader>& outer, uint16_t id) {
    // The outer reader is moved away whole, with whatever groups it has open, so the layer's begin
    // and end calls can't disturb it. The id 65535 leaves the new reader without a structure.
    outer.push_back(std::move(reader));
    reader = field_reader();
    if (id != 65535) reader.set_structure(id);
}

void leave_layer(field_reader& reader, std::vector<field_reader>& outer) {
    if (outer.empty()) return;
    reader = std::move(outer.back());
    outer.pop_back();
}
}  // namespace

// The column is as wide as the positions of a radio block need; wider ones
// push their line to the right.
constexpr size_t position_column = 12;

// Starts a line with its position column, or with nothing when the sink has no positions. A field
// at bit 16 of width 8 gives "[16+8]" and six blanks.
void text_sink::position_into() {
    if (positions_ == nullptr) return;
    const size_t line = out_.size();
    if (next_) {
        out_ += '[';
        append_decimal(out_, next_->bit_offset);
        out_ += '+';
        append_decimal(out_, next_->width_bits);
        out_ += ']';
        // Every open level is widened, not just the innermost, so an outer group's span also
        // covers the fields of the groups and layers inside it.
        for (level& l : levels_) {
            if (next_->bit_offset < l.first_bit) l.first_bit = next_->bit_offset;
            if (next_->bit_offset + next_->width_bits > l.end_bit) l.end_bit = next_->bit_offset + next_->width_bits;
        }
        // A position serves one line only; left in place, it would show up on the next line that
        // has none of its own.
        next_.reset();
    }
    const size_t used = out_.size() - line;
    out_.append(used < position_column ? position_column - used : 1, ' ');
}

// Looks up the position by the address the field is stored at and keeps it for the next line. A
// run of no octets covers no bits, so it is not looked up.
void text_sink::field_stored_at(const void* stored, size_t octets) {
    if (positions_ != nullptr && octets != 0) next_ = positions_->find(stored);
}

// Fills the blank column of a heading once the fields under it are known: fields [16+8] and [24+4]
// give "[16+12]". `line` must be the offset where that heading starts, with its blank column in
// place, because position_column characters are overwritten there.
void text_sink::close_span(size_t line) {
    if (positions_ == nullptr || levels_.empty()) return;
    const level& l = levels_.back();
    // No field with a position was printed under this heading, so its column stays blank.
    if (l.first_bit >= l.end_bit) return;
    std::string span = "[";
    append_decimal(span, l.first_bit);
    span += '+';
    append_decimal(span, l.end_bit - l.first_bit);
    span += ']';
    if (span.size() < position_column) span.append(position_column - span.size(), ' ');
    else span += ' ';
    // A span wider than the column makes the text longer and shifts what follows. The offsets kept
    // by the levels still open are not after this line, so they stay right.
    out_.replace(line, position_column, span);
}

void text_sink::value_at(const void* stored, const char* name, uint32_t v, uint32_t width_bits) {
    field_stored_at(stored);
    value(name, v, width_bits);
}

// Inside a list the item's index replaces its name, and the count goes up here, once for each
// label. An index is therefore used up even if end_group later removes the item's text.
void text_sink::label_into(const char* name) {
    position_into();
    out_.append(2 * levels_.size(), ' ');
    if (!levels_.empty() && levels_.back().is_list) {
        out_ += '[';
        append_decimal(out_, levels_.back().items++);
        out_ += ']';
        return;
    }
    out_ += name != nullptr ? name : "?";
}

void text_sink::begin_group(const char* name) {
    reader_.begin_group(name);
    if (!levels_.empty()) levels_.back().first = false;
    const size_t start = out_.size();
    // A heading has to start with a blank column, since close_span overwrites it later; a position
    // still pending would land in it.
    next_.reset();
    label_into(name);
    out_ += ":\n";
    // Pushed after the label is written, so the heading is indented as a member of the outer level
    // and only the fields go one step deeper.
    levels_.push_back({false, 0, start});
    levels_.back().name = name;
    levels_.back().line = start;
}

// Closes the span, then pops the level and takes the group's reading. The reader is told of the
// end even when the text is thrown away, which keeps its groups in step with the levels here.
void text_sink::end_group() {
    if (levels_.empty()) return;
    close_span(levels_.back().line);
    const level l = levels_.back();
    levels_.pop_back();
    const field_reader::group_reading reading = reader_.end_group();
    // Cuts the output back to where the heading began, removing the heading and every field under
    // it.
    if (l.absent && !show_absent_) {
        out_.resize(l.start);
        return;
    }
    // A group's reading stands on its heading line.
    const size_t heading_end = out_.find('\n', l.start);
    if (!reading.text.empty() && heading_end != std::string::npos) out_.insert(heading_end, "  = " + reading.text);
}

void text_sink::begin_list(const char* name) {
    reader_.begin_list(name);
    if (!levels_.empty()) levels_.back().first = false;
    const size_t line = out_.size();
    next_.reset();
    label_into(name);
    out_ += ":\n";
    levels_.push_back({true, 0, out_.size()});
    levels_.back().line = line;
}

void text_sink::end_list() {
    const std::string reading = reader_.end_list();
    if (levels_.empty()) return;
    close_span(levels_.back().line);
    const size_t line = levels_.back().line;
    levels_.pop_back();
    // A list's reading stands on its heading line.
    const size_t heading_end = out_.find('\n', line);
    // The end of the heading is searched for only after close_span, which may have made that line
    // longer.
    if (!reading.empty() && heading_end != std::string::npos) out_.insert(heading_end, "  = " + reading);
}

void text_sink::value(const char* name, uint32_t v, uint32_t width_bits) {
    if (!levels_.empty()) {
        level& l = levels_.back();
        // A group counts as absent only if its very first field is named "present" and is zero.
        // Begin calls, octets and unheld bits also clear `first`, so a later field of that name
        // has no such effect.
        if (l.first && !l.is_list && v == 0 && name != nullptr && std::strcmp(name, "present") == 0) l.absent = true;
        l.first = false;
    }
    // One hex digit for each started four bits: width 5 gives (5 + 3) / 4 = 2 digits. A value of
    // 300 in a field of 8 bits starts at 2 digits and grows to 3, printing 0x12C.
    int digits = width_bits == 0 ? 1 : int((width_bits > 32 ? 32 : width_bits) + 3) / 4;
    while (digits < 8 && (v >> (4 * digits)) != 0) ++digits;  // a value wider than its field shows whole
    label_into(name);
    // ": <decimal> (0x<hex>)\n" in one piece.
    static const char hex[] = "0123456789ABCDEF";
    // Ten decimal digits, the blank and the colon fill the 12 characters before p exactly. After
    // it come at most 14: " (0x", eight hex digits, ")" and the line end.
    char line[40];
    char* p = line + 12;  // the decimal digits are written backwards from here
    char* d = p;
    uint32_t rest = v;
    do {
        *--d = char('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    *--d = ' ';
    *--d = ':';
    *p++ = ' ';
    *p++ = '(';
    *p++ = '0';
    *p++ = 'x';
    for (int i = digits - 1; i >= 0; --i) *p++ = hex[(v >> (4 * i)) & 15];
    *p++ = ')';
    *p++ = '\n';
    out_.append(d, size_t(p - d));
    append_reading(reader_.value(name, v, width_bits));
}

// Works on the last line of the output, which must already end in a newline. Several readings of
// one field are therefore appended one after another.
void text_sink::append_reading(const std::string& reading) {
    if (reading.empty() || out_.empty()) return;
    out_.pop_back();  // the line's end
    out_ += "  = ";
    out_ += reading;
    out_ += '\n';
}

void text_sink::octets(const char* name, const uint8_t* data, size_t count) {
    if (!levels_.empty()) levels_.back().first = false;
    field_stored_at(data, count);
    label_into(name);
    out_ += ':';
    for (size_t i = 0; i < count; ++i) {
        out_ += ' ';
        append_hex(out_, data[i], 2);
    }
    out_ += " (";
    append_decimal(out_, uint32_t(count));
    out_ += count == 1 ? " octet)" : " octets)";
    out_ += '\n';
    append_reading(reader_.octets(name, data, count));
}

void text_sink::begin_layer(const char* message, const char* structure, uint16_t id) {
    // The heading one step in from the octets line, the fields one more.
    levels_.push_back({false, 0, out_.size()});
    position_into();  // a blank column: the heading is no field
    out_.append(2 * levels_.size(), ' ');
    out_ += structure != nullptr ? heading(id) : std::string(message != nullptr ? message : "?");
    out_ += ":\n";
    levels_.push_back({false, 0, out_.size()});
    enter_layer(reader_, outer_readers_, id);
}

void text_sink::end_layer() {
    for (int i = 0; i < 2 && !levels_.empty(); ++i) levels_.pop_back();
    leave_layer(reader_, outer_readers_);
}

const ksv::field_positions* text_sink::use_positions(const ksv::field_positions* positions) {
    // Without positions of the message there is no position column to fill.
    const ksv::field_positions* before = positions_;
    // Positions only ever replace positions, so either all lines have the column or none does.
    // close_span relies on this: without the column it would overwrite the heading's text.
    if (positions_ != nullptr && positions != nullptr) positions_ = positions;
    return before;
}

namespace {
// The next record of bits not held under `name`, from `next` on.
const ksv::unheld_bits* next_not_held(const ksv::field_positions* from, size_t& next, const char* name) {
    if (from == nullptr || name == nullptr) return nullptr;
    const std::vector<ksv::unheld_bits>& all = from->not_held();
    for (size_t i = next; i < all.size(); ++i) {
        if (std::strcmp(all[i].name, name) != 0) continue;
        next = i + 1;
        return &all[i];
    }
    return nullptr;
}
// What bits the structure does not hold are: bits after its last field,
// or an element it has no member for (a mobile identity shown decoded).
std::string not_held_reading(const char* name, const ksv::unheld_bits& u) {
    if (std::strcmp(name, ksv::rr::not_decoded_name) == 0) return "bits the structure does not hold (a later release)";
    std::string r = "not held by the structure";
    const std::string& key = json_key(name);
    // Octet 1 is taken as the length of an identity starting at octet 2, and is capped by what is
    // there: with 10 octets held and a length of 12, 8 are read. Requiring more than 2 octets
    // keeps the subtraction from wrapping.
    if (key.rfind("mobile_identity", 0) == 0 && u.bits.size() > 2) {
        const size_t length = std::min<size_t>(u.bits[1], u.bits.size() - 2);
        const std::string identity = mobile_identity_text(u.bits.data() + 2, length);
        if (!identity.empty()) r += ": " + identity;
    }
    return r;
}
}  // namespace

void text_sink::not_held(const char* name) {
    const ksv::unheld_bits* u = next_not_held(not_held_, not_held_next_, name);
    if (u == nullptr) return;
    if (!levels_.empty()) levels_.back().first = false;
    // The position comes from the record itself, as these bits have no stored member whose address
    // could be looked up.
    if (positions_ != nullptr) next_ = ksv::field_position{u->bit_offset, u->width_bits};
    label_into(name);
    out_ += ':';
    // Whole octets print as hex, anything else bit by bit from the highest bit down: width 3 over
    // the octet A0 prints 101.
    if (u->width_bits % 8 == 0) {
        for (const uint8_t o : u->bits) {
            out_ += ' ';
            append_hex(out_, o, 2);
        }
    } else {
        out_ += ' ';
        for (uint32_t i = 0; i < u->width_bits; ++i) out_ += char('0' + ((u->bits[i / 8] >> (7 - i % 8)) & 1));
    }
    out_ += " (";
    append_decimal(out_, u->width_bits);
    out_ += u->width_bits == 1 ? " bit)" : " bits)";
    out_ += '\n';
    append_reading(not_held_reading(name, *u));
}

// Control characters are escaped so that a reading can't break its line. Bytes from 0x80 up pass
// unchanged, which keeps UTF-8 text whole; the unsigned cast stops them from comparing as negative
// and being escaped.
void text_sink::reading(const std::string& text) {
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) {
            line += c;
        } else if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else {
            line += "\\x";
            append_hex(line, u, 2);
        }
    }
    append_reading(line);
}

// ---- JSON

const std::string& json_key(const char* name) { return field_key_of(name); }

// The stack holds pointers into root_, whose objects keep their members in a vector that may move
// them as it grows. The pointers stay good because add only grows the innermost open container,
// never one around it.
json_sink::json_sink(const ksv::field_positions* positions)
    : positions_(positions), root_(nlohmann::ordered_json::object()) {
    stack_.push_back(&root_);
}

// Gives {"value": v, "bits": [offset, width]} when the address has a known position, and the bare
// value otherwise.
nlohmann::ordered_json json_sink::positioned(nlohmann::ordered_json value, const void* stored) const {
    const auto at = positions_ != nullptr ? positions_->find(stored) : std::nullopt;
    if (!at) return value;
    // Built in place: a capture makes one for nearly every field. Room for
    // the reading that may follow.
    nlohmann::ordered_json bits = nlohmann::ordered_json::array();
    auto& offset_and_width = *bits.get_ptr<nlohmann::ordered_json::array_t*>();
    offset_and_width.reserve(2);
    offset_and_width.emplace_back(at->bit_offset);
    offset_and_width.emplace_back(at->width_bits);
    nlohmann::ordered_json leaf = nlohmann::ordered_json::object();
    auto& members = *leaf.get_ptr<nlohmann::ordered_json::object_t*>();
    members.reserve(3);
    members.emplace_back("value", std::move(value));
    members.emplace_back("bits", std::move(bits));
    return leaf;
}

void json_sink::value_at(const void* stored, const char* name, uint32_t v, uint32_t width_bits) {
    last_leaf_ = &add(name, positioned(v, stored));
    annotate(*last_leaf_, reader_.value(name, v, width_bits));
}

// Adds to the innermost open container and returns the stored item, a reference good only until
// that container grows again. Items of an array lose their name.
nlohmann::ordered_json& json_sink::add(const char* name, nlohmann::ordered_json item) {
    nlohmann::ordered_json& top = *stack_.back();
    if (top.is_array()) {
        top.push_back(std::move(item));
        return top.back();
    }
    const std::string& key = json_key(name != nullptr ? name : "item");
    // Searched once: a name not yet in the object is appended as it is.
    if (!top.is_object()) top = nlohmann::ordered_json::object();
    auto& members = *top.get_ptr<nlohmann::ordered_json::object_t*>();
    if (top.find(key) == top.end()) return members.emplace_back(key, std::move(item)).second;
    // A repeated name must not overwrite the earlier field: a second "x" becomes "x_2", a third
    // "x_3".
    for (int n = 2;; ++n) {
        const std::string candidate = key + "_" + std::to_string(n);
        if (top.find(candidate) == top.end()) return members.emplace_back(candidate, std::move(item)).second;
    }
}

// Wraps a bare value as {"value": v} so that more members can be put beside it. Null when no leaf
// was written last.
nlohmann::ordered_json* json_sink::annotated_leaf() {
    if (last_leaf_ == nullptr) return nullptr;
    nlohmann::ordered_json& leaf = *last_leaf_;
    if (!leaf.is_object()) {
        nlohmann::ordered_json value = std::move(leaf);
        leaf = nlohmann::ordered_json::object();
        leaf["value"] = std::move(value);
    }
    return &leaf;
}

void json_sink::begin_layer(const char* message, const char* structure, uint16_t id) {
    nlohmann::ordered_json layer = nlohmann::ordered_json::object();
    layer["message"] = message != nullptr ? message : "";
    if (structure != nullptr) {
        layer["structure"] = structure;
        layer["id"] = id;
    }
    layer["fields"] = nlohmann::ordered_json::object();
    // A layer comes right after the octets that carry it; without them it
    // stands on its own.
    nlohmann::ordered_json* leaf = annotated_leaf();
    nlohmann::ordered_json& decoded = leaf != nullptr ? ((*leaf)["decoded"] = std::move(layer)) : add("decoded", std::move(layer));
    // From here a reading has no leaf to go to. One added to the carrying leaf would grow that
    // object and could move "decoded", leaving the pointer pushed next dangling.
    last_leaf_ = nullptr;
    stack_.push_back(&decoded["fields"]);
    enter_layer(reader_, outer_readers_, id);
}

void json_sink::end_layer() {
    if (stack_.size() > 1) stack_.pop_back();
    last_leaf_ = nullptr;
    leave_layer(reader_, outer_readers_);
}

// Adds a group of the width and the bits as hex, without passing through the field reader. No leaf
// is remembered, so a reading that follows is dropped.
void json_sink::not_held(const char* name) {
    const ksv::unheld_bits* u = next_not_held(not_held_, not_held_next_, name);
    if (u == nullptr) return;
    nlohmann::ordered_json leaf = nlohmann::ordered_json::object();
    leaf["value"] = hex_string(u->bits.data(), u->bits.size());
    leaf["bits"] = nlohmann::ordered_json::array({u->bit_offset, u->width_bits});
    leaf["text"] = not_held_reading(name, *u);
    nlohmann::ordered_json group = nlohmann::ordered_json::object();
    group["width"] = u->width_bits;
    group["octets"] = std::move(leaf);
    add(name, std::move(group));
    last_leaf_ = nullptr;
}

const ksv::field_positions* json_sink::use_positions(const ksv::field_positions* positions) {
    const ksv::field_positions* before = positions_;
    // A sink made without positions stays without them, so "bits" can't begin to appear midway.
    if (positions_ != nullptr && positions != nullptr) positions_ = positions;
    return before;
}

void json_sink::reading(const std::string& text) {
    if (last_leaf_ != nullptr) annotate(*last_leaf_, text);
}

void json_sink::begin_group(const char* name) {
    reader_.begin_group(name);
    stack_.push_back(&add(name, nlohmann::ordered_json::object()));
    last_leaf_ = nullptr;
}

void json_sink::end_group() {
    // A group's reading stands beside the leaf it names: a group object
    // holds nothing but fields.
    const field_reader::group_reading reading = reader_.end_group();
    nlohmann::ordered_json& group = *stack_.back();
    // Nothing is attached when the reading names a leaf the group does not contain.
    if (!reading.text.empty() && group.is_object()) {
        const auto leaf = group.find(reading.leaf);
        if (leaf != group.end()) annotate(*leaf, reading.text);
    }
    if (stack_.size() > 1) stack_.pop_back();
    last_leaf_ = nullptr;
}

void json_sink::begin_list(const char* name) {
    reader_.begin_list(name);
    stack_.push_back(&add(name, nlohmann::ordered_json::array()));
    last_leaf_ = nullptr;
}

void json_sink::end_list() {
    // A list's reading stands beside its last item.
    const std::string reading = reader_.end_list();
    nlohmann::ordered_json& list = *stack_.back();
    if (!reading.empty() && list.is_array() && !list.empty()) annotate(list.back(), reading);
    // The root stays on the stack whatever the calls, so add always has a container to write to.
    if (stack_.size() > 1) stack_.pop_back();
    last_leaf_ = nullptr;
}

void json_sink::value(const char* name, uint32_t v, uint32_t width_bits) { value_at(nullptr, name, v, width_bits); }

void json_sink::octets(const char* name, const uint8_t* data, size_t count) {
    nlohmann::ordered_json hex = hex_string(data, count);
    // Empty octets get no position and stay a bare empty string.
    last_leaf_ = &add(name, count != 0 ? positioned(std::move(hex), data) : std::move(hex));
    annotate(*last_leaf_, reader_.octets(name, data, count));
}
// Turns a bare 5 into {"value": 5, "text": reading}. Arrays, and objects without a plain "value",
// are left as they are. A second reading replaces the first, unlike in the text output, where both
// are shown.
void annotate(nlohmann::ordered_json& leaf, const std::string& reading) {
    if (reading.empty()) return;
    if (leaf.is_structured()) {
        const auto value = leaf.find("value");
        if (!leaf.is_object() || value == leaf.end() || value->is_structured()) return;
        leaf["text"] = reading;
        return;
    }
    nlohmann::ordered_json annotated = nlohmann::ordered_json::object();
    annotated["value"] = std::move(leaf);
    annotated["text"] = reading;
    leaf = std::move(annotated);
}

namespace {
// Undoes the wrapping for a reader of the tree: {"value": 5, "bits": [16, 8]} gives 5. An object
// with any other key beside "value", such as {"value": 5, "width": 8}, is a group and comes back
// whole.
template <class J>
const J& leaf_of(const J& j) {
    if (!j.is_object()) return j;
    const auto it = j.find("value");
    if (it == j.end() || it->is_structured()) return j;
    for (auto m = j.begin(); m != j.end(); ++m)
        if (m.key() != "value" && !is_leaf_annotation(m.key())) return j;
    return *it;
}
}  // namespace

// The keys that positioned, annotate and begin_layer put beside "value". A new one has to be
// listed here as well, or json_leaf takes the leaves that carry it for groups.
bool is_leaf_annotation(std::string_view key) { return key == "bits" || key == "text" || key == "decoded"; }
const nlohmann::ordered_json& json_leaf(const nlohmann::ordered_json& j) { return leaf_of(j); }
const nlohmann::json& json_leaf(const nlohmann::json& j) { return leaf_of(j); }

}  // namespace ksvdump
