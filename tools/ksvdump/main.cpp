// ksvdump: decodes GSM/GPRS messages with ksvdll and prints them.
// Exit codes: 0 done (warnings go to standard error), 1 a message or
// capture did not decode, 2 a usage error or bad input.
#include <cstdio>
#include <exception>

#include "tools/ksvdump/command.h"
#include "tools/ksvdump/help.h"

int main(int argc, char** argv) {
    CLI::App app{"ksvdump - decode GSM/GPRS messages with ksvdll"};
    app.set_version_flag("--version", ksvdump::version_text);
    app.footer(ksvdump::peer_id_table());
    app.require_subcommand(0, 1);
    for (auto& add : ksvdump::command_adders()) add(app);
    try {
        app.parse(argc, argv);
        if (app.get_subcommands().empty()) {
            std::fputs(app.help().c_str(), stderr);
            std::fprintf(stderr, "ksvdump: a command is required\n");
            return 2;
        }
    } catch (const CLI::ParseError& e) {
        // --help and --version end parsing too, successfully.
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    } catch (const ksvdump::usage_error& e) {
        std::fprintf(stderr, "ksvdump: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ksvdump: %s\n", e.what());
        return 1;
    }
    return 0;
}
