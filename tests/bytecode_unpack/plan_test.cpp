// Decode plans against the interpreter on ASN.1 BER components: the same
// call through the plans first and through the interpreter alone must give
// the same result, the same decoded blocks and the same failure report. The components are real SS
// components and every truncation and single-octet change of them, decoded
// as every structure of the catalogue, which reaches the BER steps both on
// their common paths and on every way out to the interpreter (absent
// components, indefinite and long-form lengths, over-long strings, tags of
// other alternatives).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/program.h"
#include "tests/support/decoded_walk.h"
#include "tests/support/hex.h"

namespace {

// What the host reads of a decoded structure, kept for comparison.
class values_sink : public ksv::test_support::decoded_sink {
public:
    std::vector<uint32_t> values;
    void value(uint32_t v) override { values.push_back(v); }
    void octets(const uint8_t* p, uint32_t n) override { values.insert(values.end(), p, p + n); }
};

struct outcome {
    int32_t result;
    std::vector<uint32_t> values;  // the decoded structure, or the failure report
};

// Decoded blocks hold addresses inside the buffer: both decodes use the
// same one, prefilled, and the same copy of the input (which a decode of
// the indefinite form may change in place).
outcome decode(uint16_t id, const std::vector<uint8_t>& message, uint32_t room, bool interpreter) {
    static std::vector<uint32_t> buffer(1024);
    static std::vector<uint8_t> input(512);
    std::memset(buffer.data(), 0xA5, 4096);
    if (!message.empty()) std::memcpy(input.data(), message.data(), message.size());
    using ksv::bytecode::decode_engine;
    const int32_t r = ksv::bytecode::unpack_with(interpreter ? decode_engine::interpreter : decode_engine::plans_first,
                                                 id, buffer.data(), room, input.data(), uint32_t(8 * message.size()));
    const auto* out = reinterpret_cast<const uint8_t*>(buffer.data());
    outcome o{r, {}};
    if (r >= 0) {
        values_sink sink;
        ksv::test_support::decoded_walk(sink, out, room).structure(id, out, 0);
        o.values = std::move(sink.values);
    } else {
        // The report: the 32-bit code 2 (an element that must be understood),
        // or the code at octet 0 with the structure id and program position
        // at octets 2 and 4 (octet 1 is not part of it), or none.
        uint32_t word;
        uint16_t reported;
        std::memcpy(&word, out, 4);
        std::memcpy(&reported, out + 2, 2);
        if (word == 2)
            o.values = {2};
        else if (reported == id)
            o.values = {out[0], out[2], out[3], out[4], out[5]};
    }
    return o;
}

// Invoke of processUnstructuredSS-Request with a USSD string; the same with
// a linked id and a long-form length; ReturnResult with its result; a
// ReturnError; a Reject; an Invoke with an operation code given as an
// object identifier; an indefinite-length Invoke.
const char* const components[] = {
    "a11302010302013b300b04010f04062ad54c161b01",
    "a1811602010580010402013b300b04010f04062ad54c161b01",
    "a215020103301002013b300b04010f04062ad54c161b01",
    "a30602010102010c",
    "a406020101800100",
    "a10c02010706045504010204010f",
    "a180020103020113300804010f0403aa5a0d0000",
};

TEST(UnpackPlan, BerComponentsDecodeAsTheInterpreterDecodes) {
    std::vector<std::vector<uint8_t>> inputs;
    for (const char* hex : components) {
        const std::vector<uint8_t> m = ksv::test_support::from_hex(hex);
        inputs.push_back(m);
        for (size_t n = 0; n < m.size(); ++n) inputs.emplace_back(m.begin(), m.begin() + n);
        for (size_t i = 0; i < m.size(); ++i)
            for (const uint8_t v : {0x00, 0x02, 0x06, 0x30, 0x7f, 0x80, 0x81, 0x84, 0xa1, 0xff}) {
                std::vector<uint8_t> changed = m;
                changed[i] = v;
                inputs.push_back(changed);
            }
    }
    const uint16_t* ids = ksv::bytecode::structure_ids();
    uint32_t decoded = 0;
    for (uint32_t k = 0; k < ksv::bytecode::structure_count; ++k) {
        const uint16_t id = ids[k];
        for (const std::vector<uint8_t>& m : inputs)
            for (const uint32_t room : {4096u, 160u}) {
                const outcome plan = decode(id, m, room, false);
                const outcome reference = decode(id, m, room, true);
                ASSERT_EQ(plan.result, reference.result)
                    << ksv::bytecode::structure_name(id) << " room " << room << " input " << m.size();
                ASSERT_EQ(plan.values, reference.values)
                    << ksv::bytecode::structure_name(id) << " " << plan.result << " " << ksv::test_support::to_hex(m.data(), m.size()) << " room " << room << " input " << m.size();
                decoded += plan.result >= 0;
            }
    }
    // The real components decode: the comparison is not only of failures.
    const uint16_t component = uint16_t(ksv::bytecode::structure_id("Component"));
    for (const char* hex : components)
        EXPECT_GT(decode(component, ksv::test_support::from_hex(hex), 4096, false).result, 0) << hex;
    EXPECT_GT(decoded, 0u);
}

// Element runs: layer-3 messages whose optional elements come in every
// order, repeated, among unknown elements (skipped, or that must be
// understood), cut short anywhere, or with lengths past the input, decoded
// with and without plans into room enough and room too small. A run's jump
// table decides which elements are absent from the octet the scan stopped
// at; these inputs reach every way the sequential element scan could have
// concluded otherwise.
struct element_message {
    const char* structure;
    const char* head;                  // the octets before the elements
    std::vector<const char*> elements;  // optional elements it may carry
};

std::vector<uint8_t> concatenated(const char* head, const std::vector<const char*>& parts) {
    std::vector<uint8_t> m = ksv::test_support::from_hex(head);
    for (const char* p : parts) {
        const std::vector<uint8_t> e = ksv::test_support::from_hex(p);
        m.insert(m.end(), e.begin(), e.end());
    }
    return m;
}

TEST(UnpackPlan, ElementRunsDecodeAsTheInterpreterDecodes) {
    const element_message messages[] = {
        {"cc_peer_setup_ms_nw_struct",
         "0385",
         {"d1", "04066004020005 81", "0402a088", "1c03a10100", "5e038121f3", "7c0288a0", "a1", "a2", "15020100",
          "40080402600000021f00", "7f0100"}},
        // The network's SETUP with codeset shifts: locking (95) and
        // non-locking (9d), one back to a lower codeset (91, refused), and
        // elements that must be understood in codeset 0 only (02).
        {"cc_peer_setup_nw_ms_struct",
         "0305",
         {"0401a0", "1c03a10100", "1e02ea88", "3401", "5c0811833306000000f0", "5e038121f3", "95", "9d", "91",
          "020100", "9d020100", "957b0100", "9d3401"}},
        {"mm_peer_lu_acc_struct", "050252f010184c", {"1705f433c765f6", "a1", "a2", "4a0352f010", "340100"}},
        {"gmm_peer_attach_acc_struct",
         "0802012a4432f407000500",
         {"1716", "1805f4ea711b41", "19010203", "2511", "2a21", "8c", "4a0352f010", "b1", "34020100", "a1"}},
    };
    // Unknown elements: skipped ones of each type, and one that must be
    // understood; a length that runs past the end.
    const char* const unknown[] = {"e1", "7b0100", "2b00", "050100", "7b7f"};
    uint32_t decoded = 0;
    for (const element_message& e : messages) {
        std::vector<std::string> elements;
        for (const char* p : e.elements) {
            std::string h = p;
            h.erase(std::remove(h.begin(), h.end(), ' '), h.end());
            elements.push_back(h);
        }
        std::vector<std::vector<uint8_t>> inputs;
        const auto add = [&](const std::vector<std::string>& parts) {
            std::vector<const char*> c;
            for (const std::string& p : parts) c.push_back(p.c_str());
            inputs.push_back(concatenated(e.head, c));
        };
        // All in order, each alone, each pair in both orders, each repeated
        // with another element behind.
        add(elements);
        for (size_t i = 0; i < elements.size(); ++i) {
            add({elements[i]});
            for (size_t j = 0; j < elements.size(); ++j) {
                if (j != i) add({elements[i], elements[j]});
                add({elements[i], elements[i], elements[j]});
            }
        }
        // All in reverse order; an unknown element at every place.
        add(std::vector<std::string>(elements.rbegin(), elements.rend()));
        for (const char* u : unknown)
            for (size_t at = 0; at <= elements.size(); ++at) {
                std::vector<std::string> parts = elements;
                parts.insert(parts.begin() + long(at), u);
                add(parts);
            }
        // Every cut of the message with all its elements.
        const std::vector<uint8_t> all = inputs.front();
        for (size_t n = 0; n < all.size(); ++n) inputs.emplace_back(all.begin(), all.begin() + long(n));
        // As the message's structure in three rooms, and as every structure.
        const uint16_t own = uint16_t(ksv::bytecode::structure_id(e.structure));
        ASSERT_NE(own, 0) << e.structure;
        const uint16_t* ids = ksv::bytecode::structure_ids();
        for (const std::vector<uint8_t>& m : inputs)
            for (uint32_t k = 0; k <= ksv::bytecode::structure_count; ++k) {
                const uint16_t id = k < ksv::bytecode::structure_count ? ids[k] : own;
                for (const uint32_t room : {4096u, 400u, 200u}) {
                    if (room != 4096 && id != own) continue;
                    const outcome plan = decode(id, m, room, false);
                    const outcome reference = decode(id, m, room, true);
                    ASSERT_EQ(plan.result, reference.result) << ksv::bytecode::structure_name(id) << " "
                                                             << ksv::test_support::to_hex(m.data(), m.size())
                                                             << " room " << room;
                    ASSERT_EQ(plan.values, reference.values) << ksv::bytecode::structure_name(id) << " "
                                                             << ksv::test_support::to_hex(m.data(), m.size())
                                                             << " room " << room;
                    decoded += id == own && plan.result >= 0;
                }
            }
    }
    // Most of them decode as their own structure: the comparison is not only
    // of failures.
    EXPECT_GT(decoded, 500u);
}

}  // namespace
