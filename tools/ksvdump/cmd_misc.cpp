// ksvdump version: the version; ksvdump help [CMD]: the help of a command.
#include <cstdio>
#include <string>

#include "tools/ksvdump/command.h"

namespace {
const ksvdump::command_registrar misc_commands([](CLI::App& app) {
    auto* sub = app.add_subcommand("version", "print the version");
    sub->callback([] { std::printf("%s\n", ksvdump::version_text); });

    // Static because the callback reads it after this lambda has returned.
    static std::string command;
    auto* help = app.add_subcommand("help", "print the help of a command, or of ksvdump");
    help->add_option("COMMAND", command, "the command");
    help->callback([&app] {
        if (command.empty()) {
            std::fputs(app.help().c_str(), stdout);
            return;
        }
        // The empty filter makes CLI11 return every registered subcommand, not just those parsed,
        // so a command hidden from the listing, such as man, is found too.
        for (CLI::App* sub : app.get_subcommands({}))
            if (sub->get_name() == command) {
                std::fputs(sub->help().c_str(), stdout);
                return;
            }
        // Reached only when no name matched exactly.
        throw ksvdump::usage_error("no command '" + command + "'");
    });
});
}  // namespace
