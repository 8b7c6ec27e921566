// Layers inside octets decoded under them: the RP message inside CP-DATA,
// the TPDU inside RP-DATA, the components inside a Facility element and the
// argument or result of the operation a component names. Real messages are
// compared with what tshark reads in them; made-up ones show how the layers
// behave where the octets are unusual or damaged.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/hex.h"
#include "tests/support/ksvdump_run.h"
#include "tests/support/tshark_dtap.h"
#include "tests/support/tshark_pdml.h"
#include "tools/ksvdump/nested.h"
#include "tools/ksvdump/output.h"

namespace {

using json = nlohmann::ordered_json;
using ksv::test_support::ksvdump;

// Runs the ksvdump command and parses its JSON. ASSERT macros need a void function, so a non-zero
// exit is recorded by EXPECT and an empty object comes back; find_layer then returns null on it,
// and a test has to check for "fields" before it reads them.
json decode_json(const std::string& hex, bool uplink) {
    const auto r = ksvdump(std::string("decode --json ") + (uplink ? "--uplink " : "") + hex);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return r.exit_code == 0 ? json::parse(r.out) : json::object();
}

// Same command without --json. After a failed run it still returns whatever was printed, so
// searches in the text fail as well and show it.
std::string decode_text(const std::string& hex, bool uplink) {
    const auto r = ksvdump(std::string("decode ") + (uplink ? "--uplink " : "") + hex);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return r.out;
}

// The layer decoded from an octets leaf, or null.
const json* layer_of(const json& leaf) {
    // An octets leaf is a plain string until something is attached to it; only then is it an
    // object that can hold "decoded". The pointer returned points into the caller's document and
    // lives no longer than that document does.
    if (!leaf.is_object()) return nullptr;
    const auto d = leaf.find("decoded");
    return d != leaf.end() ? &*d : nullptr;
}

// The first layer named `message` anywhere in `j`, or null.
const json* find_layer(const json& j, const std::string& message) {
    // Numbers, strings and null have nothing below them and end the recursion here.
    if (!j.is_structured()) return nullptr;
    // The node's own layer is tested before its children, so an outer layer is found before one of
    // the same name inside it. The empty default keeps a layer without "message" from matching a
    // real name.
    if (const json* l = layer_of(j); l != nullptr && l->value("message", "") == message) return l;
    for (const auto& item : j) {
        // Iterating over an object visits its values, "decoded" among them, so the search also
        // goes down into layers inside layers, such as the TPDU under the RP message.
        if (const json* found = find_layer(item, message)) return found;
    }
    return nullptr;
}

// Strips annotations such as "text" or "bits" from a leaf before reading it, so callers need not
// know whether the leaf is a bare number or an object around one. A leaf that holds a string makes
// get throw.
uint32_t number(const json& leaf) { return ksvdump::json_leaf(leaf).get<uint32_t>(); }

// Looks only at string values under the key "text", at whatever depth, and matches a part of them.
// The caller need not know the path of the field, but a hit does not tell which field held the
// text.
bool any_text_contains(const json& j, const std::string& wanted) {
    if (j.is_object()) {
        const auto t = j.find("text");
        if (t != j.end() && t->is_string() && t->get<std::string>().find(wanted) != std::string::npos) return true;
    }
    if (j.is_structured())
        for (const auto& item : j)
            if (any_text_contains(item, wanted)) return true;
    return false;
}

// Base 0 lets the prefix decide: "0x01" is read as hexadecimal and "1" as decimal. An empty
// string, meaning tshark gave no such field, makes stoul throw and so fails the test.
uint32_t from_tshark_hex(const std::string& s) { return uint32_t(std::stoul(s, nullptr, 0)); }

// One CP-DATA message and the layers expected under its cp_user_data. The position test at the end
// of these tests runs the same rows with --bits, so a new row must also give at least one field
// with a position inside a layer.
struct cp_case {
    const char* message;
    bool uplink;
    const char* rp_message;  // the RP layer's message
    const char* tpdu;        // the TPDU layer inside it, or null
};

// CP-DATA of real transfers in both directions.
constexpr cp_case cp_cases[] = {
    {"09015801000791447758100650004c0005806470f1000007101000000000445079da1e1ee7416937485e9ea7c965373d1d6683c270383b"
     "3d0ed3d36ff71c949e83c22072799e9687c5ec32a81d96afcbf4b4fb0c7ac3e9e9b7db05",
     false, "RP-DATA", "SMS-DELIVER"},
    {"890106020041020000", true, "RP-ACK", nullptr},
    {"19011c00020007913386094000f01001840a816000000000000004d4f29c0e", true, "RP-DATA", "SMS-SUBMIT"},
    {"890106020141020000", true, "RP-ACK", nullptr},
    {"090123010107913386094000f00017040b913306000000f000007101911172758004d4f29c0e", false, "RP-DATA",
     "SMS-DELIVER"},
    {"9901020302", false, "RP-ACK", nullptr},
    {"09011d00010007913386094000f01101830a816000000000000005d4f29cae00", true, "RP-DATA", "SMS-SUBMIT"},
    {"09012d010007914477581006500021400491832000002221919012254014050003070101dc69771130380402eeb43b0d", false,
     "RP-DATA", "SMS-DELIVER"},
};

// Walks each message down from CP-DATA to the RP message and on to the TPDU. The layer names are
// checked with or without tshark; the values are compared only where it is installed.
TEST(NestedLayers, SmsLayersAgreeWithTshark) {
    std::vector<std::vector<uint8_t>> messages;
    for (const cp_case& c : cp_cases) messages.push_back(ksv::test_support::from_hex(c.message));
    const bool tshark = ksv::test_support::have_tshark();
    // One tshark call serves all messages. Row i of the result belongs to cp_cases[i], and its
    // columns follow the order of the field names given here: t[0] is the RP message type, t[5]
    // the SMS text.
    const auto seen = tshark ? ksv::test_support::dtap_fields_each(
                                   messages, {"gsm_a.rp.msg_type", "gsm_a.rp.rp_message_reference", "gsm_sms.tp-mti",
                                              "gsm_sms.tp-oa", "gsm_sms.tp-da", "gsm_sms.sms_text"})
                             : std::vector<std::vector<std::string>>();
    for (size_t i = 0; i < std::size(cp_cases); ++i) {
        const cp_case& c = cp_cases[i];
        SCOPED_TRACE(c.message);
        const json doc = decode_json(c.message, c.uplink);
        ASSERT_TRUE(doc.contains("fields"));
        const json* rp = layer_of(doc["fields"]["cp_user_data"]);
        ASSERT_NE(rp, nullptr) << doc.dump();
        EXPECT_EQ((*rp)["message"], c.rp_message);
        const json& fields = (*rp)["fields"];
        // An RP message without user data has no "user_data" key, so the key is tested before the
        // lookup, which on a const object does not create missing entries.
        const json* tpdu = fields.contains("user_data") ? layer_of(fields["user_data"]) : nullptr;
        if (c.tpdu == nullptr) {
            // RP-ACK carries a report TPDU the library has no decoder for: its octets stay raw.
            EXPECT_EQ(find_layer(fields, "SMS-DELIVER"), nullptr);
        } else {
            ASSERT_NE(tpdu, nullptr) << rp->dump();
            EXPECT_EQ((*tpdu)["message"], c.tpdu);
        }
        // Without tshark the result is empty, so this must come before seen[i] is read.
        if (!tshark) continue;
        const auto& t = seen[i];
        EXPECT_EQ(number(fields["message_type"]), from_tshark_hex(t[0]));
        EXPECT_EQ(number(fields["message_reference"]), from_tshark_hex(t[1]));
        if (tpdu == nullptr) continue;
        const json& tp = (*tpdu)["fields"];
        EXPECT_EQ(number(tp["tp_mti"]), from_tshark_hex(t[2]));
        // tshark fills the originating address for SMS-DELIVER and the destination address for
        // SMS-SUBMIT; the one that is not empty is compared.
        const std::string& address = !t[3].empty() ? t[3] : t[4];
        ASSERT_FALSE(address.empty());
        EXPECT_TRUE(any_text_contains(tp, address)) << tp.dump();
        // A text with a backslash is left out, because tshark's escapes would not match the text
        // held in the JSON.
        if (!t[5].empty() && t[5].find('\\') == std::string::npos) {
            EXPECT_TRUE(any_text_contains(tp, t[5])) << tp.dump();
        }
    }
}

// Pins the indentation. The CP field starts at column 0, the RP heading at 2 and its fields at 4,
// the TPDU heading at 6 and its fields at 8, so each layer moves its fields four columns in. The
// leading line break in the searched strings makes these columns exact.
TEST(NestedLayers, TextShowsEachLayerIndentedUnderItsOctets) {
    const std::string text = decode_text("090123010107913386094000f00017040b913306000000f000007101911172758004d4f29c0e",
                                         false);
    const size_t cp = text.find("\nCP user data: 01 01 07");
    const size_t rp = text.find("\n  RP-DATA: sms_rp_mt_data_struct (2719):\n    ");
    const size_t ud = text.find("\n    User data: 04 0B 91");
    const size_t tpdu = text.find("\n      SMS-DELIVER (18151):\n        ");
    // Each position must be known to exist before the order is compared: npos is the largest
    // size_t, so a missing TPDU heading would otherwise pass the last EXPECT_LT.
    ASSERT_NE(cp, std::string::npos) << text;
    ASSERT_NE(rp, std::string::npos) << text;
    ASSERT_NE(ud, std::string::npos) << text;
    ASSERT_NE(tpdu, std::string::npos) << text;
    EXPECT_LT(cp, rp);
    EXPECT_LT(rp, ud);
    EXPECT_LT(ud, tpdu);
}

// tshark's PDML escapes what it shows as XML; the entities back to text.
std::string unescape_xml(std::string s) {
    // The ampersand entity has to come last. "&amp;lt;" stands for the text "&lt;"; if "&amp;"
    // were replaced first, the result would be taken for an entity again and end up as "<".
    const std::pair<const char*, const char*> entities[] = {
        {"&quot;", "\""}, {"&apos;", "'"}, {"&#x27;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    // The search goes on one character after the replacement, so a character just put in is never
    // read as the start of another entity.
    for (const auto& [from, to] : entities)
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1)) s.replace(at, strlen(from), to);
    return s;
}

// What tshark shows of `field` after its label ("localValue: x (59)" gives
// "x (59)"), or empty.
std::string shown(const ksv::test_support::pdml_frame& f, const std::string& field) {
    // The first field of that name wins, which matters when a frame holds several components.
    for (const auto& x : f.fields)
        if (x.name == field) {
            // Cuts at the first ": ", so a value that contains ": " itself stays whole. A showname
            // without that separator gives the same empty result as a missing field.
            const size_t colon = x.showname.find(": ");
            return colon == std::string::npos ? std::string() : unescape_xml(x.showname.substr(colon + 2));
        }
    return "";
}

// Line ends as tshark and the text form show them inside one line.
std::string escaped(const std::string& raw) {
    // Only line feed and carriage return are rewritten; a backslash already in the text is not
    // doubled.
    std::string s;
    for (const char c : raw) s += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    return s;
}

// One message with a Facility element. The component and code strings are JSON keys, looked up as
// they stand, while inner is the "message" name of a layer. The position test runs these rows too.
struct facility_case {
    const char* message;
    bool uplink;
    const char* component;  // the alternative taken
    const char* code;       // the element holding the operation or error code
    const char* inner;      // the layer of the argument or result, or null
};

// Facility elements of real supplementary service messages, and of a call
// control FACILITY (a notifySS invoke without argument).
constexpr facility_case facility_cases[] = {
    {"033a08a106020101020110", false, "invoke", "local_operation_code", nullptr},
    {"0b7b1c15a11302010302013b300b04010f04062ad54c161b017f0100", true, "invoke", "local_operation_code", "USSD_Arg"},
    {"1b3a12a210020101300b02013c300604010f040132", true, "return_result_last", "local_operation_code", "USSD_Res"},
    {"8b2a1c08a306020105020124", false, "return_error", "local_error_code", nullptr},
    {"0b7b1c0da10b02010302010e30030401217f0100", true, "invoke", "local_operation_code", "SS_ForBS_Code"},
    {"8b2a1c27a225020101302002013b301b04010f0416d9775d0e2ae3e965f73cfd7683d27310cd06bbc51a0d", false,
     "return_result_last", "local_operation_code", "USSD_Res"},
    {"0b7b1c15a11302010102013b300b04010f0406aa510c061b017f0100", true, "invoke", "local_operation_code", "USSD_Arg"},
    {"0b3b1c15a11302010102013b300b04010f0406aa510c061b01", false, "invoke", "local_operation_code", "USSD_Arg"},
    {"0b7b1c14a11202010002013b300a04010f0405a3986c36027f0100", true, "invoke", "local_operation_code", "USSD_Arg"},
    {"0bfa12a210020180300b02013c300604010f040131", true, "return_result_last", "local_operation_code", "USSD_Res"},
    {"8b3a97a1819402018002013c30818b04010f048185c13a28867bc5602d180c0d8329866ff7fcdd6e17403a500c3d83b561b5b9c2181e"
     "d3ebf202885d06c164af584ca118a2dfe9797a3e2feb413a45ac472cd3c36936685e4fdbd3a0f1db3d7f2b64bde6db0d2acfe1e1715931"
     "ebc58e6fd00a1486c3cbecf96bda9c82d26cb60b14a381d4f239885c86d7d37350751a7c0dc3ee30390c92e58a",
     false, "invoke", "local_operation_code", "USSD_Arg"},
};

// The component kinds as tshark numbers them (TS 24.080, 3.6.2).
uint32_t component_kind(const std::string& alternative) {
    // Only the kinds named here have a number of their own; a row with another alternative would
    // be compared as 7 and needs its own line.
    if (alternative == "invoke") return 1;
    if (alternative == "return_result_last") return 2;
    if (alternative == "return_error") return 3;
    if (alternative == "reject") return 4;
    return 7;
}

// Checks our own reading of each component first, then, where tshark answered, its kind, invoke
// id, operation or error code and USSD text.
TEST(NestedLayers, FacilityComponentsAgreeWithTshark) {
    std::vector<std::string> frames;
    for (const facility_case& c : facility_cases) frames.push_back(c.message);
    const auto seen = ksv::test_support::tshark_pdml("gsm_a_dtap", frames);
    for (size_t i = 0; i < std::size(facility_cases); ++i) {
        const facility_case& c = facility_cases[i];
        SCOPED_TRACE(c.message);
        const json doc = decode_json(c.message, c.uplink);
        const json* components = find_layer(doc, "Components");
        ASSERT_NE(components, nullptr) << doc.dump();
        const json& component = components->at("fields").at("component");
        // Each alternative of the component has a "selected" flag beside its "value"; the flag
        // must be 1 before the value is read as the body.
        ASSERT_EQ(number(component.at(c.component).at("selected")), 1u) << component.dump();
        const json& body = component.at(c.component).at("value");
        // Invoke and return error hold the code directly in the body, whereas a return result
        // keeps it one level down, in "result". The at calls throw when neither place has it.
        const json& code = (body.contains(c.code) ? body : body.at("result")).at(c.code).at("value");
        ASSERT_TRUE(code.contains("text")) << body.dump();
        const json* inner = c.inner != nullptr ? find_layer(body, c.inner) : nullptr;
        if (c.inner != nullptr) {
            ASSERT_NE(inner, nullptr) << body.dump();
        }
        const std::string text = decode_text(c.message, c.uplink);
        // tshark_pdml gives one frame per message when it works, so a different count means there
        // is nothing to compare with; the checks above have already run.
        if (seen.size() != frames.size()) continue;  // no tshark
        const auto& f = seen[i];
        // The chain names three kinds, and what is neither invoke nor return_error is taken as
        // returnResultLast. An invoke is expected as "invoke (1)".
        EXPECT_EQ(shown(f, "gsm_map.old.Component"),
                  std::string(c.component == std::string("invoke")               ? "invoke"
                              : c.component == std::string("return_error")       ? "returnError"
                                                                                 : "returnResultLast") +
                      " (" + std::to_string(component_kind(c.component)) + ")");
        // Invoke ids are INTEGERs; the library keeps their octet as it came.
        const std::string id = shown(f, "gsm_old.invokeID");
        ASSERT_FALSE(id.empty());
        // tshark shows the id as a signed number. The octet 80 in one of the rows is -128 there
        // and 128 here; the cast to uint8_t brings both to 128.
        EXPECT_EQ(number(body.at("invoke_id").at("value")), uint32_t(uint8_t(std::stoi(id))));
        const std::string operation = shown(f, "gsm_old.localValue");
        // Rebuilds tshark's form from our name and number: code 3b gives
        // "processUnstructuredSS-Request (59)". For a return error the same tshark field holds the
        // error code.
        EXPECT_EQ(code["text"].get<std::string>() + " (" + std::to_string(number(code)) + ")", operation);
        const std::string ussd = shown(f, "gsm_map.ussd_string");
        // Only the layers whose name starts with USSD carry a string; SS_ForBS_Code has none and
        // stops here.
        if (c.inner != nullptr && std::string(c.inner).rfind("USSD", 0) == 0) {
            ASSERT_FALSE(ussd.empty());
            const json& string = inner->at("fields").at("ussd_string").at("value");
            // The JSON keeps real line ends, so they are escaped before the comparison, while the
            // text form is searched with tshark's string as it is.
            EXPECT_EQ(escaped(string.at("text").get<std::string>()), ussd) << inner->dump();
            // The text form escapes line ends the way tshark shows them.
            EXPECT_NE(text.find("  = " + ussd + "\n"), std::string::npos) << ussd << "\n" << text;
        }
    }
}

TEST(NestedLayers, OperationAndErrorNamesAgreeWithTshark) {
    // Each operation in an Invoke and each error in a Return Error, in a
    // REGISTER message tshark names them in.
    std::vector<std::string> frames;
    // Runs parallel to frames, entry for entry. The flag is needed because one number can be both
    // an operation and an error, and then gives two frames.
    std::vector<std::pair<uint32_t, bool>> codes;  // code, is an error
    char hex[64];
    // Stops at 127, the largest value one octet holds as a positive BER INTEGER; from 128 on the
    // sign bit would make it negative, and the fixed lengths in the frames leave no room for a
    // second octet.
    for (uint32_t code = 1; code < 128; ++code) {
        if (ksvdump::ss_operation_name(code) != nullptr) {
            // The two values printed are the length and the content of the code's INTEGER: code 59
            // ends the frame in "013b". The enclosing lengths 08 and 06 already count these
            // octets.
            std::snprintf(hex, sizeof hex, "0b3b1c08a10602010102%02x%02x", 1u, code);
            frames.push_back(hex);
            codes.emplace_back(code, false);
        }
        if (ksvdump::ss_error_name(code) != nullptr) {
            std::snprintf(hex, sizeof hex, "0b2a1c08a30602010102%02x%02x", 1u, code);
            frames.push_back(hex);
            codes.emplace_back(code, true);
        }
    }
    ASSERT_FALSE(frames.empty());
    const auto seen = ksv::test_support::tshark_pdml("gsm_a_dtap", frames);
    // frames is known not to be empty here, so an empty result from tshark cannot match its size
    // and be taken for an answer.
    if (seen.size() != frames.size()) GTEST_SKIP() << "tshark is not installed";
    size_t compared = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        const auto [code, error] = codes[i];
        const char* ours = error ? ksvdump::ss_error_name(code) : ksvdump::ss_operation_name(code);
        SCOPED_TRACE(frames[i]);
        const std::string theirs = shown(seen[i], "gsm_old.localValue");
        // Cuts the number off at the last " (", so "processUnstructuredSS-Request (59)" leaves the
        // name alone. Without a bracket rfind gives npos and the whole string stays.
        const std::string name = theirs.substr(0, theirs.rfind(" ("));
        // tshark has no names for the errors TS 24.080 adds to those of
        // TS 29.002, and shortens forwardCheckSS-Indication.
        if (name.rfind("Unknown", 0) == 0 || theirs.find(' ') == std::string::npos) continue;
        if (!error && code == 38) {
            EXPECT_EQ(name, "forwardCheckSS");
            continue;
        }
        EXPECT_EQ(name, ours);
        ++compared;
    }
    // Codes tshark has no name for are skipped above, so without this check the test would pass
    // even if nothing had been compared.
    EXPECT_GT(compared, 0u);
}

