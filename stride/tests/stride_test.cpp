#include "suite/stride.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "run.h"
#include "table.h"

namespace {

// The worked examples, edge cases and mended faults, with their expected outputs, live in
// stride/examples/within/ (within the reference's limits) and stride/examples/outside/.
SUITE_EXAMPLES(StrideExamples, "stride");

using suite::stride::Instance;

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

// stride-blocks built with its wide entry layout forced.
std::string wide_layout_build() {
    return variant_path("stride-blocks-wide", STRIDE_BLOCKS_WIDE);
}

// The oracle itself, on the third worked example: candidates 0, 1, 2, 7, 8 score 10, 8, 11, 1, 0.
TEST(Stride, OracleScoresWorkedExample) {
    const Instance in{2, {2, 7, 1, 8, 2, 8}};
    const std::vector<long long> thresholds = {0, 1, 2, 7, 8}, scores = {10, 8, 11, 1, 0};
    for (size_t k = 0; k < thresholds.size(); ++k) {
        EXPECT_EQ(suite::stride::score(in, thresholds[k], in.t), scores[k]) << thresholds[k];
    }
    EXPECT_EQ(suite::stride::best(in, in.t), 11);
    EXPECT_EQ(suite::stride::best(in, 1), 17);
}

// Runs every program on one instance: the gap users against the oracle with the instance's gap,
// the unit-gap program (given `unit_t` as its gap) against the oracle with gap 1.
void check_all(const Instance& in, long long unit_t, const std::string& label) {
    const std::string expected = std::to_string(suite::stride::best(in, in.t)) + "\n";
    const std::string input = suite::stride::format(in);
    for (const std::string& program : kGap) {
        const Outcome r = run(program, input);
        ASSERT_EQ(r.status, 0) << program << " " << label << "\n" << input;
        ASSERT_EQ(r.out, expected) << program << " " << label << "\n" << input;
    }
    Instance unit = in;
    unit.t = unit_t;
    const std::string unit_input = suite::stride::format(unit);
    const Outcome r = run("stride-unitgap", unit_input);
    ASSERT_EQ(r.status, 0) << label << "\n" << unit_input;
    ASSERT_EQ(r.out, std::to_string(suite::stride::best(in, 1)) + "\n") << label << "\n"
                                                                        << unit_input;
}

TEST(Stride, RandomAgainstBruteForce) {
    std::mt19937_64 rng(20261220);
    const std::vector<long long> tops = {3, 20, suite::stride::kLargestValue};
    for (int round = 0; round < 150; ++round) {
        const long long n = static_cast<long long>(rng() % 13);
        const Instance in = suite::stride::generate(rng, n, tops[round % tops.size()]);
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
            const long long top = t % 2 == 0 ? 30 : suite::stride::kLargestValue;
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
        in.a.push_back(1 + static_cast<long long>(rng() % suite::stride::kLargestValue));
    }
    const std::string input = suite::stride::format(in);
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
            const Outcome r = run(program, suite::stride::format(in), {120});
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
        Instance in = suite::stride::generate(rng, n, 50);
        in.t = n;
        const std::string as_n = suite::stride::format(in);
        const std::string expected = std::to_string(suite::stride::best(in, n)) + "\n";
        const auto check = [&](const std::vector<std::string>& programs, long long t) {
            in.t = t;
            const std::string input = suite::stride::format(in);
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

// The ordered-set programs keep their nodes in blocks that grow with the instance: rows of some
// 70000 elements need a few megabytes, so they answer them within an address space of 512 MiB,
// with the reference's answer. One row holds 60000 distinct values in scattered order; the other
// 3000 distinct small values and then 70000 copies of one larger value, whose list of positions is
// larger than all the blocks before it.
TEST(Stride, SetWalkRowsFitSmallMemory) {
    std::mt19937_64 rng(60000);
    Instance distinct, grouped;
    constexpr long long kDistinct = 60000, kSmall = 3000, kCopies = 70000;
    // Position i holds a value of its own: 7919 is prime to kDistinct, so i * 7919 % kDistinct
    // visits each residue once.
    for (long long i = 0; i < kDistinct; ++i) {
        distinct.a.push_back(1 + 4 * (i * 7919 % kDistinct) + static_cast<long long>(rng() % 4));
    }
    for (long long i = 0; i < kSmall; ++i) grouped.a.push_back(1 + i);
    grouped.a.insert(grouped.a.end(), kCopies, kSmall + 1);
    distinct.t = kDistinct / 7;
    grouped.t = 3;
    RunOptions capped;
    capped.seconds = 120;
    capped.memory_cap = std::size_t{512} << 20;
    for (const Instance& in : {distinct, grouped}) {
        const std::string input = suite::stride::format(in);
        const Outcome reference = run("stride-blocks", input, {120});
        ASSERT_EQ(reference.status, 0);
        for (const std::string program : {"stride-setwalk", "stride-setwalk-pruned"}) {
            const Outcome r = run(program, input, capped);
            EXPECT_EQ(r.status, 0) << program << " n " << in.a.size();
            EXPECT_EQ(r.err, "") << program << " n " << in.a.size();
            EXPECT_EQ(r.out, reference.out) << program << " n " << in.a.size();
        }
    }
}

using Wide = __int128;
constexpr long long kMost = 9223372036854775807;

// The score of threshold x by the rule of the set walks, exact in 128 bits: the gap-t scan over
// the elements above x, or over every element where `every` (their threshold 0), adding a_i - x
// for each element taken.
Wide set_walk_score(const Instance& in, long long x, long long t, bool every) {
    Wide total = 0;
    const Wide n = static_cast<Wide>(in.a.size());
    for (Wide i = 0; i < n;) {
        const long long v = in.a[static_cast<size_t>(i)];
        if (every || v > x) {
            total += Wide{v} - x;
            i += Wide{t} + 1;
        } else {
            ++i;
        }
    }
    return total;
}

// The answer of the set walks as their cards state it for any value, 0 and below included: the
// best of 0, threshold 0 with every element taken by the scan, and every distinct value scored by
// the strict rule. With values of at least 1 it is the task's answer.
Wide set_walk_best(const Instance& in, long long t) {
    Wide best = std::max<Wide>(0, set_walk_score(in, 0, t, true));
    for (const long long v : in.a) best = std::max(best, set_walk_score(in, v, t, false));
    return best;
}

// Whether the cards of the set walks and the unit-gap program state the exact answer of a row
// with values of any sign: the values above 0 sum to at most 2^63 - 1, those below 0 to more than
// -2^63, no value is -2^63, and the answers with the row's gap and with the gap 1 fit in 64 bits.
bool answer_is_stated(const Instance& in) {
    Wide above = 0, below = 0;
    for (const long long v : in.a) {
        if (v == std::numeric_limits<long long>::min()) return false;
        (v > 0 ? above : below) += v;
    }
    return above <= kMost && below > std::numeric_limits<long long>::min() &&
           set_walk_best(in, in.t) <= kMost && set_walk_best(in, 1) <= kMost;
}

// Whether K * max(M, 0), the limit of the pruned walk, fits in 64 bits.
bool within_pruned_limit(const Instance& in) {
    if (in.a.empty()) return true;
    const Wide n = static_cast<Wide>(in.a.size());
    const Wide most = (n - 1) / (std::min<Wide>(in.t, n) + 1) + 1;
    return most * std::max(0LL, *std::max_element(in.a.begin(), in.a.end())) <= kMost;
}

std::string decimal(Wide v) {
    return std::to_string(static_cast<long long>(v)) + "\n";
}

// Runs both set walks on the row against set_walk_best with its gap (the pruned walk within its
// limit), and the unit-gap program against it with the gap 1.
void check_set_walks(const Instance& in, const std::string& label) {
    const std::string input = suite::stride::format(in);
    const std::string expected = decimal(set_walk_best(in, in.t));
    for (const std::string program : {"stride-setwalk", "stride-setwalk-pruned"}) {
        if (program == "stride-setwalk-pruned" && !within_pruned_limit(in)) continue;
        const Outcome r = run(program, input);
        ASSERT_EQ(r.status, 0) << program << " " << label << "\n" << input;
        ASSERT_EQ(r.out, expected) << program << " " << label << "\n" << input;
    }
    const Outcome r = run("stride-unitgap", input);
    ASSERT_EQ(r.status, 0) << label << "\n" << input;
    ASSERT_EQ(r.out, decimal(set_walk_best(in, 1))) << label << "\n" << input;
}

// The width of a digit of the set walks' radix sort, as their sources state it (kDigitBits), or 0
// where the two sources do not state one and the same.
int set_walk_digit_bits() {
    int bits = 0;
    for (const std::string program : {"stride-setwalk", "stride-setwalk-pruned"}) {
        const std::string text =
            file_text(std::string(SUITE_SOURCE_DIR) + "/stride/" + program + ".cpp");
        const std::string mark = "kDigitBits = ";
        const size_t at = text.find(mark);
        if (at == std::string::npos) return 0;
        const int own = std::atoi(text.c_str() + at + mark.size());
        if (bits != 0 && own != bits) return 0;
        bits = own;
    }
    return bits;
}

// The 64-bit programs answer by the task's rule beyond the reference's values: values past 32
// bits, ones that agree in their low 32 bits (or low 40, alternating, so that a sort of the value
// map's pairs on the low bits alone would leave one value in two runs), and values near 2^63 / n,
// whose sum reaches up to 2^63 - 1 and where the pruning bound K * (M - x) still fits in 64 bits
// but a looser one would not.
TEST(Stride, SetWalkWideValuesAgainstBruteForce) {
    const Instance stated[] = {{0, {4294967297, 1}},
                               {1, {3000000000, 4000000000}},
                               {0, {3000000000}},
                               {1, {1000000000000000000, 4600000000000000000, 1}},
                               {3, {9223372036854775807}},
                               {3, {4611686018427387901, 1, 4, 1, 3, 4611686018427387894}},
                               {1099511627776, {4, 1, 3, 9223372036854775798}},
                               {1, {5, 1099511627781, 5, 5, 1099511627781}}};
    const long long answers[] = {4294967298,          3000000000,          3000000000,
                                 3600000000000000000, 9223372036854775807, 9223372036854775789,
                                 9223372036854775794, 2199023255552};
    for (int k = 0; k < 8; ++k) {
        ASSERT_EQ(suite::stride::best(stated[k], stated[k].t), answers[k]);
        ASSERT_EQ(set_walk_best(stated[k], stated[k].t), answers[k]);
        check_set_walks(stated[k], "stated row " + std::to_string(k));
        if (HasFatalFailure()) return;
    }
    // Keys equal in every digit of the radix sort but bit k, for the lowest and the highest bit of
    // each digit (of the top digit, the highest below the sign bit): 1 and 1 + 2^k, keys of the
    // pruned walk, and -1 and -(1 + 2^k), those of stride-setwalk. A sort that lost bit k, or
    // skipped its digit, would split the copies of 1 around the other value.
    const int digit = set_walk_digit_bits();
    ASSERT_GT(digit, 0) << "no digit width kDigitBits in the sources of the set walks";
    std::vector<int> bits;
    for (int low = digit; low < 63; low += digit) bits.insert(bits.end(), {low - 1, low});
    bits.push_back(62);
    for (const int k : bits) {
        const long long one = 1LL << k;
        check_set_walks({0, {1, 1 + one, 1}}, "1, 1 + 2^" + std::to_string(k) + ", 1");
        check_set_walks({3, {1, one / 2, 1 + one, 1}},
                        "1, 2^" + std::to_string(k - 1) + ", 1 + 2^" + std::to_string(k) + ", 1");
        if (HasFatalFailure()) return;
    }
    std::mt19937_64 rng(63);
    const auto below = [&](long long k) { return static_cast<long long>(rng() % k); };
    for (int round = 0; round < 300; ++round) {
        const long long n = 1 + below(8);
        Instance in;
        in.t = round % 3 == 0 ? below(2) : below(n + 2);
        const long long top = kMost / n;  // bounds the sum and K * M alike, since K <= n
        const long long low = round % 2 == 0 ? top / 2 : top - 1000;
        for (long long i = 0; i < n; ++i) {
            in.a.push_back(below(3) == 0 ? 1 + below(5) : low + below(top - low + 1));
        }
        check_set_walks(in, "round " + std::to_string(round));
        if (HasFatalFailure()) return;
    }
}

// Values of 0 and below, which the cards of the set walks and the unit-gap program state as for
// values above 0 but with threshold 0 taking every element. Stated rows first: thresholds far
// below 0, where rem - x * c of the pruned walk (rows 0, 4 and 5) or v * cnt of the unit-gap
// program (row 1) pass 64 bits while every score fits, and negative thresholds whose walk is the
// answer with both bounds of the pruned walk equal to its score (rows 2 and 3; in row 3 just
// above the best so far, so that a bound formed with one element or one value too few, or with x
// taken as 0, skips it). Then a seeded family, each row drawn again until its answer is stated.
TEST(Stride, SetWalkValuesBelowOneAgainstBruteForce) {
    const Instance stated[] = {{2, {-4611686018427387904, 0, 0}},
                               {1, {-2, -4611686018427387905, -2}},
                               {1, {5, -3, 5}},
                               {1, {1, -3, -2, 1}},
                               {1, {-9223372036854775807, 0, 0}},
                               {3, {7, 0, -4611686018427387903}}};
    const long long answers[] = {4611686018427387904, 9223372036854775806, 16, 6,
                                 9223372036854775807, 4611686018427387910};
    for (int k = 0; k < 6; ++k) {
        ASSERT_TRUE(answer_is_stated(stated[k])) << k;
        ASSERT_EQ(set_walk_best(stated[k], stated[k].t), answers[k]) << k;
        check_set_walks(stated[k], "stated row " + std::to_string(k));
        if (HasFatalFailure()) return;
    }
    std::mt19937_64 rng(20261221);
    const auto below = [&](long long k) { return static_cast<long long>(rng() % k); };
    // A value: 0, a small one of either sign, or one near -2^63, -2^62 or 2^61.
    const auto value = [&]() -> long long {
        switch (below(7)) {
            case 0:
                return 0;
            case 1:
                return below(7) - 3;
            case 2:
                return -kMost + below(4);
            case 3:
                return -4611686018427387904 + below(9) - 4;
            case 4:
                return -2305843009213693952 - below(5);
            case 5:
                return 2305843009213693952 + below(5);
            default:
                return 1 + below(5);
        }
    };
    const int rounds = kSanitized ? 100 : 400;  // some 13 ms a run there
    for (int round = 0; round < rounds; ++round) {
        Instance in;
        do {
            const long long n = 1 + below(7);
            in.t = round % 3 == 0 ? below(2) : below(n + 2);
            in.a.clear();
            for (long long i = 0; i < n; ++i) in.a.push_back(value());
        } while (!answer_is_stated(in));
        check_set_walks(in, "round " + std::to_string(round));
        if (HasFatalFailure()) return;
    }
}

// Rows at the edges of the set walks' ordered set, a bit per position in levels of 64-bit words:
// rows of one word, of 64^k elements and 64^k + 1, gaps that step just inside or past the word of a
// taken element or past the row, walks over an empty set (every value equal) and over a full one
// (threshold 0). Each against the brute force.
TEST(Stride, SetWalkEdges) {
    enum class Shape {
        Equal,  // every value 4: the walks at 4 see an empty set, threshold 0 a full one
        Three,  // values 1 to 3 in a pattern that shifts from word to word
    };
    struct Edge {
        const char* name;
        long long n, t;
        Shape shape;
    };
    const Edge edges[] = {
        {"one element", 1, 0, Shape::Equal},
        {"one element, gap past the row", 1, 3, Shape::Three},
        {"63 elements", 63, 0, Shape::Three},
        {"one full word", 64, 0, Shape::Equal},
        {"one word, gap 1", 64, 1, Shape::Three},
        {"a word and one", 65, 0, Shape::Three},
        {"a word and one, gap 63", 65, 63, Shape::Three},
        {"gap 62: the next target lies in the word", 200, 62, Shape::Three},
        {"gap 64: the next target lies in the next word", 200, 64, Shape::Three},
        {"64^2 - 1 elements", 4095, 0, Shape::Three},
        {"64^2 elements, gap 1", 4096, 1, Shape::Three},
        {"64^2 equal values", 4096, 0, Shape::Equal},
        {"64^2 + 1 elements", 4097, 0, Shape::Three},
        {"64^2 + 1 elements, gap 62", 4097, 62, Shape::Three},
        {"64^3 elements", 262144, 0, Shape::Three},
        {"64^3 + 1 elements, gap 1", 262145, 1, Shape::Three},
        {"64^3 + 1 equal values, gap 2", 262145, 2, Shape::Equal},
        {"64^3 + 1 elements, gap far past the row", 262145, 9000000000000000000, Shape::Three},
    };
    for (const Edge& edge : edges) {
        Instance in;
        in.t = edge.t;
        for (long long i = 0; i < edge.n; ++i) {
            in.a.push_back(edge.shape == Shape::Equal ? 4 : 1 + (i + i / 64 + i / 4096) % 3);
        }
        const std::string input = suite::stride::format(in);
        const std::string expected = std::to_string(suite::stride::best(in, in.t)) + "\n";
        for (const std::string program : {"stride-setwalk", "stride-setwalk-pruned"}) {
            const Outcome r = run(program, input, {60});
            EXPECT_EQ(r.status, 0) << program << ": " << edge.name;
            EXPECT_EQ(r.out, expected) << program << ": " << edge.name;
        }
    }
}

// Rows of ones with a few large values, the spikes, at the positions where the ordered set's words
// and levels meet: at threshold 1 the set holds the spikes alone, and its searches cross empty
// words, climb levels (up to the top of 64^k + 1 positions), land exactly on a spike, stay in the
// word read or end past the last word. Where the gap lets the walk at threshold 1 take every
// spike while threshold 0 misses one, that walk is the answer, so a search that misses a spike
// shows; that is checked by the brute-force score of threshold 1. Each against the reference.
TEST(Stride, SetWalkSparseEdges) {
    constexpr long long kSpike = 1000000000;
    struct Edge {
        const char* name;
        long long n, t;
        std::vector<long long> spikes;
        bool sparse;  // the walk at threshold 1, over the spikes alone, is the answer
    };
    const Edge edges[] = {
        {"from 1 to the top of 64^2 + 1", 4097, 2, {1, 4096}, true},
        {"from 1 to the top of 64^3 + 1", 262145, 2, {1, 262144}, true},
        {"from 1 to bit 63 in the word read", 200, 61, {1, 63}, true},
        {"gap 62: from 1 to the next word", 200, 62, {1, 64}, true},
        {"gap 63: every target leaves the word", 200, 63, {1, 65}, true},
        {"from 63 to 65 in the next word", 200, 1, {63, 65}, true},
        {"words ending at 63 and 4095", 4097, 3, {63, 4095}, true},
        {"words starting at 64 and 4096", 4097, 4, {64, 4096}, true},
        {"landing exactly on 4095", 4097, 4093, {1, 4095}, true},
        {"words ending at 4095 and 262143", 262145, 1, {4095, 262143}, true},
        {"words starting at 4096 and 262144", 262145, 2, {4096, 262144}, true},
        {"landing exactly on 262144 from 4096", 262145, 258047, {4096, 262144}, true},
        {"last word of 64^2 empty after the target", 4096, 3990, {64}, true},
        {"last word of 64^3 empty after the target", 262144, 262050, {64}, true},
        {"landing on the last element", 130, 127, {1, 129}, true},
        {"target at the end of the row", 130, 128, {1, 129}, false},
        {"target past the last word", 130, 200, {1, 129}, false},
        {"first and last of 64^2, gap 0", 4096, 0, {0, 4095}, false},
        // More than 64^2 equal values leave at once, a word of the top level with them: a search
        // after the spike that read the top level's bit of an emptied word would land nowhere.
        {"ones erased from every level after 4096 + 4", 8193, 5, {4100}, true},
        {"ones erased from every level after 2 * 4096", 12289, 5, {8192}, true},
    };
    for (const Edge& edge : edges) {
        Instance in;
        in.t = edge.t;
        in.a.assign(edge.n, 1);
        long long spiked = 0;  // the score of threshold 1 when its walk takes every spike
        for (size_t k = 0; k < edge.spikes.size(); ++k) {
            in.a[edge.spikes[k]] = kSpike + static_cast<long long>(k);
            spiked += kSpike + static_cast<long long>(k) - 1;
        }
        const std::string input = suite::stride::format(in);
        const Outcome reference = run("stride-blocks", input, {60});
        ASSERT_EQ(reference.status, 0) << edge.name;
        if (edge.sparse) {
            ASSERT_EQ(suite::stride::score(in, 1, in.t), spiked) << edge.name;
            ASSERT_EQ(reference.out, std::to_string(spiked) + "\n") << edge.name;
        }
        for (const std::string program : {"stride-setwalk", "stride-setwalk-pruned"}) {
            const Outcome r = run(program, input, {60});
            EXPECT_EQ(r.status, 0) << program << ": " << edge.name;
            EXPECT_EQ(r.out, reference.out) << program << ": " << edge.name;
        }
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
    const std::vector<long long> tops = {3, 50, suite::stride::kLargestValue};
    for (size_t k = 0; k < sizes.size(); ++k) {
        const long long n = sizes[k];
        for (const long long t : {0LL, 1LL, 2LL, 1 + below(500), 449LL, 450LL, n - 1, n,
                                  5000000000LL, 9000000000000000000LL}) {
            Instance in;
            in.t = t;
            const long long top = tops[(k + static_cast<size_t>(t % 3)) % tops.size()];
            for (long long i = 0; i < n; ++i) in.a.push_back(1 + below(top));
            const std::string input = suite::stride::format(in);
            const Outcome narrow = run("stride-blocks", input),
                          wide = run(wide_layout_build(), input);
            ASSERT_EQ(narrow.status, 0) << "n " << n << " t " << t;
            ASSERT_EQ(wide.status, 0) << "n " << n << " t " << t;
            ASSERT_EQ(wide.out, narrow.out) << "n " << n << " t " << t;
            ASSERT_EQ(wide.err, "") << "n " << n << " t " << t;
        }
    }
}

// The wide layout on every example, those beyond the limits included (values past 32 bits,
// zeros and negative values, numbers after the row, errors): what the narrow layout gives, which
// is what the example states for stride-blocks.
TEST(Stride, WideLayoutAnswersEveryExample) {
    for (const Example& e : examples_of("stride")) {
        if (e.program != "stride-blocks") continue;
        const Outcome narrow = run("stride-blocks", e.input),
                      wide = run(wide_layout_build(), e.input);
        EXPECT_EQ(narrow.out, e.out) << e.name;
        EXPECT_EQ(wide.out, e.out) << e.name;
        EXPECT_EQ(wide.status, e.status) << e.name;
        EXPECT_EQ(wide.err, e.err) << e.name;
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
        ASSERT_EQ(suite::stride::best(stated[k], stated[k].t), answers[k]);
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
                    in.a[at] = rng() % 3 == 0 ? suite::stride::kLargestValue - rng() % 1000
                                              : 2 + static_cast<long long>(rng() % 3);
                }
                check_all(in, t, "n " + std::to_string(n) + " t " + std::to_string(t));
                if (HasFatalFailure()) return;
            }
        }
    }
}

// A small row needs little memory: under a cap of 1 GiB, standing for a machine with little
// memory, every program answers as without it, so no container or allocator block reserves memory
// far beyond what the row needs.
TEST(Stride, SmallRowAnswersUnderMemoryCap) {
    RunOptions capped;
    capped.memory_cap = std::size_t{1} << 30;
    const Instance in{2, {2, 7, 1, 8, 2, 8}};
    const std::string input = suite::stride::format(in);
    for (const std::string& program : kAll) {
        const long long gap = program == "stride-unitgap" ? 1 : in.t;
        const Outcome r = run(program, input, capped);
        EXPECT_EQ(r.status, 0) << program;
        EXPECT_EQ(r.out, std::to_string(suite::stride::best(in, gap)) + "\n") << program;
        EXPECT_EQ(r.err, "") << program;
    }
}

// The rising row 1, 2, ..., n with the gap 1: every threshold x leaves the run x + 1 ... n, whose
// every second element from its first adds 1, 3, 5, ... above x, so the best is x = 0 with
// ceil(n / 2)^2. Long enough for the unit-gap program's node storage to reach its huge-page
// blocks, and whatever the gap it is given.
TEST(Stride, LongRisingRowUnitGap) {
    const long long n = 40000, half = (n + 1) / 2;
    Instance in;
    in.t = 7;
    for (long long i = 1; i <= n; ++i) in.a.push_back(i);
    const Outcome r = run("stride-unitgap", suite::stride::format(in));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::to_string(half * half) + "\n");
    EXPECT_EQ(r.err, "");
}

