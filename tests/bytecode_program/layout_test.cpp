// Layouts derived by the walker: the worked layouts field for field, layout
// rules on small structures that isolate one rule each, and invariants
// over every structure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/field_names.h"
#include "codec/bytecode/layout.h"
#include "codec/bytecode/program.h"

namespace {

using namespace ksv::bytecode;

// One row of a layout table. A size of zero leaves the size unchecked, as a null name does for the
// name; offset and kind are compared for each row.
struct expected_field {
    uint32_t offset;
    uint32_t size;
    field_kind kind;
    const char* name;  // null: not checked
};

// The size includes the padding at the end, so it can be larger than the end of the last row:
// structure 7999 ends at 31 and has size 32.
struct expected_layout {
    uint16_t id;
    uint32_t size;
    std::vector<expected_field> fields;
};

// Short names keep one table row per field readable. P marks a single pointer to a structure, LIST
// an array of such pointers, and B a pointer to octets, whereas A marks octets stored in the
// structure itself.
constexpr auto I = field_kind::integer;
constexpr auto F = field_kind::flag;
constexpr auto L = field_kind::length;
constexpr auto A = field_kind::octet_array;
constexpr auto B = field_kind::octet_block;
constexpr auto P = field_kind::structure;
constexpr auto LIST = field_kind::structure_list;

// The table is built on the first call and then lives until the program ends, so the returned
// reference stays valid. Rows are in layout order, since the test compares them with the walker's
// fields by index.
const std::vector<expected_layout>& expected_layouts() {
    static const std::vector<expected_layout> all = {
        // Worked examples.
        {4038, 3, {{0, 1, I, "skip_indicator"}, {1, 1, I, "protocol_discriminator"}, {2, 1, I, "message_type"}}},
        {219, 8, {{0, 1, L, "length"}, {4, 4, B, "value"}}},
        {6884, 6,
         {{0, 1, I, nullptr}, {1, 1, I, nullptr}, {2, 1, I, nullptr}, {3, 1, F, "ti_extension.match"},
          {4, 1, I, "ti_extension.value"}, {5, 1, I, "message_type"}}},
        {3941, 40,
         {{0, 1, I, "skip_indicator"}, {1, 1, I, "protocol_discriminator"}, {2, 1, I, "message_type"},
          {3, 1, I, nullptr}, {4, 1, I, nullptr}, {5, 1, I, nullptr}, {6, 1, I, nullptr}, {7, 1, I, nullptr},
          {8, 1, I, nullptr}, {9, 2, A, "location_area_identification.lac"},
          {11, 1, F, "mobile_identity.present"}, {12, 1, L, "mobile_identity.length"}, {16, 4, B, "mobile_identity.value"},
          {20, 1, F, "follow_on_proceed.present"}, {21, 1, I, "follow_on_proceed.value"}, {22, 1, F, "cts_permission.present"},
          {23, 1, F, "equivalent_plmns.present"}, {24, 1, L, "equivalent_plmns.length"}, {28, 4, B, "equivalent_plmns.value"},
          {32, 1, F, "emergency_number_list.present"}, {33, 1, L, "emergency_number_list.length"}, {36, 4, B, "emergency_number_list.value"}}},
        {5503, 40,
         {{0, 1, F, "invoke.selected"}, {4, 4, P, "invoke.value"}, {8, 1, F, "return_result_last.selected"},
          {12, 4, P, "return_result_last.value"}, {16, 1, F, nullptr}, {20, 4, P, "return_error.value"},
          {24, 1, F, nullptr}, {28, 4, P, "reject.value"}, {32, 1, F, "return_result_not_last.selected"},
          {36, 4, P, "return_result_not_last.value"}}},
        {5388, 44,
         {{0, 4, P, "invoke_id"}, {4, 1, F, "linked_id.present"}, {8, 4, P, "linked_id.value"},
          {12, 1, F, "local_operation_code.selected"}, {16, 4, I, "local_operation_code.value"}, {20, 1, F, "global_operation_code.selected"},
          {24, 4, L, "global_operation_code.length"}, {28, 4, B, "global_operation_code.value"}, {32, 1, F, "parameter.present"},
          {36, 4, L, "parameter.length"}, {40, 4, B, "parameter.value"}}},
        {5556, 8, {{0, 4, L, "count"}, {4, 4, LIST, "items"}}},
        // inline2 aligns to four before a one-byte field.
        {4111, 16,
         {{0, 1, I, nullptr}, {1, 1, I, nullptr}, {2, 1, I, nullptr}, {3, 1, I, nullptr},
          {4, 1, F, "facility.present"}, {8, 1, L, "facility.length"},
          {12, 4, B, "facility.value"}}},
        // A 16-bit length takes class 1.
        {2830, 24,
         {{0, 1, I, nullptr}, {4, 4, P, nullptr}, {8, 4, P, nullptr}, {12, 1, I, nullptr}, {13, 1, I, nullptr},
          {14, 1, I, nullptr}, {15, 1, I, nullptr}, {16, 2, L, "user_data_length"}, {20, 4, B, "user_data"}}},
        // op_length_list: a 16-bit count, then max pointers.
        {5613, 48, {{0, 2, L, "count"}, {4, 44, LIST, "items"}}},
        // Widths of 16 and 32 bits, and a 31-byte end rounded up to 32.
        {7999, 32,
         {{0, 2, I, nullptr}, {2, 2, I, nullptr}, {4, 2, I, nullptr}, {6, 2, I, nullptr}, {8, 4, I, nullptr},
          {12, 2, I, nullptr}, {14, 2, I, nullptr}, {16, 1, I, nullptr}, {17, 1, I, nullptr},
          {18, 1, I, nullptr}, {19, 1, I, nullptr}, {20, 1, I, nullptr}, {21, 1, I, nullptr},
          {22, 1, I, nullptr}, {23, 1, I, nullptr}, {24, 1, I, nullptr}, {25, 1, I, nullptr},
          {26, 1, I, nullptr}, {27, 1, I, nullptr}, {28, 1, I, nullptr}, {29, 1, I, nullptr},
          {30, 1, I, nullptr}}},
        // Both alternatives of a choice keep their place; octets in place.
        {7774, 16,
         {{0, 1, F, "propose.selected"}, {1, 1, I, nullptr}, {2, 1, I, nullptr}, {3, 1, I, nullptr},
          {4, 1, I, nullptr}, {5, 1, F, "reuse.selected"}, {6, 1, I, nullptr}, {7, 1, I, nullptr},
          {8, 1, L, "parameters_length"}, {12, 4, B, "parameters"}}},
        // BER SET in place, BER fixed octet string in place.
        {4389, 8, {{0, 4, L, "length"}, {4, 4, B, "value"}}},
        {4213, 1, {{0, 1, A, "value"}}},
    };
    return all;
}

TEST(BytecodeLayout, WorkedAndRuleLayouts) {
    for (const auto& e : expected_layouts()) {
        const structure_layout* l = layout_of(e.id);
        ASSERT_NE(l, nullptr) << e.id;
        SCOPED_TRACE(l->name);
        EXPECT_EQ(l->size, e.size);
        // The counts must match before the loop, which indexes the walker's fields with the
        // expected row number; a shorter list would be read past its end.
        ASSERT_EQ(l->fields.size(), e.fields.size());
        for (size_t i = 0; i < e.fields.size(); ++i) {
            const field_info& f = l->fields[i];
            const expected_field& x = e.fields[i];
            EXPECT_EQ(f.offset, x.offset) << f.name;
            if (x.size != 0) { EXPECT_EQ(f.size, x.size) << f.name; }
            EXPECT_EQ(f.kind, x.kind) << f.name;
            if (x.name != nullptr) { EXPECT_EQ(f.name, x.name); }
        }
    }
    EXPECT_EQ(structure_size(3941), 40u);
}

TEST(BytecodeLayout, ElementFieldsCarryTheirIeiAndTargets) {
    const structure_layout* lu = layout_of(3941);
    ASSERT_NE(lu, nullptr);
    // Index 10 follows three header fields, six one-byte digits and lac, so it is the flag of the
    // first optional element, mobile_identity.
    const field_info& present = lu->fields[10];
    EXPECT_EQ(present.flag, flag_kind::optional_element);
    EXPECT_TRUE(present.has_tag);
    EXPECT_EQ(present.tag, 0x17u);
    EXPECT_EQ(present.tag_width, 8);
    // Two fields after its flag comes the element's octet pointer. It carries the same tag as the
    // flag, so either field identifies the element.
    const field_info& octets = lu->fields[12];
    EXPECT_EQ(octets.tag, 0x17u);
    EXPECT_EQ(octets.maximum, 9u);
    // length_field is an index into the same fields vector. It is signed, hence the cast, and here
    // leads from the octets at index 12 back to the length at index 11.
    EXPECT_EQ(lu->fields[static_cast<size_t>(octets.length_field)].name, "mobile_identity.length");
    // Comparing addresses shows that find_field returns the entry in the layout itself. A group
    // name alone matches no field, since the lookup takes the full dotted name.
    EXPECT_EQ(find_field(*lu, "mobile_identity.value"), &octets);
    EXPECT_EQ(find_field(*lu, "mobile_identity"), nullptr);

    const structure_layout* setup = layout_of(1350);
    ASSERT_NE(setup, nullptr);
    const field_info& repeat = setup->fields[4];  // after the four header fields
    EXPECT_EQ(repeat.name, "repeat_indicator.present");
    // This IEI is four bits wide, unlike the eight-bit one of mobile_identity, so a reader of the
    // tag needs the width as well.
    EXPECT_EQ(repeat.tag_width, 4);
    EXPECT_EQ(setup->fields[5].target, 216);
    // The same element twice: distinct groups.
    std::set<std::string> names;
    for (const auto& f : setup->fields) names.insert(f.name);
    EXPECT_TRUE(names.count("bearer_capability_1.present") && names.count("bearer_capability_2.present"));
    EXPECT_TRUE(names.count("hlc_repeat_indicator.present"));

    const structure_layout* portion = layout_of(5556);
    ASSERT_NE(portion, nullptr);
    // The list at index 1 points to structures 5503, has room for one pointer, and takes its
    // number of used items from field 0, the count.
    EXPECT_EQ(portion->fields[1].target, 5503);
    EXPECT_EQ(portion->fields[1].count, 1u);
    EXPECT_EQ(portion->fields[1].length_field, 0);
}

TEST(BytecodeLayout, UnknownIdsHaveNoLayout) {
    // An id that names no structure, 65535 being the largest a uint16_t can hold, gives a null
    // layout and size 0 instead of a failure.
    EXPECT_EQ(layout_of(5), nullptr);
    EXPECT_EQ(layout_of(65535), nullptr);
    EXPECT_EQ(structure_size(5), 0u);
}

// Group paths split at every dot, empty components kept, so that the
// printer and ksvdump encode open the same groups.
TEST(BytecodeLayout, PathComponentsSplitAtEveryDot) {
    using parts = std::vector<std::string_view>;
    EXPECT_EQ(path_components(""), parts{});
    EXPECT_EQ(path_components("a"), parts{"a"});
    EXPECT_EQ(path_components("ie.sub.leaf"), (parts{"ie", "sub", "leaf"}));
    EXPECT_EQ(path_components("a..b"), (parts{"a", "", "b"}));
    // A dot at the end adds no empty component, while two dots in a row do leave one between them.
    EXPECT_EQ(path_components("a."), parts{"a"});
}

// Checks rules that need no expected tables: fields ascend without overlap, are aligned, have
// sizes that follow from kind and width, and refer only to fields and structures that exist.
TEST(BytecodeLayout, EveryStructureFollowsTheLayoutRules) {
    const auto& all = all_layouts();
    ASSERT_EQ(all.size(), structure_count);
    for (const structure_layout& l : all) {
        SCOPED_TRACE(l.name);
        EXPECT_STREQ(l.name, structure_name(l.structure_id));
        EXPECT_FALSE(l.fields.empty());
        std::set<std::string> names;
        // Holds the end of the previous field. Requiring each offset to be at least this value
        // rules out overlap but allows padding.
        uint32_t at = 0;
        for (size_t i = 0; i < l.fields.size(); ++i) {
            const field_info& f = l.fields[i];
            EXPECT_TRUE(names.insert(f.name).second) << "duplicate " << f.name;
            EXPECT_GE(f.offset, at) << f.name;
            EXPECT_EQ(f.offset % f.alignment, 0u) << f.name;
            switch (f.kind) {
                case field_kind::integer:
                case field_kind::length:
                    // The width counts coded bits and the size counts bytes in memory: 4 bits take
                    // 1 byte, 16 bits take 2, and a width above 16 takes 4.
                    EXPECT_EQ(f.size, f.width <= 8 ? 1u : (f.width <= 16 ? 2u : 4u)) << f.name;
                    EXPECT_EQ(f.alignment, f.size) << f.name;
                    break;
                case field_kind::flag: EXPECT_EQ(f.size, 1u) << f.name; break;
                case field_kind::octet_block:
                case field_kind::structure:
                case field_kind::chain:
                    // These kinds are stored as one pointer, four bytes on the platform the
                    // layouts describe, whatever lies behind it.
                    EXPECT_EQ(f.size, 4u) << f.name;
                    EXPECT_EQ(f.alignment, 4u) << f.name;
                    break;
                // A list holds its pointers in place, so its size grows with the maximum count: 11
                // pointers take 44 bytes in structure 5613.
                case field_kind::structure_list: EXPECT_EQ(f.size, 4u * f.count) << f.name; break;
                case field_kind::octet_array: EXPECT_EQ(f.size, f.count) << f.name; break;
            }
            if (f.kind == field_kind::octet_block || f.kind == field_kind::structure_list) {
                ASSERT_GE(f.length_field, 0) << f.name;
                // The length must come before the field it measures, so a walk in field order
                // meets the length first. The cast follows the check for a negative index, which
                // would otherwise become a huge number.
                ASSERT_LT(static_cast<size_t>(f.length_field), i);
                EXPECT_EQ(l.fields[static_cast<size_t>(f.length_field)].kind, field_kind::length);
            }
            if (f.kind == field_kind::structure || f.kind == field_kind::structure_list) {
                EXPECT_NE(layout_of(static_cast<uint16_t>(f.target)), nullptr) << f.name;
            }
            at = f.offset + f.size;
        }
        // at now holds the end of the last field. The size must be the smallest multiple of the
        // alignment that is not below it: an end of 31 with alignment 4 gives 32, and the
        // difference 1 is less than 4.
        EXPECT_EQ(l.end, at);
        EXPECT_EQ(l.size % l.alignment, 0u);
        EXPECT_GE(l.size, l.end);
        EXPECT_LT(l.size - l.end, l.alignment);
    }
}

}  // namespace

