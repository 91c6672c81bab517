#include "suite/change.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "run.h"
#include "table.h"

namespace {

// The worked examples, edge cases and mended faults, with their expected outputs, live in
// change/examples/within/ (within the reference's limits) and change/examples/outside/.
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

// change-table stops at the first value that cannot be read, so a count of values far beyond the
// input ends at once with nothing printed, under a memory cap far below what the count would
// take: no list of missing values is stored.
TEST(Change, TableStopsAtTheFirstMissingValueUnderCap) {
    RunOptions capped;
    capped.memory_cap = std::size_t{1} << 30;
    for (const std::string input : {"1 2000000000 1\n1\n", "6 2147483647 2\n2 3\n"}) {
        const Outcome r = run(kTable, input, capped);
        EXPECT_EQ(r.status, 0) << input;
        EXPECT_EQ(r.out, "") << input;
        EXPECT_EQ(r.err, "") << input;
    }
}

// change-matrix answers -1 for more than 10 values once it has skipped them, and reads no amount:
// the answer does not wait for the rest of an open input.
TEST(Change, MatrixReadsNoAmountPastTenValues) {
    expect_stops_reading({{kMatrix, "1 11 1\n1 1 1 1 1 1 1 1 1 1 1\n", "-1\n"},
                          {kMatrix, "6 12 3\n1 2 3 6 1 2 3 6 1 2 3 6 ", "-1\n"}});
}

// Counts of values and amounts that the input cuts short: the values (change-matrix skips a list
// of more than ten) and the amounts are read up to the end of the input and no further, so the
// answer comes at once, not after 2^31 failed reads.
TEST(Change, CountsPastTheInputStopAtItsEnd) {
    expect_stops_at_the_end({{kMatrix, "1 2147483647 1\n1 1 1 1 1 1 1 1 1 1 1\n", "-1\n"},
                             {kTable, "1 2147483647 1\n1\n", ""},
                             {kBinomial, "1 1 2147483647\n1\n5\n", "1\n"},
                             {kMatrix, "1 1 2147483647\n1\n5\n", "1\n"},
                             {kTable, "1 1 2147483647\n1\n5\n", "1\n"}});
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
        in.amounts = {1000000000000000000LL,       1000000000000000001LL + near,
                      999999999999999999LL - near, kLargest,
                      kLargest - 1 - near,         static_cast<long long>(rng() >> 1)};
        const std::string input = suite::change::format(in);
        const Outcome binomial = run(kBinomial, input), matrix = run(kMatrix, input);
        ASSERT_EQ(binomial.status, 0) << input;
        ASSERT_EQ(matrix.status, 0) << input;
        ASSERT_EQ(binomial.out, matrix.out) << input;
        ASSERT_EQ(std::count(binomial.out.begin(), binomial.out.end(), '\n'), 6) << input;
    }
}

// Instances at the edges of the programs' blocks. change-binomial sums a whole block of 64
// entries of its table over the shifts up to the block's start, entry by entry past it and in a
// short last block: tables of 2, 63, 64, 65, 66, 128, 129 and 385 entries, A - 1 below, at and
// past a block's start. change-matrix adds eight rows of a factor per pass and folds its 64-bit
// sums: orders k = 1, 7, 8, 9, 16, 17, 64, 65 and 67. Every amount up to past the table against
// the brute force, and amounts near 2^63 between the two unbounded programs.
struct Edge {
    std::string name;
    int A;
    std::vector<int> values;
};

const std::vector<Edge> kEdges = {
    {"entries-2-order-1", 1, {1}},
    {"entries-63-one-short-block", 62, {31}},
    {"entries-64-one-block-order-7", 63, {7}},
    {"entries-65-order-8", 64, {8}},
    {"entries-66-order-13", 65, {13}},
    {"entries-128-shifts-past-the-second-block", 127, {1}},
    {"entries-129-order-9", 64, {1, 8}},
    {"entries-131-last-shift-at-a-block-start", 65, {5, 13}},
    {"entries-385-last-shift-below-a-block-start", 128, {1, 2, 64}},
    {"order-16", 16, {8, 4, 2, 1, 1}},
    {"order-17", 16, {16, 1}},
    {"order-64", 32, {32, 16, 8, 4, 2, 1, 1}},
    {"order-65", 64, {64, 1}},
};

