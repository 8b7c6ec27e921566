// The help texts ksvdump shares between --help, `help CMD` and its man page.
#pragma once

#include <string>

namespace ksvdump {

// The peer message identifiers with their protocol and direction.
std::string peer_id_table();

}  // namespace ksvdump
