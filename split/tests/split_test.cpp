#include "suite/split.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "run.h"
#include "table.h"

namespace {

// The worked examples, edge cases and mended faults, with their expected outputs, live in
// split/examples/within/ (within the reference's limits) and split/examples/outside/.
SUITE_EXAMPLES(SplitExamples, "split");

const std::vector<std::string> kAll = {"split-threshold", "split-halves"};
const std::vector<std::string> kThreshold = {"split-threshold"};
const std::vector<std::string> kHalves = {"split-halves"};

// n <= 0 reads nothing more: the answer does not wait for the rest of an open input.
TEST(Split, NoValuesReadAfterACountBelowOne) {
    std::vector<OpenInput> rows;
    for (const std::string& program : kAll) {
        for (const std::string input : {"0\n", "-3\n", "-2147483648\n"}) {
            rows.push_back({program, input, "0 1\n"});
        }
    }
    expect_stops_reading(rows);
}

TEST(Split, RandomAgainstBruteForce) {
    std::mt19937_64 rng(3101);
    for (int round = 0; round < 300; ++round) {
        const long long n = round < 250 ? rng() % 13 : 13 + rng() % 300;
        const suite::split::Instance in = suite::split::generate(rng, n, 1 + rng() % 6);
        const std::string input = suite::split::format(in);
        const long long x = suite::split::threshold_split(in);
        EXPECT_EQ(run("split-threshold", input).out, suite::split::answer(in, x)) << input;
        EXPECT_EQ(run("split-halves", input).out, suite::split::answer(in, n / 2)) << input;
    }
}

// Both print the same S; the counts agree exactly when the threshold split is floor(n/2) or
// ceil(n/2). For n <= 12 every x! * (n - x)! is below the modulus, so no two differ by chance.
TEST(Split, SolversAgreeOnSAndOnCExactlyAtBalancedSplits) {
    std::mt19937_64 rng(3102);
    int agreeing = 0, differing = 0;
    for (int round = 0; round < 200; ++round) {
        const long long n = 1 + rng() % 12;
        const suite::split::Instance in = suite::split::generate(rng, n, 1 + rng() % 4);
        const std::string input = suite::split::format(in);
        const std::string threshold = run("split-threshold", input).out;
        const std::string halves = run("split-halves", input).out;
        const std::string s_threshold = threshold.substr(0, threshold.find(' '));
        const std::string s_halves = halves.substr(0, halves.find(' '));
        EXPECT_EQ(s_threshold, s_halves) << input;
        const long long x = suite::split::threshold_split(in);
        const bool balanced = x == n / 2 || x == n - n / 2;
        EXPECT_EQ(threshold == halves, balanced) << input;
        ++(balanced ? agreeing : differing);
    }
    EXPECT_GT(agreeing, 20);
    EXPECT_GT(differing, 20);
}

TEST(Split, SIgnoresHowValuesAreDividedAndLaterB) {
    std::mt19937_64 rng(3103);
    for (int round = 0; round < 40; ++round) {
        const long long n = 2 + rng() % 10;
        suite::split::Instance in = suite::split::generate(rng, n, 50);
        const std::string before = run("split-threshold", suite::split::format(in)).out;
        suite::split::Instance permuted = in;
        std::shuffle(permuted.b.begin() + 1, permuted.b.end(), rng);
        EXPECT_EQ(run("split-threshold", suite::split::format(permuted)).out, before);
        suite::split::Instance swapped{in.b, in.a};
        const std::string halves = run("split-halves", suite::split::format(in)).out;
        EXPECT_EQ(run("split-halves", suite::split::format(swapped)).out, halves);
    }
}

TEST(Split, TooLargeForMemoryEndsWithTheMemoryLine) {
    RunOptions capped;
    capped.memory_cap = std::size_t{1} << 30;
    for (const std::string& program : kAll) {
        const Outcome r = run(program, "1073741823\n", capped);
        EXPECT_EQ(r.status, 1) << program;
        EXPECT_EQ(r.out, "") << program;
        EXPECT_EQ(r.err, program + ": not enough memory for this instance\n") << program;
    }
}

}  // namespace
