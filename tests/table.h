// The table of examples of a task: each row names the programs it applies to, the input, and the
// exact standard output; a row that breaks a limit also names its error line and status 1.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run.h"

struct Case {
    std::string name;
    std::vector<std::string> programs;
    std::string input;
    std::string expected;
    std::string error = "";  // exact standard error
    int status = 0;
};

// Runs every row on each of its programs and compares the whole outcome.
inline void expect_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        for (const std::string& program : c.programs) {
            const Outcome r = run(program, c.input);
            EXPECT_EQ(r.status, c.status) << c.name << " " << program;
            EXPECT_EQ(r.out, c.expected) << c.name << " " << program;
            EXPECT_EQ(r.err, c.error) << c.name << " " << program;
        }
    }
}