// One test over the rows, named Change.* like the task's other tests, so that the mutation run
// takes it too.
TEST(Change, BlockEdgesAgreeWithBruteForce) {
    for (const Edge& e : kEdges) {
        SCOPED_TRACE(e.name);
        suite::change::Instance in;
        in.A = e.A;
        in.values = e.values;
        const long long top = 2LL * e.A * static_cast<long long>(e.values.size()) + e.A + 3;
        for (long long m = 0; m <= top; ++m) in.amounts.push_back(m);
        for (const std::string& program : {kBinomial, kTable}) {
            const Outcome r = run(program, suite::change::format(in));
            ASSERT_EQ(r.status, 0) << program;
            ASSERT_EQ(r.out, suite::change::answers(in)) << program;
        }
        // The matrix program on a few of them: each amount costs it a power of a k x k matrix.
        in.amounts = {0, 1, 2, 7, 8, 9, top / 2, top - 1, top};
        const Outcome matrix = run(kMatrix, suite::change::format(in));
        ASSERT_EQ(matrix.status, 0);
        ASSERT_EQ(matrix.out, suite::change::answers(in));
        in.amounts = {1000000000000000000LL, 1000000000000000001LL, 9223372036854775807LL};
        const std::string large = suite::change::format(in);
        const Outcome binomial = run(kBinomial, large), wide = run(kMatrix, large);
        ASSERT_EQ(binomial.status, 0);
        ASSERT_EQ(wide.status, 0);
        ASSERT_EQ(binomial.out, wide.out);
    }
}

// 1 / x modulo 1000000007 for x not a multiple of it: x^(1000000007 - 2).
long long inverse_mod(long long x) {
    constexpr long long kMod = suite::change::kMod;
    long long inverse = 1;
    for (long long b = x % kMod, e = kMod - 2; e > 0; e /= 2, b = b * b % kMod) {
        if (e % 2 == 1) inverse = inverse * b % kMod;
    }
    return inverse;
}

// C(N, K) modulo 1000000007 for K < 1000000007: by Lucas' theorem only the lowest base-1000000007
// digit of N counts, C(N mod 1000000007, K).
long long binomial_mod(unsigned long long N, long long K) {
    constexpr long long kMod = suite::change::kMod;
    const long long low = static_cast<long long>(N % kMod);
    if (low < K) return 0;
    long long num = 1, den = 1;
    for (long long i = 0; i < K; ++i) {
        num = num * ((low - i) % kMod) % kMod;
        den = den * ((i + 1) % kMod) % kMod;
    }
    return num * inverse_mod(den) % kMod;
}

// Hundreds of values, so that the entries of change-binomial's table and the sums over an amount's
// residues are residues of every size: n values 1 pay m in C(m + n - 1, n - 1) ways, whatever
// the common multiple A, and values mixed from the divisors of A agree with change-table. With
// A = 64 a block of the table sums 64 shifts, 32 pairs; with A = 9 it sums 9, four pairs and one
// alone. For kWideFactor values the factor 1 / (n - 1)! that ends each answer is above 9.8 * 10^8
// and an amount near 10^18 sums some 440 products of table entries, 56 runs of chains: a sum of
// the runs left unreduced passes 2^64 once multiplied by that factor.
constexpr int kWideFactor = 497;

TEST(Change, ManyValuesAgreeWithClosedFormAndTable) {
    std::mt19937_64 rng(2024);
    const std::vector<std::pair<int, int>> rows = {{64, 257}, {64, 300}, {9, kWideFactor}};
    for (const auto& [A, n] : rows) {
        SCOPED_TRACE("A = " + std::to_string(A) + ", n = " + std::to_string(n));
        suite::change::Instance in;
        in.A = A;
        in.values.assign(n, 1);
        if (n == kWideFactor) {
            long long factorial = 1;
            for (int i = 1; i < n; ++i) factorial = factorial * i % suite::change::kMod;
            ASSERT_GT(inverse_mod(factorial), 980000000);
        }
        for (long long m = 0; m < 200; ++m) in.amounts.push_back(m * 97);
        for (int j = 0; j < 40; ++j) {
            in.amounts.push_back(static_cast<long long>(rng() >> 1));
            in.amounts.push_back(1000000000000000000LL - static_cast<long long>(rng() % 1000));
        }
        in.amounts.push_back(9223372036854775807LL);
        std::string expected;
        for (const long long m : in.amounts) {
            const unsigned long long N = static_cast<unsigned long long>(m) + n - 1;
            expected += std::to_string(binomial_mod(N, n - 1)) + "\n";
        }
        const Outcome r = run(kBinomial, suite::change::format(in));
        ASSERT_EQ(r.status, 0);
        ASSERT_EQ(r.out, expected);
    }
    const std::vector<int> divisors = {1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 30, 60};
    suite::change::Instance in;
    in.A = 60;
    for (int i = 0; i < 300; ++i) in.values.push_back(divisors[rng() % divisors.size()]);
    for (int j = 0; j < 500; ++j) in.amounts.push_back(static_cast<long long>(rng() % 40000));
    const std::string input = suite::change::format(in);
    const Outcome binomial = run(kBinomial, input), table = run(kTable, input);
    ASSERT_EQ(binomial.status, 0);
    ASSERT_EQ(table.status, 0);
    EXPECT_EQ(binomial.out, table.out);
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
