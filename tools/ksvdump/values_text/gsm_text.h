// Text carried by GSM messages read into UTF-8: the 7-bit default alphabet
// with its extension table and UCS2 (TS 23.038), and a USSD or cell
// broadcast string by its data coding scheme. Control characters (LF, CR,
// form feed) are kept as they are; a printer that needs one line escapes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ksvdump {

// `septets` characters of the default alphabet packed LSB first, the first
// one starting after `fill_bits` fill bits (what aligns the text after a
// user data header). Reading stops at the end of the octets when they hold
// fewer septets. An escape followed by a code the extension table does not
// define reads as that code of the default table; two escapes (kept for a
// further extension table) and an escape with nothing after it read as a
// space.
std::string gsm7_text(const uint8_t* octets, size_t count, uint32_t septets, uint32_t fill_bits);

// 16-bit characters, most significant octet first. A surrogate pair gives
// the character it codes; a lone surrogate gives U+FFFD; a last odd octet
// is left out.
std::string ucs2_text(const uint8_t* octets, size_t count);

// A USSD (or cell broadcast) string by its CBS data coding scheme (TS 23.038
// clause 5): the default alphabet with as many septets as the octets hold
// (seven spare bits at the end filled with CR are padding, not text), or
// UCS2; a language indication that precedes the text is kept as the first
// characters. Empty when the scheme codes no text that can be read: 8-bit
// data, compressed text, a user data header, or the WAP and other groups.
std::string cbs_dcs_text(uint8_t dcs, const uint8_t* octets, size_t count);

}  // namespace ksvdump
