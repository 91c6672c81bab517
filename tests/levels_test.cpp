#include "oracle/levels.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "run.h"
#include "table.h"

namespace {

const std::string kProgram = "levels-tally";
const std::vector<std::string> kOnly = {kProgram};

const std::string kMax = "9223372036854775807";   // 2^63 - 1
const std::string kMin = "-9223372036854775808";  // -2^63

const std::vector<Case> kCases = {
    {"empty-case", kOnly, "1\n0\n\n\n", "Yes\n"},
    {"zero-amounts-ignored", kOnly, "1\n4\n1 2 3 7\n0 0 0 0\n", "Yes\n"},
    {"level-three-deposit", kOnly, "1\n1\n3\n1\n", "No\n"},
    {"level-one-withdrawal", kOnly, "1\n1\n1\n-1\n", "No\n"},
    {"level-two-stock-not-for-level-two", kOnly, "1\n2\n2 2\n5 -1\n", "No\n"},
    {"level-two-from-level-one", kOnly, "2\n2\n1 2\n2 -2\n2\n1 2\n2 -3\n", "Yes\nNo\n"},
    {"level-three-takes-level-two-first", kOnly, "1\n4\n1 2 3 2\n3 2 -2 -3\n", "Yes\n"},
    {"level-three-overdraws", kOnly, "1\n2\n1 3\n1 -5\n", "Yes\n"},
    {"overdrawn-blocks-level-two", kOnly, "1\n3\n1 3 2\n1 -5 -1\n", "No\n"},
    {"deposit-repays-overdraft", kOnly, "2\n4\n1 3 1 2\n1 -5 5 -1\n4\n1 3 1 2\n1 -5 4 -1\n",
     "Yes\nNo\n"},
    {"other-levels", kOnly, "1\n4\n0 -1 7 2\n4 -3 3 0\n", "Yes\n"},
    {"other-level-deposit-fills-level-two", kOnly, "1\n3\n9 1 2\n5 1 -2\n", "No\n"},
    {"no-mid-case-keeps-next-case", kOnly, "2\n3\n1 1 2\n-1 5 5\n1\n1\n5\n", "No\nYes\n"},
    // Counts: tested before the decrement; absent cases are not answered.
    {"no-cases", kOnly, "0\n1\n1\n1\n", ""},
    {"negative-case-count", kOnly, "-3\n1\n1\n1\n", ""},
    {"most-negative-case-count", kOnly, kMin + "\n1\n1\n1\n", ""},
    {"absent-cases-not-answered", kOnly, "1000000000000000000\n1\n3\n1\n0\n\n\n", "No\nYes\n"},
    {"negative-n-is-empty", kOnly, "2\n-5\n0\n", "Yes\nYes\n"},
    {"huge-n-missing-entries", kOnly, "1\n1000000000000000000\n1 2\n", "Yes\n"},
    {"input-ends-in-amounts", kOnly, "1\n3\n1 2 2\n4 -4", "Yes\n"},
    // The most negative amount: its magnitude 2^63 exceeds every 64-bit stock.
    {"most-negative-level-one", kOnly, "1\n1\n1\n" + kMin + "\n", "No\n"},
    {"most-negative-level-two", kOnly, "1\n2\n1 2\n" + kMax + " " + kMin + "\n", "No\n"},
    {"most-negative-level-three-empty-stocks", kOnly, "1\n1\n3\n" + kMin + "\n", "Yes\n"},
    {"most-negative-level-three-then-level-two", kOnly, "1\n2\n3 2\n" + kMin + " -1\n", "No\n"},
    {"most-negative-level-three-exactly-covered", kOnly,
     "1\n5\n1 2 3 1 2\n1 " + kMax + " " + kMin + " 1 -1\n", "Yes\n"},
    // The level-1 stock goes below -2^63 and is repaid exactly.
    {"overdraft-beyond-64-bits-still-owed", kOnly,
     "1\n6\n3 3 1 1 1 2\n" + kMin + " " + kMin + " " + kMax + " " + kMax + " 1 -1\n", "No\n"},
    {"overdraft-beyond-64-bits-repaid", kOnly,
     "1\n6\n3 3 1 1 1 2\n" + kMin + " " + kMin + " " + kMax + " " + kMax + " 3 -1\n", "Yes\n"},
    {"level-two-stock-beyond-64-bits", kOnly,
     "1\n4\n2 2 3 2\n" + kMax + " " + kMax + " " + kMin + " -1\n", "No\n"},
};

TEST(Levels, WorkedExamples) {
    expect_cases(kCases);
}

TEST(Levels, RandomAgainstDirectReading) {
    std::mt19937_64 rng(9101);
    long long yes = 0, no = 0;
    for (int round = 0; round < 200; ++round) {
        const long long top = round % 2 == 0 ? 5 : 1000000000;
        const oracle::levels::Instance in = oracle::levels::generate(rng, 1 + rng() % 20, 8, top);
        const std::string expected = oracle::levels::answer(in);
        const Outcome r = run(kProgram, oracle::levels::format(in));
        ASSERT_EQ(r.status, 0) << oracle::levels::format(in);
        ASSERT_EQ(r.out, expected) << oracle::levels::format(in);
        for (size_t i = 0; i + 1 < expected.size(); ++i) {
            yes += expected.compare(i, 4, "Yes\n") == 0;
            no += expected.compare(i, 3, "No\n") == 0;
        }
    }
    EXPECT_GT(yes, 100);
    EXPECT_GT(no, 100);
}

}  // namespace
