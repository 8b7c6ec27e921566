/*
 * Unpacks octets into code values and rebuilds them as UTF-8 in a std::string, with append_utf8 as
 * the one place that writes encoded characters. Packed 7-bit text goes through septet_at, then one
 * of two lookup tables, with a single flag carrying an escape from one septet to the next. 16-bit
 * text is read in octet pairs, joining surrogates. For broadcast strings, the coding scheme octet
 * first selects an alphabet, and the same two readers then do the work. No state outlives a call,
 * and a null buffer gives an empty string.
 */
#include "tools/ksvdump/values_text/gsm_text.h"

namespace ksvdump {

namespace {

// The default alphabet, code by code, as Unicode code points (TS 23.038
// 6.2.1). 0x1B is the escape to the extension table and handled apart.
constexpr char16_t default_alphabet[128] = {
    u'@',    u'\u00A3', u'$',     u'\u00A5', u'\u00E8', u'\u00E9', u'\u00F9', u'\u00EC',
    u'\u00F2', u'\u00C7', u'\n',  u'\u00D8', u'\u00F8', u'\r',     u'\u00C5', u'\u00E5',
    u'\u0394', u'_',    u'\u03A6', u'\u0393', u'\u039B', u'\u03A9', u'\u03A0', u'\u03A8',
    u'\u03A3', u'\u0398', u'\u039E', u' ',   u'\u00C6', u'\u00E6', u'\u00DF', u'\u00C9',
    u' ',    u'!',      u'"',     u'#',      u'\u00A4', u'%',      u'&',      u'\'',
    u'(',    u')',      u'*',     u'+',      u',',      u'-',      u'.',      u'/',
    u'0',    u'1',      u'2',     u'3',      u'4',      u'5',      u'6',      u'7',
    u'8',    u'9',      u':',     u';',      u'<',      u'=',      u'>',      u'?',
    u'\u00A1', u'A',    u'B',     u'C',      u'D',      u'E',      u'F',      u'G',
    u'H',    u'I',      u'J',     u'K',      u'L',      u'M',      u'N',      u'O',
    u'P',    u'Q',      u'R',     u'S',      u'T',      u'U',      u'V',      u'W',
    u'X',    u'Y',      u'Z',     u'\u00C4', u'\u00D6', u'\u00D1', u'\u00DC', u'\u00A7',
    u'\u00BF', u'a',    u'b',     u'c',      u'd',      u'e',      u'f',      u'g',
    u'h',    u'i',      u'j',     u'k',      u'l',      u'm',      u'n',      u'o',
    u'p',    u'q',      u'r',     u's',      u't',      u'u',      u'v',      u'w',
    u'x',    u'y',      u'z',     u'\u00E4', u'\u00F6', u'\u00F1', u'\u00FC', u'\u00E0',
};

constexpr uint8_t escape = 0x1B;

// The extension table (TS 23.038 6.2.1.1); 0 where a code has no character.
char16_t extension(uint8_t code) {
    // Zero can mean "not defined" because no entry here maps to U+0000; gsm7_text relies on that
    // to fall back to the default table.
    switch (code) {
        case 0x0A: return u'\f';
        case 0x14: return u'^';
        case 0x28: return u'{';
        case 0x29: return u'}';
        case 0x2F: return u'\\';
        case 0x3C: return u'[';
        case 0x3D: return u'~';
        case 0x3E: return u']';
        case 0x40: return u'|';
        case 0x65: return u'\u20AC';
        default: return 0;
    }
}

// The size of the code point picks one to four bytes, the lead byte taking the top bits and each
// later byte six more. U+20AC takes the three-byte branch and gives E2 82 AC. Surrogates are not
// checked here, so ucs2_text replaces lone ones before calling.
void append_utf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The septet starting at `bit`, bits counted LSB first through the octets.
uint8_t septet_at(const uint8_t* octets, uint64_t bit) {
    // The caller must ensure that all seven bits lie within the buffer, since no length is passed.
    // For octets E8 32, bit 0 gives 0x68 ("h"); bit 7 gives 0x32E8 >> 7 = 0x65 ("e").
    const uint64_t at = bit / 8;
    const uint32_t shift = bit % 8;
    uint32_t word = octets[at];
    // At shift 0 or 1 the septet ends inside this octet. Reading the next one regardless would run
    // past the buffer when the septet is the last of seven octets.
    if (shift > 1) word |= static_cast<uint32_t>(octets[at + 1]) << 8;
    return static_cast<uint8_t>((word >> shift) & 0x7F);
}

}  // namespace

std::string gsm7_text(const uint8_t* octets, size_t count, uint32_t septets, uint32_t fill_bits) {
    std::string out;
    if (octets == nullptr) return out;
    const uint64_t total_bits = static_cast<uint64_t>(count) * 8;
    const uint64_t first = fill_bits;
    // Counts only whole septets after the fill bits, which keeps septet_at within the octets. The
    // comparison stops the unsigned subtraction from wrapping when the fill exceeds the data.
    uint64_t available = total_bits > first ? (total_bits - first) / 7 : 0;
    if (septets < available) available = septets;
    out.reserve(available);
    bool escaped = false;
    for (uint64_t i = 0; i < available; ++i) {
        const uint8_t code = septet_at(octets, first + i * 7);
        // An escape yields nothing by itself; the septet after it decides the output. 0x1B 0x65
        // therefore gives one euro sign, while 0x65 alone gives "e".
        if (escaped) {
            escaped = false;
            if (code == escape) {  // kept for a further table: a space until there is one
                out += ' ';
                continue;
            }
            const char16_t ext = extension(code);
            append_utf8(out, ext != 0 ? ext : default_alphabet[code]);
        } else if (code == escape) {
            escaped = true;
        } else {
            append_utf8(out, default_alphabet[code]);
        }
    }
    if (escaped) out += ' ';
    return out;
}

std::string ucs2_text(const uint8_t* octets, size_t count) {
    std::string out;
    if (octets == nullptr) return out;
    out.reserve(count);
    // Written as i + 1 < count so that a count of zero cannot wrap.
    for (size_t i = 0; i + 1 < count; i += 2) {
        const uint32_t unit = static_cast<uint32_t>(octets[i]) << 8 | octets[i + 1];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < count) {
            const uint32_t low = static_cast<uint32_t>(octets[i + 2]) << 8 | octets[i + 3];
            if (low >= 0xDC00 && low < 0xE000) {
                // Each half supplies ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
                // The extra step of two skips the low half, which would otherwise be read again as
                // a lone surrogate.
                append_utf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        // Only the unpaired unit is replaced. The unit after a high surrogate without its partner
        // has not been consumed, so the next turn reads it normally.
        append_utf8(out, unit >= 0xD800 && unit < 0xE000 ? 0xFFFD : unit);
    }
    return out;
}

namespace {

enum class alphabet { gsm7, ucs2, none };

// The alphabet a CBS data coding scheme names (TS 23.038 clause 5); the
// reserved groups read as the default alphabet, as a receiver shall.
alphabet cbs_alphabet(uint8_t dcs, bool& language_first) {
    // Cleared first so that every return leaves it defined; only 0x11 sets it.
    language_first = false;
    const uint8_t group = dcs >> 4;
    if (group == 0x0 || group == 0x2 || group == 0x3) return alphabet::gsm7;
    if (group == 0x1) {
        if (dcs == 0x10) return alphabet::gsm7;  // language in the first three characters
        if (dcs == 0x11) {
            language_first = true;  // two 7-bit characters, then UCS2
            return alphabet::ucs2;
        }
        return alphabet::gsm7;
    }
    // Matches groups 4 to 7, where bit 5 marks compression and bits 3 and 2 select the alphabet:
    // 0x48 gives UCS2, 0x44 gives none.
    if ((group & 0xC) == 0x4) {
        if (dcs & 0x20) return alphabet::none;  // compressed
        switch ((dcs >> 2) & 3) {
            case 0: return alphabet::gsm7;
            case 2: return alphabet::ucs2;
            default: return alphabet::none;  // 8-bit data, or reserved
        }
    }
    if (group == 0xF) return (dcs & 0x04) ? alphabet::none : alphabet::gsm7;
    if (group == 0x9 || group == 0xE) return alphabet::none;  // user data header, WAP
    return alphabet::gsm7;                                    // reserved groups 8, A to D
}

}  // namespace

std::string cbs_dcs_text(uint8_t dcs, const uint8_t* octets, size_t count) {
    if (octets == nullptr) return {};
    bool language_first = false;
    switch (cbs_alphabet(dcs, language_first)) {
        case alphabet::gsm7: {
            // Seven octets hold eight septets, but text of seven septets also needs seven octets
            // and leaves exactly seven bits over, enough to look like another character. Other
            // lengths leave fewer spare bits, so the CR test applies only to multiples of seven.
            uint32_t septets = static_cast<uint32_t>(count * 8 / 7);
            // Seven spare bits at the end are filled with CR; they are not text.
            if (count % 7 == 0 && septets > 0 && septet_at(octets, (septets - 1) * 7ull) == 0x0D) --septets;
            return gsm7_text(octets, count, septets, 0);
        }
        case alphabet::ucs2:
            if (language_first) {
                // With fewer than two octets, count - 2 below would wrap; gsm7_text limits the
                // result to the septets present.
                if (count < 2) return gsm7_text(octets, count, 2, 0);
                // The two language characters use 14 bits and are padded to two whole octets, so
                // the UCS2 text starts at the third octet.
                return gsm7_text(octets, 2, 2, 0) + ucs2_text(octets + 2, count - 2);
            }
            return ucs2_text(octets, count);
        case alphabet::none: break;
    }
    return {};
}

}  // namespace ksvdump