namespace {

// A sizing pass of the unpack engine lays every structure out with every
// block opened and every value 0: each pointer slot the walker places must
// then hold an address inside the buffer, and each other field must be 0.
class sizing_check {
public:
    // The range is half open: end is one past the last byte. The checker borrows the buffer, which
    // must outlive it.
    sizing_check(const uint8_t* begin, const uint8_t* end) : begin_(begin), end_(end) {}

    // Checks one structure at base and then each structure its pointers lead to, using the layout
    // of the target at each level. A failed ASSERT only returns from the current call, so the
    // callers up the chain carry on with their next fields.
    void structure(const structure_layout& l, const uint8_t* base, uint32_t depth) {
        // Bounds the recursion: a structure that led back to itself would otherwise never end.
        // Sixteen levels, 0 to 15, are accepted.
        ASSERT_LT(depth, 16u) << l.name;
        for (const field_info& f : l.fields) {
            switch (f.kind) {
                case field_kind::octet_block:
                case field_kind::structure:
                case field_kind::chain:
                case field_kind::structure_list:
                    for (uint32_t i = 0; i < f.count; ++i) {
                        const uint8_t* p;
                        // The slot is copied out of the byte buffer instead of being read through
                        // a cast pointer. Slot i lies i pointer widths after the field's offset.
                        std::memcpy(&p, base + f.offset + i * sizeof p, sizeof p);
                        // The address is tested before it is followed below, so a zero or stray
                        // slot fails here and is not dereferenced.
                        ASSERT_TRUE(p >= begin_ && p < end_) << l.name << " " << f.name << " " << i;
                        ++pointers_;
                        if (f.kind == field_kind::structure || f.kind == field_kind::structure_list)
                            structure(*layout_of(static_cast<uint16_t>(f.target)), p, depth + 1);
                    }
                    break;
                case field_kind::length:  // lists count their maximum in this pass
                    break;
                // Integers, flags and in-place octet arrays are left, and each of their bytes must
                // be 0.
                default:
                    for (uint32_t i = 0; i < f.size; ++i) EXPECT_EQ(base[f.offset + i], 0) << l.name << " " << f.name;
            }
        }
    }
    uint32_t pointers_ = 0;

private:
    const uint8_t* begin_;
    const uint8_t* end_;
};

TEST(BytecodeLayout, EveryPointerSlotHoldsABlockAfterASizingPass) {
    static std::vector<uint32_t> storage(64 * 1024);  // 256 KB, aligned to 4
    uint8_t* buffer = reinterpret_cast<uint8_t*>(storage.data());
    const uint32_t size = static_cast<uint32_t>(storage.size() * sizeof(uint32_t));
    uint32_t pointers = 0;
    for (const structure_layout& l : all_layouts()) {
        // Clearing the buffer for each structure keeps addresses left by the previous one from
        // passing as fresh pointers.
        std::fill(storage.begin(), storage.end(), 0u);
        ASSERT_GT(pseudo_alloc(l.structure_id, buffer, size), 0) << l.name;
        sizing_check check(buffer, buffer + size);
        check.structure(l, buffer, 0);
        pointers += check.pointers_;
    }
    // Guards against a pass that checks nothing, for instance if the layouts had no pointer
    // fields.
    EXPECT_GT(pointers, 1000u);
}

}  // namespace

