/*
 * Runs the three change programs as child processes on text instances and compares their exit
 * status, output and error text with what is expected. Small random instances are judged by
 * answers computed inside the test, huge amounts by two programs agreeing, and oversized tables by
 * an exact refusal line. The random generators have fixed seeds, so a failure comes back on the
 * next run.
 */
#include "suite/change.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "run.h"
#include "table.h"

namespace {

// The worked examples, edge cases and mended faults, with their expected outputs, live in
// examples/change/within/ (within the reference's limits) and examples/change/outside/.
SUITE_EXAMPLES(ChangeExamples, "change");

const std::string kBinomial = "change-binomial", kMatrix = "change-matrix", kTable = "change-table";
const std::vector<std::string> kAll = {kBinomial, kMatrix, kTable};
const std::vector<std::string> kUnbounded = {kBinomial, kMatrix};  // amounts up to 2^63 - 1

// The small instance runs under the same cap first, which shows that the later refusal comes from
// the table and not from the cap alone. Its answer is 1 because 5 is made from 2 and 3 only as 2 +
// 3.
TEST(Change, BinomialTablesBeyondMemoryAreRejected) {
    RunOptions capped;
    capped.memory_cap = std::size_t{1} << 30;
    EXPECT_EQ(run(kBinomial, "6 2 1\n2 3\n5\n", capped).out, "1\n");
    // 1000000000 * 1 + 1 entries still fit the 32-bit count, so this must end with the memory
    // line, not the size line.
    const Outcome r = run(kBinomial, "1000000000 1 1\n1000000000\n5\n", capped);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "change-binomial: not enough memory for this instance\n");
}

TEST(Change, RandomAgainstBruteForce) {
    std::mt19937_64 rng(20261220);
    for (int round = 0; round < 80; ++round) {
        const suite::change::Instance in = suite::change::generate(rng, 10, 24, 150, 10);
        const std::string input = suite::change::format(in);
        const std::string expected = suite::change::answers(in);
        for (const std::string& program : kAll) {
            const Outcome r = run(program, input);
            ASSERT_EQ(r.status, 0) << program << "\n" << input;
            // The assertion stops at the first mismatch and prints the whole instance, ready to be
            // fed to the program by hand.
            ASSERT_EQ(r.out, expected) << program << "\n" << input;
        }
    }
}

TEST(Change, LargeAmountsAgreeBetweenBinomialAndMatrix) {
    std::mt19937_64 rng(77);
    constexpr long long kLargest = 9223372036854775807LL;
    for (int round = 0; round < 40; ++round) {
        suite::change::Instance in = suite::change::generate(rng, 6, 14, 0, 0);
        const long long near = static_cast<long long>(rng() % 1000);
        // The drawn amounts are replaced by six near 10^18 and up to 2^63 - 1. The shift by one
        // clears the top bit, so the cast cannot turn negative.
        in.amounts = {1000000000000000000LL,       1000000000000000001LL + near,
                      999999999999999999LL - near, kLargest,
                      kLargest - 1 - near,         static_cast<long long>(rng() >> 1)};
        const std::string input = suite::change::format(in);
        const Outcome binomial = run(kBinomial, input), matrix = run(kMatrix, input);
        ASSERT_EQ(binomial.status, 0) << input;
        ASSERT_EQ(matrix.status, 0) << input;
        ASSERT_EQ(binomial.out, matrix.out) << input;
        // Equal outputs could both be empty or cut short; one line for each of the six amounts
        // rules that out.
        ASSERT_EQ(std::count(binomial.out.begin(), binomial.out.end(), '\n'), 6) << input;
    }
}

// The table of A * n + 1 entries at the limit of its size: 2147483647 entries still fit in a
// 32-bit count, so under a memory cap they end with the memory line; one entry more is refused
// for its size.
TEST(Change, BinomialTableSizeLimitUnderCap) {
    RunOptions capped;
    capped.memory_cap = std::size_t{1} << 30;
    const std::string memory = "change-binomial: not enough memory for this instance\n";
    const std::string size =
        "change-binomial: the table of A * n + 1 entries must fit in a 32-bit count\n";
    // Worked sizes: 2147483646 * 1 + 1 and 1073741823 * 2 + 1 both give 2147483647, the largest
    // allowed, while 2147483647 * 1 + 1 gives 2147483648 and is refused.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"2147483646 1 1\n1\n5\n", memory},
        {"1073741823 2 1\n1 1\n5\n", memory},
        {"2147483647 1 1\n1\n5\n", size},
        {"1073741824 2 1\n1 1\n5\n", size},
    };
    for (const auto& [input, error] : rows) {
        const Outcome r = run(kBinomial, input, capped);
        EXPECT_EQ(r.status, 1) << input;
        EXPECT_EQ(r.out, "") << input;
        EXPECT_EQ(r.err, error) << input;
    }
}

}  // namespace
