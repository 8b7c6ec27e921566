// Which entry point of the library decodes a message, chosen from the
// message itself, its channel and direction, and the call that decodes it,
// made as a host makes it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "codec/bits/field_trace.h"
#include "tools/ksvdump/received.h"

namespace ksvdump {

enum class message_form {
    rr_block,      // a 23-octet CCCH or BCCH block with its L2 pseudo length
    rlcmac_block,  // a 23-octet RLC/MAC control block, from the MAC header on
    layer3,        // a layer-3 message of a dedicated channel (SDCCH, FACCH)
    sacch_layer3,  // a layer-3 message on the SACCH (downlink RR ones with their L2 pseudo length)
    short_header,  // a SACCH message with the short L2 header
    bare_layer3,   // a layer-3 message of any channel without L2 header or L2 pseudo length, as modem logs give it
};
const char* form_name(message_form form);

struct message {
    message_form form = message_form::layer3;
    bool uplink = false;
    std::vector<uint8_t> octets;
};

// What a decode made. Move-only; releases its result with struct_dealloc.
class decoded {
public:
    decoded() = default;
    decoded(const decoded&) = delete;
    decoded& operator=(const decoded&) = delete;
    decoded(decoded&& o) noexcept { *this = std::move(o); }
    decoded& operator=(decoded&& o) noexcept;
    ~decoded() { release(); }

    bool ok() const { return result_ != nullptr; }
    std::string entry;  // "local 4115 (RR)", "peer 4343", "struct 18102"
    std::string why;    // why nothing was decoded
    uint16_t id = 65535;              // the structure shown
    const void* structure = nullptr;  // (for a local result, the message inside it)
    std::vector<uint8_t> layer3;      // the PDU a byte-code structure or SMS TPDU came from
    // Where the structure's fields lie in the message (decode with positions).
    std::unique_ptr<ksv::field_positions> positions;
    // A decode without positions keeps only what its decoders took without
    // holding it (field_positions::not_held), so that it can be shown.
    std::unique_ptr<ksv::field_positions> not_held;
    // Set when the library refused the message and `layer3` is the message
    // without what cannot be part of it: what was taken out.
    std::shared_ptr<const salvaged> salvage;
    // The furthest bit of the message a stored field came from (-1: not
    // traced).
    int32_t reached_bits = -1;

    void hold(uint16_t result_id, void* result);
    void release();

private:
    uint16_t result_id_ = 65535;
    void* result_ = nullptr;
};

// The direction a layer-3 message is decoded in: the one direction its
// protocol has its message type in, or `uplink` where it has it in both
// (or in none). Some capture writers flag the mobile's messages as
// downlink; this is how such a message still decodes as what it is.
bool layer3_direction(const std::vector<uint8_t>& pdu, bool uplink);

// With `positions` the decode keeps where each field lies in m.octets; in
// either case what the structure does not hold is kept (not_held).
decoded decode(const message& m, bool positions = false);

// A PDU decoded by msg_peer_unpack under `peer_id`, as a host calls it; a
// byte-code message the library refuses is salvaged as `decode` does.
decoded decode_peer_message(uint32_t peer_id, const std::vector<uint8_t>& pdu, bool positions = false);

// The form a message given on its own most likely has: a 23-octet block
// with L2 pseudo length and RR discriminator is a CCCH/BCCH block, one with
// a MAC control header an RLC/MAC block, anything else a layer-3 message.
message_form guess_form(const std::vector<uint8_t>& octets);

}  // namespace ksvdump