// The unit-gap program keeps its runs as bits in levels of 64-bit words and sorts its values by
// 11 bits at a time. Each row reaches an edge of those: marked positions at word and level
// boundaries (63, 64, 4095, 4096, 64^3 - 1, 64^3) released first, sizes 1, 64^k and 64^k + 1, runs
// that span words and levels, an empty set searched, a set that fills at once, gaps past the last
// word (read and ignored), and keys apart in one bit on either side of the sort's digit edges.
enum class Shape {
    Scattered,  // a few large distinct values at random places over small values
    Falling,    // a[i] = n - i: releases from position 0 up, each joining the run from 0
    Rising,     // a[i] = i + 1: releases from the end down, each joining the run to the end
};

struct UnitGapEdge {
    std::string name;
    long long n, t;
    Shape shape;
    std::vector<long long> marks;  // positions given the largest values, released in this order
    long long scattered = 0;       // large distinct values at random positions (Scattered)
    long long low = 1;             // the other values lie in 1 .. low (Scattered)
};

// The brute force scans the row once for every value: longer rows are checked against the
// reference with the gap 1.
constexpr size_t kBruteForceSize = 5000;

const UnitGapEdge kUnitGapEdges[] = {
    {"OnePosition", 1, 5, Shape::Scattered, {}, 0, 9},
    {"OneFullWord", 64, 64, Shape::Scattered, {}, 0, 1},
    {"OneWordAndOne", 65, 70, Shape::Scattered, {64, 63, 0}, 0, 3},
    {"WordEdges", 200, 1, Shape::Scattered, {63, 128, 64, 127, 62, 65}, 20, 4},
    {"LevelSize", 4096, 4100, Shape::Scattered, {4095, 63, 4032, 64, 0}, 100, 3},
    {"LevelSizeAndOne", 4097, 1, Shape::Scattered, {4096, 4095, 4097 - 64}, 100, 3},
    {"FullSetAtOnce", 4097, 9000000000000000000, Shape::Scattered, {}, 0, 1},
    {"FallingPastLevelEdge", 4097, 0, Shape::Falling, {}},
    {"RisingPastLevelEdge", 4097, 4097, Shape::Rising, {}},
    {"SecondLevelSize", 262144, 1, Shape::Scattered, {262143, 4095, 4096, 258048, 0}, 150, 3},
    {"SecondLevelSizeAndOne", 262145, 262200, Shape::Scattered, {262144, 262143, 0, 4096}, 150, 2},
    {"FullSecondLevelAndOne", 262145, 3, Shape::Scattered, {}, 0, 1},
    {"FallingPastSecondLevel", 262145, 1, Shape::Falling, {}},
    {"RisingPastSecondLevel", 262145, 0, Shape::Rising, {}},
};

