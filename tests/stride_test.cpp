#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run.h"

namespace {

struct Case {
    std::string name;
    std::vector<std::string> programs;
    std::string input;
    std::string expected;
};

const std::vector<std::string> kAll = {"stride-blocks"};

const std::vector<Case> kCases = {
    {"worked-1", kAll, "5 1\n3 1 4 1 5\n", "12\n"},
    {"worked-3", kAll, "6 2\n2 7 1 8 2 8\n", "11\n"},
};

TEST(Stride, WorkedExamples) {
    for (const Case& c : kCases) {
        for (const std::string& program : c.programs) {
            const Outcome r = run(program, c.input);
            EXPECT_EQ(r.status, 0) << c.name << " " << program;
            EXPECT_EQ(r.out, c.expected) << c.name << " " << program;
        }
    }
}

}  // namespace
