/*
 * Builds the peer identifier help as one string: a fixed heading, a formatted row per peer_ids()
 * entry, then the exit codes.
 */
#include "tools/ksvdump/help.h"

#include <cstdio>

#include "tools/ksvdump/message_ids.h"

namespace ksvdump {

std::string peer_id_table() {
    std::string s =
        "Peer message identifiers (ksvdump peer MSG_ID HEX; ksvdump decode chooses them itself):\n"
        "  id          protocol                               direction  note\n";
    for (const peer_id_info& i : peer_ids()) {
        char line[192];
        // The widths 10, 37 and 9 match the heading's spacing, so change both together.
        std::snprintf(line, sizeof line, "  %-10u  %-37s  %-9s  %s\n", i.id, i.protocol, i.direction, i.note);
        s += line;
    }
    s += "Exit codes: 0 decoded (warnings on standard error), 1 did not decode, 2 usage error or bad input.\n";
    return s;
}

}  // namespace ksvdump
