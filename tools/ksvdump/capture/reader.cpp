#include "tools/ksvdump/capture/reader.h"

#include <pcap/pcap.h>

namespace ksvdump::capture {

capture_reader::~capture_reader() {
    if (handle_ != nullptr) pcap_close(static_cast<pcap_t*>(handle_));
}

bool capture_reader::open(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        error_ = "cannot open " + path;
        return false;
    }
    return open(f);
}

bool capture_reader::open(std::FILE* stream) {
    char message[PCAP_ERRBUF_SIZE] = {};
    pcap_t* p = pcap_fopen_offline_with_tstamp_precision(stream, PCAP_TSTAMP_PRECISION_MICRO, message);
    if (p == nullptr) {
        std::fclose(stream);
        error_ = std::string("not a capture file libpcap reads: ") + message;
        return false;
    }
    handle_ = p;
    link_type_ = pcap_datalink(p);
    return true;
}

capture_reader::step capture_reader::next(captured_frame& frame) {
    auto* p = static_cast<pcap_t*>(handle_);
    if (p == nullptr) return step::end;
    pcap_pkthdr* header = nullptr;
    const u_char* data = nullptr;
    const int r = pcap_next_ex(p, &header, &data);
    if (r == 1) {
        frame.number = ++count_;
        frame.time = double(header->ts.tv_sec) + double(header->ts.tv_usec) / 1e6;
        frame.data = data;
        frame.size = header->caplen;
        frame.original_size = header->len;
        return step::frame;
    }
    if (r == PCAP_ERROR_BREAK) return step::end;
    error_ = pcap_geterr(p);
    return step::damaged;
}

}  // namespace ksvdump::capture
