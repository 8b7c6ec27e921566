// ksvdump capture FILE [--json|--summary] [-j N]: decodes every GSMTAP
// frame of a pcap or pcapng capture. The GSMTAP type, sub-type and uplink
// flag choose the entry point; dedicated-channel frames have their LAPDm
// (and SACCH L1) header removed and segmented messages reassembled first.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/ksvdump/capture/gsmtap.h"
#include "tools/ksvdump/capture/lapdm.h"
#include "tools/ksvdump/capture/packets.h"
#include "tools/ksvdump/capture/reader.h"
#include "tools/ksvdump/capture_frames.h"
#include "tools/ksvdump/command.h"
#include "tools/ksvdump/present.h"

namespace {

struct capture_options {
    std::string file;
    bool json = false;
    bool summary = false;
    unsigned jobs = 1;
    uint64_t frame = 0;  // 0: every frame
    bool all = false;
    bool bits = false;
};

// Decodes and formats a batch of frames, on several threads when asked;
// the outputs keep the frames' order.
std::vector<ksvdump::presented> decode_batch(const std::vector<ksvdump::frame_job>& batch,
                                             ksvdump::output_form form, unsigned threads, bool all, bool bits) {
    std::vector<ksvdump::presented> out(batch.size());
    auto work = [&](size_t first, size_t step) {
        for (size_t i = first; i < batch.size(); i += step) out[i] = ksvdump::run_job(batch[i], form, all, bits);
    };
    if (threads <= 1 || batch.size() < 2) {
        work(0, 1);
        return out;
    }
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work, t, threads);
    for (auto& t : pool) t.join();
    return out;
}

void run_capture(const capture_options& o) {
    const ksvdump::output_form form = o.json      ? ksvdump::output_form::json
                                      : o.summary ? ksvdump::output_form::summary
                                                  : ksvdump::output_form::text;
    ksvdump::capture::capture_reader reader;
    if (!reader.open(o.file)) throw ksvdump::usage_error(reader.error());
    ksvdump::frame_splitter splitter(reader.link_type());
    const bool progress = ::isatty(2) != 0;
    const size_t batch_size = o.jobs > 1 ? 4096 : 256;
    std::vector<ksvdump::frame_job> batch;
    uint64_t frames = 0;
    auto print = [](const std::vector<ksvdump::presented>& done) {
        for (const ksvdump::presented& p : done) {
            std::fputs(p.out.c_str(), stdout);
            if (!p.warning.empty()) std::fprintf(stderr, "ksvdump: warning: %s\n", p.warning.c_str());
        }
    };
    // With several jobs, a batch decodes while the next one is read.
    std::future<std::vector<ksvdump::presented>> decoding;
    auto flush = [&] {
        if (o.jobs <= 1) {
            print(decode_batch(batch, form, 1, o.all, o.bits));
            batch.clear();
            return;
        }
        if (decoding.valid()) print(decoding.get());
        decoding = std::async(std::launch::async, [b = std::move(batch), form, jobs = o.jobs, all = o.all, bits = o.bits] {
            return decode_batch(b, form, jobs, all, bits);
        });
        batch = {};
    };
    ksvdump::capture::captured_frame frame;
    ksvdump::capture::capture_reader::step step;
    while ((step = reader.next(frame)) == ksvdump::capture::capture_reader::step::frame) {
        ++frames;
        std::optional<ksvdump::frame_job> job = splitter.split(frame);
        if (job && (o.frame == 0 || o.frame == frame.number)) batch.push_back(std::move(*job));
        if (batch.size() >= batch_size) flush();
        if (progress && frames % 5000 == 0) std::fprintf(stderr, "\rksvdump: %llu frames", (unsigned long long)frames);
    }
    flush();
    if (decoding.valid()) print(decoding.get());
    if (progress && frames >= 5000) std::fprintf(stderr, "\r%40s\r", "");
    std::fflush(stdout);
    std::fputs(splitter.closing_summary(frames).c_str(), stderr);
    if (step == ksvdump::capture::capture_reader::step::damaged)
        throw ksvdump::decode_failure("the capture is damaged after frame " + std::to_string(frames) + ": " +
                                      reader.error() + " (the frames before it are decoded above)");
}

const ksvdump::command_registrar capture_command([](CLI::App& app) {
    static capture_options o;
    auto* sub = app.add_subcommand("capture", "decode every GSMTAP frame (UDP port 4729) of a pcap or pcapng file");
    sub->add_option("FILE", o.file, "the capture file")->required();
    sub->add_flag("--json", o.json, "one JSON object per frame (JSON Lines)");
    sub->add_flag("--summary", o.summary, "one line per frame");
    sub->add_flag("--all", o.all, "show absent optional elements too");
    sub->add_flag("--bits", o.bits, "begin each line with where its field lies in the message, [offset+width] in bits");
    sub->add_option("--frame", o.frame, "print only this frame (numbered from 1, as Wireshark does)");
    sub->add_option("-j,--jobs", o.jobs, "decode on N threads (output stays in frame order)")
        ->check(CLI::Range(1u, 256u));
    sub->callback([] { run_capture(o); });
});

}  // namespace
