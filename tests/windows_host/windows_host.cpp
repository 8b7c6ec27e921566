// The Windows host: what a trace viewer does with ksvdll.dll. Prints one
// line per failed check and a closing line; exits non-zero on any failure.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "ksvdll/ksvdll.h"

namespace {

int checks = 0;
int failures = 0;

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
    FARPROC p = GetProcAddress(dll, name);
    check(p != nullptr, name);
    return reinterpret_cast<F>(reinterpret_cast<void*>(p));
}

}  // namespace

int main() {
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
    check(find_id(623, release, 16) == 2032, "find_structure_id(623, 03 2D, 16) = 2032");
    check(find_id(623, release, 15) == -1, "15 bits are refused");
    check(find_id(624, release, 16) == -1, "624 is no host message identifier");
    check(find_id(627, setup, 16) == 1350, "627 with 0x05 gives 1350");
    check(find_id(623, setup, 16) == -1, "623 with 0x05 gives -1");
    check(find_id(506, disconnect, 16) == 1982 && find_id(562, disconnect, 16) == 3760,
          "0x25 under 506 and 562");
    const uint16_t pairs[] = {1, 100, 5, 500, 9, 900};
    check(find_by_value(pairs, 3, 9) == 900 && find_by_value(pairs, 3, 4) == -1, "find_structure_id_by_value");
    check(find_by_value(nullptr, 0, 1) == -1, "a count of 0 reads no table");

    check(get_name(5) == nullptr, "id 5 names no structure");
    check(get_name(18045) == nullptr, "18045 is no byte-code structure");
    check(get_id(nullptr) == -1 && get_id("") == -1 && get_id("invoke") == -1, "unknown names give -1");
    check(get_name(0) != nullptr && std::strcmp(get_name(0), "imeisv_struct") == 0, "name of 0");
    check(get_name(7999) != nullptr && std::strcmp(get_name(7999), "llc_xid_param_struct") == 0, "name of 7999");
    check(get_id("Invoke") == 5388, "id of Invoke");
    check(get_id("cc_peer_release_nw_ms_struct") == 2032, "id of cc_peer_release_nw_ms_struct");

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
        void* out = input;
        check(unpack(id, input, sizeof input, &out) == 0 && out == input, "struct_unpack refuses an id outside every range");
    }
    uint8_t output[32];
    uint32_t bits = 0;
    check(pack(18044, input, output, sizeof output, &bits) == 0, "struct_pack refuses 18044");
    uint8_t structure[8] = {};
    check(dealloc(18044, structure, 1) != 0, "struct_dealloc of 18044 does nothing and says so");
    check(dealloc(2032, nullptr, 1) == 0 && dealloc(18045, nullptr, 1) == 0 && dealloc(18145, nullptr, 1) == 0,
          "struct_dealloc of null gives 0");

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
    check(peer_unpack_len(623, release_buffer, &out_id, &decoded, sizeof release_buffer + 1) == 0 && out_id == 1,
          "a buffer length that disagrees with its header is refused");
    decoded = nullptr;
    check(peer_unpack_len(623, release_buffer, &out_id, &decoded, sizeof release_buffer) == 1 && out_id == 2032,
          "a buffer length that agrees with its header is accepted");
    if (decoded != nullptr) check(dealloc(out_id, decoded, 1) == 1, "struct_dealloc after the length check");

    FreeLibrary(dll);
    if (failures != 0) {
        std::printf("windows host: %d of %d checks failed\n", failures, checks);
        return 1;
    }
    std::printf("windows host: all %d checks passed\n", checks);
    return 0;
}
