// ksvdump man: the manual page (roff), made from the help texts so that
// the two never disagree. The build installs its output as ksvdump(1).
#include <cstdio>
#include <sstream>
#include <string>

#include "tools/ksvdump/command.h"
#include "tools/ksvdump/help.h"

namespace {

// Text as roff takes it: backslashes doubled, leading dots and quotes
// escaped.
std::string roff(const std::string& text) {
    std::string out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::string escaped;
        for (char c : line) escaped += c == '\\' ? std::string("\\e") : std::string(1, c);
        if (!escaped.empty() && (escaped[0] == '.' || escaped[0] == '\'')) escaped = "\\&" + escaped;
        out += escaped + "\n";
    }
    return out;
}

const ksvdump::command_registrar man_command([](CLI::App& app) {
    auto* sub = app.add_subcommand("man", "print the manual page (roff)");
    sub->group("");  // not listed in the help
    sub->callback([&app] {
        std::string page = ".TH KSVDUMP 1 \"\" \"" + std::string(ksvdump::version_text) +
                           "\" \"User Commands\"\n.SH NAME\nksvdump \\- decode GSM/GPRS messages and captures with "
                           "ksvdll\n.SH SYNOPSIS\n.B ksvdump\n\\fICOMMAND\\fR [\\fIOPTIONS\\fR]\n.SH DESCRIPTION\n.nf\n";
        page += roff(app.help("", CLI::AppFormatMode::Normal));
        page += ".fi\n.SH COMMANDS\n";
        for (CLI::App* c : app.get_subcommands({})) {
            if (c->get_group().empty()) continue;
            page += ".SS " + c->get_name() + "\n.nf\n" + roff(c->help()) + ".fi\n";
        }
        std::fputs(page.c_str(), stdout);
    });
});

}  // namespace
