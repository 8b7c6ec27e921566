// One description text, written in the verbs both bit-level families share,
// decoded, encoded and printed by the radio resource and by the CSN.1
// operations: both read the same values from the same bits, write the same
// bits back and print the same names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/bits/shared_elements.h"
#include "codec/rr/describe/operations.h"
#include "interfaces/asn/rr/src/csn_print.h"
#include "interfaces/asn/rr/src/zel_csn_decode.h"
#include "interfaces/asn/rr/src/zel_csn_encode.h"
#include "tests/csn/csn_test_support.h"

namespace ksv::bits::shared_syntax_test {

// A part behind a flag: a field, a constant, spare bits, a field.
struct inner {
    uint8_t a;
    uint8_t b;
};
template <class Op>
void describe(Op& op, inner& s) {
    op.field("A", s.a, 3);
    op.constant("SYNC", 0b101, 3);
    op.spare("spare", 2);
    op.field("B", s.b, 4);
}

struct sample {
    uint8_t head;
    presence inner_present;
    inner part;
    uint16_t tail;
};
template <class Op>
void describe(Op& op, sample& s) {
    op.field("HEAD", s.head, 4);
    op.optional("INNER", s.inner_present, [&](auto& o) { o.structure("Inner", s.part); });
    op.field("TAIL", s.tail, 9);
}

// The names and values a printer gives, one line each.
class recording_sink final : public field_sink {
public:
    std::string text;
    void begin_group(const char* name) override { text += std::string("{") + name + "\n"; }
    void end_group() override { text += "}\n"; }
    void begin_list(const char* name) override { text += std::string("[") + name + "\n"; }
    void end_list() override { text += "]\n"; }
    void value(const char* name, uint32_t v, uint32_t width) override {
        text += std::string(name) + "=" + std::to_string(v) + "/" + std::to_string(width) + "\n";
    }
    void octets(const char* name, const uint8_t*, size_t count) override {
        text += std::string(name) + " octets " + std::to_string(count) + "\n";
    }
};

// The fields a printer gave, without its groups and the presence flag: the
// two families show a flag differently (the radio resource printer as a
// group holding "present", the CSN.1 printer as a value of the flag's name),
// as their readers already see them.
std::string fields_only(const std::string& text, const char* flag) {
    std::string out, line;
    for (char c : text) {
        if (c != '\n') {
            line += c;
            continue;
        }
        const bool field = line.find('=') != std::string::npos;
        if (field && line.rfind(std::string(flag) + "=", 0) != 0 && line.rfind("present=", 0) != 0)
            out += line + "\n";
        line.clear();
    }
    return out;
}

constexpr uint32_t test_failure = 4243;

template <class T>
struct both_families {
    T rr{};
    T csn{};
    uint32_t rr_bits = 0;
    uint32_t csn_bits = 0;
    bool csn_failed = false;

    explicit both_families(const std::vector<uint8_t>& in) {
        rr::type_codec<T>::init(&rr);
        decode_status status;
        decode_status_init(&status);
        rr_bits = rr::type_codec<T>::decode(&rr, in.data(), 0, uint32_t(in.size()), &status);
        void* result = nullptr;
        csn::csn_result_create(&result, sizeof(T));
        csn::csn_failure_record failure{};
        csn_bits = csn::csn_top_decode<T, test_failure>(result, in.data(), 0, uint32_t(in.size()), &failure, nullptr);
        csn_failed = failure.word[0] == 1;
        csn = *static_cast<T*>(result);
        csn::csn_result_release(result);
    }
    ~both_families() { rr::type_codec<T>::release(&rr); }

