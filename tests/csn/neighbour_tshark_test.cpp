// The neighbour cell messages against Wireshark's RLC/MAC dissector as a
// black-box peer, on blocks our encoder makes from random structures: every
// field tshark shows must start and end where one of our decoded members
// does (the two parsers split the block into the same fields), and the
// values of the fields both name alike must agree. tshark does not dissect
// Packet System Information Types 3 ter and 3 quater; those are left to the
// round trips. Skipped when tshark is not installed.
#include <cstdio>
#include <set>

#include "codec/bits/field_key.h"
#include "tests/csn/csn_test_support.h"
#include "tests/csn/neighbour_random_blocks.h"
#include "tests/support/tshark_pdml.h"

namespace {

using namespace ksv::csn;
using csn_test::decoded;
using csn_test::to_hex;

bool have(const char* tool) { return ksv::test_support::have_tool(tool); }

struct shown_field {
    std::string name;
    uint32_t start;  // bit offset in the block
    uint32_t width;
    uint32_t value;  // the low 32 bits
};

// tshark's fields of each frame, with the bits their shownames mark,
// padding left out.
std::vector<std::vector<shown_field>> tshark_fields(const std::vector<std::vector<uint8_t>>& frames) {
    std::vector<std::string> hex;
    for (const auto& frame : frames) hex.push_back(to_hex(frame.data(), frame.size()));
    std::vector<std::vector<shown_field>> out;
    for (const auto& frame : ksv::test_support::tshark_pdml("gsm_rlcmac_dl", hex)) {
        out.emplace_back();
        for (const auto& f : frame.fields)
            if (f.name.rfind("gsm_rlcmac.", 0) == 0 && f.bit_count > 0 && f.name.find("padding") == std::string::npos)
                out.back().push_back({f.name.substr(11), 8 * f.position + f.first_bit, f.bit_count, f.bits_value});
    }
    return out;
}

// Walks a decoded structure as the encoder would write it and records
// where each member starts and ends; the bits of strings are all
// boundaries (their contents are not fields of ours).
class boundary_walker {
public:
    static constexpr bool decoding = false;
    static constexpr bool encoding = false;
    std::set<uint32_t> at{0};
    std::vector<std::pair<std::string, uint32_t>> values;  // name, start; for the value check
    uint32_t pos = 0;

    uint32_t named(const char*) const { return 0; }
    uint32_t look(uint32_t) const { return 0; }
    uint32_t fdd_cell_info_bits(const char*) const { return 0; }
    uint32_t tdd_cell_info_bits(const char*) const { return 0; }

