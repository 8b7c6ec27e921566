/*
 * Turns one decoded message into output text in one of three forms: an annotated tree, a one-line
 * JSON object or a one-line summary. present() has the structure rendered as text or as JSON, then
 * puts the frame's details around the result; a summary is drawn from the same JSON as the JSON
 * form. Whatever cannot be shown goes through present_note(), which gives a short reason the same
 * frame details. A frame number of 0 means there is no capture frame, and number and time are then
 * left out in every form.
 */
#include "tools/ksvdump/present.h"

#include <cstdio>

#include "tools/ksvdump/output.h"
#include "tools/ksvdump/render.h"
#include "tools/ksvdump/structures.h"

namespace ksvdump {

namespace {

// Seconds with six decimals, without the cost of printf's floating point
// (or of 64-bit division on a 32-bit machine).
std::string time_text(double t) {
    // The conversion needs a time from 0 to below 2^32 seconds; outside that range its result is
    // undefined.
    uint32_t seconds = uint32_t(t);
    uint32_t micro = uint32_t((t - double(seconds)) * 1e6 + 0.5);
    // Rounding can fill up a whole second: 1.9999997 gives 1 and 1000000 here, which the carry
    // turns into 2.000000.
    if (micro >= 1000000) {
        ++seconds;
        micro -= 1000000;
    }
    // Filled from the end backwards; ten digits of seconds, the point and six decimals need 17 of
    // the 24.
    char s[24];
    int n = 24;
    // Exactly six rounds keep the leading zeros, so 42 microseconds become 000042.
    for (int i = 0; i < 6; ++i, micro /= 10) s[--n] = char('0' + micro % 10);
    s[--n] = '.';
    // Tests after the first digit, so that zero seconds still print as 0.
    do {
        s[--n] = char('0' + seconds % 10);
        seconds /= 10;
    } while (seconds != 0);
    return std::string(s + n, size_t(24 - n));
}

const char* direction(bool uplink) { return uplink ? "uplink" : "downlink"; }

// Header fields every message has, by their keys (the same in every
// family); a summary shows what follows them.
bool is_header_field(const std::string& key) {
    static const char* const header[] = {"skip_indicator", "protocol_discriminator", "message_type",
                                         "l2_pseudo_length", "l2_pseudo_length_low_bits", "mac_header",
                                         "page_mode", "page_mode_spare", "spare_half_octet", "ti_flag",
                                         "ti_value", "ti_extension", "transaction_identifier", "spare"};
    for (const char* h : header)
        if (key == h) return true;
    return false;
}

// Walks the tree depth first in field order. `left` is shared by all levels of the recursion, so
// the limit holds for the whole line and not per group. Nested names join with dots: item 0 of a
// list "cells" holding 7 comes out as "  cells.[0]=7".
void key_fields(const nlohmann::ordered_json& j, const std::string& path, std::string& out, int& left) {
    for (auto it = j.begin(); it != j.end() && left > 0; ++it) {
        // An array iterator has no key and an object iterator no distance, so each kind must take
        // its own branch.
        const std::string key = j.is_array() ? "[" + std::to_string(it - j.begin()) + "]" : it.key();
        // Only at the top level: a field named "spare" inside a group is still shown.
        if (j.is_object() && path.empty() && is_header_field(key)) continue;
        const std::string p = path.empty() ? key : path + "." + key;
        // An annotated leaf is itself an object; unwrapping it first keeps its "bits" and "text"
        // from being walked as fields.
        const nlohmann::ordered_json& leaf = json_leaf(*it);
        if (leaf.is_structured()) {
            key_fields(*it, p, out, left);
            continue;
        }
        // Passed over without using up the count.
        if (j.is_object() && (it.key() == "present" || it.key() == "tag")) continue;
        // dump() would put quotes around a string, so strings are taken as they are.
        out += "  " + p + "=" + (leaf.is_string() ? leaf.get<std::string>() : leaf.dump());
        // The reading lies beside the value, hence the lookup in the item and not in the unwrapped
        // leaf.
        if (const auto text = it->is_object() ? it->find("text") : it->end(); text != it->end() && text->is_string())
            out += " (" + text->get<std::string>() + ")";
        --left;
    }
}

void append_frame_header(std::string& out, const frame_context& f) {
    if (f.number == 0) return;
    out += "Frame ";
    out += std::to_string(f.number);
    out += "  ";
    out += time_text(f.time);
    out += "  ";
    out += f.channel;
    out += "  ";
    out += direction(f.uplink);
    if (!f.mark.empty()) out += "  (" + f.mark + ")";
    out += '\n';
}

nlohmann::ordered_json frame_object(const frame_context& f) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    if (f.number != 0) {
        j["frame"] = f.number;
        j["time"] = f.time;
    }
    if (!f.channel.empty()) j["channel"] = f.channel;
    j["direction"] = direction(f.uplink);
    if (!f.mark.empty()) j["mark"] = f.mark;
    return j;
}

std::string summary_head(const frame_context& f) {
    // snprintf cuts a line that would not fit, so a very long channel name is shortened.
    char s[96];
    if (f.number != 0)
        std::snprintf(s, sizeof s, "%6llu  %s  %-12s %s  ", static_cast<unsigned long long>(f.number),
                      time_text(f.time).c_str(), f.channel.c_str(), f.uplink ? "UL" : "DL");
    else
        std::snprintf(s, sizeof s, "%-12s %s  ", f.channel.c_str(), f.uplink ? "UL" : "DL");
    return s;
}

std::string mark_text(const frame_context& f) { return f.mark.empty() ? "" : "  [" + f.mark + "]"; }

}  // namespace