// One odd message with the layer that must show and the layer that must not. A null in either
// place means that side is not checked.
struct unusual_case {
    const char* what;
    const char* message;
    bool uplink;
    const char* present;  // a layer that shows, or null
    const char* absent;   // a layer that does not, or null
};

// What cannot be decoded must stay confined to its own layer: the layers around it still show. In
// the first row the string's length octet is 64 hexadecimal, so it claims 100 octets where 6 are
// left in its sequence. In the third the component claims 9 octets after its header and the
// Facility element has only 7.
TEST(NestedLayers, UnusualOrDamagedOctets) {
    const unusual_case cases[] = {
        {"a USSD string longer than the octets left: the argument is refused, the component shows",
         "0b7b1c15a11302010302013b300b04010f04642ad54c161b017f0100", true, "Components", "USSD_Arg"},
        {"a component in the indefinite length form", "0b7b1c0aa18002010302013b0000", true, "Components", nullptr},
        {"a component longer than its Facility element", "0b7b1c09a10902010302013b30", true, nullptr, "Components"},
        {"an operation with no argument structure (buildMPTY)", "0b7b1c08a10602010302017c", true, "Components",
         nullptr},
        {"an RP message type that is reserved", "0901020700", false, nullptr, "RP-DATA"},
        {"RP-DATA from the mobile holding an SMS-COMMAND", "19011400020007913386094000f0080201000000008000", true,
         "RP-DATA", "SMS-SUBMIT"},
        {"RP-DATA cut short inside an address: no layer, the octets stay as they came", "090109010107913386094000",
         false, nullptr, "RP-DATA"},
        {"a TPDU cut short: what it holds shows", "090111010107913386094000f00005040b913306", false, "SMS-DELIVER",
         nullptr},
        {"RP-ERROR with its cause", "8901040401016f", true, "RP-ERROR", nullptr},
        {"RP-SMMA", "8901020601", true, "RP-SMMA", nullptr},
    };
    for (const unusual_case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = ksvdump(std::string("decode --json ") + (c.uplink ? "--uplink " : "") + c.message);
        // Damage in an inner layer must not fail the command; the outer message still decodes and
        // the exit code stays 0.
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const json doc = json::parse(r.out);
        if (c.present != nullptr) {
            EXPECT_NE(find_layer(doc, c.present), nullptr) << doc.dump();
        }
        if (c.absent != nullptr) {
            EXPECT_EQ(find_layer(doc, c.absent), nullptr) << doc.dump();
        }
    }
}

