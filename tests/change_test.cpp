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
// examples/change/.
SUITE_EXAMPLES(ChangeExamples, "change");

const std::string kBinomial = "change-binomial", kMatrix = "change-matrix", kTable = "change-table";
const std::vector<std::string> kAll = {kBinomial, kMatrix, kTable};
const std::vector<std::string> kUnbounded = {kBinomial, kMatrix};  // amounts up to 2^63 - 1

TEST(Change, BinomialTablesBeyondMemoryAreRejected) {
    RunOptions capped;
    capped.memory_cap = std::size_t{1} << 30;
    EXPECT_EQ(run(kBinomial, "6 2 1\n2 3\n5\n", capped).out, "1\n");
    const Outcome r = run(kBinomial, "1000000000 1 1\n1000000000\n5\n", capped);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "change-binomial: not enough memory for this instance\n");
}

TEST(Change, RandomAgainstBruteForce) {
    std::mt19937_64 rng(20261220);
    for (int round = 0; round < 80; ++round) {
        const oracle::change::Instance in = oracle::change::generate(rng, 10, 24, 150, 10);
        const std::string input = oracle::change::format(in);
        const std::string expected = oracle::change::answers(in);
        for (const std::string& program : kAll) {
            const Outcome r = run(program, input);
            ASSERT_EQ(r.status, 0) << program << "\n" << input;
            ASSERT_EQ(r.out, expected) << program << "\n" << input;
        }
    }
}

TEST(Change, LargeAmountsAgreeBetweenBinomialAndMatrix) {
    std::mt19937_64 rng(77);
    constexpr long long kLargest = 9223372036854775807LL;
    for (int round = 0; round < 40; ++round) {
        oracle::change::Instance in = oracle::change::generate(rng, 6, 14, 0, 0);
        const long long near = static_cast<long long>(rng() % 1000);
        in.amounts = {1000000000000000000LL,       1000000000000000001LL + near,
                      999999999999999999LL - near, kLargest,
                      kLargest - 1 - near,         static_cast<long long>(rng() >> 1)};
        const std::string input = oracle::change::format(in);
        const Outcome binomial = run(kBinomial, input), matrix = run(kMatrix, input);
        ASSERT_EQ(binomial.status, 0) << input;
        ASSERT_EQ(matrix.status, 0) << input;
        ASSERT_EQ(binomial.out, matrix.out) << input;
        ASSERT_EQ(std::count(binomial.out.begin(), binomial.out.end(), '\n'), 6) << input;
    }
}

}  // namespace

namespace {

// Counts that are exact multiples of the modulus, where a reduction that keeps 1000000007 instead
// of 0 shows, and many values at the largest amounts, where an unreduced running sum would leave
// 64 bits. The first row's values 19 and 20 do not divide A, so the reference answers it with the
// output of its plain steps; the products of the binomial factors of the second pass through
// 1000000007 itself. Answers by Lucas' theorem where the values are all 1.
const std::vector<Case> kAtTheModulus = {
    {"count-multiple-of-modulus", {kMatrix, kTable}, "31 5 1\n31 1 19 20 3\n15956979\n", "0\n"},
    {"count-multiple-of-modulus", {kBinomial}, "31 5 1\n31 1 19 20 3\n15956979\n", "711468859\n"},
    {"binomial-factor-multiple-of-modulus", kUnbounded, "1 3 2\n1 1 1\n1000000005 1000000006\n",
     "0\n0\n"},
    {"binomial-factor-multiple-of-modulus", {kTable}, "1 3 2\n1 1 1\n1000000005 1000000006\n", ""},
    {"many-values-largest-amounts",
     {kBinomial},
     "2 55 2\n" + repeat("1", 55) + "\n1000000000000000000 9223372036854775807\n",
     "575696252\n112178942\n"},
    {"many-values-largest-amounts",
     {kMatrix},
     "2 55 2\n" + repeat("1", 55) + "\n1000000000000000000 9223372036854775807\n",
     "-1\n"},
    {"many-values-largest-amounts",
     {kTable},
     "2 55 2\n" + repeat("1", 55) + "\n1000000000000000000 9223372036854775807\n",
     ""},
    {"ten-values-largest-amount", kUnbounded,
     "1 10 1\n" + repeat("1", 10) + "\n9223372036854775807\n", "45969407\n"},
    {"ten-values-table-limit", kAll, "1 10 1\n" + repeat("1", 10) + "\n50000000\n", "521492326\n"},
};

TEST(Change, CountsAtTheModulus) {
    expect_cases(kAtTheModulus);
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

namespace {

// Counts of 0 and 1000000006 modulo 1000000007 with values that divide A, found by search with a
// counting table and agreed by all three programs, and the amount whose count by the binomial
// factors is 1000000006: where a reduction one off its boundary shows.
const std::vector<Case> kReductionBoundaries = {
    {"count-0-modulo", kAll, "60 5 1\n1 3 1 15 2\n1433292\n", "0\n"},
    {"count-0-modulo-four-values", kAll, "60 4 1\n1 1 5 1\n21125786\n", "0\n"},
    {"count-modulus-minus-one", kAll, "60 4 1\n1 15 4 30\n5039323\n", "1000000006\n"},
    {"count-modulus-minus-one-large", kAll, "60 4 1\n1 15 1 3\n37431840\n", "1000000006\n"},
    {"binomial-modulus-minus-one", kUnbounded, "1 2 1\n1 1\n1000000005\n", "1000000006\n"},
};

TEST(Change, ReductionBoundaries) {
    expect_cases(kReductionBoundaries);
}

// Reads that fail part way: a value after the end of the input keeps what the failed read left,
// and an input with no count at all is refused for its count of values.
TEST(Change, InputEndingEarly) {
    expect_cases({
        {"values-cut-short", {kTable}, "6 3 1\n2\n", ""},
        {"values-cut-short",
         {kBinomial},
         "6 3 1\n2\n",
         "",
         "change-binomial: every value must be positive\n",
         1},
        {"no-input",
         {kMatrix},
         "",
         "",
         "change-matrix: the number of values n must be positive\n",
         1},
        {"value-minus-one",
         {kTable},
         "6 2 1\n2 -1\n5\n",
         "",
         "change-table: no value may be negative\n",
         1},
        {"value-minus-one",
         {kMatrix},
         "6 2 1\n2 -1\n5\n",
         "",
         "change-matrix: every value must be positive\n",
         1},
    });
}

}  // namespace
