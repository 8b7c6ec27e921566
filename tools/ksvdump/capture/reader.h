// Capture files (pcap and pcapng, through libpcap) read frame by frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace ksvdump::capture {

struct captured_frame {
    uint64_t number = 0;  // 1 for the first frame, as Wireshark counts
    double time = 0;      // seconds since the epoch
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
    // false with error() set when it is no capture libpcap reads.
    bool open(const std::string& path);
    bool open(std::FILE* stream);
    int link_type() const { return link_type_; }

    enum class step { frame, end, damaged };
    // The next frame; `damaged` (with error()) when the file ends inside a
    // record or a record is corrupt.
    step next(captured_frame& frame);
    const std::string& error() const { return error_; }

private:
    void* handle_ = nullptr;  // pcap_t
    int link_type_ = 0;
    uint64_t count_ = 0;
    std::string error_;
};

}  // namespace ksvdump::capture
