#include "oracle/records.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "run.h"
#include "table.h"

namespace {

const std::string kProgram = "records-stack";
const std::vector<std::string> kOnly = {kProgram};

const std::vector<Case> kCases = {
    {"worked-mixed", kOnly, "5 3\n3 1 4 1 5\n1 0\n2 7\n4 1\n", "3\n3\n2\n"},
    {"no-queries", kOnly, "3 0\n1 2 3\n", ""},
    {"start-at-last", kOnly, "4 1\n9 8 7 6\n4 -5\n", "1\n"},
    {"equal-values-count", kOnly, "3 1\n2 2 2\n1 0\n", "3\n"},
    {"strictly-decreasing", kOnly, "4 4\n8 6 4 2\n1 0\n2 0\n3 0\n4 0\n", "1\n1\n1\n1\n"},
    {"strictly-increasing", kOnly, "4 4\n2 4 6 8\n1 0\n2 0\n3 0\n4 0\n", "4\n3\n2\n1\n"},
    {"same-start-repeated", kOnly, "3 3\n1 3 2\n2 0\n1 0\n2 9\n", "1\n2\n1\n"},
    {"largest-value-allowed", kOnly, "3 2\n1000000000 5 1000000000\n1 0\n2 0\n", "2\n2\n"},
    {"negative-values-signed", kOnly, "4 1\n-5 -7 -5 -1\n1 0\n", "3\n"},
    {"second-number-any-integer", kOnly, "2 2\n1 1\n1 -2147483648\n2 2147483647\n", "2\n1\n"},
    // Values above the sentinel: it stays at the bottom and each such value counts as a record.
    {"value-above-sentinel-last", kOnly, "3 3\n5 2000000000 7\n1 0\n2 0\n3 0\n", "2\n1\n1\n"},
    {"value-above-sentinel-first", kOnly, "2 2\n2000000000 5\n1 0\n2 0\n", "1\n1\n"},
    {"values-above-sentinel-rising", kOnly, "3 1\n1500000000 1500000000 2147483647\n1 0\n", "3\n"},
    {"values-above-sentinel-falling", kOnly, "3 1\n2147483647 1500000000 1000000001\n1 0\n", "1\n"},
    // Counts that are not written.
    {"negative-query-count", kOnly, "2 -3\n1 2\n1 0\n", ""},
    {"negative-n-no-queries", kOnly, "-4 0\n", ""},
    {"absent-queries-not-answered", kOnly, "3 1000000\n1 2 3\n1 0\n3 0\n", "3\n1\n"},
    {"missing-second-number", kOnly, "2 1\n4 4\n1", "2\n"},
    {"input-ends-in-values", kOnly, "3 2\n1 2", ""},
};

TEST(Records, WorkedExamples) {
    expect_cases(kCases);
}

TEST(Records, RandomAgainstBruteForce) {
    std::mt19937_64 rng(6101);
    for (int round = 0; round < 300; ++round) {
        const long long n = 1 + rng() % 40;
        const long long top = round % 3 == 0 ? 3 : 1000;
        const oracle::records::Instance in = oracle::records::generate(rng, n, rng() % 30, top);
        const Outcome r = run(kProgram, oracle::records::format(in));
        ASSERT_EQ(r.status, 0) << oracle::records::format(in);
        ASSERT_EQ(r.out, oracle::records::answer(in)) << oracle::records::format(in);
    }
}

TEST(Records, LongArrayAgainstBruteForce) {
    std::mt19937_64 rng(6102);
    const oracle::records::Instance in = oracle::records::generate(rng, 3000, 200, 50);
    const Outcome r = run(kProgram, oracle::records::format(in));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, oracle::records::answer(in));
}

TEST(Records, StartOutsideArrayIsRejected) {
    const std::vector<std::string> inputs = {
        "3 2\n1 2 3\n1 0\n0 0\n",       // start 0
        "3 2\n1 2 3\n4 0\n1 0\n",       // start n + 1
        "3 1\n1 2 3\n-2147483648 0\n",  // most negative start
        "3 1\n1 2 3\n2147483647 0\n",   // largest start
        "0 1\n1 0\n",                   // empty array
        "-5 2\n1 0\n1 0\n",             // negative n: no elements
    };
    for (const std::string& input : inputs) {
        const Outcome r = run(kProgram, input);
        EXPECT_EQ(r.status, 1) << input;
        EXPECT_EQ(r.out, "") << input;
        EXPECT_EQ(r.err, "records-stack: the query start x must lie in 1 .. n\n") << input;
    }
}

}  // namespace

namespace {

// An input that ends inside the values has no query to answer, so it ends with no output and no
// request for the memory of the values that are not there, even under a memory cap far below
// what the stated count would need.
TEST(Records, InputEndingInValuesNeedsNoMemoryUnderCap) {
    RunOptions capped;
    capped.memory_cap = std::size_t{1} << 30;
    for (const std::string input : {"2147483647 1\n5\n", "2147483647 3\n", "1000000000 2\n4 4\n"}) {
        const Outcome r = run(kProgram, input, capped);
        EXPECT_EQ(r.status, 0) << input;
        EXPECT_EQ(r.out, "") << input;
        EXPECT_EQ(r.err, "") << input;
    }
}

}  // namespace

namespace {

// A negative n is no elements, whatever follows: the number after it is a query start, outside
// 1 .. n.
TEST(Records, NegativeSizeReadsNoValue) {
    expect_cases({{"negative-size-then-start", kOnly, "-3 1\n7\n1 0\n", "",
                   "records-stack: the query start x must lie in 1 .. n\n", 1}});
}

}  // namespace
