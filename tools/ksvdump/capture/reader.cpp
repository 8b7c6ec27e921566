/*
 * Reads pcap and pcapng files one packet at a time through a common interface. open tells the
 * formats apart by the first four octets, settles byte order and leaves the stream at the first
 * record or block; next then hands out a frame per call until the end or damage. Records are read
 * into the shared record_ buffer and frame.data points into it, so a frame's data holds only until
 * the next call. Link type and clock come from interfaces_, which pcap fills once and pcapng fills
 * as description blocks arrive.
 */
#include "tools/ksvdump/capture/reader.h"

#include <cstring>

namespace ksvdump::capture {

namespace {

// Larger records are taken for corruption rather than read into memory.
constexpr uint32_t largest_record = 16u << 20;

constexpr uint32_t pcapng_section_header = 0x0A0D0D0A;
constexpr uint32_t pcapng_byte_order = 0x1A2B3C4D;
constexpr uint32_t pcapng_interface_description = 1;
constexpr uint32_t pcapng_obsolete_packet = 2;
constexpr uint32_t pcapng_simple_packet = 3;
constexpr uint32_t pcapng_enhanced_packet = 6;
constexpr uint16_t option_end = 0;
constexpr uint16_t option_timestamp_resolution = 9;
constexpr uint16_t option_timestamp_offset = 14;

// Puts the octets together by value, so the result does not depend on the host's byte order. It
// serves where the file's own order is not known yet.
uint32_t little32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

}  // namespace

capture_reader::~capture_reader() {
    if (file_ != nullptr) std::fclose(file_);
}

bool capture_reader::open(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        error_ = "cannot open " + path;
        return false;
    }
    return open(f);
}

bool capture_reader::read(void* to, size_t n) { return std::fread(to, 1, n, file_) == n; }

uint16_t capture_reader::u16(const uint8_t* p) const {
    return big_endian_ ? uint16_t(p[0] << 8 | p[1]) : uint16_t(p[1] << 8 | p[0]);
}

uint32_t capture_reader::u32(const uint8_t* p) const {
    return big_endian_ ? uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3] : little32(p);
}

// Takes over the stream: the destructor closes it, also when this returns false.
bool capture_reader::open(std::FILE* stream) {
    file_ = stream;
    uint8_t head[24];
    if (!read(head, 4)) {
        error_ = "not a capture file: shorter than a file header";
        return false;
    }
    const uint32_t magic = little32(head);
    if (magic == pcapng_section_header) {
        format_ = format::pcapng;
        // The section header is read as the first block of the file.
        uint8_t rest[8];
        if (!read(rest, 8)) {
            error_ = "not a capture file: pcapng section header cut short";
            return false;
        }
        // Must be set before the next line, since u32 goes by it. A mark that fits neither order
        // sets big_endian_ and then fails the big-endian comparison.
        big_endian_ = little32(rest + 4) != pcapng_byte_order;
        if (u32(rest + 4) != pcapng_byte_order) {
            error_ = "not a capture file: pcapng section header without its byte-order mark";
            return false;
        }
        const uint32_t length = u32(rest);
        // The smallest section header is 28 octets: 12 for type and two lengths, 16 for mark,
        // version and section length.
        if (length < 28 || length % 4 != 0 || length > largest_record) {
            error_ = "not a capture file: pcapng section header of " + std::to_string(length) + " octets";
            return false;
        }
        // Type and leading length are left out, so a 28-octet block needs 20 here: 4 of the mark,
        // already read, and 16 still in the file. The trailing length is among them and is taken
        // off for section_header.
        record_.resize(length - 8);
        std::memcpy(record_.data(), rest + 4, 4);
        if (!read(record_.data() + 4, record_.size() - 4)) {
            error_ = "not a capture file: pcapng section header cut short";
            return false;
        }
        return section_header(record_.data(), record_.size() - 4);
    }
    double tick = 0;
    // The magic was read as little-endian, so the plain values mean a little-endian file and the
    // reversed ones a big-endian file. The magic also tells whether fractions count microseconds
    // or nanoseconds.
    switch (magic) {
        case 0xA1B2C3D4: tick = 1e-6; break;
        case 0xD4C3B2A1: tick = 1e-6, big_endian_ = true; break;
        case 0xA1B23C4D: tick = 1e-9; break;
        case 0x4D3CB2A1: tick = 1e-9, big_endian_ = true; break;
        // The modified format of some old Linux tools: 8 more octets per record.
        case 0xA1B2CD34: tick = 1e-6, record_extra_ = 8; break;
        case 0x34CDB2A1: tick = 1e-6, record_extra_ = 8, big_endian_ = true; break;
        default: error_ = "not a capture file: neither pcap nor pcapng"; return false;
    }
    if (!read(head + 4, 20)) {
        error_ = "not a capture file: pcap file header cut short";
        return false;
    }
    format_ = format::pcap;
    // The upper bits of the link type field carry FCS information.
    interfaces_.push_back({int(u32(head + 20) & 0x0FFFFFFF), tick, 0});
    return true;
}