// Rows X 1 X with X = 2^k + 1, whose keys -X and -1 differ in bit k alone, for k on either side
// of the edges of the sort's 11-bit digits and of 32 bits: a sort that left bit k out would put
// the second X after the 1, apart from the first.
const int kKeyBits[] = {10, 11, 21, 22, 31, 32, 43, 44, 54, 55, 61};
// Rows X Y X whose keys share every digit but one, with the first key's digit 2047 and the next
// digit 0 in every key, or with that digit 0 and the one below it 2047 in every key: a pass that
// were skipped for a neighbouring bucket holding every key would split the two X.
const Instance kDigitSkips[] = {{1, {4192257, 4194299, 4192257}}, {1, {4192257, 4182017, 4192257}}};

Instance unit_gap_row(const UnitGapEdge& e) {
    Instance in;
    in.t = e.t;
    std::mt19937_64 rng(static_cast<unsigned long long>(e.n));
    const auto below = [&](long long k) { return static_cast<long long>(rng() % k); };
    constexpr long long kLarge = 1000000;
    for (long long i = 0; i < e.n; ++i) {
        in.a.push_back(e.shape == Shape::Falling  ? e.n - i
                       : e.shape == Shape::Rising ? i + 1
                                                  : 1 + below(e.low));
    }
    for (long long k = 0; k < e.scattered; ++k) in.a[below(e.n)] = kLarge + below(kLarge);
    const long long top = 2 * kLarge + static_cast<long long>(e.marks.size());
    for (size_t k = 0; k < e.marks.size(); ++k) in.a[e.marks[k]] = top - static_cast<long long>(k);
    return in;
}

