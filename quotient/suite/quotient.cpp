// The quotient checker: which block counts give an answer, found by solving the wrapping product
// for the block, and the settled instances of the exhaustive runs.
#include "suite/quotient.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "suite/checker.h"

namespace suite::quotient {

namespace {

constexpr unsigned long long kPeriod = kClockPeriod;
constexpr unsigned long long kLastBlock = LLONG_MAX - 1;  // the scan's counter bound
// The qualifying blocks repeat with a period of 2^(64 - m), m the trailing zero bits that x and y
// share; with m at least this, a period of groups of 100 blocks is scanned whole.
constexpr int kPeriodicZeros = 41;
// Below this many trailing zero bits of x, the blocks whose candidate is the answer are few
// enough to test one by one.
constexpr int kSparseZeros = 27;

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

int zeros(unsigned long long v) {
    return v == 0 ? 64 : __builtin_ctzll(v);
}

std::string no_block(std::string_view answer) {
    return "no number of blocks processed, a multiple of 100, gives " + std::string(answer);
}

// Whether some count of blocks B gives v, from one period of the qualifying pattern: the groups
// of 100 blocks repeat with it, and B = 100 G gives the candidate of the last qualifying block
// of the last group below G that has one (-1 while none has).
bool periodic(const Scan& scan, long long v, int shared) {
    const unsigned long long repeat = shared >= 62 ? 1 : 1ULL << (64 - shared);
    const unsigned long long blocks = repeat <= 4 ? kPeriod : repeat / 4 * kPeriod;  // lcm with 100
    bool any = false;
    for (unsigned long long group = 0; group < blocks; group += kPeriod) {
        long long last = 0;
        bool found = false;
        for (unsigned long long b = group; b < group + kPeriod; ++b) {
            if (scan.qualifies(b)) {
                last = scan.candidate(b);
                found = true;
            }
        }
        if (found && last == v) return true;
        if (!found && !any && v == -1) return true;
        any = any || found;
    }
    return false;
}

// Whether some block b with candidate v qualifies and is the last qualifying block of its group.
bool sparse(const Scan& scan, long long v) {
    const unsigned long long target = static_cast<unsigned long long>(v) + 1;
    const int k = __builtin_ctzll(scan.x);
    if (target % (1ULL << k) != 0) return false;
    // b + 1 = r + j * 2^(64 - k): the solutions of x * (b + 1) = v + 1 modulo 2^64.
    const unsigned long long odd = scan.x >> k;
    unsigned long long inverse = odd;
    for (int step = 0; step < 6; ++step) inverse *= 2 - odd * inverse;
    const unsigned long long mask = k == 0 ? ~0ULL : (1ULL << (64 - k)) - 1;
    const unsigned long long r = ((target >> k) * inverse) & mask;
    const unsigned long long period = mask + 1;  // 0 stands for 2^64
    for (unsigned long long next = r == 0 ? period : r; next != 0 && next - 1 <= kLastBlock;) {
        const unsigned long long b = next - 1;
        const unsigned long long end = (b / kPeriod + 1) * kPeriod;
        if (scan.qualifies(b) && !scan.qualifies_in(b + 1, end)) return true;
        if (period == 0 || next > ~0ULL - period) break;
        next += period;
    }
    return false;
}

}  // namespace

bool decidable(const Instance& in) {
    const unsigned long long x = static_cast<unsigned long long>(in.x);
    const unsigned long long y = static_cast<unsigned long long>(in.y);
    return x == 0 || zeros(x) < kSparseZeros || std::min(zeros(x), zeros(y)) >= kPeriodicZeros;
}

std::uint64_t answer_bytes(const Instance&) {
    return 21;  // "-9223372036854775808" and the newline
}

// One number in its shortest form (checker::number) and nothing after it, which some count of
// blocks gives.
Judgement check(const Instance& in, Source& output) {
    using namespace checker;
    if (!decidable(in)) {
        return {Verdict::Unchecked,
                "cannot decide this instance: x is a multiple of 2^27 and x and y share fewer "
                "than 41 trailing zero bits"};
    }
    const Scan scan{static_cast<unsigned long long>(in.x), static_cast<unsigned long long>(in.y)};
    Output out(output);
    Token t;
    if (!out.next(t)) return missing(out, 1);
    long long v = 0;
    const std::optional<Judgement> unusual = number(t, v);
    if (unusual && unusual->verdict == Verdict::Malformed) return *unusual;
    if (auto bad = finish(out)) return *bad;
    if (unusual) return *unusual;
    if (scan.x == 0) {
        return v == -1 ? accepted() : wrong("every candidate is -1, the answer is " + t.head);
    }
    if (v == -1 && !scan.qualifies_in(0, kPeriod)) return accepted();
    const int shared = std::min(zeros(scan.x), zeros(scan.y));
    const bool found = shared >= kPeriodicZeros ? periodic(scan, v, shared) : sparse(scan, v);
    return found ? accepted() : wrong(no_block(t.head));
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
    if (x == 0 || (x == 1 && y >= 1) || (x <= -1 && y >= x)) return true;
    if (x >= 2 && y > x) {
        const long long blocks = (x - 1 + (y - x) - 1) / (y - x);  // C = ceil((x - 1) / (y - x))
        answer = x * blocks - 1;
        return true;
    }
    return false;
}

}  // namespace suite::quotient
