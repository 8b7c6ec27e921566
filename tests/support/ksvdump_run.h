// ksvdump run as a user runs it, from the suites that build it: its exit
// code and what it wrote to standard output and standard error.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace ksv::test_support {

struct run_result {
    int exit_code;
    std::string out, err;
};

inline std::string slurp(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// ctest runs the cases as parallel processes: each has files of its own.
inline std::string temp_path(const char* what) {
    return ::testing::TempDir() + "ksvdump_" + std::to_string(getpid()) + "_" + what;
}

// `arguments` go through the shell as they stand.
inline run_result ksvdump(const std::string& arguments) {
    const std::string out = temp_path("out.txt");
    const std::string err = temp_path("err.txt");
    const std::string command = std::string(KSVDUMP_PATH) + " " + arguments + " >" + out + " 2>" + err;
    const int status = std::system(command.c_str());
    run_result r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
    std::remove(out.c_str());
    std::remove(err.c_str());
    return r;
}

}  // namespace ksv::test_support
