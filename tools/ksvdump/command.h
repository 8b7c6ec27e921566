// Subcommand registration: each cmd_*.cpp holds a static command_registrar
// that adds its subcommands to the application before parsing.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <vector>

namespace ksvdump {

using command_adder = std::function<void(CLI::App&)>;

inline std::vector<command_adder>& command_adders() {
    static std::vector<command_adder> adders;
    return adders;
}

struct command_registrar {
    explicit command_registrar(command_adder add) { command_adders().push_back(std::move(add)); }
};

// Thrown by commands for bad input; main prints the message and exits 2.
struct usage_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Thrown when a message did not decode (after what did decode is printed);
// main prints the message and exits 1.
struct decode_failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr const char* version_text = "ksvdump 0.1 (ksvdll 0.1)";

}  // namespace ksvdump
