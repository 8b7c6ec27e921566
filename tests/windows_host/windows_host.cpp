// The Windows host: what a trace viewer does with ksvdll.dll. Prints one
// line per failed check and a closing line; exits non-zero on any failure.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ksvdll/ksvdll.h"

namespace {

// Both counters are plain ints, so check() may run on the main thread only. The worker threads in
// local_messages count into an atomic of their own, which is checked after they are joined.
int checks = 0;
int failures = 0;

// A failed check is printed and counted but does not stop the run, so code that needs a result to
// go on tests it again itself, as the null tests after each unpack do.
void check(bool ok, const char* what) {
    ++checks;
    if (!ok) {
        ++failures;
        std::printf("FAILED: %s\n", what);
    }
}

HMODULE dll = nullptr;

template <class F>
F resolve(const char* name) {
    // Needs dll to be loaded already. A missing export counts as a failure under its own name and
    // yields a null pointer; main resolves every export first and leaves before calling one if a
    // check has failed.
    FARPROC p = GetProcAddress(dll, name);
    check(p != nullptr, name);
    return reinterpret_cast<F>(reinterpret_cast<void*>(p));
}

}  // namespace

// Local messages through the DLL: the results, their parameter blocks, the
// mirrors and the release of many results holding CSN.1 copies; then every
// radio block of the corpus file wrapped in a 4115 block.
struct local_exports {
    // decltype does not evaluate its operand, so each pointer takes the exact signature from
    // ksvdll.h without the host having to link against the DLL. The order of the members matters,
    // because main fills the struct by position.
    decltype(&struct_unpack) unpack;
    decltype(&struct_pack) pack;
    decltype(&struct_dealloc) dealloc;
    decltype(&msg_local_unpack) local_unpack;
    decltype(&msg_local_unpack_with_length) local_unpack_len;
};

// Turns hex into exactly 23 octets, the size of a radio block: "4004" becomes 40 04 followed by 21
// octets of 0x2B. Longer input is cut, an odd last digit is dropped, and a pair that does not
// start with a hex digit makes stoul throw.
std::vector<uint8_t> hex_octets(const std::string& hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(uint8_t(std::stoul(hex.substr(i, 2), nullptr, 16)));
    out.resize(23, 0x2B);
    return out;
}

// Builds a block whose block_length agrees with its real size. The radio vector must hold at least
// 23 octets, which hex_octets ensures. The values in field8 and field38 have differing octets, so
// a shortened or swapped copy shows up in the result.
local_block_4115 radio_4115(uint8_t kind, const std::vector<uint8_t>& radio) {
    local_block_4115 b{};
    b.first_octet = 0xA1;
    b.block_length = sizeof b;
    b.field8 = 0x88776655;
    b.channel_kind = kind;
    std::memcpy(b.radio_block, radio.data(), 23);
    b.field38 = 0x3938;
    return b;
}

// The codec alone, by structure id, into 23 octets of spare padding.
bool codec_round_trip(const local_exports& x, uint32_t id, const uint8_t* radio, uint8_t* out) {
    void* s = nullptr;
    if (x.unpack(id, radio, 23, &s) != 1) return false;
    // The padding goes in before packing, so any octet the pack leaves alone compares as 0x2B. If
    // the unpack failed, out has not been written and the caller must not read it.
    std::memset(out, 0x2B, 23);
    uint32_t bits = 0;
    const bool ok = x.pack(id, s, out, 23, &bits) == 1;
    // The structure is released whether or not the pack succeeded, so ok is kept until after this
    // call.
    x.dealloc(uint16_t(id), s, 1);
    return ok;
}

