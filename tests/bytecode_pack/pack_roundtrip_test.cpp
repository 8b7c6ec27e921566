// Round trips through both engines over the whole catalogue: real messages
// pack back to their own bits, and structures decoded from random input pack
// and decode back to the same structure, compared field by field through
// the layout walker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "codec/bytecode/layout.h"
#include "codec/bytecode/opcodes.h"
#include "codec/bytecode/program.h"
#include "codec/bytecode/unpack_context.h"
#include "codec/bytecode/width_classes.h"
#include "tests/bytecode_pack/corpus_rows.h"
#include "tests/bytecode_pack/pack_test_support.h"

using namespace pack_test;
using namespace ksv::bytecode;

namespace {

constexpr uint32_t buffer_octets = 4096;

struct decoded {
    std::vector<uint32_t> words = std::vector<uint32_t>(buffer_octets / 4, 0);
    int32_t bits = -1;
    uint8_t* data() { return reinterpret_cast<uint8_t*>(words.data()); }
    // The error code the decode left in its context at the end of the
    // buffer: 21 when it skipped an over-long optional element.
    uint8_t absorbed_error() {
        const uintptr_t at = (reinterpret_cast<uintptr_t>(data()) + buffer_octets - 88) & ~uintptr_t(3);
        return reinterpret_cast<const unpacking::codec_context*>(at)->error;
    }
};

decoded decode(uint16_t id, std::vector<uint8_t> input) {
    decoded d;
    d.bits = unpack(id, d.data(), buffer_octets, input.data(), uint32_t(8 * input.size()));
    return d;
}

struct packed {
    std::vector<uint8_t> octets;
    int32_t bits = -1;
    uint8_t error = 0;
};

packed encode(uint16_t id, const void* structure) {
    packed p;
    std::vector<uint8_t> out(buffer_octets, 0);
    p.bits = pack(id, out.data(), buffer_octets, structure);
    if (p.bits < 0) {
        p.error = out[0];
        return p;
    }
    out.resize(size_t(p.bits + 7) / 8);
    p.octets = out;
    return p;
}

// Messages that cannot come back bit for bit, and why.
constexpr const char* ends_inside_an_element =
    "an element's length reaches beyond the message: the decode fails with 4";
constexpr const char* length_above_maximum =
    "a mandatory element is longer than its maximum: the decode fails with 20";
const std::map<std::string, const char*> not_canonical = {
    {"0508020081680001300899100700000064", ends_inside_an_element},
    {"05084262f224002a5005f40980ad", ends_inside_an_element},
    {"05084262f224002a5006f40980ad23", ends_inside_an_element},
    {"052401035058a60899100700000064", ends_inside_an_element},
    {"052401015005f40980ad", ends_inside_an_element},
    {"052401035058a606f40980ad23", ends_inside_an_element},
    {"0501300899100700000064", ends_inside_an_element},
    {"05013005f40980ad", ends_inside_an_element},
    {"05013006f40980ad23", ends_inside_an_element},
    {"05542d8b2c", "the 4-octet SRES is cut to 3: the decode ends inside it and fails with 4"},
    {"052401045058a62305fc0980ad8a", length_above_maximum},  // classmark 2 of 4 octets
    {"052401055058a6234204113254f6", length_above_maximum},
    {"080102f5e021080209f4fbc54679ffffffff1122334050601918b3432b2596620060809ac2c662006080bac8c66200608000",
     length_above_maximum},  // a 9-octet P-TMSI identity
    {"0808101122334050603d19134233572bfffffffffffffffffffffffffffffffff7c84802134850c84802144850c84802174910c84802"
     "00198bb29217162707043102e5e032022000",
     length_above_maximum},  // radio access capability of 61 octets
    {"052401035758a605f4345b7129c2", "the type 1 element C2 is unknown to the structure and skipped"},
    {"0802095e0102f8100405011805f4ffc856602a012c3801e0", "the element 38 is unknown to the structure and skipped"},
    {"0809805e02f8100404011805f4d4cbf2852a012c320220003801e0",
     "the element 38 is unknown to the structure and skipped"},
    {"08086002f8108003c81c1a53432b259ef9890040009dd9c633120080013a332c66240100026019e6e82017051805f4c2c85e9a3103e5e0"
     "34320220005804e060c0401a05f4c3e0732f1b0602f8107500015d0100",
     "the elements 58, 1A, 1B and 5D are unknown to the structure and skipped"},
    {"0806", "shorter than its mandatory part: the missing half octets pack as 0 (080600)"},
};

TEST(PackRoundTrip, CorpusMessagesPackBackToTheirBits) {
    const std::vector<corpus_row> rows = load_corpus();
    ASSERT_GT(rows.size(), 150u);
    size_t checked = 0;
    for (const corpus_row& row : rows) {
        const std::string hex = to_hex(row.octets.data(), row.octets.size());
        SCOPED_TRACE(row.family + " " + row.direction + " " + row.name + " " + hex);
        const int32_t id = structure_for(row);
        ASSERT_GE(id, 0) << "no structure";
        decoded d = decode(uint16_t(id), row.octets);
        const auto known = not_canonical.find(hex);
        if (known != not_canonical.end()) {
            const packed p = d.bits < 0 ? packed{} : encode(uint16_t(id), d.data());
            EXPECT_TRUE(p.bits < 0 || to_hex(p.octets.data(), p.octets.size()) != hex)
                << "listed as not canonical (" << known->second << ") but comes back";
            continue;
        }
        if (d.bits < 0) {
            ADD_FAILURE() << "does not decode as " << structure_name(uint16_t(id));
            continue;
        }
        const packed p = encode(uint16_t(id), d.data());
        if (p.bits < 0) {
            ADD_FAILURE() << "pack fails with " << int(p.error);
            continue;
        }
        EXPECT_EQ(to_hex(p.octets.data(), p.octets.size()), hex) << structure_name(uint16_t(id));
        EXPECT_EQ(p.bits, int32_t(8 * row.octets.size()));
        ++checked;
    }
    EXPECT_GT(checked, 150u);
}

// The contents of the facility elements of a supplementary-service or
// call-control message: the Facility message carries it as LV right after
// the header, the others as the optional element 1C.
std::vector<std::vector<uint8_t>> facilities_of(const corpus_row& row) {
    std::vector<std::vector<uint8_t>> out;
    const std::vector<uint8_t>& m = row.octets;
    size_t at = 2;
    if (m.size() > 2 && (m[1] & 0x3F) == 0x3A) {
        if (at + 1 + m[at] <= m.size()) out.emplace_back(m.begin() + long(at) + 1, m.begin() + long(at) + 1 + m[at]);
        return out;
    }
    while (at + 1 < m.size()) {
        const uint8_t iei = m[at];
        if (iei & 0x80) {  // one-octet element
            ++at;
            continue;
        }
        const size_t length = m[at + 1];
        if (at + 2 + length > m.size()) break;
        if (iei == 0x1C) out.emplace_back(m.begin() + long(at) + 2, m.begin() + long(at + 2 + length));
        at += 2 + length;
    }
    return out;
}

// One BER element at `at`: its total size, 0 when it does not fit.
size_t ber_element_size(const std::vector<uint8_t>& v, size_t at) {
    if (at + 2 > v.size()) return 0;
    size_t length = v[at + 1], header = 2;
    if (length & 0x80) {
        const size_t octets = length & 0x7F;
        if (octets == 0 || octets > 2 || at + 2 + octets > v.size()) return 0;
        length = 0;
        for (size_t i = 0; i < octets; ++i) length = (length << 8) | v[at + 2 + i];
        header += octets;
    }
    return at + header + length <= v.size() ? header + length : 0;
}

TEST(PackRoundTrip, SupplementaryServiceComponentsPackBackToTheirOctets) {
    const uint16_t component = uint16_t(structure_id("Component"));
    size_t checked = 0;
    for (const corpus_row& row : load_corpus()) {
        if (row.family != "ss_facility" && row.family != "nas_cc") continue;
        for (const std::vector<uint8_t>& facility : facilities_of(row)) {
            for (size_t at = 0, size; (size = ber_element_size(facility, at)) != 0; at += size) {
                const std::vector<uint8_t> octets(facility.begin() + long(at), facility.begin() + long(at + size));
                const std::string hex = to_hex(octets.data(), octets.size());
                SCOPED_TRACE(row.name + ": " + hex);
                decoded d = decode(component, octets);
                ASSERT_GT(d.bits, 0);
                const packed p = encode(component, d.data());
                ASSERT_GT(p.bits, 0) << "pack fails with " << int(p.error);
                EXPECT_EQ(to_hex(p.octets.data(), p.octets.size()), hex);
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 12u);
}

TEST(PackRoundTrip, ConcurrentPacksDoNotInterfere) {
    // Every call keeps its state in a context of its own: packs of different
    // structures on several threads give what they give alone.
    struct job {
        uint16_t id;
        decoded structure;
        std::vector<uint8_t> expected;
    };
    std::vector<job> jobs;
    for (const corpus_row& row : load_corpus()) {
        const int32_t id = structure_for(row);
        decoded d = decode(uint16_t(id), row.octets);
        if (d.bits < 0) continue;
        const packed p = encode(uint16_t(id), d.data());
        if (p.bits > 0) jobs.push_back({uint16_t(id), std::move(d), p.octets});
    }
    ASSERT_GT(jobs.size(), 100u);
    std::vector<size_t> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < mismatches.size(); ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round)
                for (size_t k = 0; k < jobs.size(); ++k) {
                    job& j = jobs[(k * (t + 1) + size_t(round)) % jobs.size()];
                    if (encode(j.id, j.structure.data()).octets != j.expected) ++mismatches[t];
                }
        });
    for (std::thread& t : threads) t.join();
    for (size_t m : mismatches) EXPECT_EQ(m, 0u);
}

