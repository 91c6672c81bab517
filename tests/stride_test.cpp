#include "suite/stride.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "run.h"
#include "table.h"

namespace {

// The worked examples, edge cases and mended faults, with their expected outputs, live in
// examples/stride/.
SUITE_EXAMPLES(StrideExamples, "stride");

using oracle::stride::Instance;

const std::vector<std::string> kAll = {"stride-blocks",         "stride-unionfind",
                                       "stride-unionfind-scan", "stride-setwalk",
                                       "stride-setwalk-pruned", "stride-unitgap"};
// Every program that uses the gap of the input; the unit-gap program always answers for gap 1.
const std::vector<std::string> kGap = {"stride-blocks", "stride-unionfind", "stride-unionfind-scan",
                                       "stride-setwalk", "stride-setwalk-pruned"};
const std::vector<std::string> kUnitGap = {"stride-unitgap"};
// The programs that read 32-bit numbers and score threshold 0 with the strict rule.
const std::vector<std::string> kUnionFind = {"stride-unionfind", "stride-unionfind-scan"};
const std::vector<std::string> kWide = {"stride-blocks", "stride-setwalk", "stride-setwalk-pruned",
                                        "stride-unitgap"};

// stride-blocks built with its wide entry layout forced; the mutation run (tools/mutate) builds
// its own beside the mutated programs.
std::string wide_layout_build() {
    const char* folder = std::getenv("SUITE_PROGRAM_DIR");
    if (folder != nullptr && *folder != '\0') {
        const std::string own = std::string(folder) + "/stride-blocks-wide";
        if (std::filesystem::exists(own)) return own;
    }
    return STRIDE_BLOCKS_WIDE;
}

// The oracle itself, on the third worked example: candidates 0, 1, 2, 7, 8 score 10, 8, 11, 1, 0.
TEST(Stride, OracleScoresWorkedExample) {
    const Instance in{2, {2, 7, 1, 8, 2, 8}};
    const std::vector<long long> thresholds = {0, 1, 2, 7, 8}, scores = {10, 8, 11, 1, 0};
    for (size_t k = 0; k < thresholds.size(); ++k) {
        EXPECT_EQ(oracle::stride::score(in, thresholds[k], in.t), scores[k]) << thresholds[k];
    }
    EXPECT_EQ(oracle::stride::best(in, in.t), 11);
    EXPECT_EQ(oracle::stride::best(in, 1), 17);
}

// Runs every program on one instance: the gap users against the oracle with the instance's gap,
// the unit-gap program (given `unit_t` as its gap) against the oracle with gap 1.
void check_all(const Instance& in, long long unit_t, const std::string& label) {
    const std::string expected = std::to_string(oracle::stride::best(in, in.t)) + "\n";
    const std::string input = oracle::stride::format(in);
    for (const std::string& program : kGap) {
        const Outcome r = run(program, input);
        ASSERT_EQ(r.status, 0) << program << " " << label << "\n" << input;
        ASSERT_EQ(r.out, expected) << program << " " << label << "\n" << input;
    }
    Instance unit = in;
    unit.t = unit_t;
    const std::string unit_input = oracle::stride::format(unit);
    const Outcome r = run("stride-unitgap", unit_input);
    ASSERT_EQ(r.status, 0) << label << "\n" << unit_input;
    ASSERT_EQ(r.out, std::to_string(oracle::stride::best(in, 1)) + "\n") << label << "\n"
                                                                         << unit_input;
}

TEST(Stride, RandomAgainstBruteForce) {
    std::mt19937_64 rng(20261220);
    const std::vector<long long> tops = {3, 20, oracle::stride::kLargestValue};
    for (int round = 0; round < 150; ++round) {
        const long long n = static_cast<long long>(rng() % 13);
        const Instance in = oracle::stride::generate(rng, n, tops[round % tops.size()]);
        // The unit-gap program gets the same gap, or now and then a negative one it must ignore.
        const long long unit_t = round % 5 == 0 ? -1 - static_cast<long long>(rng() % 5) : in.t;
        check_all(in, unit_t, "round " + std::to_string(round));
        if (HasFatalFailure()) return;
    }
}

// Rows whose last block of 450 or 500 positions is partial, full, or holds one position.
TEST(Stride, BlockBoundaries) {
    std::mt19937_64 rng(449500);
    for (const long long n : {449, 450, 451, 499, 500, 501, 899, 900, 901, 999, 1000, 1001}) {
        for (const long long t : {0LL, 1LL, 4LL, n - 1}) {
            Instance in;
            in.t = t;
            const long long top = t % 2 == 0 ? 30 : oracle::stride::kLargestValue;
            for (long long i = 0; i < n; ++i) {
                in.a.push_back(1 + static_cast<long long>(rng() % top));
            }
            check_all(in, t, "n " + std::to_string(n) + " t " + std::to_string(t));
            if (HasFatalFailure()) return;
        }
    }
}

// More elements than a fixed capacity of 201,236 entries would hold.
TEST(Stride, ReferenceHoldsLargeRows) {
    std::mt19937_64 rng(300000);
    Instance in;
    in.t = 1;
    for (int i = 0; i < 300000; ++i) {
        in.a.push_back(1 + static_cast<long long>(rng() % oracle::stride::kLargestValue));
    }
    const std::string input = oracle::stride::format(in);
    const Outcome unit = run("stride-unitgap", input, {120});
    ASSERT_EQ(unit.status, 0);
    const Outcome reference = run("stride-blocks", input, {120});
    EXPECT_EQ(reference.status, 0);
    EXPECT_EQ(reference.err, "");
    EXPECT_EQ(reference.out, unit.out);
}

// All values equal make every removed position one chain of a million links.
TEST(Stride, UnionFindLongChainKeepsStack) {
    constexpr long long kN = 1000000, kValue = 7;
    for (const long long t : {0, 2}) {
        Instance in;
        in.t = t;
        in.a.assign(kN, kValue);
        const std::string expected = std::to_string(kValue * ((kN + t) / (t + 1))) + "\n";
        for (const std::string& program : kUnionFind) {
            const Outcome r = run(program, oracle::stride::format(in), {120});
            EXPECT_EQ(r.signal, 0) << program << " t " << t;
            EXPECT_EQ(r.status, 0) << program << " t " << t;
            EXPECT_EQ(r.out, expected) << program << " t " << t;
        }
    }
}

TEST(Stride, NegativeGapIsRejected) {
    for (const std::string input : {"3 -1\n1 2 3\n", "2 -2147483648\n1 100\n"}) {
        for (const std::string& program : kGap) {
            const Outcome r = run(program, input);
            EXPECT_EQ(r.status, 1) << program << " " << input;
            EXPECT_EQ(r.out, "") << program << " " << input;
            EXPECT_EQ(r.err, program + ": the gap t must not be negative\n")
                << program << " " << input;
        }
    }
}

// A gap so large that i + t + 1 leaves the integer range answers as the gap n does.
TEST(Stride, HugeGapActsAsGapOfRowLength) {
    std::mt19937_64 rng(9000);
    for (const long long n : {1, 60, 1001}) {
        Instance in = oracle::stride::generate(rng, n, 50);
        in.t = n;
        const std::string as_n = oracle::stride::format(in);
        const std::string expected = std::to_string(oracle::stride::best(in, n)) + "\n";
        const auto check = [&](const std::vector<std::string>& programs, long long t) {
            in.t = t;
            const std::string input = oracle::stride::format(in);
            for (const std::string& program : programs) {
                const Outcome huge = run(program, input), plain = run(program, as_n);
                EXPECT_EQ(huge.status, 0) << program << " n " << n;
                EXPECT_EQ(huge.out, plain.out) << program << " n " << n;
                if (program != "stride-unitgap") {
                    EXPECT_EQ(huge.out, expected) << program << " n " << n;
                }
            }
        };
        check(kWide, 9000000000000000000LL);
        check(kUnionFind, 2147483647);
    }
}

// A row larger than any memory ends with one line and status 1: a size past what a vector can
// hold, and one that a vector could hold but no machine can give.
TEST(Stride, ImpossibleSizeReportsMemory) {
    for (const std::string input : {"4000000000000000000 1\n", "100000000000000000 1\n"}) {
        for (const std::string& program : kWide) {
            const Outcome r = run(program, input);
            EXPECT_EQ(r.status, 1) << program << " " << input;
            EXPECT_EQ(r.out, "") << program << " " << input;
            EXPECT_EQ(r.err, program + ": not enough memory for this instance\n")
                << program << " " << input;
        }
    }
}

// Two billion elements need more than this machine's memory in all, though each container alone
// would be granted: refused before the row is read instead of being killed once it is touched.
TEST(Stride, RowBeyondPhysicalMemoryIsRefused) {
    for (const std::string& program : kAll) {
        const Outcome r = run(program, "2000000000 1\n");
        EXPECT_EQ(r.status, 1) << program;
        EXPECT_EQ(r.out, "") << program;
        EXPECT_EQ(r.err, program + ": not enough memory for this instance\n") << program;
    }
}

// The wide entry layout, which stride-blocks takes only for rows whose step targets pass 32 bits,
// forced in a build of its own: the same output as the narrow layout on random rows, at the block
// boundaries and with gaps up to beyond the row and the 32-bit range.
TEST(Stride, WideLayoutMatchesNarrow) {
    std::mt19937_64 rng(4500450);
    const auto below = [&](long long k) { return static_cast<long long>(rng() % k); };
    std::vector<long long> sizes = {1, 2, 449, 450, 451, 899, 900, 901, 1349, 1350, 1351};
    for (int round = 0; round < 40; ++round) sizes.push_back(1 + below(3000));
    const std::vector<long long> tops = {3, 50, oracle::stride::kLargestValue};
    for (size_t k = 0; k < sizes.size(); ++k) {
        const long long n = sizes[k];
        for (const long long t : {0LL, 1LL, 2LL, 1 + below(500), 449LL, 450LL, n - 1, n,
                                  5000000000LL, 9000000000000000000LL}) {
            Instance in;
            in.t = t;
            const long long top = tops[(k + static_cast<size_t>(t % 3)) % tops.size()];
            for (long long i = 0; i < n; ++i) in.a.push_back(1 + below(top));
            const std::string input = oracle::stride::format(in);
            const Outcome narrow = run("stride-blocks", input),
                          wide = run(wide_layout_build(), input);
            ASSERT_EQ(narrow.status, 0) << "n " << n << " t " << t;
            ASSERT_EQ(wide.status, 0) << "n " << n << " t " << t;
            ASSERT_EQ(wide.out, narrow.out) << "n " << n << " t " << t;
            ASSERT_EQ(wide.err, "") << "n " << n << " t " << t;
        }
    }
}

// Rows of small values with a few larger ones near the ends of blocks of 450 and 500 positions,
// scanned with gaps of middling size, so that the jump chains of a block end on a position of the
// next block, or of a block after it, at every threshold. Two rows with the answers they are
// stated to have, then a seeded family.
TEST(Stride, ChainsAcrossBlockBoundaries) {
    const auto row = [](std::vector<std::pair<long long, long long>> runs, long long t) {
        Instance in;
        in.t = t;
        for (const auto& [count, value] : runs) in.a.insert(in.a.end(), count, value);
        return in;
    };
    const Instance stated[] = {row({{149, 1}, {1, 3}, {351, 1}, {1, 2}}, 350),
                               row({{458, 1}, {1, 2}, {42, 1}, {1, 1000000116}}, 1)};
    const long long answers[] = {3, 1000000116};
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(oracle::stride::best(stated[k], stated[k].t), answers[k]);
        check_all(stated[k], stated[k].t, "stated row " + std::to_string(k));
        if (HasFatalFailure()) return;
    }
    std::mt19937_64 rng(450500);
    const std::vector<long long> boundaries = {450, 500, 900, 1000, 1350, 1500};
    for (const long long n : {502LL, 951LL, 1001LL, 1502LL}) {
        for (const long long t : {1LL, 2LL, 41LL, 149LL, 350LL, 449LL, 451LL, 500LL}) {
            for (int round = 0; round < 3; ++round) {
                Instance in;
                in.t = t;
                in.a.assign(n, 1);
                const int spikes = 2 + static_cast<int>(rng() % 4);
                for (int s = 0; s < spikes; ++s) {
                    const long long edge = boundaries[rng() % boundaries.size()];
                    const long long at = edge - 60 + static_cast<long long>(rng() % 120);
                    if (at < 0 || at >= n) continue;
                    in.a[at] = rng() % 3 == 0 ? oracle::stride::kLargestValue - rng() % 1000
                                              : 2 + static_cast<long long>(rng() % 3);
                }
                check_all(in, t, "n " + std::to_string(n) + " t " + std::to_string(t));
                if (HasFatalFailure()) return;
            }
        }
    }
}

// Rows of a few thousand mostly distinct values with the gap 0 or 1: every threshold removes about
// one element, and the block it falls in is recomputed while the scans cross ten blocks. A block's
// recompute may touch only its own positions, or a later scan steps more often than it has blocks.
TEST(Stride, DistinctValuesOverManyBlocks) {
    std::mt19937_64 rng(5000500);
    for (const long long n : {4000LL, 5000LL}) {
        for (const long long t : {0LL, 1LL}) {
            Instance in;
            in.t = t;
            for (long long i = 0; i < n; ++i) {
                in.a.push_back(1 + static_cast<long long>(rng() % oracle::stride::kLargestValue));
            }
            check_all(in, t, "n " + std::to_string(n) + " t " + std::to_string(t));
            if (HasFatalFailure()) return;
        }
    }
}

}  // namespace