void local_messages(const local_exports& x, const char* corpus_path) {
    const auto reject = hex_octets("40847ff76ee67eab");
    auto block = radio_4115(32, reject);
    // The 1 is a marker: it is neither an expected structure id nor the 65535 of a failed decode,
    // so the checks can tell whether the call wrote the id at all. It is set again before the
    // later checks that depend on it.
    uint16_t out_id = 1;
    void* out = nullptr;
    check(x.local_unpack(4115, &block, &out_id, &out) == 1 && out_id == 18145, "4115 with an RLC/MAC block");
    if (out != nullptr) {
        const auto* r = static_cast<const local_result*>(out);
        check(r->structure_id == 18100 && r->field8 == 0x88776655 && r->field38 == 0x3938, "local_result fields");
        uint8_t packed[56];
        uint32_t bits = 0;
        // The packed form is 56 octets, so 448 bits. The radio block starts at octet 24 of it,
        // which is where the next check and the corpus loop below compare.
        check(x.pack(18145, out, packed, sizeof packed, &bits) == 1 && bits == 448, "struct_pack of 18145");
        check(std::memcmp(packed + 24, reject.data(), 23) == 0 && packed[0] == 0xA1, "18145 packs back its block");
        check(x.pack(18145, out, packed, 55, &bits) == 0, "a capacity below 56 is refused");
        check(x.dealloc(18145, out, 1) == 1, "struct_dealloc of 18145");
    }
    // Only the channel kind changes, yet the same octets that decoded under 32 are now refused,
    // and the out id becomes 65535.
    block.channel_kind = 33;
    out_id = 1;
    check(x.local_unpack(4115, &block, &out_id, &out) == 0 && out_id == 65535, "channel kind 33 reads an RR block");
    out_id = 1;
    // This failure looks different from the one before: a wrong length leaves the out id at 1,
    // while a block that was examined and not decoded sets it to 65535.
    check(x.local_unpack_len(4115, &block, &out_id, &out, 45) == 0 && out_id == 1,
          "a length that disagrees with block_length leaves the out id");

    local_block_4512 list{};
    list.block_length = sizeof list;
    // Two entries are announced but only the first is filled. The second stays all zero and must
    // come back with structure id 0 without failing the whole list.
    list.entry_count = 2;
    list.entries[0].coding = 8;
    const uint8_t header[6] = {0xB3, 0x65, 0xF0, 0xFB, 0, 0};
    std::memcpy(list.entries[0].data_block_header, header, 6);
    out_id = 1;
    out = nullptr;
    check(x.local_unpack(4512, &list, &out_id, &out) == 1 && out_id == 18146, "4512 with a header and an empty entry");
    if (out != nullptr) {
        const auto* r = static_cast<const block_list_result*>(out);
        check(r->entries[0].header_kind == 4 && r->entries[0].structure_id == 18154 && r->entries[1].structure_id == 0,
              "4512 entries say what they hold");
        check(x.dealloc(18146, out, 1) == 1, "struct_dealloc of 18146");
    }
    // With coding 0 and no radio block set, the first entry no longer decodes, and the empty
    // second one cannot save the list, so the call fails as a whole.
    list.entries[0].coding = 0;
    out_id = 1;
    check(x.local_unpack(4512, &list, &out_id, &out) == 0 && out_id == 65535, "4512 whose entries all fail");

    local_block_4499 uplink{};
    uplink.block_length = sizeof uplink;
    uplink.entry_count = 2;
    // Each entry is decoded by its own content: two blocks that differ only in their second octet
    // give structures 18124 and 18157 within one result.
    const auto ack = hex_octets("4004");
    std::memcpy(uplink.entries[0].radio_block, ack.data(), 23);
    const auto type16 = hex_octets("4040");
    std::memcpy(uplink.entries[1].radio_block, type16.data(), 23);
    out_id = 1;
    out = nullptr;
    check(x.local_unpack(4499, &uplink, &out_id, &out) == 1 && out_id == 18150, "4499 mirror");
    if (out != nullptr) {
        const auto* m = static_cast<const mirror_result_4499*>(out);
        check(m->entries[0].structure_id == 18124 && m->entries[1].structure_id == 18157, "4499 nested messages");
        check(x.dealloc(18150, out, 1) == 1, "struct_dealloc of 18150");
    }
    uint8_t short_block[40] = {};
    // The octet at offset 2 holds the array's own size, 40, and all the others are zero.
    short_block[2] = 40;
    out = nullptr;
    check(x.unpack(18148, short_block, 40, &out) == 1 && out != nullptr, "mirror 18148 by structure id");
    if (out != nullptr) x.dealloc(18148, out, 1);

    // A thousand results holding CSN.1 copies, released in random order.
    std::vector<void*> results;
    // Runs parallel to results: ids[i] tells which type results[i] points to, and so how to reach
    // its copy and which id releases it.
    std::vector<uint16_t> ids;
    for (int i = 0; i < 1000; ++i) {
        // The kind was left at 33 above, under which this block is refused. Even rounds produce a
        // local_result through 4115, odd rounds a block_list_result through 4512.
        block.channel_kind = 0;
        out = nullptr;
        if (i % 2 == 0 && x.local_unpack(4115, &block, &out_id, &out) == 1) {
            results.push_back(out);
            ids.push_back(out_id);
        }
        // Here radio_block is a pointer, unlike the arrays in the 4115 and 4499 blocks, so reject
        // must outlive the call. The coding is still 0 from above; with a block to point to, the
        // entry now decodes.
        list.entries[0].radio_block = reject.data();
        if (i % 2 == 1 && x.local_unpack(4512, &list, &out_id, &out) == 1) {
            results.push_back(out);
            ids.push_back(out_id);
        }
    }
    check(results.size() == 1000, "a thousand results outstanding");
    std::vector<size_t> order(results.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The fixed seed gives the same order on every run with the same standard library, so a
    // failure can be repeated.
    std::mt19937 random(7);
    std::shuffle(order.begin(), order.end(), random);
    // Released in that order from four threads at once.
    std::atomic<int> damaged{0};
    // Each next++ hands out an index once, so no result is released twice. With 1000 results each
    // of the four threads ends on an index past the end, and the counter stops at 1004.
    std::atomic<size_t> next{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (size_t k = next++; k < order.size(); k = next++) {
                const size_t i = order[k];
                const uint8_t* copy = ids[i] == 18145 ? static_cast<local_result*>(results[i])->message
                                                      : static_cast<block_list_result*>(results[i])->entries[0].message;
                uint8_t again[23];
                std::memset(again, 0x2B, sizeof again);
                uint32_t bits = 0;
                // The copy is packed again just before its own release. Other results have been
                // released by then, and if one of those releases had touched this copy, the octets
                // would no longer match reject.
                if (x.pack(18100, copy, again, 23, &bits) != 1 || std::memcmp(again, reject.data(), 23) != 0) ++damaged;
                x.dealloc(ids[i], results[i], 1);
            }
        });
    // The threads use locals of this function by reference, so they must have ended before damaged
    // is read or the function returns.
    for (auto& t : threads) t.join();
    check(damaged.load() == 0, "every copy intact until its own release, released from four threads");

    std::ifstream in(corpus_path);
    check(in.good(), "corpus file");
    std::string line;
    // The first line of the file is a heading and is not counted as a row.
    std::getline(in, line);
    int rows = 0, decoded = 0, inconsistent = 0;
    while (std::getline(in, line)) {
        std::stringstream ss(line);
        std::string family, direction, name, hex;
        std::getline(ss, family, '\t');
        std::getline(ss, direction, '\t');
        std::getline(ss, name, '\t');
        std::getline(ss, hex, '\t');
        ++rows;
        const auto radio = hex_octets(hex);
        // Rows of family rlcmac_dl go in under channel kind 0, all others under 33. The direction
        // column is read only to get past it.
        auto b = radio_4115(family == "rlcmac_dl" ? 0 : 33, radio);
        out_id = 1;
        out = nullptr;
        if (x.local_unpack(4115, &b, &out_id, &out) != 1) {
            // A row that does not decode is no failure in itself; it counts as inconsistent only
            // if the out id is not 65535.
            if (out_id != 65535) ++inconsistent;
            continue;
        }
        ++decoded;
        const auto* r = static_cast<const local_result*>(out);
        uint8_t packed[56];
        uint8_t alone[23];
        uint32_t bits = 0;
        // The block inside the 4115 result must match what the codec gives alone for the same
        // structure id, not the row's own octets, so a difference comes from the wrapping. The
        // order of the conditions matters: alone is only compared after the round trip has filled
        // it.
        if (x.pack(18145, out, packed, sizeof packed, &bits) != 1 || !codec_round_trip(x, r->structure_id, radio.data(), alone) ||
            std::memcmp(packed + 24, alone, 23) != 0) {
            ++inconsistent;
            std::printf("corpus row differs: %s %s\n", name.c_str(), hex.c_str());
        }
        // Released last, since r points into this result and its structure id is still needed for
        // the comparison.
        x.dealloc(18145, out, 1);
    }
    // The lower bounds keep a missing or shortened corpus from passing: with no rows at all,
    // inconsistent would be 0 as well.
    check(rows >= 72 && decoded >= 3 && inconsistent == 0, "corpus blocks through 4115 and back");
    std::printf("windows host: %d of %d corpus blocks decoded through 4115 and packed back\n", decoded, rows);
}