// Each row against the brute force, or the reference where the brute force would take long.
TEST(Stride, UnitGapRunSetEdges) {
    std::vector<std::pair<std::string, Instance>> rows;
    for (const UnitGapEdge& e : kUnitGapEdges) rows.emplace_back(e.name, unit_gap_row(e));
    for (const int k : kKeyBits) {
        const long long x = (1LL << k) + 1;
        rows.emplace_back("X 1 X, k = " + std::to_string(k), Instance{k, {x, 1, x}});
    }
    for (const Instance& in : kDigitSkips) rows.emplace_back("X Y X", in);
    for (const auto& [name, in] : rows) {
        std::string expected;
        if (in.a.size() <= kBruteForceSize) {
            expected = std::to_string(suite::stride::best(in, 1)) + "\n";
        } else {
            Instance unit = in;
            unit.t = 1;
            const Outcome reference = run("stride-blocks", suite::stride::format(unit), {120});
            ASSERT_EQ(reference.status, 0) << name;
            expected = reference.out;
        }
        const Outcome r = run("stride-unitgap", suite::stride::format(in), {120});
        EXPECT_EQ(r.status, 0) << name;
        EXPECT_EQ(r.out, expected) << name;
        EXPECT_EQ(r.err, "") << name;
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
                in.a.push_back(1 + static_cast<long long>(rng() % suite::stride::kLargestValue));
            }
            check_all(in, t, "n " + std::to_string(n) + " t " + std::to_string(t));
            if (HasFatalFailure()) return;
        }
    }
}