// Field-by-field comparison of two decoded structures of the same id,
// following their pointers. The fields of an element whose flag is 0 in
// both do not count (an over-long element keeps the block it had opened); a
// BOOLEAN compares by truth (pack writes FF for any true value) and a raw
// parameter by the at most 256 octets kept.
class structure_comparison {
public:
    std::vector<std::string> differences;
    bool padding_elements = false;  // the second structure has elements decoded from padding

    void compare(uint16_t id, const uint8_t* a, const uint8_t* b, const std::string& path, int depth = 0) {
        const structure_layout* layout = layout_of(id);
        if (layout == nullptr || depth > 16) return;
        std::string absent_group;  // "group." of an element absent in both
        for (const field_info& f : layout->fields) {
            const std::string where = path + "." + f.name;
            if (!absent_group.empty() && f.name.compare(0, absent_group.size(), absent_group) == 0) continue;
            absent_group.clear();
            if (f.kind == field_kind::flag && value(f, a) == 0 && value(f, b) == 0 && !f.group_path().empty()) {
                absent_group = std::string(f.group_path()) + ".";
                continue;
            }
            switch (f.kind) {
                case field_kind::length:
                    if (counts_a_list(*layout, f)) break;  // compared with the list
                    [[fallthrough]];
                case field_kind::integer:
                case field_kind::flag:
                    if (value(f, a) != value(f, b)) differ(where, value(f, a), value(f, b));
                    break;
                case field_kind::octet_array:
                    if (std::memcmp(a + f.offset, b + f.offset, f.count) != 0) differ(where, 0, 1);
                    break;
                case field_kind::octet_block: {
                    const uint32_t length = value(layout->fields[size_t(f.length_field)], a) * f.unit;
                    const uint8_t* pa = pointer(a + f.offset);
                    const uint8_t* pb = pointer(b + f.offset);
                    if (length == 0) break;
                    if (pa == nullptr || pb == nullptr || std::memcmp(pa, pb, length) != 0) differ(where, 0, 1);
                    break;
                }
                case field_kind::structure:
                    both(uint16_t(f.target), pointer(a + f.offset), pointer(b + f.offset), where, depth);
                    break;
                case field_kind::structure_list: {
                    uint32_t used = f.count;
                    if (f.length_field != no_field) {
                        // An element that decoded from no input (a choice with
                        // no alternative taken) packs to nothing and is not
                        // found again: it does not count.
                        const uint32_t used_a = value(layout->fields[size_t(f.length_field)], a);
                        const uint32_t used_b = value(layout->fields[size_t(f.length_field)], b);
                        used = std::min(used_a, used_b);
                        for (uint32_t i = used; i < used_a && i < f.count; ++i)
                            if (encode(uint16_t(f.target), pointer(a + f.offset + 4 * i)).bits != 0)
                                differ(where + ".count", used_a, used_b);
                        // Elements that end inside an octet leave padding in
                        // the octet count, which decodes as one more element
                        // of zeros.
                        for (uint32_t i = used; i < used_b && i < f.count; ++i) {
                            padding_elements = true;
                            if (!all_zero(encode(uint16_t(f.target), pointer(b + f.offset + 4 * i))))
                                differ(where + ".count", used_a, used_b);
                        }
                    }
                    for (uint32_t i = 0; i < used && i < f.count; ++i)
                        both(uint16_t(f.target), pointer(a + f.offset + 4 * i), pointer(b + f.offset + 4 * i),
                             where + "[" + std::to_string(i) + "]", depth);
                    break;
                }
                case field_kind::chain:
                    both(uint16_t(f.target), pointer(a + f.offset), pointer(b + f.offset), where, depth);
                    break;
            }
        }
    }