int main(int argc, char** argv) {
    dll = LoadLibraryA("ksvdll.dll");
    if (dll == nullptr) {
        std::printf("FAILED: LoadLibrary(ksvdll.dll), error %lu\n", GetLastError());
        return 1;
    }

    auto my_func2 = resolve<decltype(&MyFunc2)>("MyFunc2");
    auto unpack = resolve<decltype(&struct_unpack)>("struct_unpack");
    auto pack = resolve<decltype(&struct_pack)>("struct_pack");
    auto dealloc = resolve<decltype(&struct_dealloc)>("struct_dealloc");
    auto local_unpack = resolve<decltype(&msg_local_unpack)>("msg_local_unpack");
    auto local_unpack_len = resolve<decltype(&msg_local_unpack_with_length)>("msg_local_unpack_with_length");
    auto peer_unpack = resolve<decltype(&msg_peer_unpack)>("msg_peer_unpack");
    auto peer_unpack_len = resolve<decltype(&msg_peer_unpack_with_length)>("msg_peer_unpack_with_length");
    auto peer_print = resolve<decltype(&msg_peer_print)>("msg_peer_print");
    auto free_printed = resolve<decltype(&free_printed_peer_message)>("free_printed_peer_message");
    auto init = resolve<decltype(&ksv_init)>("ksv_init");
    auto get_name = resolve<decltype(&ksv_get_structure_name)>("ksv_get_structure_name");
    auto get_id = resolve<decltype(&ksv_get_structure_id)>("ksv_get_structure_id");
    auto find_id = resolve<decltype(&ksv_find_structure_id)>("ksv_find_structure_id");
    auto find_by_value = resolve<decltype(&ksv_find_structure_id_by_value)>("ksv_find_structure_id_by_value");
    auto bc_unpack = resolve<decltype(&ksv_unpack)>("ksv_unpack");
    auto bc_pseudo_alloc = resolve<decltype(&ksv_pseudo_alloc)>("ksv_pseudo_alloc");
    auto bc_pack = resolve<decltype(&ksv_pack)>("ksv_pack");
    check(GetProcAddress(dll, "_MyFunc2") == nullptr && GetProcAddress(dll, "MyFunc2@0") == nullptr,
          "exports carry undecorated names only");
    // Some of the pointers may be null at this point, so nothing is called through them after a
    // failure.
    if (failures != 0) {
        std::printf("windows host: %d of %d checks failed\n", failures, checks);
        return 1;
    }
    (void)bc_unpack;
    (void)bc_pseudo_alloc;
    (void)bc_pack;

    // cdecl: a wrong convention would unbalance the stack over many calls.
    int ones = 0;
    for (int i = 0; i < 100000; ++i) ones += my_func2();
    check(ones == 100000, "MyFunc2 returns 1");

    init();
    const uint8_t release[2] = {0x03, 0x2D};
    const uint8_t setup[2] = {0x03, 0x05};
    const uint8_t disconnect[2] = {0x05, 0x25};
    // The last argument counts bits, so 16 covers both octets. The result depends on the message
    // identifier as well as the octets: 0x25 gives 1982 under 506 but 3760 under 562.
    check(find_id(623, release, 16) == 2032, "find_structure_id(623, 03 2D, 16) = 2032");
    check(find_id(623, release, 15) == -1, "15 bits are refused");
    check(find_id(624, release, 16) == -1, "624 is no host message identifier");
    check(find_id(627, setup, 16) == 1350, "627 with 0x05 gives 1350");
    check(find_id(623, setup, 16) == -1, "623 with 0x05 gives -1");
    check(find_id(506, disconnect, 16) == 1982 && find_id(562, disconnect, 16) == 3760,
          "0x25 under 506 and 562");
    // The table is a flat list of value and id pairs, and the count is in pairs: 9 is found in the
    // third and gives 900, while 4 is in none and gives -1.
    const uint16_t pairs[] = {1, 100, 5, 500, 9, 900};
    check(find_by_value(pairs, 3, 9) == 900 && find_by_value(pairs, 3, 4) == -1, "find_structure_id_by_value");
    check(find_by_value(nullptr, 0, 1) == -1, "a count of 0 reads no table");

    check(get_name(5) == nullptr, "id 5 names no structure");
    check(get_name(18045) == nullptr, "18045 is no byte-code structure");
    // Names are matched by case: "invoke" is unknown here, while "Invoke" below gives 5388.
    check(get_id(nullptr) == -1 && get_id("") == -1 && get_id("invoke") == -1, "unknown names give -1");
    check(get_name(0) != nullptr && std::strcmp(get_name(0), "imeisv_struct") == 0, "name of 0");
    check(get_name(7999) != nullptr && std::strcmp(get_name(7999), "llc_xid_param_struct") == 0, "name of 7999");
    check(get_id("Invoke") == 5388, "id of Invoke");
    check(get_id("cc_peer_release_nw_ms_struct") == 2032, "id of cc_peer_release_nw_ms_struct");

    // Null must be refused in the same way whatever the identifier, and also in the variants with
    // a length: the out id becomes 65535 and does not stay at 1 as it does for a wrong length.
    for (uint32_t id : {623u, 4115u, 4512u, 4343u, 0xFEFEFEFEu}) {
        uint16_t out_id = 1;
        void* out = nullptr;
        check(local_unpack(id, nullptr, &out_id, &out) == 0 && out_id == 65535, "null local block");
        out_id = 1;
        check(local_unpack_len(id, nullptr, &out_id, &out, 44) == 0 && out_id == 65535, "null local block, length");
        out_id = 1;
        check(peer_unpack(id, nullptr, &out_id, &out) == 0 && out_id == 65535, "null peer buffer");
        out_id = 1;
        check(peer_unpack_len(id, nullptr, &out_id, &out, 36) == 0 && out_id == 65535, "null peer buffer, length");
    }

    uint8_t input[23];
    std::memset(input, 0x2B, sizeof input);
    for (uint32_t id : {18044u, 18054u, 18151u, 20000u, 28044u}) {
        // Pointing out at input makes a write visible: a refused call must leave the pointer as it
        // was.
        void* out = input;
        check(unpack(id, input, sizeof input, &out) == 0 && out == input, "struct_unpack refuses an id outside every range");
    }
    uint8_t output[32];
    uint32_t bits = 0;
    check(pack(18044, input, output, sizeof output, &bits) == 0, "struct_pack refuses 18044");
    uint8_t structure[8] = {};
    check(dealloc(18044, structure, 1) != 0, "struct_dealloc of 18044 does nothing and says so");
    // For ids the DLL knows, a null pointer gives 0, whereas an actual release gives 1.
    check(dealloc(2032, nullptr, 1) == 0 && dealloc(18045, nullptr, 1) == 0 && dealloc(18145, nullptr, 1) == 0,
          "struct_dealloc of null gives 0");

    // A peer buffer has eight octets in front of the message, the first of which holds the
    // message's length, here 2. Both text pointers start non-null so that the check proves they
    // were cleared.
    uint8_t buffer[10] = {2, 0, 0, 0, 0, 0, 0, 0, 0x03, 0x2D};
    void* text_a = buffer;
    void* text_b = buffer;
    check(peer_print(623, buffer, &text_a, &text_b) == 0 && text_a == nullptr && text_b == nullptr,
          "msg_peer_print gives 0 and two nulls");
    text_a = std::malloc(16);
    text_b = std::malloc(16);
    check(free_printed(&text_a, &text_b) == 1 && text_a == nullptr && text_b == nullptr,
          "free_printed_peer_message releases and clears");

    // Decodes through the DLL, released by the DLL: mm_peer_null_struct from
    // 05 30 is the three octets {00, 05, 30}; a RELEASE from the network
    // comes back as structure 2032 with its header octets in front.
    const uint8_t null_message[2] = {0x05, 0x30};
    void* decoded = nullptr;
    check(unpack(4038, null_message, 2, &decoded) == 1 && decoded != nullptr, "struct_unpack of 4038");
    if (decoded != nullptr) {
        const auto* d = static_cast<const uint8_t*>(decoded);
        check(d[0] == 0x00 && d[1] == 0x05 && d[2] == 0x30, "4038 decodes 05 30 into {00, 05, 30}");
        check(dealloc(4038, decoded, 1) == 1, "struct_dealloc of a byte-code result");
    }
    uint8_t release_buffer[8 + 6] = {6, 0, 0, 0, 0, 0, 0, 0, 0x03, 0x2D, 0x08, 0x02, 0xE0, 0x90};
    uint16_t out_id = 65535;
    decoded = nullptr;
    check(peer_unpack(623, release_buffer, &out_id, &decoded) == 1 && out_id == 2032 && decoded != nullptr,
          "msg_peer_unpack of a RELEASE");
    if (decoded != nullptr) {
        const auto* d = static_cast<const uint8_t*>(decoded);
        check(d[0] == 0 && d[1] == 0 && d[2] == 3 && d[3] == 0x2D, "RELEASE header fields");
        check(dealloc(out_id, decoded, 1) == 1, "struct_dealloc of a peer result");
    }
    // The whole length must agree with the header; a mismatch leaves the
    // out id as it was.
    out_id = 1;
    // The buffer is 8 + 6 = 14 octets and its header announces 6, so a length of 15 disagrees and
    // 14, below, is accepted.
    check(peer_unpack_len(623, release_buffer, &out_id, &decoded, sizeof release_buffer + 1) == 0 && out_id == 1,
          "a buffer length that disagrees with its header is refused");
    decoded = nullptr;
    check(peer_unpack_len(623, release_buffer, &out_id, &decoded, sizeof release_buffer) == 1 && out_id == 2032,
          "a buffer length that agrees with its header is accepted");
    if (decoded != nullptr) check(dealloc(out_id, decoded, 1) == 1, "struct_dealloc after the length check");

    // The pointers must stand in the order of the members of local_exports. Without an argument
    // the corpus is looked for in the working directory.
    local_messages({unpack, pack, dealloc, local_unpack, local_unpack_len}, argc > 1 ? argv[1] : "local_corpus.tsv");

    // By now the worker threads have ended; the resolved pointers must not be called after this.
    FreeLibrary(dll);
    if (failures != 0) {
        std::printf("windows host: %d of %d checks failed\n", failures, checks);
        return 1;
    }
    std::printf("windows host: all %d checks passed\n", checks);
    return 0;
}
