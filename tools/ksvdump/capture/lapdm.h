// LAPDm, the data link layer of the dedicated channels (TS 44.006): the
// frame header in front of each layer-3 message, and the reassembly of
// messages sent in several I frames.
#pragma once

#include <cstddef>
#include <cstdint>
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

// The link a frame belongs to, for reassembly.
struct lapdm_link {
    uint16_t arfcn;
    uint8_t timeslot, sub_slot, sub_type, sapi;
    bool uplink;
    bool operator<(const lapdm_link& o) const {
        return std::tie(arfcn, timeslot, sub_slot, sub_type, sapi, uplink) <
               std::tie(o.arfcn, o.timeslot, o.sub_slot, o.sub_type, o.sapi, o.uplink);
    }
};

class lapdm_reassembler {
public:
    enum class outcome { complete, pending, repeated, too_long, nothing };
    // Feeds a frame's information field; on `complete`, `message` holds the
    // whole layer-3 message.
    outcome feed(const lapdm_link& link, const lapdm_frame& frame, std::vector<uint8_t>& message);
    size_t pending_links() const { return pending_.size(); }

private:
    struct state {
        std::vector<uint8_t> octets;
        int last_send_sequence = -1;
    };
    std::map<lapdm_link, state> pending_;
    std::map<lapdm_link, int> last_complete_;
};

}  // namespace ksvdump::capture
