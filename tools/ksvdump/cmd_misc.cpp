// ksvdump version: prints the library's answer to MyFunc2 and the version.
#include <cstdio>

#include "ksvdll/ksvdll.h"
#include "tools/ksvdump/command.h"

namespace {
const ksvdump::command_registrar version_command([](CLI::App& app) {
    auto* sub = app.add_subcommand("version", "print the library version");
    sub->callback([] { std::printf("ksvdump 0.1\n"); });
});
}  // namespace
