#include "tools/ksvdump/capture_frames.h"

#include <algorithm>
#include <exception>

#include "tools/ksvdump/capture/gsmtap.h"
#include "tools/ksvdump/capture/packets.h"

namespace ksvdump {

namespace {
using capture::um_channel;

constexpr size_t radio_block_octets = 23;
constexpr size_t sacch_l1_header = 2;
}  // namespace

std::optional<frame_job> frame_splitter::split(const capture::captured_frame& frame) {
    capture::udp_datagram udp;
    std::string why;
    if (!capture::udp_payload(frame.link_type != 0 ? frame.link_type : link_type_, frame.data, frame.size, udp, why)) {
        count("not UDP: " + why);
        return std::nullopt;
    }
    if (udp.destination_port != capture::gsmtap_port && udp.source_port != capture::gsmtap_port) {
        count("UDP, not GSMTAP (port " + std::to_string(udp.destination_port) + ")");
        return std::nullopt;
    }
    capture::gsmtap_frame g;
    if (!capture::parse_gsmtap(udp.payload, udp.payload_size, g, why)) {
        count("damaged GSMTAP: " + why);
        return std::nullopt;
    }
    if (g.type != capture::gsmtap_type_um && g.type != capture::gsmtap_type_layer3) {
        count(capture::type_name(g.type));
        return std::nullopt;
    }
    frame_job job;
    job.frame.number = frame.number;
    job.frame.time = frame.time;
    job.frame.uplink = g.uplink;
    if (g.type == capture::gsmtap_type_layer3) {
        job.frame.channel = "layer 3";
        return bare_layer3(std::move(job), g.payload, g.payload_size);
    }
    job.frame.channel = capture::channel_name(g);
    const uint8_t* data = g.payload;
    const size_t size = g.payload_size;
    switch (g.channel()) {
        case um_channel::bcch:
        case um_channel::ccch:
        case um_channel::agch:
        case um_channel::pch:
            if (g.acch()) break;
            if (g.uplink) {
                count(job.frame.channel + " uplink frames");
                return std::nullopt;
            }
            return radio_block(std::move(job), message_form::rr_block, data, size);
        case um_channel::pacch:
        case um_channel::pdtch: {
            if (size < 1) {
                count(job.frame.channel + " frames without data");
                return std::nullopt;
            }
            const uint32_t payload = data[0] >> 6;
            if (payload == 0 || payload == 3) {
                count(job.frame.channel + " RLC data blocks");
                return std::nullopt;
            }
            return radio_block(std::move(job), message_form::rlcmac_block, data, size);
        }
        case um_channel::sdcch:
        case um_channel::sdcch4:
        case um_channel::sdcch8:
        case um_channel::facch_f:
        case um_channel::facch_h:
            return dedicated(std::move(job), data, size, g.acch(), g.arfcn, g.timeslot, g.sub_slot, g.sub_type);
        default: break;
    }
    count(job.frame.channel + " frames");
    return std::nullopt;
}

// A 23-octet block of the CCCH, BCCH or PACCH as the message of its frame.
// Modem logs leave the spare padding out: a shorter block is decoded as the
// air interface has it, padded (the decode puts the 0x2B octets back).
std::optional<frame_job> frame_splitter::radio_block(frame_job job, message_form form, const uint8_t* data,
                                                     size_t size) {
    if (size < 2) {
        job.note = "a " + job.frame.channel + " block of " + std::to_string(size) + " octets";
        return job;
    }
    message m;
    m.form = form;
    m.uplink = job.frame.uplink;
    m.octets.assign(data, data + std::min(size, radio_block_octets));
    job.content = std::move(m);
    ++messages_;
    return job;
}

// A layer-3 message as a modem log hands it over (GSMTAP type 2): no LAPDm
// header, no L2 pseudo length, whatever its channel. A message type that
// only one side sends decides the direction over the uplink flag, which
// some writers leave 0 for the mobile's messages too.
std::optional<frame_job> frame_splitter::bare_layer3(frame_job job, const uint8_t* data, size_t size) {
    if (size < 2) {
        job.note = "a layer-3 message of " + std::to_string(size) + " octets";
        return job;
    }
    message m;
    m.form = message_form::bare_layer3;
    m.octets.assign(data, data + size);
    m.uplink = layer3_direction(m.octets, job.frame.uplink);
    if (m.uplink != job.frame.uplink) {
        job.frame.mark = std::string(m.uplink ? "uplink" : "downlink") + " by its message type; the frame says " +
                         (job.frame.uplink ? "uplink" : "downlink");
        job.frame.uplink = m.uplink;
    }
    job.content = std::move(m);
    ++messages_;
    return job;
}

std::optional<frame_job> frame_splitter::dedicated(frame_job job, const uint8_t* data, size_t size, bool sacch,
                                                   uint16_t arfcn, uint8_t timeslot, uint8_t sub_slot,
                                                   uint8_t sub_type) {
    message m;
    m.uplink = job.frame.uplink;
    if (sacch) {
        // The SACCH frame starts with the L1 header (power level, timing
        // advance); short-header messages follow it without a LAPDm header.
        if (size < sacch_l1_header + 1) {
            job.note = "a SACCH frame without a message";
            return job;
        }
        data += sacch_l1_header;
        size -= sacch_l1_header;
        if ((data[0] & 3) == 0) {
            m.form = message_form::short_header;
            m.octets.assign(data, data + size);
            job.content = std::move(m);
            ++messages_;
            return job;
        }
    }
    // UI frames on the SACCH have no length octet: the message follows the
    // control octet (for downlink RR messages starting with its L2 pseudo
    // length).
    const bool ui = size >= 2 && (data[1] & 0xEF) == 0x03;
    capture::lapdm_frame f;
    std::string why;
    if (!capture::parse_lapdm(data, size, sacch && ui, f, why)) {
        job.note = why;
        return job;
    }
    const capture::lapdm_link link{arfcn, timeslot, sub_slot, sub_type, f.sapi, job.frame.uplink};
    std::vector<uint8_t> l3;
    switch (reassembler_.feed(link, f, l3)) {
        case capture::lapdm_reassembler::outcome::nothing: count("LAPDm " + f.kind + " frames without a message"); return std::nullopt;
        case capture::lapdm_reassembler::outcome::pending: count("LAPDm segments of longer messages"); return std::nullopt;
        case capture::lapdm_reassembler::outcome::repeated:
            job.frame.mark = "retransmission";
            if (l3.empty()) {
                job.note = "a segment sent again (N(S) " + std::to_string(f.send_sequence) + ")";
                return job;
            }
            break;
        case capture::lapdm_reassembler::outcome::too_long:
            job.note = "a segmented message longer than " + std::to_string(capture::longest_layer3_message) +
                       " octets, dropped";
            return job;
        case capture::lapdm_reassembler::outcome::complete: break;
    }
    m.form = sacch ? message_form::sacch_layer3 : message_form::layer3;
    if (f.kind == "UA") {
        // Contention resolution: the UA echoes the message the peer's SABM
        // carried (the mobile's first message), which is decoded as that.
        m.uplink = !job.frame.uplink;
        job.frame.mark = std::string("echo of the ") + (m.uplink ? "uplink" : "downlink") + " SABM's message";
    }
    m.octets = std::move(l3);
    job.content = std::move(m);
    ++messages_;
    return job;
}

std::string frame_splitter::closing_summary(uint64_t frames) const {
    std::string s = "ksvdump: " + std::to_string(frames) + " frames, " + std::to_string(messages_) + " messages";
    std::map<std::string, uint64_t> skipped = skipped_;
    if (reassembler_.dropped() != 0)
        skipped["unfinished segmented messages dropped (more than " + std::to_string(capture::most_links_kept) +
                " links open)"] = reassembler_.dropped();
    if (skipped.empty()) return s + "\n";
    s += "; not decoded:\n";
    for (const auto& [what, n] : skipped) s += "  " + std::to_string(n) + "  " + what + "\n";
    return s;
}

presented run_job(const frame_job& job, output_form form, bool all, bool bits) {
    if (!job.content) return present_note(job.frame, job.note, form);
    try {
        return present(decode(*job.content, form == output_form::json || (bits && form == output_form::text)),
                       job.frame, form, all);
    } catch (const std::exception& e) {
        // One frame the printer cannot show does not stop the capture.
        presented p = present_note(job.frame, std::string("could not be shown: ") + e.what(), form);
        p.warning = "frame " + std::to_string(job.frame.number) + " could not be shown: " + e.what();
        return p;
    }
}

}  // namespace ksvdump
