/*
 * Runs two pairing programs as separate processes and compares their output text, exit status and
 * error text with what is expected. Fixed cases pin small inputs and limits, a second group holds
 * the input pipe open, and a third feeds random instances to both programs and to the oracle,
 * which supplies the reference answers. The last group gives a count too large to store. Both
 * programs read the same input, and they differ in which pooled value they take.
 */
#include "oracle/pairing.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "run.h"
#include "table.h"

namespace {

// These strings name the executables to run, and each is also the prefix of its program's memory
// error line.
const std::vector<std::string> kAll = {"pairing-nearest", "pairing-smallest"};
const std::vector<std::string> kNearest = {"pairing-nearest"};
const std::vector<std::string> kSmallest = {"pairing-smallest"};

// Input is the count, the values, then the codes. Code 1 pools an element; another code must take
// a strictly smaller value pooled earlier. Output pairs are 1-based, partner first. With values 1
// 5 6 2 and codes 1 1 2 2, nearest gives 5 to 6 and keeps 1 for the final 2; smallest spends 1 on
// 6, leaving only 5, so it ends with NO.
const std::vector<Case> kCases = {
    {"n-zero", kAll, "0\n", "YES\n"},
    {"only-pool", kAll, "3\n4 1 7\n1 1 1\n", "YES\n"},
    {"first-needs-partner", kAll, "2\n5 1\n2 1\n", "NO\n"},
    {"equal-values-never-pair", kAll, "2\n3 3\n1 2\n", "NO\n"},
    {"latest-among-equal", kNearest, "3\n2 2 5\n1 1 2\n", "YES\n2 3\n"},
    {"latest-among-equal", kSmallest, "3\n2 2 5\n1 1 2\n", "YES\n1 3\n"},
    {"nearest-not-smallest", kNearest, "3\n1 5 6\n1 1 2\n", "YES\n2 3\n"},
    {"nearest-not-smallest", kSmallest, "3\n1 5 6\n1 1 2\n", "YES\n1 3\n"},
    {"kept-small-value-serves-later", kNearest, "4\n1 5 6 2\n1 1 2 2\n", "YES\n2 3\n1 4\n"},
    {"kept-small-value-serves-later", kSmallest, "4\n1 5 6 2\n1 1 2 2\n", "NO\n"},
    {"any-other-code-needs-partner", kAll, "3\n4 1 2\n1 1 0\n", "YES\n2 3\n"},
    {"negative-values", kAll, "4\n-3 -7 -5 10\n1 1 -1 1\n", "YES\n2 3\n"},
    {"unpaired-pool-not-reported", kAll, "4\n1 9 8 2\n1 1 1 5\n", "YES\n1 4\n"},
    {"extreme-values", kAll, "2\n-9223372036854775808 9223372036854775807\n1 3\n", "YES\n1 2\n"},
    // A negative count is no elements; absent numbers read as 0, a code that needs a partner.
    {"n-negative", kAll, "-3\n1 2 3\n", "YES\n"},
    {"empty-input", kAll, "", "YES\n"},
    {"missing-codes", kAll, "2\n5 1\n1\n", "NO\n"},
    {"missing-values", kAll, "2\n", "NO\n"},
};

TEST(Pairing, WorkedExamplesAndLimits) {
    expect_cases(kCases);
}

// The answer must not wait for input it does not need: the pipe stays open after the last
// code the program reads, and the program has to answer and exit on its own.
TEST(Pairing, AnswersWithoutWaitingForTheRestOfTheInput) {
    struct Open {
        std::string input;
        std::string program;
        std::string expected;
    };
    // The space after the last code ends that number, so a reader need not wait to see whether
    // more digits follow. In the first two rows, code 2 meets an empty pool, which settles NO
    // before the second code arrives.
    const std::vector<Open> cases = {
        {"2\n5 3\n2 ", "pairing-nearest", "NO\n"},
        {"2\n5 3\n2 ", "pairing-smallest", "NO\n"},
        {"4\n1 5 6 2\n1 1 2 2 ", "pairing-smallest", "NO\n"},
        {"4\n1 5 6 2\n1 1 2 2 ", "pairing-nearest", "YES\n2 3\n1 4\n"},
        {"3\n1 5 6\n1 1 2 7 7 7 ", "pairing-nearest", "YES\n2 3\n"},
    };
    RunOptions options;
    // The limit turns a program that waits for more input into a timed-out failure instead of a
    // hung test.
    options.seconds = 10;
    options.keep_stdin = true;
    for (const Open& c : cases) {
        const Outcome r = run(c.program, c.input, options);
        EXPECT_FALSE(r.timed_out) << c.program << " " << c.input;
        EXPECT_EQ(r.status, 0) << c.program << " " << c.input;
        EXPECT_EQ(r.out, c.expected) << c.program << " " << c.input;
    }
}

TEST(Pairing, RandomAgainstBruteForce) {
    using oracle::pairing::Rule;
    std::mt19937_64 rng(4101);
    int yes = 0, no = 0, differing = 0;
    for (int round = 0; round < 400; ++round) {
        // Sizes run from 0 to 10, so empty instances occur too.
        const long long n = rng() % 11;
        const oracle::pairing::Instance in = oracle::pairing::generate(rng, n, 1 + rng() % 5);
        const std::string input = oracle::pairing::format(in);
        const std::string nearest = run("pairing-nearest", input).out;
        const std::string smallest = run("pairing-smallest", input).out;

        // The nearest choice fails only when no valid pairing exists at all.
        const bool possible = oracle::pairing::exists(in);
        EXPECT_EQ(nearest != "NO\n", possible) << input;
        for (const std::string& out : {nearest, smallest}) {
            if (out != "NO\n") {
                EXPECT_EQ(oracle::pairing::check(in, out), "") << input << out;
            }
        }
        // One direction only: smallest may miss a pairing that nearest finds.
        EXPECT_FALSE(nearest == "NO\n" && smallest != "NO\n") << input;

        EXPECT_EQ(nearest, oracle::pairing::greedy(in, Rule::nearest)) << input;
        EXPECT_EQ(smallest, oracle::pairing::greedy(in, Rule::smallest)) << input;

        // They part only at an element that sees two or more smaller pooled values, and then
        // differ unless both end with "NO".
        const bool differ_expected = oracle::pairing::meets_choice(in) && nearest != "NO\n";
        // If nearest ends with NO, so does smallest, and the outputs match despite a choice.
        EXPECT_EQ(nearest != smallest, differ_expected) << input;
        ++(possible ? yes : no);
        differing += nearest != smallest ? 1 : 0;
    }
    // These floors keep the checks above from passing on one-sided draws.
    EXPECT_GT(yes, 50);
    EXPECT_GT(no, 50);
    EXPECT_GT(differing, 20);
}

TEST(Pairing, TooLargeForMemoryEndsWithTheMemoryLine) {
    for (const std::string& program : kAll) {
        // Only the count is given, so its size alone must lead to the error.
        for (const std::string input : {"1000000000000000000\n", "9223372036854775807\n"}) {
            const Outcome r = run(program, input);
            EXPECT_EQ(r.status, 1) << program << " " << input;
            EXPECT_EQ(r.out, "") << program << " " << input;
            EXPECT_EQ(r.err, program + ": not enough memory for this instance\n") << program;
        }
    }
}

}  // namespace
