// ns per block for the downlink assignment messages: Packet Uplink
// Assignment, Packet Downlink Assignment and Packet Uplink Ack/Nack, GPRS
// and EGPRS, real blocks decoded and encoded over 23 octets.
#include <string>

#include "bench/csn/csn_bench.h"

namespace {

struct message {
    const char* name;
    uint16_t id;
    const char* hex;
};

const message messages[] = {
    {"uplink_assignment", 18103, "47283c367513ba333004242b2b2b2b2b2b2b2b2b2b2b2b"},
    {"uplink_assignment_egprs", 18103, "40284f0000001009810c826f4406809dcecb2b2b2b2b2b"},
    {"downlink_assignment", 18104, "4e082500e3f1a81d080820800b2b2b2b2b2b2b2b2b2b2b"},
    {"downlink_assignment_r99", 18104, "400820001a3904df0680efb3300b2b2b2b2b2b2b2b2b2b"},
    {"uplink_ack_nack", 18108, "47240c00400000000000000079eb2ac9402b2b2b2b2b2b"},
    {"uplink_ack_nack_egprs", 18108, "4024030f2f0000000087b0042b2b2b2b2b2b2b2b2b2b2b"},
};

int register_all() {
    for (const message& m : messages) {
        benchmark::RegisterBenchmark((std::string("csn_decode/") + m.name).c_str(),
                                     [m](benchmark::State& s) { ksv::csn_bench::decode(s, m.id, m.hex, 23); });
        benchmark::RegisterBenchmark((std::string("csn_encode/") + m.name).c_str(),
                                     [m](benchmark::State& s) { ksv::csn_bench::encode(s, m.id, m.hex, 23); });
    }
    return 0;
}
const int registered = register_all();

}  // namespace