    std::string rr_encoded(uint32_t octets) {
        std::vector<uint8_t> out(octets, 0);
        const uint32_t n = rr::type_codec<T>::encode(out.data(), &rr, 0);
        EXPECT_EQ(n, rr_bits);
        return csn_test::to_hex(out.data(), octets);
    }
    std::string csn_encoded(uint32_t octets) {
        std::vector<uint8_t> out(octets, 0);
        const uint32_t n = csn::csn_top_encode<T>(out.data(), &csn, 0, octets, nullptr);
        EXPECT_EQ(n, csn_bits);
        return csn_test::to_hex(out.data(), octets);
    }
    std::string rr_printed() {
        recording_sink sink;
        rr::type_codec<T>::print(&rr, sink);
        return sink.text;
    }
    std::string csn_printed() {
        recording_sink sink;
        csn::csn_top_print<T>(&csn, sink);
        return sink.text;
    }
};

TEST(SharedSyntax, OneTextDecodesEncodesAndPrintsAlikeInBothFamilies) {
    struct row {
        const char* bits;        // the input, hex
        const char* reencoded;   // what both families write back (spare as 0)
        uint32_t length;         // bits of the description
        uint8_t head, present, a, b;
        uint16_t tail;
    };
    const row rows[] = {
        // 1010 0 101100111 (7 bits of padding)
        {"a59c", "a59c", 14, 0xA, 0, 0, 0, 0x167},
        // 0011 1 110 101 00 1001 000000001
        {"3ea48040", "3ea48040", 26, 0x3, 1, 6, 9, 1},
        // spare bits read as 11 are written back as 00: 0000 1 011 101 11 0110 111111111
        {"0bbb7fc0", "0ba37fc0", 26, 0x0, 1, 3, 6, 0x1FF},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.bits);
        const std::vector<uint8_t> in = csn_test::from_hex(r.bits);
        both_families<sample> d(in);
        ASSERT_FALSE(d.csn_failed);
        for (const sample* s : {&d.rr, &d.csn}) {
            EXPECT_EQ(s->head, r.head);
            EXPECT_EQ(s->inner_present, r.present);
            EXPECT_EQ(s->part.a, r.a);
            EXPECT_EQ(s->part.b, r.b);
            EXPECT_EQ(s->tail, r.tail);
        }
        EXPECT_EQ(d.rr_bits, r.length);
        EXPECT_EQ(d.csn_bits, r.length);
        EXPECT_EQ(d.rr_encoded(uint32_t(in.size())), r.reencoded);
        EXPECT_EQ(d.csn_encoded(uint32_t(in.size())), r.reencoded);
        const std::string printed = fields_only(d.rr_printed(), "INNER");
        EXPECT_EQ(printed, fields_only(d.csn_printed(), "INNER"));
        EXPECT_NE(printed.find("TAIL=" + std::to_string(r.tail) + "/9"), std::string::npos);
        EXPECT_EQ(printed.find("B=") != std::string::npos, r.present == 1);
    }
}

// The CSN.1 decoder holds the constant to its value; the radio resource
// decoder takes what is on the air (as its descriptions' constants always
// did).
TEST(SharedSyntax, ConstantMismatchFailsOnlyTheCsnDecode) {
    // 0011 1 110 011 00 1001 000000001: SYNC is 011
    both_families<sample> d(csn_test::from_hex("3e648040"));
    EXPECT_TRUE(d.csn_failed);
    EXPECT_EQ(d.rr.part.b, 9);
    EXPECT_EQ(d.rr_bits, 26u);
}

// GPRS Power Control Parameters, as SI 13 and PSI 13 carry it:
// ALPHA 1010, T_AVG_W 01100, T_AVG_T 01010, PC_MEAS_CHAN 0, N_AVG_I 0010.
TEST(SharedSyntax, GprsPowerControlParametersReadAlikeInBothFamilies) {
    both_families<gprs_power_control_parameters> d(csn_test::from_hex("a62840"));
    ASSERT_FALSE(d.csn_failed);
    for (const gprs_power_control_parameters* p : {&d.rr, &d.csn}) {
        EXPECT_EQ(p->alpha, 10);
        EXPECT_EQ(p->t_avg_w, 12);
        EXPECT_EQ(p->t_avg_t, 10);
        EXPECT_EQ(p->pc_meas_chan, 0);
        EXPECT_EQ(p->n_avg_i, 2);
    }
    EXPECT_EQ(d.rr_bits, 19u);
    EXPECT_EQ(d.csn_bits, 19u);
    EXPECT_EQ(d.rr_encoded(3), "a62840");
    EXPECT_EQ(d.csn_encoded(3), "a62840");
    EXPECT_EQ(d.rr_printed(), d.csn_printed());
}

// P0 and PR_MODE: 4 bits, 1 bit; the 3 bits after them are not theirs.
TEST(SharedSyntax, P0PrModeReadsAlikeInBothFamilies) {
    struct row {
        const char* bits;
        uint8_t p0, pr_mode;
    };
    for (const row& r : {row{"a8", 10, 1}, row{"80", 8, 0}, row{"07", 0, 0}, row{"0f", 0, 1}, row{"fc", 15, 1}}) {
        SCOPED_TRACE(r.bits);
        both_families<p0_pr_mode> d(csn_test::from_hex(r.bits));
        ASSERT_FALSE(d.csn_failed);
        for (const p0_pr_mode* p : {&d.rr, &d.csn}) {
            EXPECT_EQ(p->p0, r.p0);
            EXPECT_EQ(p->pr_mode, r.pr_mode);
        }
        EXPECT_EQ(d.rr_bits, 5u);
        EXPECT_EQ(d.csn_bits, 5u);
        const std::string written = d.rr_encoded(1);
        EXPECT_EQ(written, d.csn_encoded(1));
        EXPECT_EQ(csn_test::from_hex(written)[0], csn_test::from_hex(r.bits)[0] & 0xF8);
        EXPECT_EQ(d.rr_printed(), d.csn_printed());
    }
}

}  // namespace ksv::bits::shared_syntax_test
