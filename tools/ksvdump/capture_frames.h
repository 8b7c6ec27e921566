// From the frames of a capture to the messages ksvdump decodes: the UDP
// datagrams of GSMTAP, their channels, LAPDm headers and segments. What is
// not a message is counted by kind for a closing summary.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tools/ksvdump/capture/lapdm.h"
#include "tools/ksvdump/capture/reader.h"
#include "tools/ksvdump/present.h"
#include "tools/ksvdump/route.h"

namespace ksvdump {

struct frame_job {
    frame_context frame;
    std::optional<message> content;  // empty: `note` says why the frame holds no message
    std::string note;
};

class frame_splitter {
public:
    // `link_type`: of frames that do not say their own (0 for those that do).
    explicit frame_splitter(int link_type = 0) : link_type_(link_type) {}
    // The job of a frame, or nothing when the frame is only counted (not
    // GSMTAP, another GSMTAP type, a segment of a longer message, ...).
    std::optional<frame_job> split(const capture::captured_frame& frame);
    std::string closing_summary(uint64_t frames) const;
    uint64_t messages() const { return messages_; }

private:
    void count(const std::string& what) { ++skipped_[what]; }
    std::optional<frame_job> radio_block(frame_job job, message_form form, const uint8_t* data, size_t size);
    std::optional<frame_job> bare_layer3(frame_job job, const uint8_t* data, size_t size);
    std::optional<frame_job> dedicated(frame_job job, const uint8_t* data, size_t size, bool sacch,
                                       uint16_t arfcn, uint8_t timeslot, uint8_t sub_slot, uint8_t sub_type);

    int link_type_;
    capture::lapdm_reassembler reassembler_;
    std::map<std::string, uint64_t> skipped_;
    uint64_t messages_ = 0;
};

// With `bits` the text shows where each field lies (the JSON always does).
presented run_job(const frame_job& job, output_form form, bool all = false, bool bits = false);

}  // namespace ksvdump