// Runs for the first section from open and for later ones from next_pcapng. big_endian_ must
// already suit this section, as the version is read with u16.
bool capture_reader::section_header(const uint8_t* body, size_t size) {
    if (size < 12) {
        error_ = "pcapng section header cut short";
        return false;
    }
    if (u16(body + 4) != 1) {
        error_ = "pcapng version " + std::to_string(u16(body + 4)) + "." + std::to_string(u16(body + 6)) +
                 " (only version 1 is read)";
        return false;
    }
    interfaces_.clear();  // a new section has interfaces of its own
    return true;
}

bool capture_reader::interface_description(const uint8_t* body, size_t size) {
    if (size < 8) {
        error_ = "pcapng interface description cut short";
        return false;
    }
    interface i;
    i.link_type = u16(body);
    // Options follow the 8 fixed octets, each with a 2-octet code, a 2-octet length and a value.
    // The loop condition keeps at + 4 within size, so the subtraction below cannot wrap.
    for (size_t at = 8; at + 4 <= size;) {
        const uint16_t code = u16(body + at), length = u16(body + at + 2);
        const uint8_t* value = body + at + 4;
        if (code == option_end || length > size - at - 4) break;
        if (code == option_timestamp_resolution && length >= 1) {
            const uint8_t r = value[0];
            double tick = 1;
            // The top bit picks base 2 over base 10 and the rest is the negative exponent: 6 gives
            // 1e-6, 0x8A gives 1/1024. The lower bound stops very large exponents early.
            for (int n = 0; n < (r & 0x7F) && tick > 1e-30; ++n) tick /= (r & 0x80) != 0 ? 2 : 10;
            i.tick = tick;
        } else if (code == option_timestamp_offset && length >= 8) {
            // The two halves of the 64-bit value also follow the section's byte order.
            const uint64_t v = big_endian_ ? uint64_t(u32(value)) << 32 | u32(value + 4)
                                           : uint64_t(u32(value + 4)) << 32 | u32(value);
            i.offset = int64_t(v);
        }
        // Values are padded to 4 octets, which the length leaves out: a length of 1 moves on by 8,
        // a length of 8 by 12.
        at += 4 + ((length + 3u) & ~3u);
    }
    interfaces_.push_back(i);
    return true;
}

capture_reader::step capture_reader::damaged(const std::string& why) {
    error_ = why;
    return step::damaged;
}

// Before a successful open has set the format, this reports the end rather than touching the
// stream.
capture_reader::step capture_reader::next(captured_frame& frame) {
    switch (format_) {
        case format::pcap: return next_pcap(frame);
        case format::pcapng: return next_pcapng(frame);
        case format::none: break;
    }
    return step::end;
}

capture_reader::step capture_reader::next_pcap(captured_frame& frame) {
    uint8_t header[24];
    // The usual record header is 16 octets; the modified format adds 8, which are read to reach
    // the data but not used. header has room for both.
    const size_t size = 16 + record_extra_;
    const size_t got = std::fread(header, 1, size, file_);
    // No octets at all is the normal end, between two records; a partial header means that the
    // file was cut off.
    if (got == 0) return step::end;
    if (got < size) return damaged("the file ends inside a record header");
    const uint32_t captured = u32(header + 8);
    // Checked before the resize, so a corrupt length cannot ask for gigabytes.
    if (captured > largest_record) return damaged("a record of " + std::to_string(captured) + " octets");
    record_.resize(captured);
    if (!read(record_.data(), captured)) return damaged("the file ends inside a record");
    const interface& i = interfaces_.front();
    frame.number = ++count_;
    // Seconds plus fraction: 100 and 500000 with a tick of 1e-6 give 100.5.
    frame.time = double(u32(header)) + double(u32(header + 4)) * i.tick;
    frame.link_type = i.link_type;
    frame.data = record_.data();
    frame.size = captured;
    frame.original_size = u32(header + 12);
    return step::frame;
}

