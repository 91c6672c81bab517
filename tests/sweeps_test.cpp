/*
 * Runs the two programs sweeps-simulate and sweeps-formula on text inputs and compares status and
 * output with fixed rows and with results computed through the oracle functions. By the expected
 * rows, the simulator counts the elements that k sweeps from position l take, while the formula
 * gives the smaller of n - l + 1 and k whatever the values are. The randomised tests draw an
 * instance, write it as text for the program and compute the expected result from that same
 * instance. The tests share only constants, so they can run alone or in any order.
 */
#include "oracle/sweeps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "run.h"
#include "table.h"

namespace {

const std::string kSimulate = "sweeps-simulate";
const std::string kFormula = "sweeps-formula";
// Objects of one file are initialised in the order they are defined, so the two names must stand
// above the lists built from them, and the lists above kCases.
const std::vector<std::string> kBoth = {kSimulate, kFormula};
const std::vector<std::string> kSim = {kSimulate};
const std::vector<std::string> kForm = {kFormula};

// A name that appears twice marks an input the programs answer differently, one row each. In
// worked-mixed, a sweep takes each value larger than the last it took: the first takes 2, 3, 5 and
// the second 1, 4, giving 3 and 5, where the formula gives min(5, 1) = 1 and min(5, 2) = 2. The
// simulator passes over values of 0 or less. A negative n acts as 0, hence min(0 - 1 + 1, 1) = 0,
// and a sweep count missing at the end of the input reads as 0.
const std::vector<Case> kCases = {
    {"no-queries", kBoth, "3 0\n1 2 3\n", ""},
    {"zero-sweeps", kBoth, "3 2\n1 2 3\n1 0\n3 0\n", "0\n0\n"},
    {"start-at-last-positive", kBoth, "3 2\n5 4 7\n3 1\n3 5\n", "1\n1\n"},
    {"start-at-last-not-positive", kSim, "3 2\n5 4 0\n3 1\n3 0\n", "0\n0\n"},
    {"start-at-last-not-positive", kForm, "3 2\n5 4 0\n3 1\n3 0\n", "1\n0\n"},
    {"worked-mixed", kSim, "5 2\n2 1 3 5 4\n1 1\n1 2\n", "3\n5\n"},
    {"worked-mixed", kForm, "5 2\n2 1 3 5 4\n1 1\n1 2\n", "1\n2\n"},
    {"equal-values-separate-sweeps", kBoth, "3 3\n2 2 2\n1 1\n1 2\n1 3\n", "1\n2\n3\n"},
    {"strictly-decreasing", kBoth, "4 4\n9 7 5 3\n1 1\n1 3\n2 9\n4 2\n", "1\n3\n3\n1\n"},
    {"strictly-increasing", kSim, "4 3\n3 5 7 9\n1 1\n2 2\n1 9\n", "4\n3\n4\n"},
    {"strictly-increasing", kForm, "4 3\n3 5 7 9\n1 1\n2 2\n1 9\n", "1\n2\n4\n"},
    {"values-not-positive", kSim, "3 3\n0 -1 3\n1 1\n1 2\n1 3\n", "1\n1\n1\n"},
    {"values-not-positive", kForm, "3 3\n0 -1 3\n1 1\n1 2\n1 3\n", "1\n2\n3\n"},
    {"queries-independent", kSim, "3 3\n1 2 3\n1 1\n1 1\n2 1\n", "3\n3\n2\n"},
    {"start-past-end", kBoth, "3 2\n1 2 3\n4 5\n4 0\n", "0\n0\n"},
    // Outside the contract the two programs part.
    {"start-beyond-end", kSim, "3 2\n1 2 3\n6 1\n2147483647 2147483647\n", "0\n0\n"},
    {"start-beyond-end", kForm, "3 2\n1 2 3\n6 1\n2147483647 2147483647\n", "-2\n-2147483643\n"},
    {"negative-sweeps", kSim, "3 2\n1 2 3\n1 -4\n4 -1\n", "0\n0\n"},
    {"negative-sweeps", kForm, "3 2\n1 2 3\n1 -4\n4 -1\n", "-4\n-1\n"},
    // Extremes that leave the 32-bit range in n - l + 1 or in c - k.
    {"extreme-start", kForm, "1 1\n5\n2147483647 100\n", "-2147483645\n"},
    {"extreme-negative-sweeps", kForm, "5 1\n1 2 3 4 5\n1 -2147483648\n", "-2147483648\n"},
    {"extreme-start-and-sweeps", kForm, "5 2\n1 2 3 4 5\n2147483647 -2147483648\n6 -2147483648\n",
     "-2147483648\n-2147483648\n"},
    {"negative-start-formula", kForm, "5 2\n1 2 3 4 5\n-2147483648 2147483647\n0 3\n",
     "2147483647\n3\n"},
    // Counts that are not written.
    {"negative-query-count", kBoth, "2 -1\n1 2\n1 1\n", ""},
    {"most-negative-query-count", kBoth, "2 -2147483648\n1 2\n1 1\n", ""},
    {"negative-n-no-elements", kBoth, "-3 2\n1 1\n1 0\n", "0\n0\n"},
    {"absent-queries-not-answered", kBoth, "2 1000000000\n4 3\n1 1\n2 1\n", "1\n1\n"},
    {"missing-sweep-count", kBoth, "2 1\n4 3\n1", "0\n"},
    {"input-ends-in-values", kBoth, "3 2\n1 2", ""},
};

TEST(Sweeps, WorkedExamples) {
    expect_cases(kCases);
}

TEST(Sweeps, SimulatorAgainstBruteForce) {
    // A fixed seed gives this engine the same sequence on every platform, so a failing round can
    // be repeated.
    std::mt19937_64 rng(7101);
    for (int round = 0; round < 300; ++round) {
        const long long n = 1 + rng() % 25;
        // Odd rounds allow zero and negative values, which the simulator must not count; every
        // third round has the upper bound 3, so equal values are frequent.
        const long long lo = round % 2 == 0 ? 1 : -3;
        const long long hi = round % 3 == 0 ? 3 : 100;
        const oracle::sweeps::Instance in = oracle::sweeps::generate(rng, n, rng() % 20, lo, hi);
        const auto each = [&](const oracle::sweeps::Query& q) {
            return oracle::sweeps::simulate(in.a, q);
        };
        const Outcome r = run(kSimulate, oracle::sweeps::format(in));
        // ASSERT ends the test at the first failing round, and the printed instance is enough to
        // rerun it by hand.
        ASSERT_EQ(r.status, 0) << oracle::sweeps::format(in);
        ASSERT_EQ(r.out, oracle::sweeps::answer(in, each)) << oracle::sweeps::format(in);
    }
}

TEST(Sweeps, FormulaAgainstClosedForm) {
    std::mt19937_64 rng(7201);
    for (int round = 0; round < 100; ++round) {
        const long long n = 1 + rng() % 25;
        oracle::sweeps::Instance in = oracle::sweeps::generate(rng, n, rng() % 20, -5, 5);
        // Also starts beyond n + 1 and negative sweep counts, where the formula still answers.
        for (oracle::sweeps::Query& q : in.queries) {
            if (rng() % 4 == 0) q.l += rng() % 10;
            // The draw is unsigned, so it is cast before the minus: 7 becomes -7.
            if (rng() % 4 == 0) q.k = -static_cast<long long>(rng() % 10);
        }
        const long long size = in.a.size();
        const auto each = [&](const oracle::sweeps::Query& q) {
            // Only the size is passed: the expected answer must not depend on the values.
            return oracle::sweeps::formula(size, q);
        };
        const Outcome r = run(kFormula, oracle::sweeps::format(in));
        ASSERT_EQ(r.status, 0) << oracle::sweeps::format(in);
        ASSERT_EQ(r.out, oracle::sweeps::answer(in, each)) << oracle::sweeps::format(in);
    }
}

// Positive values: the programs agree exactly under the stated condition, and otherwise the
// simulator's answer is the larger one.
TEST(Sweeps, ProgramsAgreeExactlyWhenStated) {
    std::mt19937_64 rng(7301);
    long long agreeing = 0, parting = 0;
    for (int round = 0; round < 200; ++round) {
        const long long n = 1 + rng() % 12;
        oracle::sweeps::Instance in = oracle::sweeps::generate(rng, n, 1 + rng() % 15, 1, 6);
        // Sorting through reverse iterators puts the largest value first, so a quarter of the
        // rounds hold arrays on which the programs agree.
        if (round % 4 == 0) std::sort(in.a.rbegin(), in.a.rend());
        const std::string input = oracle::sweeps::format(in);
        const Outcome simulated = run(kSimulate, input);
        const Outcome formula = run(kFormula, input);
        ASSERT_EQ(simulated.status, 0) << input;
        ASSERT_EQ(formula.status, 0) << input;
        std::istringstream s(simulated.out), f(formula.out);
        // Both outputs hold one number per query in query order, so the two streams advance
        // together.
        for (const oracle::sweeps::Query& q : in.queries) {
            long long x = -1, y = -1;
            s >> x;
            f >> y;
            if (oracle::sweeps::agree(in.a, q)) {
                ++agreeing;
                EXPECT_EQ(x, y) << input << "query " << q.l << ' ' << q.k;
            } else {
                ++parting;
                // With positive values a sweep takes at least one element while any is left, so
                // the simulator cannot fall below the formula. On 1 2 3 from l = 1, one sweep
                // gives 3 against 1, while three sweeps give 3 on both sides.
                EXPECT_GT(x, y) << input << "query " << q.l << ' ' << q.k;
            }
        }
    }
    // Without these two checks the test could pass with one of the branches never reached.
    EXPECT_GT(agreeing, 0);
    EXPECT_GT(parting, 0);
}

TEST(Sweeps, NonIncreasingArraysAgreeEverywhere) {
    std::mt19937_64 rng(7401);
    for (int round = 0; round < 50; ++round) {
        const long long n = 1 + rng() % 15;
        oracle::sweeps::Instance in = oracle::sweeps::generate(rng, n, 20, 1, 1000);
        // No later value is larger than an earlier one, so a sweep takes a single element and the
        // simulator also arrives at min(n - l + 1, k).
        std::sort(in.a.rbegin(), in.a.rend());
        const std::string input = oracle::sweeps::format(in);
        EXPECT_EQ(run(kSimulate, input).out, run(kFormula, input).out) << input;
    }
}

TEST(Sweeps, StartBeforeArrayIsRejected) {
    // The last input has no elements and asks for zero sweeps, yet its start of -1 must still be
    // refused.
    const std::vector<std::string> inputs = {"3 1\n1 2 3\n0 1\n", "3 1\n1 2 3\n-2147483648 1\n",
                                             "0 1\n-1 0\n"};
    for (const std::string& input : inputs) {
        const Outcome r = run(kSimulate, input);
        EXPECT_EQ(r.status, 1) << input;
        EXPECT_EQ(r.out, "") << input;
        EXPECT_EQ(r.err, "sweeps-simulate: the query start l must be at least 1\n") << input;
    }
}

TEST(Sweeps, AnswersBeforeARejectedStartStay) {
    // The first answer, 3, is already written when the start 0 is refused; the third query, though
    // valid, gets no answer.
    const Outcome r = run(kSimulate, "3 3\n1 2 3\n1 1\n0 1\n1 1\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "3\n");
    EXPECT_EQ(r.err, "sweeps-simulate: the query start l must be at least 1\n");
}

}  // namespace

namespace {

// An input that ends inside the values has no query to answer, so it ends with no output and no
// request for the memory of the values that are not there, even under a memory cap far below
// what the stated count would need.
TEST(Sweeps, InputEndingInValuesNeedsNoMemoryUnderCap) {
    RunOptions capped;
    // This is 1 GiB. Even at four bytes a value, the smallest count below, 1000000000, would need
    // about 4 GB.
    capped.memory_cap = std::size_t{1} << 30;
    for (const std::string input : {"2147483647 1\n5\n", "2147483647 3\n", "1000000000 2\n4 4\n"}) {
        for (const std::string& program : kBoth) {
            const Outcome r = run(program, input, capped);
            EXPECT_EQ(r.status, 0) << program << " " << input;
            EXPECT_EQ(r.out, "") << program << " " << input;
            EXPECT_EQ(r.err, "") << program << " " << input;
        }
    }
}

}  // namespace
