// Every structure of the program through ksv_unpack, ksv_pseudo_alloc and
// ksv_pack on random, element-built, mutated and corpus inputs, into buffers
// of several sizes and offsets prefilled with non-zero patterns. What each
// call gives the host is hashed, and the hashes of each structure compared
// with those recorded from the interpreter (tests/data/bytecode_differential.tsv):
//   - unpack and pseudo_alloc: the return value; on success the decoded
//     structure as the layout walker reads it (every field's value, every
//     pointed-to block's content, every pointer's target as an offset from
//     the buffer start); on failure the report octets;
//   - pack: the return value and the whole output.
// The engine's bookkeeping (block records, context, the contents of
// alignment gaps and of room a block has beyond its fields) is not part of
// the result: a decode may lay it out in any way that leaves the result so.
//
// Decoded structures hold addresses inside the buffer, so buffers and
// inputs live at one fixed address.
//
// Recording (only when the engines' results are meant to change, from the
// interpreter that the recording holds the fast paths to):
//   KSV_DIFFERENTIAL_RECORD=<file> bytecode_differential_tests
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/layer3_messages.h"
#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/layout.h"
#include "codec/bytecode/program.h"
#include "tests/support/bytecode_corpus.h"
#include "tests/support/decoded_walk.h"
#include "tests/support/hex.h"

#ifndef MAP_FIXED_NOREPLACE
#define MAP_FIXED_NOREPLACE 0x100000
#endif