// The Facility element holds 16 octets, two invokes of 8 each, with ids 1 and 2. The first keeps
// the plain key "component" and the count in the key starts at the second, so a reader of the
// first component needs no special case.
TEST(NestedLayers, SeveralComponentsInOneFacility) {
    const json doc = decode_json("0b7b1c10a10602010102013ba10602010202013c", true);
    const json* components = find_layer(doc, "Components");
    ASSERT_NE(components, nullptr) << doc.dump();
    const json& fields = (*components)["fields"];
    ASSERT_TRUE(fields.contains("component_2")) << fields.dump();
    EXPECT_FALSE(fields.contains("component_3"));
    EXPECT_EQ(fields["component"]["invoke"]["value"]["local_operation_code"]["value"]["text"],
              "processUnstructuredSS-Request");
    EXPECT_EQ(fields["component_2"]["invoke"]["value"]["local_operation_code"]["value"]["text"],
              "unstructuredSS-Request");
    EXPECT_EQ(number(fields["component_2"]["invoke"]["value"]["invoke_id"]["value"]), 2u);
}

// Attaching a layer turns the octets leaf from a string into an object. json_leaf must still give
// the string, here "0302", and "decoded" must count as an annotation so that code walking the
// fields does not take the layer for the leaf's value.
TEST(NestedLayers, JsonLeafCarryingALayerKeepsItsValue) {
    const json doc = decode_json("9901020302", false);
    const json& leaf = doc["fields"]["cp_user_data"];
    ASSERT_TRUE(leaf.is_object()) << leaf.dump();
    EXPECT_EQ(ksvdump::json_leaf(leaf), "0302");
    EXPECT_TRUE(ksvdump::is_leaf_annotation("decoded"));
    const json* rp = layer_of(leaf);
    ASSERT_NE(rp, nullptr);
    EXPECT_EQ((*rp)["structure"], "sms_rp_ack_struct");
    EXPECT_EQ(number((*rp)["fields"]["message_reference"]), 2u);
}

}  // namespace