// Rows that reach the edges of the union-find programs' root bits, 64 positions to a word: rows of
// 1, 63 ... 4097 positions (one word, a word and one more position, 64^2 and one more), removals
// that start at the last and first positions of the words, gaps that end at a word's edge or past
// the row's last word, the full set (threshold 0 keeps every position a root), the empty one (the
// largest value removes every position) and one threshold that removes every position at once.
// Each row is checked against the brute force.
enum class RootBitShape { kRising, kFalling, kWordEdgesFirst, kRandom, kAllEqual };

struct RootBitRow {
    std::string name;
    long long n, t;
    RootBitShape shape;
};

void PrintTo(const RootBitRow& row, std::ostream* out) {
    *out << row.name;
}

std::vector<RootBitRow> root_bit_rows() {
    const std::pair<RootBitShape, const char*> shapes[] = {
        {RootBitShape::kRising, "Rising"},
        {RootBitShape::kFalling, "Falling"},
        {RootBitShape::kWordEdgesFirst, "WordEdgesFirst"},
        {RootBitShape::kRandom, "Random"},
        {RootBitShape::kAllEqual, "AllEqual"}};
    std::vector<RootBitRow> rows;
    for (const long long n : {1LL, 63LL, 64LL, 65LL, 128LL, 129LL, 4095LL, 4096LL, 4097LL}) {
        // Gaps of 0 and 1, to the same place in the next word (63) and one past it, and past the
        // row.
        std::vector<long long> gaps = {0, 1, 63, 64, n};
        std::sort(gaps.begin(), gaps.end());
        gaps.erase(std::unique(gaps.begin(), gaps.end()), gaps.end());
        for (const auto& [shape, label] : shapes) {
            for (const long long t : gaps) {
                rows.push_back(
                    {std::string(label) + "_n" + std::to_string(n) + "_t" + std::to_string(t), n, t,
                     shape});
            }
        }
    }
    return rows;
}