namespace {

using ksv::bytecode::structure_count;

// The fixed working area: the output buffer, the input and a pack output.
constexpr uintptr_t area_address = 0x6b000000u;
constexpr size_t area_size = 0x20000;
constexpr size_t output_offset = 0;        // up to 4096 + 1 octets
constexpr size_t input_offset = 0x8000;    // up to 1024 octets
constexpr size_t pack_offset = 0xC000;     // up to 1024 octets
constexpr size_t decoded_offset = 0x10000; // a 4096-octet decode kept for packing

uint8_t* working_area() {
    static uint8_t* area = [] {
        void* p = mmap(reinterpret_cast<void*>(area_address), area_size, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
        return p == MAP_FAILED || p != reinterpret_cast<void*>(area_address) ? nullptr : static_cast<uint8_t*>(p);
    }();
    return area;
}

// Deterministic on every platform (no library distributions).
struct xorshift {
    uint32_t s;
    explicit xorshift(uint32_t seed) : s(seed * 2654435761u + 0x9E3779B9u) {
        if (s == 0) s = 1;
    }
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    uint32_t below(uint32_t n) { return n ? next() % n : 0; }
    uint8_t octet() { return uint8_t(next() >> 24); }
};

struct fnv {
    uint64_t h = 0xcbf29ce484222325ull;
    void add(const uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    }
    void add32(uint32_t v) { add(reinterpret_cast<const uint8_t*>(&v), 4); }
    void add64(uint64_t v) { add(reinterpret_cast<const uint8_t*>(&v), 8); }
};

// One line of the recording: a structure, an input class and an engine.
struct tally {
    uint32_t cases = 0;
    uint32_t successes = 0;
    fnv hash;
};
using key = std::string;  // "<structure>\t<class>"

struct output_shape {
    uint32_t octets;
    uint32_t offset;
};
// Room for the context alone, a few blocks, a misaligned start, a typical
// host buffer and the dispatchers' size.
constexpr output_shape output_shapes[] = {{88, 0}, {100, 0}, {333, 1}, {1000, 0}, {4096, 0}};
constexpr uint32_t pack_sizes[] = {0, 3, 16, 64, 513};

// A decoded structure as the host reads it, through the layout walker,
// hashed.
class result_hasher : public ksv::test_support::decoded_sink {
public:
    explicit result_hasher(fnv& hash) : hash_(hash) {}
    void value(uint32_t v) override { hash_.add32(v); }
    void octets(const uint8_t* p, uint32_t n) override { hash_.add(p, n); }

private:
    fnv& hash_;
};

// What a failed call leaves for the host: the report at the buffer start,
// one of the 32-bit code 2 (an unknown element that must be understood),
// the code at octet 0 with the structure id and the program position at
// octets 2 and 4 (octet 1 is not part of it), or nothing (a refused
// codeset shift, no room for the context). Which one it is goes into the
// hash too.
void hash_report(fnv& hash, uint16_t id, const uint8_t* buffer, uint32_t octets) {
    uint32_t word = 0;
    uint16_t reported_id = 0;
    if (octets >= 4) std::memcpy(&word, buffer, 4);
    if (octets >= 6) std::memcpy(&reported_id, buffer + 2, 2);
    if (octets >= 4 && word == 2) {
        hash.add32(0x2222u);
    } else if (octets >= 6 && reported_id == id) {
        hash.add32(0x6666u);
        hash.add(buffer, 1);
        hash.add(buffer + 2, 4);
    } else {
        hash.add32(0x0000u);
    }
}

// A call's result: the return value, then the decoded structure or the report.
void hash_result(fnv& hash, int32_t r, uint16_t id, const uint8_t* buffer, uint32_t octets) {
    hash.add32(uint32_t(r));
    if (r >= 0) {
        result_hasher sink(hash);
        ksv::test_support::decoded_walk(sink, buffer, octets).structure(id, buffer, 0);
    } else {
        hash_report(hash, id, buffer, octets);
    }
}

void prefill(uint8_t* p, size_t n, uint32_t pattern) {
    for (size_t i = 0; i < n; ++i) p[i] = pattern & 1 ? uint8_t(0xA5) : uint8_t(i * 151 + 7 + pattern);
}

struct structure_case {
    std::vector<uint8_t> octets;
    uint32_t bits;  // may be less than 8 * size
    bool null_input = false;
};

class recorder {
public:
    std::map<key, tally> lines;
    // Calls whose result depended on what the buffer held before.
    std::vector<std::string> prefill_dependent;
    // Decodes into the dispatchers' 4096-octet buffer that succeeded through
    // the interpreter after the plans, with their structure, class and input.
    std::vector<std::string> fallbacks;

    // Decodes `input` into every output shape; returns whether the
    // 4096-octet decode succeeded (its structure then waits in the decoded
    // area for packing).
    bool decode(uint16_t id, const std::string& name, const char* cls, const structure_case& in, uint32_t seq) {
        uint8_t* area = working_area();
        uint8_t* input = area + input_offset;
        std::memset(input, 0x5A, 1024);
        if (!in.octets.empty()) std::memcpy(input, in.octets.data(), in.octets.size());
        tally& t = lines[name + "\t" + cls];
        bool ok_full = false;
        for (uint32_t s = 0; s < std::size(output_shapes); ++s) {
            const output_shape& shape = output_shapes[s];
            uint8_t* out = area + output_offset + shape.offset;
            prefill(area + output_offset, 4097, seq + s);
            const uint32_t fallbacks_before = ksv::bytecode::interpreter_fallbacks();
            const int32_t r = ksv::bytecode::unpack(id, out, shape.octets, in.null_input ? nullptr : input, in.bits);
            if (shape.octets == 4096 && ksv::bytecode::interpreter_fallbacks() != fallbacks_before)
                fallbacks.push_back(name + "\t" + cls + "\t" + ksv::test_support::to_hex(in.octets.data(), in.octets.size()) + "\t" +
                                    std::to_string(in.bits));
            ++t.cases;
            if (r >= 0) ++t.successes;
            hash_result(t.hash, r, id, out, shape.octets);
            // The input is never written.
            t.hash.add(input, in.octets.size());
            if (shape.octets == 1000) {
                // The same call into a buffer holding something else gives
                // the same result: nothing the host reads is left unwritten.
                fnv first, second;
                hash_result(first, r, id, out, shape.octets);
                prefill(area + output_offset, 4097, ~(seq + s));
                const int32_t again = ksv::bytecode::unpack(id, out, shape.octets, in.null_input ? nullptr : input, in.bits);
                hash_result(second, again, id, out, shape.octets);
                if (first.h != second.h) prefill_dependent.push_back(name + "\t" + cls + "\t" + std::to_string(seq));
            }
            if (shape.octets == 4096 && r >= 0) {
                std::memcpy(area + decoded_offset, out, 4096);
                ok_full = true;
            }
        }
        return ok_full;
    }

    // Packs the structure decoded last at its own address (the decode is
    // repeated there so that its inner addresses are right).
    void pack(uint16_t id, const std::string& name, const char* cls, const structure_case& in, uint32_t seq) {
        uint8_t* area = working_area();
        uint8_t* decoded = area + decoded_offset;
        prefill(decoded, 4096, seq);
        if (ksv::bytecode::unpack(id, decoded, 4096, area + input_offset, in.bits) < 0) return;
        tally& t = lines[name + "\t" + cls + "-pack"];
        const std::vector<uint8_t> source(decoded, decoded + 4096);
        for (uint32_t s = 0; s < std::size(pack_sizes); ++s) {
            uint8_t* out = area + pack_offset;
            prefill(out, 1024, seq + s);
            const int32_t r = ksv::bytecode::pack(id, out, pack_sizes[s], decoded);
            ++t.cases;
            if (r >= 0) ++t.successes;
            t.hash.add32(uint32_t(r));
            t.hash.add(out, 1024);
            // The source is never written.
            t.hash.add32(std::memcmp(source.data(), decoded, 4096) == 0 ? 1u : 0u);
        }
    }

    void pseudo_alloc(uint16_t id, const std::string& name) {
        uint8_t* area = working_area();
        tally& t = lines[name + "\tpseudo-alloc"];
        constexpr output_shape shapes[] = {{0, 0}, {88, 0}, {120, 0}, {1000, 0}, {1000, 2}, {4096, 0}};
        uint32_t seq = 0;
        for (const output_shape& shape : shapes) {
            prefill(area + output_offset, 4097, seq++);
            uint8_t* work = area + output_offset + shape.offset;
            const int32_t r = ksv::bytecode::pseudo_alloc(id, work, shape.octets);
            ++t.cases;
            if (r >= 0) ++t.successes;
            t.hash.add32(uint32_t(r));
            if (r < 0) hash_report(t.hash, id, work, shape.octets);
        }
    }
};

// The element tags the structure's layout knows, for inputs that are
// sequences of elements.
struct element_tag {
    uint8_t tag;
    uint8_t width;
};
std::vector<element_tag> element_tags(uint16_t id) {
    std::vector<element_tag> tags;
    const ksv::bytecode::structure_layout* layout = ksv::bytecode::layout_of(id);
    if (!layout) return tags;
    for (const ksv::bytecode::field_info& f : layout->fields) {
        if (f.flag != ksv::bytecode::flag_kind::optional_element || f.kind != ksv::bytecode::field_kind::flag) continue;
        if (f.tag_width == 8 || f.tag_width == 4) tags.push_back({uint8_t(f.tag), f.tag_width});
    }
    return tags;
}

structure_case random_case(xorshift& rng) {
    static constexpr uint32_t lengths[] = {0, 1, 2, 3, 4, 5, 8, 13, 21, 40, 80, 160, 255};
    structure_case c;
    const uint32_t n = rng.below(3) == 0 ? rng.below(300) : lengths[rng.below(std::size(lengths))];
    for (uint32_t i = 0; i < n; ++i) c.octets.push_back(rng.octet());
    c.bits = 8 * n;
    if (n && rng.below(4) == 0) c.bits -= rng.below(8);
    return c;
}

// A random mandatory part, then elements of the structure's own tags (now and
// then repeated, unknown or shifted), each with a random body.
structure_case element_case(xorshift& rng, const std::vector<element_tag>& tags) {
    structure_case c;
    const uint32_t head = rng.below(12);
    for (uint32_t i = 0; i < head; ++i) c.octets.push_back(rng.octet());
    const uint32_t count = 1 + rng.below(10);
    for (uint32_t e = 0; e < count && c.octets.size() < 900; ++e) {
        const uint32_t kind = rng.below(16);
        if (kind == 0) {
            c.octets.push_back(uint8_t(0x90 | rng.below(16)));  // a codeset shift
            continue;
        }
        if (kind == 1 || tags.empty()) {
            c.octets.push_back(uint8_t(rng.below(2) ? rng.octet() & 0x7F : rng.octet()));  // unknown
        } else {
            const element_tag& t = tags[rng.below(uint32_t(tags.size()))];
            if (t.width == 4) {
                c.octets.push_back(uint8_t(t.tag << 4 | rng.below(16)));
                continue;
            }
            c.octets.push_back(t.tag);
        }
        const uint32_t length = rng.below(5) == 0 ? rng.below(256) : rng.below(20);
        c.octets.push_back(uint8_t(length));
        const uint32_t body = rng.below(8) == 0 ? rng.below(length + 1) : length;
        for (uint32_t i = 0; i < body; ++i) c.octets.push_back(rng.octet());
    }
    if (c.octets.size() > 1000) c.octets.resize(1000);
    c.bits = uint32_t(8 * c.octets.size());
    return c;
}

structure_case mutate(xorshift& rng, const structure_case& seed) {
    structure_case c = seed;
    std::vector<uint8_t>& o = c.octets;
    const uint32_t rounds = 1 + rng.below(3);
    for (uint32_t r = 0; r < rounds; ++r) {
        const uint32_t n = uint32_t(o.size());
        switch (rng.below(7)) {
            case 0:
                if (n) o[rng.below(n)] ^= uint8_t(1u << rng.below(8));
                break;
            case 1:
                if (n) o[rng.below(n)] = rng.octet();
                break;
            case 2:
                if (n) o.resize(rng.below(n));
                break;
            case 3:
                for (uint32_t i = rng.below(6) + 1; i > 0; --i) o.push_back(rng.octet());
                break;
            case 4:
                o.insert(o.begin() + rng.below(n + 1), rng.octet());
                break;
            case 5:
                if (n > 1) {  // a repeated stretch: repeated elements
                    const uint32_t from = rng.below(n), len = 1 + rng.below(n - from);
                    std::vector<uint8_t> part(o.begin() + from, o.begin() + from + len);
                    o.insert(o.begin() + rng.below(n + 1), part.begin(), part.end());
                }
                break;
            default:
                if (n) o.erase(o.begin() + rng.below(n));
                break;
        }
    }
    if (o.size() > 1000) o.resize(1000);
    c.bits = uint32_t(8 * o.size());
    if (!o.empty() && rng.below(6) == 0) c.bits -= 1 + rng.below(7);
    return c;
}

struct recording {
    std::map<key, tally> lines;
    std::vector<std::string> prefill_dependent;
    std::vector<std::string> fallbacks;
};

recording record_everything() {
    recorder rec;
    const std::vector<ksv::test_support::corpus_message> corpus =
        ksv::test_support::load_corpus("layer3_corpus.tsv");
    std::map<int32_t, std::vector<structure_case>> seeds;
    for (const ksv::test_support::corpus_message& m : corpus) {
        if (m.structure < 0) continue;
        seeds[m.structure].push_back({m.octets, uint32_t(8 * m.octets.size())});
    }
    for (const ksv_bench::layer3_message& m : ksv_bench::layer3_messages) {
        const std::vector<uint8_t> octets = ksv_bench::from_hex(m.hex);
        seeds[ksv::bytecode::structure_id(m.structure)].push_back({octets, uint32_t(8 * octets.size())});
    }

    const uint16_t* ids = ksv::bytecode::structure_ids();
    for (uint32_t k = 0; k < structure_count; ++k) {
        const uint16_t id = ids[k];
        const std::string name = ksv::bytecode::structure_name(id);
        xorshift rng(id + 1);
        uint32_t seq = 0;
        std::vector<structure_case> decoded_inputs = seeds[id];
        const auto run = [&](const char* cls, const structure_case& c) {
            if (rec.decode(id, name, cls, c, seq)) {
                rec.pack(id, name, cls, c, seq);
                if (decoded_inputs.size() < 40) decoded_inputs.push_back(c);
            }
            ++seq;
        };

        for (const structure_case& c : seeds[id]) {
            run("corpus", c);
            structure_case partial = c;  // the last octet cut short
            if (partial.bits >= 8) {
                partial.bits -= 3;
                run("corpus", partial);
            }
        }
        structure_case none;
        none.bits = 0;
        run("random", none);
        none.null_input = true;
        none.bits = 64;
        run("random", none);
        for (int i = 0; i < 24; ++i) run("random", random_case(rng));
        const std::vector<element_tag> tags = element_tags(id);
        for (int i = 0; i < 24; ++i) run("elements", element_case(rng, tags));
        if (decoded_inputs.empty()) decoded_inputs.push_back(random_case(rng));
        for (int i = 0; i < 32; ++i) run("mutated", mutate(rng, decoded_inputs[rng.below(uint32_t(decoded_inputs.size()))]));
        rec.pseudo_alloc(id, name);
    }
    return {std::move(rec.lines), std::move(rec.prefill_dependent), std::move(rec.fallbacks)};
}

std::string hex64(uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

std::string line_of(const key& k, const tally& t) {
    return k + "\t" + std::to_string(t.cases) + "\t" + std::to_string(t.successes) + "\t" + hex64(t.hash.h);
}

TEST(BytecodeDifferential, EveryStructureGivesTheRecordedResults) {
    ASSERT_NE(working_area(), nullptr) << "the fixed working area cannot be mapped";
    const recording everything = record_everything();
    const std::map<key, tally>& now = everything.lines;
    EXPECT_TRUE(everything.prefill_dependent.empty())
        << everything.prefill_dependent.size() << " decodes depend on the buffer's earlier contents, the first "
        << everything.prefill_dependent.front();

    if (const char* target = std::getenv("KSV_DIFFERENTIAL_RECORD")) {
        std::ofstream out(target);
        out << "structure\tinputs\tcalls\tsuccesses\thash\n";
        for (const auto& [k, t] : now) out << line_of(k, t) << "\n";
        GTEST_SKIP() << "recorded " << now.size() << " lines into " << target;
    }

    std::ifstream in(std::string(KSV_TEST_DATA_DIR) + "/bytecode_differential.tsv");
    ASSERT_TRUE(in.good());
    std::map<key, std::string> recorded;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        const size_t second_tab = line.find('\t', line.find('\t') + 1);
        recorded[line.substr(0, second_tab)] = line;
    }
    std::map<std::string, int> structures_seen;
    uint32_t successes = 0;
    for (const auto& [k, t] : now) {
        structures_seen[k.substr(0, k.find('\t'))] = 1;
        successes += t.successes;
        const auto it = recorded.find(k);
        ASSERT_NE(it, recorded.end()) << k;
        EXPECT_EQ(line_of(k, t), it->second);
    }
    EXPECT_EQ(now.size(), recorded.size());
    EXPECT_EQ(structures_seen.size(), size_t(structure_count));
    // The inputs reach decodes that succeed, not only early failures.
    EXPECT_GT(successes, 5000u);
}

// The corpus inputs are real, well-formed messages (and their last octet
// cut short): every one that decodes is a plan's to decode. Random and
// mutated inputs may take the interpreter where a plan gives up (over-long
// elements read as absent, indefinite lengths and the like).
TEST(BytecodeDifferential, CorpusInputsDecodeByThePlans) {
    ASSERT_NE(working_area(), nullptr) << "the fixed working area cannot be mapped";
    const recording everything = record_everything();
    std::string corpus;
    size_t count = 0;
    for (const std::string& f : everything.fallbacks) {
        if (f.find("\tcorpus\t") == std::string::npos) continue;
        ++count;
        if (count <= 10) corpus += "\n  " + f;
    }
    EXPECT_EQ(count, 0u) << "corpus decodes by the interpreter:" << corpus;
}

}  // namespace
