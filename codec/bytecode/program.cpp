// The program bytes, assembled from the listing at compile time. A listing
// entry that does not start at its structure_id, a reference to a name that
// is not a structure, or a program that is not exactly program_size bytes
// long stops the build here.
#include "codec/bytecode/program.h"

#include "codec/bytecode/program_listing.h"

namespace ksv::bytecode {
namespace {

using assembler::fault;

constexpr assembler::name_table names = assembler::collect_names(program_listing);
static_assert(static_cast<int>(names.error) == 0, "structure names or ids of the listing are wrong (see fault_entry)");
static_assert(names.fault_entry == -1);

constexpr assembler::program_image image = assembler::assemble(program_listing, names);
static_assert(static_cast<int>(image.error) == 0, "the listing does not assemble (see fault_entry, fault_position)");
static_assert(image.fault_entry == -1 && image.fault_position == -1);
static_assert(image.size == program_size);

constexpr assembler::verification checked = assembler::verify(image);
static_assert(static_cast<int>(checked.error) == 0, "the assembled program does not parse (see fault_entry)");
static_assert(checked.fault_entry == -1 && checked.fault_position == -1);

static_assert(image.ids.front() == 0 && image.ids.back() == 7999);

}  // namespace

// The declared array type needs a brace-enclosed initialiser, so the image
// is copied element by element (8048 = 4096 + 2048 + 1024 + 512 + 256 + 64 + 32 + 16).
#define KSV_B1(i) image.bytes[i],
#define KSV_B2(i) KSV_B1(i) KSV_B1((i) + 1)
#define KSV_B4(i) KSV_B2(i) KSV_B2((i) + 2)
#define KSV_B8(i) KSV_B4(i) KSV_B4((i) + 4)
#define KSV_B16(i) KSV_B8(i) KSV_B8((i) + 8)
#define KSV_B32(i) KSV_B16(i) KSV_B16((i) + 16)
#define KSV_B64(i) KSV_B32(i) KSV_B32((i) + 32)
#define KSV_B128(i) KSV_B64(i) KSV_B64((i) + 64)
#define KSV_B256(i) KSV_B128(i) KSV_B128((i) + 128)
#define KSV_B512(i) KSV_B256(i) KSV_B256((i) + 256)
#define KSV_B1024(i) KSV_B512(i) KSV_B512((i) + 512)
#define KSV_B2048(i) KSV_B1024(i) KSV_B1024((i) + 1024)
#define KSV_B4096(i) KSV_B2048(i) KSV_B2048((i) + 2048)
static_assert(program_stored_size == 4096 + 2048 + 1024 + 512 + 256 + 64 + 32 + 16);
alignas(4) const uint8_t codec_program[program_stored_size] = {
    KSV_B4096(0) KSV_B2048(4096) KSV_B1024(6144) KSV_B512(7168) KSV_B256(7680) KSV_B64(7936) KSV_B32(8000)
        KSV_B16(8032)};
#undef KSV_B1
#undef KSV_B2
#undef KSV_B4
#undef KSV_B8
#undef KSV_B16
#undef KSV_B32
#undef KSV_B64
#undef KSV_B128
#undef KSV_B256
#undef KSV_B512
#undef KSV_B1024
#undef KSV_B2048
#undef KSV_B4096

constexpr std::array<uint16_t, structure_count> ids_in_program_order = image.ids;
const uint16_t* structure_ids() { return ids_in_program_order.data(); }

}  // namespace ksv::bytecode