class UnionFindRootBits : public ::testing::TestWithParam<RootBitRow> {};

TEST_P(UnionFindRootBits, AgreeWithBruteForce) {
    const RootBitRow& row = GetParam();
    std::mt19937_64 rng(static_cast<unsigned long long>(row.n * 64 + row.t));
    const long long step = suite::stride::kLargestValue / (row.n + 1);
    Instance in;
    in.t = row.t;
    for (long long i = 0; i < row.n; ++i) {
        const bool edge = i % 64 == 63 || i % 64 == 0;
        switch (row.shape) {
            case RootBitShape::kRising:
                in.a.push_back((i + 1) * step);
                break;
            case RootBitShape::kFalling:
                in.a.push_back((row.n - i) * step);
                break;
            case RootBitShape::kWordEdgesFirst:
                in.a.push_back(edge ? 1 + i : row.n + 1 + static_cast<long long>(rng() % 1000));
                break;
            case RootBitShape::kRandom:
                in.a.push_back(1 + static_cast<long long>(rng() % suite::stride::kLargestValue));
                break;
            case RootBitShape::kAllEqual:
                in.a.push_back(7);
                break;
        }
    }
    const std::string input = suite::stride::format(in);
    const std::string expected = std::to_string(suite::stride::best(in, in.t)) + "\n";
    for (const std::string& program : kUnionFind) {
        const Outcome r = run(program, input);
        EXPECT_EQ(r.status, 0) << program;
        EXPECT_EQ(r.out, expected) << program;
        EXPECT_EQ(r.err, "") << program;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, UnionFindRootBits, testing::ValuesIn(root_bit_rows()),
                         [](const testing::TestParamInfo<RootBitRow>& row) {
                             return row.param.name;
                         });

// Rows of 500 to 3000 positions, several blocks of 500, with few or many distinct values and gaps
// from 0 to a block and more: ties make a block's recompute run several times at one threshold,
// before the last of its positions of that value is removed, and a recompute may touch only the
// positions of its own block that lie above the threshold.
TEST(Stride, TiedRowsOverSeveralBlocks) {
    std::mt19937_64 rng(3000500);
    const std::vector<long long> tops = {5, 30, 1000, suite::stride::kLargestValue};
    for (int round = 0; round < 24; ++round) {
        Instance in;
        const long long n = 500 + static_cast<long long>(rng() % 2501);
        const long long gaps[] = {0, 1, 2, static_cast<long long>(rng() % 50),
                                  static_cast<long long>(rng() % 700)};
        in.t = gaps[round % 5];
        const long long top = tops[round % tops.size()];
        for (long long i = 0; i < n; ++i) in.a.push_back(1 + static_cast<long long>(rng() % top));
        check_all(in, in.t, "round " + std::to_string(round) + " n " + std::to_string(n));
        if (HasFatalFailure()) return;
    }
}

// Three million equal values need about 150 MB in the union-find programs, so they answer within
// an address space of 512 MiB: no container grows by more than a few bytes per position.
TEST(Stride, UnionFindRowsFitSmallMemory) {
    constexpr long long kN = 3000000, kValue = 7;
    RunOptions capped;
    capped.seconds = 120;
    capped.memory_cap = std::size_t{512} << 20;
    for (const long long t : {0, 2}) {
        Instance in;
        in.t = t;
        in.a.assign(kN, kValue);
        const std::string expected = std::to_string(kValue * ((kN + t) / (t + 1))) + "\n";
        for (const std::string& program : kUnionFind) {
            const Outcome r = run(program, suite::stride::format(in), capped);
            EXPECT_EQ(r.status, 0) << program << " t " << t;
            EXPECT_EQ(r.err, "") << program << " t " << t;
            EXPECT_EQ(r.out, expected) << program << " t " << t;
        }
    }
}

}  // namespace
