// Capture files read frame by frame: pcap (micro- and nanosecond, the
// modified form, either byte order) and pcapng, whose interfaces may each have a link type of
// their own (a file merged from captures of different kinds).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace ksvdump::capture {

struct captured_frame {
    uint64_t number = 0;  // 1 for the first frame, as Wireshark counts
    double time = 0;      // seconds since the epoch
    int link_type = 0;    // of the interface the frame was captured on
    const uint8_t* data = nullptr;
    size_t size = 0;            // octets captured
    size_t original_size = 0;   // octets on the wire
};

class capture_reader {
public:
    capture_reader() = default;
    capture_reader(const capture_reader&) = delete;
    capture_reader& operator=(const capture_reader&) = delete;
    ~capture_reader();

    // Opens a file (or an already opened stream the reader then owns);
    // false with error() set when it is no pcap or pcapng capture.
    bool open(const std::string& path);
    bool open(std::FILE* stream);
    // The link type of the first interface (of the file, for pcap).
    int link_type() const { return interfaces_.empty() ? 0 : interfaces_.front().link_type; }

    enum class step { frame, end, damaged };
    // The next frame; `damaged` (with error()) when the file ends inside a
    // record or a record is corrupt. The frame's data stays valid until the
    // next call.
    step next(captured_frame& frame);
    const std::string& error() const { return error_; }

private:
    struct interface {
        int link_type = 0;
        double tick = 1e-6;  // seconds per timestamp unit
        int64_t offset = 0;  // seconds added to every timestamp
    };
    enum class format { none, pcap, pcapng };

    bool read(void* to, size_t n);
    uint16_t u16(const uint8_t* p) const;
    uint32_t u32(const uint8_t* p) const;
    step damaged(const std::string& why);
    step next_pcap(captured_frame& frame);
    step next_pcapng(captured_frame& frame);
    bool section_header(const uint8_t* body, size_t size);
    bool interface_description(const uint8_t* body, size_t size);

    std::FILE* file_ = nullptr;
    format format_ = format::none;
    size_t record_extra_ = 0;  // octets after a pcap record header's 16
    bool big_endian_ = false;  // the byte order of the file (of its section, in pcapng)
    std::vector<interface> interfaces_;
    std::vector<uint8_t> record_;
    uint64_t count_ = 0;
    std::string error_;
};

}  // namespace ksvdump::capture