    // Whether a written part of the structure holds a BER string, raw
    // parameter or sub-structure the decoder did not read (a tag that did
    // not match leaves a null pointer): pack refuses those with 17.
    static bool holds_unread_part(uint16_t id, const uint8_t* a, int depth = 0) {
        const structure_layout* layout = layout_of(id);
        if (layout == nullptr || depth > 16) return false;
        std::string absent_group;
        for (const field_info& f : layout->fields) {
            if (!absent_group.empty() && f.name.compare(0, absent_group.size(), absent_group) == 0) continue;
            absent_group.clear();
            if (f.kind == field_kind::flag && value(f, a) == 0 && !f.group_path().empty()) {
                absent_group = std::string(f.group_path()) + ".";
                continue;
            }
            const uint8_t* p = f.width_class == class_pointer ? pointer(a + f.offset) : nullptr;
            if (f.kind == field_kind::octet_block && p == nullptr && f.opcode >= uint8_t(opcode::ber_numeric_string) &&
                f.opcode <= uint8_t(opcode::rest_octets))
                return true;
            if (f.kind == field_kind::structure &&
                (p == nullptr || holds_unread_part(uint16_t(f.target), p, depth + 1)))
                return true;
            if (f.kind == field_kind::structure_list) {
                const uint32_t used =
                    f.length_field != no_field ? value(layout->fields[size_t(f.length_field)], a) : f.count;
                for (uint32_t i = 0; i < used && i < f.count; ++i) {
                    const uint8_t* item = pointer(a + f.offset + 4 * i);
                    if (item != nullptr && holds_unread_part(uint16_t(f.target), item, depth + 1)) return true;
                }
            }
        }
        return false;
    }

private:
    static bool all_zero(const packed& p) {
        if (p.bits < 0) return false;
        for (uint8_t o : p.octets)
            if (o != 0) return false;
        return true;
    }

