// LAPDm, the data link layer of the dedicated channels (TS 44.006): the
// frame header in front of each layer-3 message, and the reassembly of
// messages sent in several I frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace ksvdump::capture {

// The longest layer-3 message of a dedicated channel; a segmented message
// that grows beyond it is dropped.
inline constexpr size_t longest_layer3_message = 251;

struct lapdm_frame {
    uint8_t sapi = 0;
    bool command = false;
    std::string kind;  // "I", "UI", "SABM", "UA", "RR", "RNR", "REJ", "DISC", "DM", "U"
    bool more = false;        // M bit: a segment with more to follow
    uint8_t send_sequence = 0;  // N(S) of an I frame
    const uint8_t* info = nullptr;
    size_t info_size = 0;
};

// Reads the frame header: address, control and (unless `no_length`, the B4
// form of UI frames on the SACCH) length octets. False, with `why` set,
// when the header does not fit or the length points past the frame.
bool parse_lapdm(const uint8_t* data, size_t size, bool no_length, lapdm_frame& frame, std::string& why);

// The link a frame belongs to, for reassembly: one direction of one SAPI
// of one channel.
struct lapdm_link {
    uint16_t arfcn;
    uint8_t timeslot, sub_slot, sub_type, sapi;
    bool uplink;
    bool operator<(const lapdm_link& o) const {
        return std::tie(arfcn, timeslot, sub_slot, sub_type, sapi, uplink) <
               std::tie(o.arfcn, o.timeslot, o.sub_slot, o.sub_type, o.sapi, o.uplink);
    }
};

// How many links the reassembler keeps state for; past it the link heard
// from longest ago is forgotten (with its unfinished message, if any).
inline constexpr size_t most_links_kept = 1024;

class lapdm_reassembler {
public:
    explicit lapdm_reassembler(size_t most_links = most_links_kept) : most_links_(most_links) {}
    enum class outcome {
        complete,  // `message` holds a whole layer-3 message
        pending,   // a segment, kept until the message is whole
        repeated,  // an I frame with the N(S) of the one before: a retransmission (`message` holds it when it
                   // was a whole message)
        too_long,
        nothing,
    };
    outcome feed(const lapdm_link& link, const lapdm_frame& frame, std::vector<uint8_t>& message);
    size_t pending_links() const;
    size_t links() const { return links_.size(); }
    // Unfinished messages dropped because their links were forgotten.
    uint64_t dropped() const { return dropped_; }

private:
    struct state {
        std::vector<uint8_t> octets;  // of an unfinished message
        int last_send_sequence = -1;  // N(S) of the I frame taken last
        bool last_whole = false;      // that frame held a whole message
        std::list<lapdm_link>::iterator age;
    };
    state& find(const lapdm_link& link);
    void forget(const lapdm_link& link);

    size_t most_links_;
    std::map<lapdm_link, state> links_;
    std::list<lapdm_link> by_age_;  // most recently heard first
    uint64_t dropped_ = 0;
};

}  // namespace ksvdump::capture
