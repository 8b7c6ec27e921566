// Width classes of integer fields and the alignment of each class. The
// tables are constant, so the engines read them directly; ksv_init keeps
// its place in the interface but has nothing left to fill.
#pragma once

#include <cstdint>

namespace ksv::bytecode {

constexpr uint8_t class_byte = 0;     // widths 0 to 8
constexpr uint8_t class_half = 1;     // widths 9 to 16
constexpr uint8_t class_word = 2;     // widths 17 to 32
constexpr uint8_t class_pointer = 3;  // every pointer slot
constexpr uint32_t max_field_width = 32;

constexpr uint8_t width_class_table[max_field_width + 1] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0,                      // 0 to 8
    1, 1, 1, 1, 1, 1, 1, 1,                         // 9 to 16
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  // 17 to 32
};
// Class 3 is the pointer slot: four bytes aligned to four on the 32-bit
// hosts the layouts are made for.
constexpr uint8_t class_alignment[4] = {1, 2, 4, alignof(void*)};
constexpr uint8_t class_size[4] = {1, 2, 4, sizeof(void*)};

// Widths above 32 do not occur in the program; they take the word class.
constexpr uint8_t width_class(uint32_t width) {
    return width <= max_field_width ? width_class_table[width] : class_word;
}

}  // namespace ksv::bytecode