    static bool counts_a_list(const structure_layout& layout, const field_info& f) {
        const int32_t index = int32_t(&f - layout.fields.data());
        for (const field_info& other : layout.fields)
            if (other.kind == field_kind::structure_list && other.length_field == index) return true;
        return false;
    }

    static const uint8_t* pointer(const uint8_t* slot) {
        const uint8_t* p;
        std::memcpy(&p, slot, sizeof p);
        return p;
    }

    static uint32_t value(const field_info& f, const uint8_t* base) {
        const uint32_t v = load_field_value(base, f);
        if (f.opcode == uint8_t(opcode::ber_boolean)) return v != 0;
        if (f.opcode == uint8_t(opcode::rest_octets) && v > 256) return 256;
        return v;
    }

    void both(uint16_t target, const uint8_t* a, const uint8_t* b, const std::string& where, int depth) {
        if ((a == nullptr) != (b == nullptr)) return differ(where, a != nullptr, b != nullptr);
        if (a != nullptr) compare(target, a, b, where, depth + 1);
    }

    void differ(const std::string& where, uint32_t a, uint32_t b) {
        differences.push_back(where + ": " + std::to_string(a) + " / " + std::to_string(b));
    }
};

// A random BER element: universal and context tags, primitive contents of
// up to four octets, constructed ones of up to three elements.
void random_ber(std::mt19937& random, std::vector<uint8_t>& out, int depth) {
    static const uint8_t universal[] = {0x01, 0x02, 0x04, 0x05, 0x06, 0x0A, 0x12, 0x16, 0x30, 0x31};
    uint8_t tag;
    switch (random() % 3) {
        case 0: tag = universal[random() % sizeof universal]; break;
        case 1: tag = uint8_t(0x80 + random() % 10); break;
        default: tag = uint8_t(0xA0 + random() % 10); break;
    }
    std::vector<uint8_t> content;
    if ((tag & 0x20) != 0 && depth < 3) {
        const uint32_t children = random() % 4;
        for (uint32_t i = 0; i < children; ++i) random_ber(random, content, depth + 1);
    } else if (tag != 0x05) {
        content.resize(tag == 0x01 ? 1 : random() % 5);
        for (uint8_t& o : content) o = uint8_t(random());
    }
    out.push_back(tag);
    if (content.size() >= 0x80) out.push_back(0x81);
    out.push_back(uint8_t(content.size()));
    out.insert(out.end(), content.begin(), content.end());
}