    void step(uint32_t n) {
        pos += n;
        at.insert(pos);
    }
    template <class U>
    void field(const char* name, const U&, uint32_t n) {
        values.emplace_back(ksv::field_key(name), pos);  // by key, as tshark's names are compared
        step(n);
    }
    template <class U>
    void named_field(const char*, const char* name, const U& m, uint32_t n) {
        field(name, m, n);
    }
    void fixed(uint32_t, uint32_t n) { step(n); }
    void spare(uint32_t n) { step(n); }
    template <class S>
    void structure(const char*, S& s) {
        describe(*this, s);
    }
    template <class F>
    void optional(const char*, const uint32_t& present, F&& body) {
        step(1);
        if (present == 1) body();
    }
    template <uint32_t N, class F>
    void choice(const char*, const uint32_t& word, const csn_code (&codes)[N], F&& alternative) {
        step(codes[word].length);
        alternative(word);
    }
    template <uint32_t N, class U, class F>
    void value_choice(const char* name, const uint32_t& word, const csn_value_range (&)[N], const U& m, uint32_t n,
                      F&& alternative) {
        field(name, m, n);
        alternative(word);
    }
    template <uint32_t N, class U, class F>
    void named_value_choice(const char*, const char* name, const uint32_t& word, const csn_value_range (&r)[N],
                            const U& m, uint32_t n, F&& alternative) {
        value_choice(name, word, r, m, n, alternative);
    }
    template <class F>
    void lh_choice(const char*, const uint32_t& word, F&& body) {
        if (word != 0) step(1);
        if (word == 2) body();
    }
    template <class F>
    void additions(const char*, const uint32_t& word, const uint16_t& count, const uint8_t*, F&& body) {
        if (word == 0) return;
        step(1);
        if (word == 1) string_bits(count);
        else body();
    }
    template <class T, class F>
    void list(const char*, const uint16_t& count, T* items, F&& element, uint32_t = 1) {
        for (uint32_t i = 0; i < count; ++i) {
            step(1);
            element(items[i]);
        }
        step(1);
    }
    template <class T, class C, class F>
    void counted_list(const char*, const uint16_t& count, T* items, C&&, F&& element) {
        for (uint32_t i = 0; i < count; ++i) element(items[i]);
    }
    template <class T, class F>
    void rest_list(const char*, const uint16_t& count, T* items, F&& element) {
        for (uint32_t i = 0; i < count; ++i) element(items[i]);
    }
    template <class C>
    void bits(const char*, const uint16_t& count, const uint8_t*, C&&) {
        string_bits(count);
    }
    template <class C>
    void octets(const char*, const uint16_t& count, const uint8_t*, C&&) {
        string_bits(8u * count);
    }
    void rest_bits(const char*, const uint16_t& count, const uint8_t*) { string_bits(count); }
    void rest_octets(const char*, const uint16_t& count, const uint8_t*) { string_bits(8u * count); }
    template <class T, class F>
    void referenced(const char*, T* const& part, F&& body) {
        body(*part);
    }
    // Padding: whatever tshark shows there is not a field of ours.
    void padding() { string_bits(184 - pos); }

private:
    void string_bits(uint32_t n) {
        for (uint32_t i = 0; i < n; ++i) step(1);
    }
};

// The tshark names of fields whose values we compare, and ours.
struct alias {
    const char* theirs;
    const char* ours;
};
const alias aliases[] = {
    {"dl.message_type", "message_type"},
    {"page_mode", "page_mode"},
    {"usf", "usf"},
    {"tlli", "tlli"},
    {"dl.tfi", "downlink_tfi"},
    {"ul.tfi", "uplink_tfi"},
    {"dl.pmo_index", "pmo_index"},
    {"dl.pmo_count", "pmo_count"},
    {"dl.nc_measurement_parameters_network_control_order", "network_control_order"},
    {"dl.psi5_change_mark", "psi5_change_mark"},
    {"dl.psi5_index", "psi5_index"},
    {"dl.psi5_count", "psi5_count"},
    {"dl.pncd_container_index", "container_index"},
    {"dl.pscd_container_index", "container_index"},
    {"dl.pncd_container_id", "container_id"},
    {"dl.pncd_bsic", "bsic"},
};

template <class T>
void check_against(const shown_field* begin, const shown_field* end, const decoded& d, const std::string& hex,
                   const char* stop_at) {
    boundary_walker w;
    describe(w, *static_cast<T*>(d.result));
    for (const shown_field* f = begin; f != end; ++f) {
        // tshark does not implement the CDMA2000 description ("Complete_This").
        if ((stop_at != nullptr && f->name == stop_at) || f->name == "dl.complete_this") break;
        EXPECT_TRUE(w.at.count(f->start) == 1 && w.at.count(f->start + f->width) == 1)
            << f->name << " at " << f->start << " width " << f->width << " in " << hex;
        for (const alias& a : aliases) {
            if (f->name != a.theirs) continue;
            for (const auto& [name, start] : w.values) {
                if (start == f->start) {
                    EXPECT_EQ(name, a.ours) << f->name << " at " << f->start << " in " << hex;
                }
            }
        }
    }
}

using checker = void (*)(const shown_field*, const shown_field*, const decoded&, const std::string&, const char*);

TEST(csn_neighbour_tshark, fields_tshark_shows_are_our_fields_on_encoder_made_blocks) {
    if (!have("tshark") || !have("text2pcap")) GTEST_SKIP() << "tshark not installed";
    struct kind {
        uint16_t id;
        const char* message_type;
        checker check;
        const char* stop_at;  // a field from which tshark follows another syntax
    };
    const kind kinds[] = {
        // tshark sizes FREQUENCY_DIFF of Packet Cell Change Order as
        // 1 + FREQ_DIFF_LENGTH bits, as in Packet Measurement Order; the
        // Rel-13 syntax of Packet Cell Change Order has val(FREQ_DIFF_LENGTH).
        {18126, "PACKET_CELL_CHANGE_ORDER", &check_against<packet_cell_change_order>,
         "dl.add_frequency_list_freq_diff_length"},
        // tshark reads each E-UTRAN CSG entry as a PSC group; its syntax
        // (12.55) is a PCID group, with PCID_BITMAP_GROUP.
        {18130, "PACKET_MEASUREMENT_ORDER", &check_against<packet_measurement_order>,
         "eutran_csg_description.eutran_csg_description_body_exist"},
        {18138, "PACKET_CELL_CHANGE_CONTINUE", &check_against<packet_cell_change_continue>, nullptr},
        {18139, "PACKET_NEIGHBOUR_CELL_DATA", &check_against<packet_neighbour_cell_data>, nullptr},
        {18140, "PACKET_SERVING_CELL_DATA", &check_against<packet_serving_cell_data>, nullptr},
        {18114, "PACKET_SYSTEM_INFO_5", &check_against<packet_system_information_5>, nullptr},
    };
    std::vector<std::vector<uint8_t>> frames;
    std::vector<const kind*> of;
    for (const kind& k : kinds) {
        const csn_test::random_message* r = nullptr;
        for (const auto& m : csn_test::random_messages) {
            if (m.id == k.id) r = &m;
        }
        ASSERT_NE(r, nullptr);
        uint32_t made = 0;
        for (uint32_t seed = 1; seed < 6000 && made < 200; ++seed) {
            std::vector<uint8_t> block = r->make(seed);
            // Control blocks without the optional octets (tshark does not
            // reassemble segmented ones).
            if (block.empty() || (block[0] >> 6) != 1) continue;
            frames.push_back(block);
            of.push_back(&k);
            ++made;
        }
        EXPECT_GE(made, 20u) << k.id;
    }
    const auto theirs = tshark_fields(frames);
    ASSERT_EQ(theirs.size(), frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        const std::string hex = to_hex(frames[i].data(), 23);
        decoded d(of[i]->id, frames[i]);
        ASSERT_TRUE(d.ok()) << hex;
        // tshark dissected the message itself, not only the MAC header.
        bool typed = false;
        for (const shown_field& f : theirs[i])
            if (f.name == "dl.message_type") typed = true;
        ASSERT_TRUE(typed) << hex;
        ASSERT_GT(theirs[i].size(), 6u) << hex;
        of[i]->check(theirs[i].data(), theirs[i].data() + theirs[i].size(), d, hex, of[i]->stop_at);
    }
}

}  // namespace
