#include "suite/sweeps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "run.h"
#include "table.h"

namespace {

// The worked examples, edge cases and mended faults, with their expected outputs, live in
// sweeps/examples/within/ (within the reference's limits) and sweeps/examples/outside/.
SUITE_EXAMPLES(SweepsExamples, "sweeps");

const std::string kSimulate = "sweeps-simulate";
const std::string kFormula = "sweeps-formula";
const std::vector<std::string> kBoth = {kSimulate, kFormula};
const std::vector<std::string> kSim = {kSimulate};
const std::vector<std::string> kForm = {kFormula};

TEST(Sweeps, SimulatorAgainstBruteForce) {
    std::mt19937_64 rng(7101);
    for (int round = 0; round < 300; ++round) {
        const long long n = 1 + rng() % 25;
        const long long lo = round % 2 == 0 ? 1 : -3;
        const long long hi = round % 3 == 0 ? 3 : 100;
        const suite::sweeps::Instance in = suite::sweeps::generate(rng, n, rng() % 20, lo, hi);
        const auto each = [&](const suite::sweeps::Query& q) {
            return suite::sweeps::simulate(in.a, q);
        };
        const Outcome r = run(kSimulate, suite::sweeps::format(in));
        ASSERT_EQ(r.status, 0) << suite::sweeps::format(in);
        ASSERT_EQ(r.out, suite::sweeps::answer(in, each)) << suite::sweeps::format(in);
    }
}

// The simulator passes a word of 32 positions of its bit set at a step: arrays of one position
// short of a word to three words and one, ties, wide values and values <= 0, with starts just
// before, at and after each word's edge beside the random ones, against the brute force.
TEST(Sweeps, SimulatorAcrossWordsAgainstBruteForce) {
    std::mt19937_64 rng(7151);
    for (const long long n : {31, 32, 33, 63, 64, 65, 96, 97}) {
        for (const auto& [lo, hi] :
             std::vector<std::pair<long long, long long>>{{1, 3}, {1, 1000000000}, {-3, 40}}) {
            suite::sweeps::Instance in = suite::sweeps::generate(rng, n, 30, lo, hi);
            for (const long long l : {1, 31, 32, 33, 34, 64, 65, 66, 96, 97, 98}) {
                if (l <= n + 1) in.queries.push_back({l, 1 + static_cast<long long>(rng() % 4)});
            }
            in.queries.push_back({1, n + 1});
            const auto each = [&](const suite::sweeps::Query& q) {
                return suite::sweeps::simulate(in.a, q);
            };
            const std::string input = suite::sweeps::format(in);
            const Outcome r = run(kSimulate, input);
            ASSERT_EQ(r.status, 0) << input;
            ASSERT_EQ(r.out, suite::sweeps::answer(in, each)) << input;
        }
    }
}

TEST(Sweeps, FormulaAgainstClosedForm) {
    std::mt19937_64 rng(7201);
    for (int round = 0; round < 100; ++round) {
        const long long n = 1 + rng() % 25;
        suite::sweeps::Instance in = suite::sweeps::generate(rng, n, rng() % 20, -5, 5);
        // Also starts beyond n + 1 and negative sweep counts, where the formula still answers.
        for (suite::sweeps::Query& q : in.queries) {
            if (rng() % 4 == 0) q.l += rng() % 10;
            if (rng() % 4 == 0) q.k = -static_cast<long long>(rng() % 10);
        }
        const long long size = in.a.size();
        const auto each = [&](const suite::sweeps::Query& q) {
            return suite::sweeps::formula(size, q);
        };
        const Outcome r = run(kFormula, suite::sweeps::format(in));
        ASSERT_EQ(r.status, 0) << suite::sweeps::format(in);
        ASSERT_EQ(r.out, suite::sweeps::answer(in, each)) << suite::sweeps::format(in);
    }
}

// Positive values: the programs agree exactly under the stated condition, and otherwise the
// simulator's answer is the larger one.
TEST(Sweeps, ProgramsAgreeExactlyWhenStated) {
    std::mt19937_64 rng(7301);
    long long agreeing = 0, parting = 0;
    for (int round = 0; round < 200; ++round) {
        const long long n = 1 + rng() % 12;
        suite::sweeps::Instance in = suite::sweeps::generate(rng, n, 1 + rng() % 15, 1, 6);
        if (round % 4 == 0) std::sort(in.a.rbegin(), in.a.rend());
        const std::string input = suite::sweeps::format(in);
        const Outcome simulated = run(kSimulate, input);
        const Outcome formula = run(kFormula, input);
        ASSERT_EQ(simulated.status, 0) << input;
        ASSERT_EQ(formula.status, 0) << input;
        std::istringstream s(simulated.out), f(formula.out);
        for (const suite::sweeps::Query& q : in.queries) {
            long long x = -1, y = -1;
            s >> x;
            f >> y;
            if (suite::sweeps::agree(in.a, q)) {
                ++agreeing;
                EXPECT_EQ(x, y) << input << "query " << q.l << ' ' << q.k;
            } else {
                ++parting;
                EXPECT_GT(x, y) << input << "query " << q.l << ' ' << q.k;
            }
        }
    }
    EXPECT_GT(agreeing, 0);
    EXPECT_GT(parting, 0);
}

TEST(Sweeps, NonIncreasingArraysAgreeEverywhere) {
    std::mt19937_64 rng(7401);
    for (int round = 0; round < 50; ++round) {
        const long long n = 1 + rng() % 15;
        suite::sweeps::Instance in = suite::sweeps::generate(rng, n, 20, 1, 1000);
        std::sort(in.a.rbegin(), in.a.rend());
        const std::string input = suite::sweeps::format(in);
        EXPECT_EQ(run(kSimulate, input).out, run(kFormula, input).out) << input;
    }
}

TEST(Sweeps, StartBeforeArrayIsRejected) {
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
    const Outcome r = run(kSimulate, "3 3\n1 2 3\n1 1\n0 1\n1 1\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "3\n");
    EXPECT_EQ(r.err, "sweeps-simulate: the query start l must be at least 1\n");
}

// An input that ends inside the values has no query to answer, so it ends with no output and no
// request for the memory of the values that are not there, even under a memory cap far below
// what the stated count would need; one that ends inside the queries answers those it holds.
TEST(Sweeps, CountsPastTheInputStopAtItsEnd) {
    std::vector<OpenInput> rows;
    for (const std::string input : {"2147483647 1\n5\n", "2147483647 3\n", "1000000000 2\n4 4\n"}) {
        for (const std::string& program : kBoth) rows.push_back({program, input, ""});
    }
    rows.push_back({kSimulate, "3 2147483647\n1 2 3\n1 1\n", "3\n"});
    rows.push_back({kFormula, "3 2147483647\n1 2 3\n1 1\n", "1\n"});
    expect_stops_at_the_end(rows);
}

}  // namespace
