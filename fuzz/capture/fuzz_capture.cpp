// The capture reader of ksvdump on random input: as a whole capture file
// (the pcap/pcapng reader, the link layers, GSMTAP, LAPDm and its reassembly, then the
// library's entry points), or as the GSMTAP payload of one or more UDP
// frames. Nothing may crash, read outside the input, or leak.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "tools/ksvdump/capture/reader.h"
#include "tools/ksvdump/capture_frames.h"

namespace {

// The form frames are printed in, by two bits of the first octet: one
// printer per input.
ksvdump::output_form form_of(uint8_t selector) {
    switch (selector >> 1 & 3) {
        case 1: return ksvdump::output_form::text;
        case 2: return ksvdump::output_form::summary;
        default: return ksvdump::output_form::json;
    }
}

void decode_file(const uint8_t* data, size_t size, ksvdump::output_form form) {
    std::FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (f == nullptr) return;
    ksvdump::capture::capture_reader reader;
    if (!reader.open(f)) return;
    ksvdump::frame_splitter splitter(reader.link_type());
    ksvdump::capture::captured_frame frame;
    // Sixteen frames are enough for the reassembly and the link state; more
    // only make an input slower (a mutated capture file holds a hundred).
    for (int n = 0; n < 16 && reader.next(frame) == ksvdump::capture::capture_reader::step::frame; ++n)
        if (auto job = splitter.split(frame)) (void)ksvdump::run_job(*job, form);
}

// Each chunk (length octet, then that many octets) is the GSMTAP part of a
// raw IPv4/UDP frame to port 4729, so that segments meet in the reassembly.
void decode_gsmtap_frames(const uint8_t* data, size_t size, ksvdump::output_form form) {
    ksvdump::frame_splitter splitter(101);  // raw IP
    uint64_t number = 0;
    while (size > 0) {
        const size_t n = std::min<size_t>(data[0], size - 1);
        std::vector<uint8_t> frame(28 + n, 0);
        frame[0] = 0x45;
        frame[3] = uint8_t(28 + n);
        frame[9] = 17;
        frame[22] = 0x12;
        frame[23] = 0x79;
        frame[25] = uint8_t(8 + n);
        std::copy(data + 1, data + 1 + n, frame.begin() + 28);
        ksvdump::capture::captured_frame f;
        f.number = ++number;
        f.data = frame.data();
        f.size = f.original_size = frame.size();
        if (auto job = splitter.split(f)) (void)ksvdump::run_job(*job, form);
        data += 1 + n;
        size -= 1 + n;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    if (data[0] & 1) decode_gsmtap_frames(data + 1, size - 1, form_of(data[0]));
    else decode_file(data + 1, size - 1, form_of(data[0]));
    return 0;
}