namespace {

// The naming table names every field of every structure; the build runs the
// same check and stops on a fault.
TEST(BytecodeFieldNames, TheTableNamesEveryField) {
    for (const std::string& f : naming_faults()) ADD_FAILURE() << f;
    for (const structure_layout& l : all_layouts())
        for (const field_info& f : l.fields)
            for (std::string_view part : path_components(f.name)) {
                // Dots are removed by the split, so only lower case letters, digits and
                // underscores may remain in a component. An empty one would come from a name such
                // as a..b.
                EXPECT_FALSE(part.empty()) << l.name << " " << f.name;
                EXPECT_EQ(part.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"), std::string_view::npos)
                    << l.name << " " << f.name;
            }
}

// Each kind of mistake in a table is reported against its structure.
TEST(BytecodeFieldNames, ACheckedTableReportsEveryKindOfMistake) {
    const std::span<const field_names_entry> table(field_names);
    // Returns the faults of the table with one structure's entry replaced by the given names. The
    // entry is dropped first, so the replacement is not itself a duplicate, and null names leave
    // the structure without an entry.
    const auto with = [&](const char* structure, const char* names) {
        std::vector<field_names_entry> changed;
        for (const field_names_entry& e : table)
            if (std::strcmp(e.structure, structure) != 0) changed.push_back(e);
        if (names != nullptr) changed.push_back({structure, names});
        return check_field_names(changed);
    };
    // Matches part of a message, so other faults caused by the same change do not matter.
    const auto reports = [](const std::vector<std::string>& faults, const std::string& text) {
        for (const std::string& f : faults)
            if (f.find(text) != std::string::npos) return true;
        return false;
    };
    // The unchanged table must be free of faults, or the cases below could find faults that their
    // change did not cause.
    EXPECT_TRUE(check_field_names(table).empty());
    const char* null = "skip_indicator protocol_discriminator message_type";
    EXPECT_TRUE(with("mm_peer_null_struct", null).empty());
    EXPECT_TRUE(reports(with("mm_peer_null_struct", nullptr), "mm_peer_null_struct has no names"));
    EXPECT_TRUE(reports(with("mm_peer_null_struct", "skip_indicator protocol_discriminator"), "too few names"));
    EXPECT_TRUE(reports(with("mm_peer_null_struct", "skip_indicator protocol_discriminator message_type spare"),
                        "has 4 names for 3 fields"));
    EXPECT_TRUE(reports(with("mm_peer_null_struct", "skip_indicator message_type message_type"),
                        "message_type twice"));
    EXPECT_TRUE(reports(with("mm_peer_null_struct", "skip_indicator ProtocolDiscriminator message_type"),
                        "not a lower snake case C identifier"));
    // Each character here is allowed; the doubled underscore alone is the mistake.
    EXPECT_TRUE(reports(with("mm_peer_null_struct", "skip_indicator protocol__discriminator message_type"),
                        "not a lower snake case C identifier"));
    // register is well formed but is a C keyword, so it could not be a member name in the emitted
    // header.
    EXPECT_TRUE(reports(with("mm_peer_null_struct", "skip_indicator register message_type"),
                        "not a lower snake case C identifier"));
    // A sub-structure's names clash with its host's where it is placed in place.
    EXPECT_TRUE(reports(with("mm_peer_cm_service_prompt_struct", "skip_indicator protocol_discriminator message_type *"),
                        "protocol_discriminator twice"));
    // Dotted names that meet as C members.
    EXPECT_TRUE(reports(with("mm_peer_lu_req_struct",
                             "skip_indicator protocol_discriminator message_type ciphering_key_sequence_number "
                             "location_updating_type location_area_identification location_updating_type_spare "
                             "mobile_identity_length mobile_identity mobile_station_classmark_2"),
                        "C member location_updating_type_spare twice"));
    std::vector<field_names_entry> extra(table.begin(), table.end());
    extra.push_back({"no_such_struct", "x"});
    EXPECT_TRUE(reports(check_field_names(extra), "no structure named no_such_struct"));
    extra.pop_back();
    extra.push_back({"mm_peer_null_struct", null});
    EXPECT_TRUE(reports(check_field_names(extra), "mm_peer_null_struct twice"));
}

}  // namespace

namespace {

// Names land on the fields they stand for: each element's presence flag
// carries the IEI (or tag) the standard gives that element in that message,
// and header fields sit where the protocol puts them.
TEST(BytecodeFieldNames, NamesStandForTheirElements) {
    struct named {
        const char* structure;
        const char* field;
        uint32_t tag;     // IEI or context tag of the element, or the offset of a plain field
        bool element;
    };
    const named cases[] = {
        {"cc_peer_setup_nw_ms_struct", "calling_party_bcd_number.present", 0x5C, true},
        {"cc_peer_setup_nw_ms_struct", "called_party_bcd_number.present", 0x5E, true},
        {"cc_peer_setup_nw_ms_struct", "priority.present", 0x8, true},
        {"cc_peer_setup_nw_ms_struct", "hlc_repeat_indicator.present", 0xD, true},
        {"cc_peer_setup_nw_ms_struct", "backup_bearer_capability.present", 0x41, true},
        {"cc_peer_setup_ms_nw_struct", "facility_advanced_recall_alignment.present", 0x1B, true},
        {"cc_peer_release_ms_nw_struct", "cause_2.present", 0x08, true},
        {"cc_peer_emergency_setup_struct", "bearer_capability.present", 0x04, true},
        {"cc_peer_disconnect_ms_nw_struct", "message_type", 3, false},
        {"sms_rp_error_struct", "user_data.present", 0x41, true},
        {"mm_peer_lu_acc_struct", "mobile_identity.present", 0x17, true},
        {"mm_peer_information_struct", "universal_time_and_local_time_zone.present", 0x47, true},
        {"mm_peer_information_struct", "universal_time_and_local_time_zone.time_zone", 0x47, true},
        {"mm_peer_cm_service_req_struct", "cm_service_type", 4, false},
        {"ciss_peer_register_ms_nw_struct", "ss_version_indicator.present", 0x7F, true},
        {"gmm_peer_attach_acc_struct", "negotiated_ready_timer.present", 0x17, true},
        {"gmm_peer_attach_acc_struct", "t3302.present", 0x2A, true},
        {"gmm_peer_rau_acc_struct", "list_of_receive_npdu_numbers.present", 0x26, true},
        {"gmm_peer_auth_cipher_req_struct", "ciphering_key_sequence_number.present", 0x8, true},
        {"gmm_peer_auth_cipher_req_struct", "ciphering_algorithm", 6, false},
        {"activate_pdp_context_req_struct", "access_point_name.present", 0x28, true},
        {"activate_pdp_context_req_struct", "message_type", 5, false},
        {"deactivate_pdp_context_req_struct", "tear_down_indicator.tdi_flag", 0x9, true},
        {"NotifySS_Arg", "ect_indicator.present", 0xB3, true},
        {"Invoke", "linked_id.present", 0x80, true},
        {"Component", "return_result_not_last.selected", 0xA7, true},
        {"snd_xid_peer_msg_struct", "header_compression.present", 0x02, true},
    };
    for (const named& c : cases) {
        SCOPED_TRACE(std::string(c.structure) + " " + c.field);
        const int32_t id = structure_id(c.structure);
        // structure_id returns a signed value, checked here before the cast, since a negative
        // result would turn into some large id.
        ASSERT_GE(id, 0);
        const structure_layout* l = layout_of(static_cast<uint16_t>(id));
        ASSERT_NE(l, nullptr);
        const field_info* f = find_field(*l, c.field);
        ASSERT_NE(f, nullptr);
        // For an element the number is compared with the tag; time_zone shows that a field inside
        // an element carries the element's tag too, 0x47. For a plain field it is the offset, and
        // the field must have no tag, as with message_type at 5 in
        // activate_pdp_context_req_struct.
        if (c.element) {
            EXPECT_TRUE(f->has_tag);
            EXPECT_EQ(f->tag, c.tag);
        } else {
            EXPECT_FALSE(f->has_tag);
            EXPECT_EQ(f->offset, c.tag);
        }
    }
}

}  // namespace
