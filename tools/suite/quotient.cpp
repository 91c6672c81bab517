// The quotient checker: which block counts give an answer, found by solving the wrapping product
// for the block, and the settled instances of the exhaustive runs.
#include "suite/quotient.h"

#include <climits>

#include "suite/checker.h"

namespace suite::quotient {

namespace {

constexpr unsigned long long kPeriod = kClockPeriod;
constexpr unsigned long long kLastBlock = LLONG_MAX - 1;  // the scan's counter bound
constexpr long long kMostTests = 200000000;               // blocks tested before giving up

// x and y are unsigned so that the products wrap modulo 2^64 with defined behaviour; the results
// are compared as signed values.
struct Scan {
    unsigned long long x, y;

    long long candidate(unsigned long long b) const {
        return static_cast<long long>(x * (b + 1) - 1);
    }
    bool qualifies(unsigned long long b) const {
        return static_cast<long long>(y * b) < candidate(b);
    }
    bool qualifies_in(unsigned long long from, unsigned long long to) const {
        for (unsigned long long b = from; b < to; ++b) {
            if (qualifies(b)) return true;
        }
        return false;
    }
};

std::string no_block(std::string_view answer) {
    return "no number of blocks processed, a multiple of 100, gives " + std::string(answer);
}

}  // namespace

// Solves candidate(b) = v for b and accepts when such a block qualifies and no later one does
// before the next multiple of kPeriod. The nearest multiple is enough, since a block that is last
// before a later multiple is also last before this one.
Judgement check(const Instance& in, const std::string& output) {
    using namespace checker;
    const Scan scan{static_cast<unsigned long long>(in.x), static_cast<unsigned long long>(in.y)};
    const Lines got = lines_of(output);
    if (auto bad = line_count(got, 1)) return *bad;
    if (auto bad = token_count(got, 0, 1)) return *bad;
    long long v = 0;
    if (!integer(got[0][0], v)) {
        return malformed("line 1 holds " + quoted(got[0][0]) + ", not a 64-bit integer");
    }
    // -1 also stands for a run in which no block qualified, which the search for a block below
    // cannot find.
    if (v == -1 && !scan.qualifies_in(0, kPeriod)) return accepted();
    const unsigned long long target = static_cast<unsigned long long>(v) + 1;
    if (scan.x == 0) {
        return v == -1 ? accepted()
                       : wrong("every candidate is -1, the answer is " + std::string(got[0][0]));
    }
    // x is non-zero here, as __builtin_ctzll requires. Any wrapped multiple of x keeps its k
    // trailing zero bits, so other targets have no solution.
    const int k = __builtin_ctzll(scan.x);
    if (target % (1ULL << k) != 0) return wrong(no_block(got[0][0]));
    // b + 1 = r + j * 2^(64 - k): the solutions of x * (b + 1) = v + 1 modulo 2^64.
    const unsigned long long odd = scan.x >> k;
    unsigned long long inverse = odd;
    // Newton's iteration: an odd number is its own inverse modulo 8, and each step doubles those 3
    // correct bits, so six steps cover all 64.
    for (int step = 0; step < 6; ++step) inverse *= 2 - odd * inverse;
    const unsigned long long mask = k == 0 ? ~0ULL : (1ULL << (64 - k)) - 1;
    // For x = 6 and v = 11, target is 12, k is 1 and odd is 3, so r = 2: block 1, whose candidate
    // is 6 * 2 - 1 = 11.
    const unsigned long long r = ((target >> k) * inverse) & mask;
    const unsigned long long period = mask + 1;  // 0 stands for 2^64
    long long tests = 0;
    // b + 1 = 0 names no block, so r = 0 starts one period later, or not at all when the period is
    // 2^64.
    for (unsigned long long next = r == 0 ? period : r; next != 0 && next - 1 <= kLastBlock;) {
        const unsigned long long b = next - 1;
        const unsigned long long end = (b / kPeriod + 1) * kPeriod;
        if (scan.qualifies(b) && !scan.qualifies_in(b + 1, end)) return accepted();
        tests += static_cast<long long>(end - b);
        if (tests > kMostTests) {
            return {Verdict::Unchecked,
                    "cannot decide: too many blocks give the candidate " + std::string(got[0][0])};
        }
        if (period == 0 || next > ~0ULL - period) break;
        next += period;
    }
    return wrong(no_block(got[0][0]));
}

std::string expected(const Instance& in) {
    const Scan scan{static_cast<unsigned long long>(in.x), static_cast<unsigned long long>(in.y)};
    long long first = -1;
    for (unsigned long long b = 0; b < kPeriod; ++b) {
        if (scan.qualifies(b)) first = scan.candidate(b);
    }
    return "the candidate of the last qualifying block below some multiple of 100, such as " +
           std::to_string(first) + " after 100 blocks\n";
}

bool settled(long long x, long long y, long long& answer) {
    answer = -1;
    // Without wrapping, a block qualifies when b * (y - x) < x - 1. For the last two cases no b >=
    // 0 does; for x = 0 every candidate is -1 anyway.
    if (x == 0 || (x == 1 && y >= 1) || (x <= -1 && y >= x)) return true;
    if (x >= 2 && y > x) {
        // Blocks 0 to C - 1 qualify, so the last candidate is x * C - 1: x = 5 and y = 7 give C =
        // 2 and the answer 9.
        const long long blocks = (x - 1 + (y - x) - 1) / (y - x);  // C = ceil((x - 1) / (y - x))
        answer = x * blocks - 1;
        return true;
    }
    return false;
}

}  // namespace suite::quotient
