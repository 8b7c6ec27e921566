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

}  // namespace ksvdump
