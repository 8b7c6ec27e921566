#include "tools/ksvdump/capture/lapdm.h"

namespace ksvdump::capture {

bool parse_lapdm(const uint8_t* data, size_t size, bool no_length, lapdm_frame& frame, std::string& why) {
    const size_t header = no_length ? 2 : 3;
    if (size < header) {
        why = "LAPDm header cut short";
        return false;
    }
    const uint8_t address = data[0];
    const uint8_t control = data[1];
    frame.sapi = (address >> 2) & 7;
    frame.command = (address & 2) != 0;
    frame.more = false;
    if ((control & 1) == 0) {
        frame.kind = "I";
        frame.send_sequence = (control >> 1) & 7;
    } else if ((control & 3) == 1) {
        static const char* const supervisory[] = {"RR", "RNR", "REJ", "S"};
        frame.kind = supervisory[(control >> 2) & 3];
    } else {
        switch (control & 0xEF) {  // without the P/F bit
            case 0x03: frame.kind = "UI"; break;
            case 0x2F: frame.kind = "SABM"; break;
            case 0x63: frame.kind = "UA"; break;
            case 0x43: frame.kind = "DISC"; break;
            case 0x0F: frame.kind = "DM"; break;
            default: frame.kind = "U"; break;
        }
    }
    if (no_length) {
        frame.info = data + 2;
        frame.info_size = size - 2;
        return true;
    }
    const uint8_t length = data[2];
    // Bit 1 is M and the upper six bits are the count: 0x53 means 20 octets with more to follow.
    // Octets past the count stay out of info.
    frame.more = (length & 2) != 0;
    const size_t n = length >> 2;
    if (n > size - 3) {
        why = "LAPDm length " + std::to_string(n) + " beyond the " + std::to_string(size - 3) +
              " octets of the frame";
        return false;
    }
    frame.info = data + 3;
    frame.info_size = n;
    return true;
}

lapdm_reassembler::state& lapdm_reassembler::find(const lapdm_link& link) {
    auto it = links_.find(link);
    if (it != links_.end()) {
        // Splicing moves the list node without copying it, so the stored age iterator stays valid.
        by_age_.splice(by_age_.begin(), by_age_, it->second.age);
        return it->second;
    }
    if (links_.size() >= most_links_ && !by_age_.empty()) {
        const auto oldest = links_.find(by_age_.back());
        if (!oldest->second.octets.empty()) ++dropped_;
        links_.erase(oldest);
        by_age_.pop_back();
    }
    by_age_.push_front(link);
    state& s = links_[link];
    s.age = by_age_.begin();
    return s;
}

void lapdm_reassembler::forget(const lapdm_link& link) {
    const auto it = links_.find(link);
    if (it == links_.end()) return;
    by_age_.erase(it->second.age);
    links_.erase(it);
}

size_t lapdm_reassembler::pending_links() const {
    size_t n = 0;
    for (const auto& [link, s] : links_) n += s.octets.empty() ? 0 : 1;
    return n;
}

lapdm_reassembler::outcome lapdm_reassembler::feed(const lapdm_link& link, const lapdm_frame& frame,
                                                   std::vector<uint8_t>& message) {
    if (frame.kind == "SABM" || frame.kind == "UA" || frame.kind == "DISC" || frame.kind == "DM") {
        // The link is set up or released: the sequence numbers of both
        // directions start again, and what was unfinished is gone.
        lapdm_link other = link;
        other.uplink = !link.uplink;
        forget(link);
        forget(other);
    }
    if (frame.info_size == 0 && !frame.more) return outcome::nothing;
    if (frame.kind != "I") {
        // UI, SABM and UA frames carry one whole message.
        message.assign(frame.info, frame.info + frame.info_size);
        return outcome::complete;
    }
    state& s = find(link);
    if (s.last_send_sequence == frame.send_sequence) {
        // Sent again (its acknowledgement was lost): the frame taken last,
        // not a new segment. A whole message is given again.
        if (s.last_whole && s.octets.empty() && !frame.more) message.assign(frame.info, frame.info + frame.info_size);
        return outcome::repeated;
    }
    s.last_send_sequence = frame.send_sequence;
    // Must come before the insert, while empty octets still mean that this frame starts a message.
    // The last segment of a split message leaves it false, so its repeat does not hand out the
    // tail as a message.
    s.last_whole = s.octets.empty() && !frame.more;
    s.octets.insert(s.octets.end(), frame.info, frame.info + frame.info_size);
    // Twelve segments of 20 octets make 240 and pass; a thirteenth makes 260 and is refused.
    if (s.octets.size() > longest_layer3_message) {
        s.octets = {};
        return outcome::too_long;
    }
    if (frame.more) return outcome::pending;
    message = std::move(s.octets);
    // A moved-from vector has unspecified contents, and the empty() tests above need it empty.
    s.octets = {};
    return outcome::complete;
}

}  // namespace ksvdump::capture
