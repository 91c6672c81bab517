#include "suite/levels.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "run.h"
#include "table.h"

namespace {

// The worked examples, edge cases and mended faults, with their expected outputs, live in
// levels/examples/within/ (within the reference's limits) and levels/examples/outside/.
SUITE_EXAMPLES(LevelsExamples, "levels");

const std::string kProgram = "levels-tally";
const std::vector<std::string> kOnly = {kProgram};

const std::string kMax = "9223372036854775807";   // 2^63 - 1
const std::string kMin = "-9223372036854775808";  // -2^63

// Nothing after the T-th case is read, and a case with n <= 0 has no entries to read: the answer
// does not wait for the rest of an open input.
TEST(Levels, NothingReadAfterTheLastCase) {
    expect_stops_reading({
        {kProgram, "0\n", ""},
        {kProgram, "-5\n", ""},
        {kProgram, "1\n-1\n", "Yes\n"},
    });
}

// Counts of cases and entries that the input cuts short: a case whose levels or amounts end with
// the input is answered at once, and no case is read after it, not after 10^12 failed reads.
TEST(Levels, CountsPastTheInputStopAtItsEnd) {
    expect_stops_at_the_end({{kProgram, "1\n1000000000000\n1 2\n", "Yes\n"},
                             {kProgram, "1\n1000000000000\n1\n", "Yes\n"},
                             {kProgram, "1000000000000000000\n1\n1 5\n", "Yes\n"}});
}

TEST(Levels, RandomAgainstDirectReading) {
    std::mt19937_64 rng(9101);
    long long yes = 0, no = 0;
    for (int round = 0; round < 200; ++round) {
        const long long top = round % 2 == 0 ? 5 : 1000000000;
        const suite::levels::Instance in = suite::levels::generate(rng, 1 + rng() % 20, 8, top);
        const std::string expected = suite::levels::answer(in);
        const Outcome r = run(kProgram, suite::levels::format(in));
        ASSERT_EQ(r.status, 0) << suite::levels::format(in);
        ASSERT_EQ(r.out, expected) << suite::levels::format(in);
        for (size_t i = 0; i + 1 < expected.size(); ++i) {
            yes += expected.compare(i, 4, "Yes\n") == 0;
            no += expected.compare(i, 3, "No\n") == 0;
        }
    }
    EXPECT_GT(yes, 100);
    EXPECT_GT(no, 100);
}

}  // namespace