namespace {

// Checks the leaves with "bits" inside the layers below `j` against the
// message; counts them.
void check_layer_positions(const json& j, const std::vector<uint8_t>& message, bool in_layer, size_t& checked) {
    // Walks the tree with in_layer false at the top, so the message's own fields are passed over
    // and only those below a "decoded" are checked. ASSERT leaves just the current call; the walk
    // goes on with the next item.
    if (!j.is_structured()) return;
    // The layer is entered before the leaf that carries it is looked at, and that leaf returns
    // below without iterating over its children, so the layer's fields are not counted twice.
    if (const json* layer = layer_of(j)) check_layer_positions(layer->at("fields"), message, true, checked);
    const json& leaf = ksvdump::json_leaf(j);
    // json_leaf returns a reference to another node only when j is an object around a leaf's
    // value; for a group or list it returns j itself, so comparing addresses tells the two apart.
    if (&leaf != &j) {
        if (!in_layer || !j.contains("bits")) return;
        // "bits" is a pair of offset and width in bits, counted from the start of the whole
        // message and not of the layer.
        const uint32_t offset = j["bits"][0].get<uint32_t>(), width = j["bits"][1].get<uint32_t>();
        // The sum is taken in 64 bits so that a huge offset cannot wrap round and pass. The reads
        // below depend on this bound.
        ASSERT_LE(uint64_t(offset) + width, 8 * uint64_t(message.size())) << j.dump();
        if (leaf.is_string()) {
            // An octet string must start on an octet boundary and cover whole octets; otherwise it
            // could not be compared with a slice of the message.
            ASSERT_EQ(offset % 8, 0u) << j.dump();
            const std::vector<uint8_t> kept = ksv::test_support::from_hex(leaf.get<std::string>());
            ASSERT_EQ(8 * kept.size(), width) << j.dump();
            EXPECT_EQ(kept, std::vector<uint8_t>(message.begin() + offset / 8, message.begin() + (offset + width) / 8))
                << j.dump();
        } else {
            uint32_t raw = 0;
            // Collects the field bit by bit, the most significant bit of each octet first. Bit 35,
            // for instance, is taken from octet 4 with a shift of 4.
            for (uint32_t b = offset; b < offset + width; ++b) raw = raw << 1 | ((message[b / 8] >> (7 - b % 8)) & 1);
            EXPECT_EQ(leaf.get<uint32_t>(), raw) << j.dump();
        }
        // Only leaves that were really compared are counted, which lets the caller notice a walk
        // that found none.
        ++checked;
        return;
    }
    // A group or list hands the flag on unchanged; only entering a layer sets it.
    for (const auto& item : j) check_layer_positions(item, message, in_layer, checked);
}

TEST(NestedLayers, FieldsOfLayersHoldTheMessageBitsAtTheirPositions) {
    std::vector<std::pair<std::string, bool>> messages;
    for (const cp_case& c : cp_cases) messages.emplace_back(c.message, c.uplink);
    for (const facility_case& c : facility_cases) messages.emplace_back(c.message, c.uplink);
    for (const auto& [hex, uplink] : messages) {
        SCOPED_TRACE(hex);
        const auto r = ksvdump(std::string("decode --json --bits ") + (uplink ? "--uplink " : "") + hex);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        size_t checked = 0;
        check_layer_positions(json::parse(r.out).at("fields"), ksv::test_support::from_hex(hex), false, checked);
        // Output without positions would give the walk nothing to fail on, so each message must
        // have had at least one field checked.
        EXPECT_GT(checked, 0u) << r.out;
    }
    // The text form gives them too, in the column of the message's fields.
    const std::string text = ksvdump("decode --bits 9901020302").out;
    // The RP message starts after three octets, at bit 24, and its reference is its second octet:
    // bit 32, 8 bits wide, holding 02. The position is thus the one in the whole message, although
    // the line is indented as part of the layer.
    EXPECT_NE(text.find("\n[32+8]          Message reference: 2 (0x02)\n"), std::string::npos) << text;
}

}  // namespace