// Loops over blocks until one holds a packet. Section headers and interface descriptions update
// the reader's state on the way, and later packets depend on them.
capture_reader::step capture_reader::next_pcapng(captured_frame& frame) {
    for (;;) {
        uint8_t head[8];
        const size_t got = std::fread(head, 1, sizeof head, file_);
        if (got == 0) return step::end;
        if (got < sizeof head) return damaged("the file ends inside a block header");
        // The section header type reads the same in either byte order, so it is recognised even
        // while big_endian_ still belongs to the section before.
        const uint32_t type = u32(head);
        uint8_t mark[4] = {};
        if (type == pcapng_section_header) {
            // A new section may have the other byte order.
            if (!read(mark, 4)) return damaged("the file ends inside a section header");
            big_endian_ = little32(mark) != pcapng_byte_order;
            if (u32(mark) != pcapng_byte_order) return damaged("a section header without its byte-order mark");
        }
        // Read only after the mark has settled the byte order; with the old order, the length of a
        // new section could come out reversed.
        const uint32_t length = u32(head + 4);
        if (length < 12 || length % 4 != 0 || length > largest_record ||
            (type == pcapng_section_header && length < 28))
            return damaged("a block of " + std::to_string(length) + " octets");
        // Holds the body and the trailing length. The minimum of 12 leaves at least the 4 octets
        // of that length, which the comparison below reads.
        record_.resize(length - 8);
        // A section header's byte-order mark is read already: it leads the body.
        const size_t have = type == pcapng_section_header ? 4 : 0;
        if (have != 0) std::memcpy(record_.data(), mark, have);
        if (!read(record_.data() + have, record_.size() - have)) return damaged("the file ends inside a block");
        if (u32(record_.data() + record_.size() - 4) != length)
            return damaged("a block whose trailing length differs from its leading one");
        const uint8_t* body = record_.data();
        const size_t size = record_.size() - 4;
        if (type == pcapng_section_header) {
            // section_header and interface_description have set error_ themselves, so damaged() is
            // not called.
            if (!section_header(body, size)) return step::damaged;
            continue;
        }
        if (type == pcapng_interface_description) {
            if (!interface_description(body, size)) return step::damaged;
            continue;
        }
        uint32_t interface_id = 0, captured = 0, original = 0;
        uint64_t stamp = 0;
        size_t data_at = 0;
        if (type == pcapng_enhanced_packet || type == pcapng_obsolete_packet) {
            if (size < 20) return damaged("a packet block cut short");
            // The obsolete block has a 16-bit interface number with another field behind it;
            // reading 32 bits would mix the two. The remaining fields sit at the same offsets in
            // both blocks.
            interface_id = type == pcapng_enhanced_packet ? u32(body) : u16(body);
            // The high word comes first in both byte orders, unlike the offset option above.
            stamp = uint64_t(u32(body + 4)) << 32 | u32(body + 8);
            captured = u32(body + 12);
            original = u32(body + 16);
            data_at = 20;
        } else if (type == pcapng_simple_packet) {
            if (size < 4) return damaged("a simple packet block cut short");
            original = u32(body);
            // This block stores no captured length, interface or time. A 61-octet packet padded to
            // 64 gives 61, while a 100-octet one cut to 60 gives 60. Interface 0 and stamp 0
            // remain, so the time is just that interface's offset.
            captured = uint32_t(std::min<size_t>(original, size - 4));
            data_at = 4;
        } else {
            continue;  // statistics, name resolution, custom blocks, ...
        }
        // size is at least data_at by the checks above, so the subtraction cannot wrap.
        if (captured > size - data_at) return damaged("a packet longer than its block");
        // Interfaces are numbered from 0 in order of description within a section, so a packet
        // must come after the block describing its interface.
        if (interface_id >= interfaces_.size())
            return damaged("a packet of interface " + std::to_string(interface_id) + ", which is not described");
        const interface& i = interfaces_[interface_id];
        // Counts packets handed out, not blocks, and runs on across sections.
        frame.number = ++count_;
        // An offset of 10 and a stamp of 1500000 at 1e-6 give 11.5.
        frame.time = double(i.offset) + double(stamp) * i.tick;
        frame.link_type = i.link_type;
        frame.data = body + data_at;
        frame.size = captured;
        frame.original_size = original;
        return step::frame;
    }
}

}  // namespace ksvdump::capture
