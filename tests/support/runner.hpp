#pragma once
// The headless runner as a test runs it: its arguments after the program's name, what it printed back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/headless_runner.hpp"

namespace testsupport {

inline std::string runRunner(std::vector<std::string> args) {
    args.insert(args.begin(), "tarnivo-headless");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    std::ostringstream out, err;
    EXPECT_EQ(runHeadless(static_cast<int>(argv.size()), argv.data(), out, err), 0) << err.str();
    return out.str();
}

} // namespace testsupport
