// ksvdump decode [--uplink] [--channel ccch|bcch|sacch|dcch|pacch] HEX|@FILE|-
// Decodes messages with the entry point their channel, direction and
// protocol discriminator choose, as a host would call it.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/ksvdump/command.h"
#include "tools/ksvdump/message_ids.h"
#include "tools/ksvdump/output.h"
#include "tools/ksvdump/present.h"
#include "tools/ksvdump/route.h"

namespace {

struct decode_options {
    bool uplink = false;
    std::string channel;  // empty: from the message itself
    bool json = false;
    bool summary = false;
    bool all = false;
    bool bits = false;
    std::string input;
};

// The form a message of the given channel has; a message that cannot be
// one of that channel is refused, saying why.
ksvdump::message form_for(const decode_options& o, std::vector<uint8_t> octets) {
    using ksvdump::message_form;
    ksvdump::message m;
    m.uplink = o.uplink;
    const std::string& c = o.channel;
    if (octets.size() < 2) throw ksvdump::usage_error("a message has at least two octets");
    if (c.empty()) {
        m.form = ksvdump::guess_form(octets);
    } else if (c == "ccch" || c == "bcch") {
        if (o.uplink) throw ksvdump::usage_error("the " + c + " carries no uplink messages");
        if ((octets[1] & 0x0F) != 6 || (octets[0] & 3) != 1)
            throw ksvdump::usage_error("a " + c + " block is an RR message after its L2 pseudo length; this one has "
                                       "protocol discriminator " + std::to_string(octets[1] & 0x0F) + " (" +
                                       ksvdump::discriminator_name(octets[1] & 0x0F) + ") in its second octet");
        if (octets.size() > 23) throw ksvdump::usage_error("a " + c + " block has 23 octets");
        m.form = message_form::rr_block;
    } else if (c == "pacch") {
        if (octets.size() > 23) throw ksvdump::usage_error("an RLC/MAC control block has 23 octets");
        const uint32_t payload = octets[0] >> 6;
        if (payload != 1 && payload != 2)
            throw ksvdump::usage_error("an RLC/MAC control block has payload type 01 or 10; this one has " +
                                       std::string(payload == 0 ? "00 (a data block)" : "11"));
        m.form = message_form::rlcmac_block;
    } else if (c == "sacch") {
        m.form = (octets[0] & 3) == 0 ? message_form::short_header : message_form::sacch_layer3;
    } else if (c == "dcch") {
        m.form = message_form::layer3;
    } else {
        throw ksvdump::usage_error("unknown channel '" + c + "' (ccch, bcch, sacch, dcch or pacch)");
    }
    if (m.form == message_form::layer3 || (m.form == message_form::sacch_layer3 && (octets[0] & 3) != 1)) {
        const uint32_t d = octets[0] & 0x0F;
        if (d != 6 && d != 11 && ksvdump::peer_id_for(octets.data(), octets.size(), o.uplink, false) == 0)
            throw ksvdump::usage_error("protocol discriminator " + std::to_string(d) + " (" +
                                       ksvdump::discriminator_name(d) + ") has no decoder on a dedicated channel");
    }
    m.octets = std::move(octets);
    return m;
}

void run_decode(const decode_options& o) {
    const ksvdump::output_form form = o.json      ? ksvdump::output_form::json
                                      : o.summary ? ksvdump::output_form::summary
                                                  : ksvdump::output_form::text;
    const std::vector<std::string> lines = ksvdump::input_lines(o.input);
    if (lines.empty()) throw ksvdump::usage_error("no message given");
    bool failed = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const ksvdump::message m = form_for(o, ksvdump::parse_hex(lines[i]));
        const ksvdump::decoded d = ksvdump::decode(m, o.json || (o.bits && form == ksvdump::output_form::text));
        ksvdump::frame_context f;
        f.channel = o.channel.empty() ? ksvdump::form_name(m.form) : o.channel;
        f.uplink = o.uplink;
        const ksvdump::presented p = ksvdump::present(d, f, form, o.all);
        if (form == ksvdump::output_form::text && i > 0) std::fputs("\n", stdout);
        std::fputs(p.out.c_str(), stdout);
        if (!p.warning.empty()) std::fprintf(stderr, "ksvdump: warning: %s\n", p.warning.c_str());
        if (!d.ok() || d.id == 65535) {
            std::fprintf(stderr, "ksvdump: %s\n", d.why.c_str());
            failed = true;
        }
    }
    if (failed) throw ksvdump::decode_failure("some messages did not decode");
}

const ksvdump::command_registrar decode_command([](CLI::App& app) {
    static decode_options o;
    auto* sub = app.add_subcommand("decode",
                                   "decode messages, the entry point chosen from the channel, the direction and the "
                                   "message's own header");
    sub->add_option("MESSAGE", o.input, "the message in hex, @FILE (one per line, # comments) or - for standard input")
        ->required();
    sub->add_flag("--uplink", o.uplink, "messages from the mobile station (default: from the network)");
    sub->add_option("--channel", o.channel,
                    "ccch, bcch (23-octet blocks with L2 pseudo length), sacch, dcch (layer-3 messages) or pacch "
                    "(RLC/MAC control blocks); default: from the message");
    sub->add_flag("--json", o.json, "one JSON object per message (JSON Lines)");
    sub->add_flag("--summary", o.summary, "one line per message");
    sub->add_flag("--all", o.all, "show absent optional elements too");
    sub->add_flag("--bits", o.bits, "begin each line with where its field lies in the message, [offset+width] in bits");
    sub->callback([] { run_decode(o); });
});

}  // namespace
