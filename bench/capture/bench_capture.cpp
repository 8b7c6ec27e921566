// ksvdump capture on a 100,000-frame capture (the bundled frames repeated)
// with text output to /dev/null, on 1 to all cores, against tshark -V on
// the same frames: frames per second and the ratio to tshark's rate.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr uint64_t capture_frames = 100000;
constexpr uint64_t tshark_frames = 10000;  // tshark -V is slow; its rate is measured on fewer frames

// A classic pcap of `frames` frames: the bundled capture's records over and
// over, their times moving on.
std::string make_capture(uint64_t frames) {
    std::ifstream in(std::string(KSV_SOURCE_DIR) + "/tools/ksvdump/samples/cell.pcap", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> records;
    for (size_t at = 24; at + 16 <= whole.size();) {
        uint32_t length = 0;
        std::memcpy(&length, whole.data() + at + 8, 4);
        records.push_back(whole.substr(at, 16 + length));
        at += 16 + length;
    }
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("ksv_bench_capture_" + std::to_string(getpid()) + "_" + std::to_string(frames) + ".pcap"))
                                 .string();
    std::ofstream out(path, std::ios::binary);
    out << whole.substr(0, 24);
    for (uint64_t i = 0; i < frames; ++i) {
        std::string r = records[i % records.size()];
        const uint32_t seconds = 1797552000u + uint32_t(i / 100), micro = uint32_t(i % 100) * 10000;
        std::memcpy(&r[0], &seconds, 4);
        std::memcpy(&r[4], &micro, 4);
        out << r;
    }
    return path;
}

double seconds_of(const std::string& command) {
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const auto end = std::chrono::steady_clock::now();
    if (status != 0) return -1;
    return std::chrono::duration<double>(end - start).count();
}

const std::string& big_capture() {
    static const std::string path = make_capture(capture_frames);
    return path;
}

// tshark's frames per second with its full tree (-V), 0 when it is missing.
double tshark_rate() {
    static const double rate = [] {
        if (std::system("tshark -v >/dev/null 2>&1") != 0) return 0.0;
        const std::string small = make_capture(tshark_frames);
        const double s = seconds_of("tshark -V -r '" + small + "' >/dev/null 2>&1");
        std::remove(small.c_str());
        return s > 0 ? double(tshark_frames) / s : 0.0;
    }();
    return rate;
}

void ksvdump_capture(benchmark::State& state) {
    const std::string command = std::string(KSVDUMP_PATH) + " capture '" + big_capture() + "' -j " +
                                std::to_string(state.range(0)) + " >/dev/null 2>&1";
    double total = 0;
    for (auto _ : state) {
        const double s = seconds_of(command);
        if (s < 0) {
            state.SkipWithError("ksvdump capture failed");
            return;
        }
        state.SetIterationTime(s);
        total += s;
    }
    const double rate = double(capture_frames) * double(state.iterations()) / total;
    state.counters["frames_per_second"] = rate;
    if (const double t = tshark_rate(); t > 0) {
        state.counters["tshark_frames_per_second"] = t;
        state.counters["ratio_to_tshark"] = rate / t;
    }
}

void register_all() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    auto* b = benchmark::RegisterBenchmark("ksvdump_capture_100k_frames/jobs", ksvdump_capture);
    for (unsigned j = 1; j <= cores; j *= 2) b->Arg(j);
    if ((cores & (cores - 1)) != 0) b->Arg(cores);
    b->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    register_all();
    benchmark::Initialize(&argc, argv);
    if (std::system("tshark -v >/dev/null 2>&1") != 0)
        std::fprintf(stderr, "tshark is not installed: no ratio to tshark\n");
    benchmark::RunSpecifiedBenchmarks();
    std::remove(big_capture().c_str());
    return 0;
}
