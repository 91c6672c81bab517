#include "suite/pairing.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "run.h"
#include "table.h"

namespace {

// The worked examples, edge cases and mended faults, with their expected outputs, live in
// pairing/examples/within/ (within the reference's limits) and pairing/examples/outside/.
SUITE_EXAMPLES(PairingExamples, "pairing");

const std::vector<std::string> kAll = {"pairing-nearest", "pairing-smallest"};
const std::vector<std::string> kNearest = {"pairing-nearest"};
const std::vector<std::string> kSmallest = {"pairing-smallest"};

// The answer must not wait for input it does not need: the pipe stays open after the code where
// the program says NO (the later codes never come) or after the last code, and the program has
// to answer and exit on its own.
TEST(Pairing, AnswersWithoutWaitingForTheRestOfTheInput) {
    expect_stops_reading({
        {"pairing-nearest", "2\n5 3\n2 ", "NO\n"},
        {"pairing-smallest", "2\n5 3\n2 ", "NO\n"},
        {"pairing-nearest", "4\n3 5 1 9\n1 2 2 ", "NO\n"},
        {"pairing-smallest", "4\n3 5 1 9\n1 2 2 ", "NO\n"},
        {"pairing-smallest", "5\n1 5 6 2 7\n1 1 2 2 ", "NO\n"},
        {"pairing-smallest", "4\n1 5 6 2\n1 1 2 2 ", "NO\n"},
        {"pairing-nearest", "4\n1 5 6 2\n1 1 2 2 ", "YES\n2 3\n1 4\n"},
        {"pairing-nearest", "3\n1 5 6\n1 1 2 7 7 7 ", "YES\n2 3\n"},
    });
}

TEST(Pairing, RandomAgainstBruteForce) {
    using suite::pairing::Rule;
    std::mt19937_64 rng(4101);
    int yes = 0, no = 0, differing = 0;
    for (int round = 0; round < 400; ++round) {
        const long long n = rng() % 11;
        const suite::pairing::Instance in = suite::pairing::generate(rng, n, 1 + rng() % 5);
        const std::string input = suite::pairing::format(in);
        const std::string nearest = run("pairing-nearest", input).out;
        const std::string smallest = run("pairing-smallest", input).out;

        // The nearest choice fails only when no valid pairing exists at all.
        const bool possible = suite::pairing::exists(in);
        EXPECT_EQ(nearest != "NO\n", possible) << input;
        for (const std::string& out : {nearest, smallest}) {
            if (out != "NO\n") {
                EXPECT_EQ(suite::pairing::check(in, out).message, "accepted") << input << out;
            }
        }
        // The checker's rule of existence against the exhaustive search.
        EXPECT_EQ(suite::pairing::check(in, "NO\n").verdict == suite::Verdict::Accepted, !possible)
            << input;
        EXPECT_FALSE(nearest == "NO\n" && smallest != "NO\n") << input;

        EXPECT_EQ(nearest, suite::pairing::greedy(in, Rule::nearest)) << input;
        EXPECT_EQ(smallest, suite::pairing::greedy(in, Rule::smallest)) << input;

        // They part only at an element that sees two or more smaller pooled values, and then
        // differ unless both end with "NO".
        const bool differ_expected = suite::pairing::meets_choice(in) && nearest != "NO\n";
        EXPECT_EQ(nearest != smallest, differ_expected) << input;
        ++(possible ? yes : no);
        differing += nearest != smallest ? 1 : 0;
    }
    EXPECT_GT(yes, 50);
    EXPECT_GT(no, 50);
    EXPECT_GT(differing, 20);
}

// The pool's nodes come from blocks of 4096, and a run of pooled elements longer than a block
// has its storage given back once it is in the pool: instances of runs up to twice a block,
// pools spread over several blocks, and nodes freed and taken again, against the greedy pass.
TEST(Pairing, LongRunsAgainstTheGreedyPass) {
    using suite::pairing::Instance;
    using suite::pairing::Rule;
    constexpr long long kBlock = 4096;
    constexpr long long kOtherCodes[] = {0, 2, -1};

    // A run one element longer than a block, with a single value below the takers': the first
    // taker takes it, and the second finds none left.
    Instance taken_once;
    taken_once.a.assign(kBlock + 1, 10);
    taken_once.a[0] = 0;
    taken_once.t.assign(kBlock + 1, 1);
    for (int k = 0; k < 2; ++k) {
        taken_once.a.push_back(5);
        taken_once.t.push_back(2);
    }
    std::vector<Instance> cases = {taken_once};

    // Pooled runs of up to two blocks, each followed by a run of takers at most half the pool,
    // so that the pool grows over several blocks; takers are valued in the upper half of the
    // pool's range, which keeps most answers YES with thousands of pairs.
    std::mt19937_64 rng(4102);
    constexpr long long kTop = 100000, kElements = 12000;
    for (int round = 0; round < 3; ++round) {
        Instance in;
        long long open = 0;  // pooled elements not yet taken
        for (bool pooled = true; static_cast<long long>(in.a.size()) < kElements;
             pooled = !pooled) {
            const long long most = pooled ? 2 * kBlock : open / 2 + 1;
            const long long length = 1 + static_cast<long long>(rng() % most);
            open += pooled ? length : -length;
            for (long long k = 0; k < length; ++k) {
                const long long low = pooled ? 0 : kTop / 2;
                in.a.push_back(low + static_cast<long long>(rng() % kTop));
                in.t.push_back(pooled ? 1 : kOtherCodes[rng() % 3]);
            }
        }
        cases.push_back(in);
    }

    for (const Instance& in : cases) {
        const std::string input = suite::pairing::format(in);
        EXPECT_EQ(run("pairing-nearest", input).out, suite::pairing::greedy(in, Rule::nearest))
            << in.a.size() << " elements";
        EXPECT_EQ(run("pairing-smallest", input).out, suite::pairing::greedy(in, Rule::smallest))
            << in.a.size() << " elements";
    }
}

TEST(Pairing, TooLargeForMemoryEndsWithTheMemoryLine) {
    for (const std::string& program : kAll) {
        for (const std::string input : {"1000000000000000000\n", "9223372036854775807\n"}) {
            const Outcome r = run(program, input);
            EXPECT_EQ(r.status, 1) << program << " " << input;
            EXPECT_EQ(r.out, "") << program << " " << input;
            EXPECT_EQ(r.err, program + ": not enough memory for this instance\n") << program;
        }
    }
}

}  // namespace
