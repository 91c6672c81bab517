/*
 * Runs split-threshold and split-halves on fixed and random instances and compares their output
 * with known answers and with the oracle. Both print S, the sum of the n largest of the 2n values
 * less the sum of the n smallest, and C, which is x! * (n - x)! under a modulus. They differ in
 * the split x alone: the first takes the number of values of a below the first of b, the second
 * floor(n / 2).
 */
#include "oracle/split.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "run.h"
#include "table.h"

namespace {

const std::vector<std::string> kAll = {"split-threshold", "split-halves"};
const std::vector<std::string> kThreshold = {"split-threshold"};
const std::vector<std::string> kHalves = {"split-halves"};

// Take 4 4 4 1 and 4 0 0 0: the four largest sum to 16 and the four smallest to 1, so S is 15. One
// value of a is below b1 = 4, which gives 1! * 3! = 6 for split-threshold, while split-halves has
// 2! * 2! = 4.
const std::vector<Case> kCases = {
    {"n-zero", kAll, "0\n", "0 1\n"},
    {"one-two-three", kThreshold, "3\n1 2 3\n4 5 6\n", "9 6\n"},
    {"one-two-three", kHalves, "3\n1 2 3\n4 5 6\n", "9 2\n"},
    {"split-at-one", kAll, "2\n1 5\n3 2\n", "5 1\n"},
    {"n-one-difference", kAll, "1\n7\n3\n", "4 1\n"},
    {"n-one-negative", kAll, "1\n-5\n8\n", "13 1\n"},
    {"all-below-b1", kThreshold, "4\n1 2 3 4\n5 6 7 8\n", "16 24\n"},
    {"all-below-b1", kHalves, "4\n1 2 3 4\n5 6 7 8\n", "16 4\n"},
    {"none-below-b1", kThreshold, "3\n5 6 7\n1 2 3\n", "12 6\n"},
    {"none-below-b1", kHalves, "3\n5 6 7\n1 2 3\n", "12 2\n"},
    {"equal-to-b1-not-below", kThreshold, "4\n4 4 4 1\n4 0 0 0\n", "15 6\n"},
    {"equal-to-b1-not-below", kHalves, "4\n4 4 4 1\n4 0 0 0\n", "15 4\n"},
    {"n-two-halves", kHalves, "2\n9 9\n1 1\n", "16 1\n"},
    {"n-five-halves", kHalves, "5\n1 2 3 4 5\n6 7 8 9 10\n", "25 12\n"},
    {"n-five-threshold", kThreshold, "5\n1 2 3 4 5\n6 7 8 9 10\n", "25 120\n"},
    {"ends-of-32-bits", kThreshold, "2\n2147483647 2147483647\n-2147483648 -2147483648\n",
     "8589934590 2\n"},
    {"ends-of-32-bits", kHalves, "2\n2147483647 2147483647\n-2147483648 -2147483648\n",
     "8589934590 1\n"},
    // n = 0 reads nothing after n; a negative n is no values at all.
    {"n-zero-ignores-rest", kAll, "0\n5 -7\n3\n", "0 1\n"},
    {"n-negative", kAll, "-5\n1 2 3\n", "0 1\n"},
    {"n-most-negative", kAll, "-2147483648\n", "0 1\n"},
    {"empty-input", kAll, "", "0 1\n"},
    {"missing-values-read-as-zero", kThreshold, "3\n1 2\n", "3 6\n"},
    {"missing-values-read-as-zero", kHalves, "3\n1 2\n", "3 2\n"},
    // 2n must fit in 32 bits.
    {"n-doubled-overflows", kThreshold, "1073741824\n", "",
     "split-threshold: n must be at most 1073741823, so that 2n fits in 32 bits\n", 1},
    {"n-doubled-overflows", kHalves, "1073741824\n", "",
     "split-halves: n must be at most 1073741823, so that 2n fits in 32 bits\n", 1},
    {"n-largest-32-bit", kThreshold, "2147483647\n1 2\n", "",
     "split-threshold: n must be at most 1073741823, so that 2n fits in 32 bits\n", 1},
    {"n-largest-32-bit", kHalves, "2147483647\n1 2\n", "",
     "split-halves: n must be at most 1073741823, so that 2n fits in 32 bits\n", 1},
};

TEST(Split, WorkedExamplesAndLimits) {
    expect_cases(kCases);
}

TEST(Split, RandomAgainstBruteForce) {
    std::mt19937_64 rng(3101);
    for (int round = 0; round < 300; ++round) {
        // The first 250 rounds draw n from 0 to 12, the empty instance included; the last 50 draw
        // it from 13 to 312, where the factorials can outgrow the modulus.
        const long long n = round < 250 ? rng() % 13 : 13 + rng() % 300;
        const oracle::split::Instance in = oracle::split::generate(rng, n, 1 + rng() % 6);
        const std::string input = oracle::split::format(in);
        const long long x = oracle::split::threshold_split(in);
        EXPECT_EQ(run("split-threshold", input).out, oracle::split::answer(in, x)) << input;
        // The same oracle function judges both programs; only the split handed to it differs.
        EXPECT_EQ(run("split-halves", input).out, oracle::split::answer(in, n / 2)) << input;
    }
}

// Both print the same S; the counts agree exactly when the threshold split is floor(n/2) or
// ceil(n/2). For n <= 12 every x! * (n - x)! is below the modulus, so no two differ by chance.
TEST(Split, SolversAgreeOnSAndOnCExactlyAtBalancedSplits) {
    std::mt19937_64 rng(3102);
    int agreeing = 0, differing = 0;
    for (int round = 0; round < 200; ++round) {
        const long long n = 1 + rng() % 12;
        const oracle::split::Instance in = oracle::split::generate(rng, n, 1 + rng() % 4);
        const std::string input = oracle::split::format(in);
        const std::string threshold = run("split-threshold", input).out;
        const std::string halves = run("split-halves", input).out;
        const std::string s_threshold = threshold.substr(0, threshold.find(' '));
        const std::string s_halves = halves.substr(0, halves.find(' '));
        EXPECT_EQ(s_threshold, s_halves) << input;
        const long long x = oracle::split::threshold_split(in);
        // For odd n two splits are balanced, since x and n - x give the same product: for n = 5,
        // both 2 and 3 give 2! * 3! = 12.
        const bool balanced = x == n / 2 || x == n - n / 2;
        EXPECT_EQ(threshold == halves, balanced) << input;
        ++(balanced ? agreeing : differing);
    }
    // These guard the test itself: if nearly all instances were of one kind, the comparison in the
    // loop would show little. The fixed seed makes the tallies repeatable.
    EXPECT_GT(agreeing, 20);
    EXPECT_GT(differing, 20);
}

TEST(Split, SIgnoresHowValuesAreDividedAndLaterB) {
    std::mt19937_64 rng(3103);
    for (int round = 0; round < 40; ++round) {
        const long long n = 2 + rng() % 10;
        oracle::split::Instance in = oracle::split::generate(rng, n, 50);
        const std::string before = run("split-threshold", oracle::split::format(in)).out;
        oracle::split::Instance permuted = in;
        // The first value of b is the threshold and has to stay in place; moving it could change
        // C.
        std::shuffle(permuted.b.begin() + 1, permuted.b.end(), rng);
        EXPECT_EQ(run("split-threshold", oracle::split::format(permuted)).out, before);
        // Only split-halves is run on the swapped instance, as its C depends on n alone. For
        // split-threshold C may change: a = 1 5 with b = 3 2 has one value below 3 and gives 1! *
        // 1! = 1, but swapped it has none below 1 and gives 0! * 2! = 2.
        oracle::split::Instance swapped{in.b, in.a};
        const std::string halves = run("split-halves", oracle::split::format(in)).out;
        EXPECT_EQ(run("split-halves", oracle::split::format(swapped)).out, halves);
    }
}

TEST(Split, TooLargeForMemoryEndsWithTheMemoryLine) {
    RunOptions capped;
    capped.memory_cap = std::size_t{1} << 30;
    for (const std::string& program : kAll) {
        // The largest n the range check admits, so the run gets as far as needing memory: 2n =
        // 2147483646 values take about 8 GiB even at four bytes each, against a cap of 1 GiB.
        const Outcome r = run(program, "1073741823\n", capped);
        EXPECT_EQ(r.status, 1) << program;
        EXPECT_EQ(r.out, "") << program;
        EXPECT_EQ(r.err, program + ": not enough memory for this instance\n") << program;
    }
}

}  // namespace