TEST(PackRoundTrip, DecodedRandomInputPacksAndDecodesBackToTheSameStructure) {
    // Deterministic: mt19937's output sequence is fixed by the standard.
    std::mt19937 random(20261218);
    const uint16_t* ids = structure_ids();
    size_t structures_round_tripped = 0, unread_parts = 0, moved_by_overlong = 0, ran_past = 0, exact = 0;
    for (uint32_t k = 0; k < structure_count; ++k) {
        const uint16_t id = ids[k];
        SCOPED_TRACE(structure_name(id));
        size_t decoded_inputs = 0;
        for (int attempt = 0; attempt < 400; ++attempt) {
            std::vector<uint8_t> input;
            if (attempt % 2 == 0) {
                input.resize(1 + random() % 48);
                for (uint8_t& o : input) o = uint8_t(random());
            } else {
                random_ber(random, input, 0);
            }
            const std::string input_hex = to_hex(input.data(), input.size());
            decoded first = decode(id, input);
            if (first.bits < 0) continue;
            ++decoded_inputs;
            const packed message = encode(id, first.data());
            if (message.bits < 0 && message.error == 17 &&
                structure_comparison::holds_unread_part(id, first.data())) {
                ++unread_parts;
                continue;
            }
            ASSERT_GE(message.bits, 0) << "pack fails with " << int(message.error) << " on " << input_hex;
            // Into just enough room (the gaps of constructed elements may not
            // fit) the pack fails or gives the same octets, never writing
            // beyond the capacity.
            guarded_output tight(uint32_t(message.octets.size()) + 1 + uint32_t(attempt % 3), 16);
            const int32_t tight_bits = pack(id, tight, first.data());
            ASSERT_TRUE(tight.guard_intact()) << input_hex;
            if (tight_bits >= 0) {
                ASSERT_EQ(tight.hex(tight_bits), to_hex(message.octets.data(), message.octets.size())) << input_hex;
            }
            // An input shorter than the structure's mandatory part decodes
            // with the missing fields 0, but an op_back_octet at its end
            // makes op_octet_match re-read an octet that another field took:
            // such a structure need not survive the trip.
            const bool ran_past_input = message.octets.size() > input.size();
            decoded second = decode(id, message.octets);
            if (second.bits < 0 && ran_past_input) {
                ++ran_past;
                continue;
            }
            ASSERT_GE(second.bits, 0) << "the packed message does not decode: " << input_hex << " -> "
                                      << to_hex(message.octets.data(), message.octets.size());
            structure_comparison cmp;
            cmp.compare(id, first.data(), second.data(), structure_name(id));
            const packed again = encode(id, second.data());
            if (ran_past_input && !cmp.differences.empty()) {
                ++ran_past;
                continue;
            }
            if (first.absorbed_error() == unpacking::error_overlong_soft && !cmp.differences.empty()) {
                // A skipped over-long element can leave a later copy of a
                // repeated element in the second slot; the packed message
                // puts it in the first. From there on it is stable.
                decoded third = decode(id, again.octets);
                structure_comparison stable;
                stable.compare(id, second.data(), third.data(), structure_name(id));
                EXPECT_TRUE(stable.differences.empty()) << input_hex;
                ++moved_by_overlong;
                continue;
            }
            ASSERT_TRUE(cmp.differences.empty())
                << input_hex << " -> " << to_hex(message.octets.data(), message.octets.size()) << ": "
                << cmp.differences.front();
            // Packing the second decode gives the same message again, unless
            // it now counts a padding element.
            if (!cmp.padding_elements) {
                EXPECT_EQ(again.octets, message.octets) << input_hex;
            }
            ++exact;
        }
        if (decoded_inputs > 0) ++structures_round_tripped;

    }
    EXPECT_GE(structures_round_tripped, 300u);
    EXPECT_GT(exact, 10 * (unread_parts + moved_by_overlong + ran_past));
    std::printf("random decodes round-tripped exactly: %zu, over %zu of %u structures (%zu left a part unread, "
                "%zu had an over-long element move a repeated one, %zu re-read an octet past the input)\n",
                exact, structures_round_tripped, structure_count, unread_parts, moved_by_overlong, ran_past);
}

}  // namespace
