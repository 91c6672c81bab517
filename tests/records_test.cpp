#include "suite/records.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "run.h"
#include "table.h"

namespace {

// The worked examples, edge cases and mended faults, with their expected outputs, live in
// examples/records/.
SUITE_EXAMPLES(RecordsExamples, "records");

const std::string kProgram = "records-stack";
const std::vector<std::string> kOnly = {kProgram};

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
