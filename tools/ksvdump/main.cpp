// ksvdump: decodes GSM/GPRS messages with ksvdll and prints them.
#include <cstdio>
#include <exception>

#include "tools/ksvdump/command.h"

int main(int argc, char** argv) {
    CLI::App app{"ksvdump - decode GSM/GPRS messages with ksvdll"};
    app.require_subcommand(1);
    for (auto& add : ksvdump::command_adders()) add(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    } catch (const ksvdump::usage_error& e) {
        std::fprintf(stderr, "ksvdump: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ksvdump: %s\n", e.what());
        return 1;
    }
    return 0;
}