// `count` is a copy that the walk counts down; the empty path marks the top level, where header
// fields are left out.
std::string summary_fields(const nlohmann::ordered_json& fields, int count) {
    std::string out;
    key_fields(fields, "", out, count);
    return out;
}

presented present(const decoded& d, const frame_context& frame, output_form form, bool all) {
    // A failed decode ends here as a note, with the decode's own reason when it gives one.
    if (!d.ok() || d.structure == nullptr || d.id == 65535)
        return present_note(frame, d.why.empty() ? "not decoded" : d.why, form);
    presented p;
    const std::string name = structure_name(d.id, "structure");
    const std::vector<uint8_t>* message = d.layer3.empty() ? nullptr : &d.layer3;
    const decode_notes notes{d.salvage.get(), d.reached_bits};
    rendered r = render(d.id, d.structure, message, form != output_form::text, all, d.positions.get(), &notes,
                        d.not_held.get());
    p.warning = r.warning;
    if (!r.printed) return present_note(frame, "decoded " + name + ", but its family has no printer", form);
    switch (form) {
        case output_form::text:
            p.out.reserve(r.text.size() + name.size() + 96);
            append_frame_header(p.out, frame);
            p.out += heading(d.id);
            p.out += "  [";
            p.out += d.entry;
            p.out += "]\n";
            p.out += r.text;
            // A blank line sets the frames of a capture apart; a single message gets none.
            if (frame.number != 0) p.out += '\n';
            break;
        case output_form::json: {
            nlohmann::ordered_json j = frame_object(frame);
            j["entry"] = d.entry;
            j["id"] = d.id;
            j["structure"] = name;
            if (const char* message = message_name(d.id)) j["message"] = message;
            // Moved, not copied, as the field tree can be large. A key already set above would be
            // replaced by the rendered one.
            for (auto& item : r.json.items()) j[item.key()] = std::move(item.value());
            p.out = j.dump() + "\n";
            break;
        }
        case output_form::summary: {
            const std::string keys = summary_fields(r.json["fields"], 3);
            const char* message = message_name(d.id);
            // A salvaged decode is marked as partly not decoded even if there is a warning too;
            // without salvage, any warning shows as truncated.
            p.out = summary_head(frame) + (message != nullptr ? message : name.c_str()) + keys + (d.salvage != nullptr ? "  (partly not decoded)" : r.warning.empty() ? "" : "  (truncated)") + mark_text(frame) + "\n";
            break;
        }
    }
    return p;
}

presented present_note(const frame_context& frame, const std::string& what, output_form form) {
    presented p;
    switch (form) {
        case output_form::text:
            append_frame_header(p.out, frame);
            p.out += "(" + what + ")\n" + (frame.number ? "\n" : "");
            break;
        case output_form::json: {
            nlohmann::ordered_json j = frame_object(frame);
            j["note"] = what;
            p.out = j.dump() + "\n";
            break;
        }
        case output_form::summary: p.out = summary_head(frame) + "(" + what + ")" + mark_text(frame) + "\n"; break;
    }
    return p;
}

}  // namespace ksvdump
