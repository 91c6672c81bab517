// Large benchmark instances for every program of the suite: `bench-gen FAMILY SIZE SEED` writes
// one instance of the family to standard output, the same bytes for the same three arguments;
// `bench-gen --list` lists the families, what their size means and its range. Each family is a
// worst case or a typical case of some programs' costs. O(size) time, O(size) memory at most.
// The same generator runs as `algosuite gen`; messages name whichever tool runs it.
#include "gen.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* tool = "bench-gen";  // the name in messages and the usage line

// The largest value the families write, 10^9: every task accepts the values 1 .. 10^9 where it
// reads values (the packages' cases check each instance against its task's bounds).
constexpr long long kLargestValue = 1000000000;
constexpr long long kLargestAmount = 1000000000000000000;

// Ends the run with one line on standard error and status 1; `error`, when not 0, is the
// operating system's reason.
[[noreturn]] void fail(const char* what, int error = 0) {
    if (error != 0) {
        std::fprintf(stderr, "%s: %s: %s\n", tool, what, std::strerror(error));
    } else {
        std::fprintf(stderr, "%s: %s\n", tool, what);
    }
    std::exit(1);
}

// Buffered decimal output: instances run to tens of millions of numbers. A write that does not
// reach standard output ends the run.
class Out {
  public:
    // A number, after one space unless it opens its line: the separator is written before the
    // number, never held at the end of a buffer that a flush may already have written.
    void num(long long v) {
        if (used + 24 > sizeof buf) flush();
        if (!line_start) buf[used++] = ' ';
        line_start = false;
        unsigned long long u = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : v;
        if (v < 0) buf[used++] = '-';
        char digits[20];
        int k = 0;
        do {
            digits[k++] = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u);
        while (k) buf[used++] = digits[--k];
    }
    void line() {
        if (used + 1 > sizeof buf) flush();
        buf[used++] = '\n';
        line_start = true;
    }
    void flush() {
        if (std::fwrite(buf, 1, used, stdout) != used || std::fflush(stdout) != 0)
            fail("cannot write the instance", errno);
        used = 0;
    }

  private:
    char buf[1 << 20];
    size_t used = 0;
    bool line_start = true;
};

Out out;
std::mt19937_64 rng;

long long below(long long bound) {
    return static_cast<long long>(rng() % bound);
}

// n distinct values in 1 .. 10^9 in random order.
std::vector<long long> distinct(long long n) {
    std::vector<long long> p(n);
    std::iota(p.begin(), p.end(), 0LL);
    for (long long i = n - 1; i > 0; --i) std::swap(p[i], p[below(i + 1)]);
    const long long step = kLargestValue / std::max(n, 1LL);
    for (auto& v : p) v = v * step + 1 + below(step);
    return p;
}

// Stride selection: n, t, values. Distinct values are the worst case of every method's
// per-threshold work; ties hold ten values only; increasing values release the positions in
// order; alternating 1s and 2s repeat two thresholds n / 2 times each; peaks put the largest
// value at every even position and 1, 2, 3, ... at the odd ones, so that with gap 1 the scan at
// every threshold below the largest value takes the n / 2 peaks.
enum class Values { kDistinct, kTies, kIncreasing, kAlternating, kPeaks };

void stride(long long n, long long t, Values values) {
    out.num(n);
    out.num(t);
    out.line();
    const long long step = kLargestValue / std::max(n, 1LL);
    if (values == Values::kDistinct) {
        for (long long v : distinct(n)) out.num(v);
    }
    for (long long i = 0; i < n && values != Values::kDistinct; ++i) {
        if (values == Values::kTies) out.num((1 + below(10)) * 100000000);
        if (values == Values::kIncreasing) out.num((i + 1) * step);
        if (values == Values::kAlternating) out.num(1 + i % 2);
        if (values == Values::kPeaks) out.num(i % 2 == 0 ? kLargestValue : 1 + i / 2);
    }
    out.line();
}

// Change counting: A, n, q, values, amounts (each amount in lo .. hi, the last one hi).
void change(long long A, const std::vector<long long>& values, long long q, long long lo,
            long long hi) {
    out.num(A);
    out.num(values.size());
    out.num(q);
    out.line();
    for (long long v : values) out.num(v);
    out.line();
    for (long long i = 0; i < q; ++i) out.num(i + 1 == q ? hi : lo + below(hi - lo + 1));
    out.line();
}

// Paired split: n, then the n values of each sequence on a line of its own, over the whole
// 32-bit range or from ten values.
void split(long long n, bool ties) {
    out.num(n);
    out.line();
    for (long long i = 0; i < 2 * n; ++i) {
        if (ties) {
            out.num(below(10));
        } else {
            out.num(static_cast<long long>(static_cast<int32_t>(rng())));
        }
        if (i + 1 == n) out.line();
    }
    out.line();
}

// Smaller-value pairing with a pairing that exists, so that the nearest-value program answers
// YES and works through every element. `mixed`: each element enters the pool or takes a random
// open pool element, half and half. Otherwise the first half enters the pool and the second half,
// every value above the pool's, takes it: every choice succeeds and the pool grows to n / 2.
void pairing(long long n, bool mixed) {
    std::vector<long long> a(n), type(n), open;
    for (long long j = 0; j < n; ++j) {
        const bool enters = mixed ? open.empty() || below(2) == 0 : j < n / 2 + n % 2;
        if (enters) {
            a[j] = 1 + below(kLargestValue);
            type[j] = 1;
            open.push_back(a[j]);
        } else {
            const long long k = below(open.size());
            a[j] = (mixed ? open[k] : kLargestValue) + 1 + below(kLargestValue);
            type[j] = 2;
            open[k] = open.back();
            open.pop_back();
        }
    }
    out.num(n);
    out.line();
    for (long long v : a) out.num(v);
    out.line();
    for (long long v : type) out.num(v);
    out.line();
}

// Suffix record counting: n = m, random or increasing values, random starts.
void records(long long n, bool increasing) {
    out.num(n);
    out.num(n);
    out.line();
    const long long step = kLargestValue / std::max(n, 1LL);
    for (long long i = 0; i < n; ++i)
        out.num(increasing ? (i + 1) * step : 1 + below(kLargestValue));
    out.line();
    for (long long i = 0; i < n; ++i) {
        out.num(1 + below(n));
        out.num(below(kLargestValue));
        out.line();
    }
}

// Repeated increasing sweeps: n = q, random positive values, random starts, k in 1 .. 3.
void sweeps(long long n) {
    out.num(n);
    out.num(n);
    out.line();
    for (long long i = 0; i < n; ++i) out.num(1 + below(kLargestValue));
    out.line();
    for (long long i = 0; i < n; ++i) {
        out.num(1 + below(n));
        out.num(1 + below(3));
        out.line();
    }
}

// Three-level balance: `entries` entries in cases of `per_case` entries. Every case is answered
// "Yes" after all its entries: withdrawals at level 2 never exceed the level-1 stock.
void levels(long long entries, long long per_case) {
    const long long T = entries / per_case;
    out.num(T);
    out.line();
    std::vector<long long> level(per_case), amount(per_case);
    for (long long c = 0; c < T; ++c) {
        long long L = 0, M = 0;
        for (long long k = 0; k < per_case; ++k) {
            const long long kind = below(5);
            long long x = 1 + below(1000000);
            if (kind == 0) {  // nothing happens
                level[k] = 1 + below(3);
                x = 0;
            } else if (kind == 1) {  // level-1 deposit
                level[k] = 1;
                L += x;
            } else if (kind == 2 && L > 0) {  // level-2 withdrawal within the level-1 stock
                level[k] = 2;
                x = 1 + below(L);
                L -= x;
                x = -x;
            } else if (kind == 4) {  // level-3 withdrawal, level-2 stock first
                level[k] = 3;
                const long long u = std::min(x, M);
                M -= u;
                L -= x - u;
                x = -x;
            } else {  // level-2 deposit
                level[k] = 2;
                M += x;
            }
            amount[k] = x;
        }
        out.num(per_case);
        out.line();
        for (long long v : level) out.num(v);
        out.line();
        for (long long v : amount) out.num(v);
        out.line();
    }
}

const std::vector<long long> kSixtyValues = {1, 2, 3, 4, 5, 6, 10, 12, 15, 20};  // divide 60

// The largest sizes keep the generator's own memory (at most about 250 MB for the families that
// hold the instance) and the counts it writes within bounds; sizes are 64-bit signed.
constexpr long long kMillion = 1000000;
constexpr long long kHeld = 10 * kMillion;       // families that hold O(size) numbers in memory
constexpr long long kStreamed = 100 * kMillion;  // families that write O(size) numbers directly

struct Family {
    const char* name;
    const char* size;  // what SIZE means
    long long lo, hi;
    void (*write)(long long size);
};

const Family kFamilies[] = {
    {"stride-distinct-t1", "n, distinct values, gap 1", 1, kHeld,
     [](long long n) { stride(n, 1, Values::kDistinct); }},
    {"stride-distinct-t0", "n, distinct values, gap 0", 1, kHeld,
     [](long long n) { stride(n, 0, Values::kDistinct); }},
    {"stride-distinct-tn", "n, distinct values, gap n", 1, kHeld,
     [](long long n) { stride(n, n, Values::kDistinct); }},
    {"stride-ties-t1", "n, ten values, gap 1", 1, kStreamed,
     [](long long n) { stride(n, 1, Values::kTies); }},
    {"stride-increasing-t0", "n, increasing values, gap 0", 1, kStreamed,
     [](long long n) { stride(n, 0, Values::kIncreasing); }},
    {"stride-increasing-tn", "n, increasing values, gap n", 1, kStreamed,
     [](long long n) { stride(n, n, Values::kIncreasing); }},
    {"stride-alternating-t0", "n, values 1 2 1 2 ..., gap 0", 1, kStreamed,
     [](long long n) { stride(n, 0, Values::kAlternating); }},
    {"stride-peaks-t1", "n, the largest value at even positions, gap 1", 1, kStreamed,
     [](long long n) { stride(n, 1, Values::kPeaks); }},
    {"change-amounts", "q amounts up to 10^18, A = 60, ten values", 1, kStreamed,
     [](long long q) { change(60, kSixtyValues, q, 0, kLargestAmount); }},
    {"change-table", "L, the largest of 1000 amounts, values 1 .. 10", 1, kLargestAmount,
     [](long long L) {
         std::vector<long long> values(10);
         std::iota(values.begin(), values.end(), 1LL);
         change(2520, values, 1000, 0, L);
     }},
    {"change-matrix", "k, the sum of ten equal values (rounded down to a multiple of 10)", 10,
     10 * kLargestValue,
     [](long long k) {
         const long long v = k / 10;
         change(v, std::vector<long long>(10, v), 10, kLargestAmount / 10, kLargestAmount);
     }},
    {"change-period", "A, rounded down to a multiple of 60; values divide 60", 60, kLargestValue,
     [](long long A) { change(A / 60 * 60, kSixtyValues, 1000, 0, kLargestAmount); }},
    {"split-random", "n, 2n values over the 32-bit range", 1, kStreamed,
     [](long long n) { split(n, false); }},
    {"split-ties", "n, 2n values from ten", 1, kStreamed, [](long long n) { split(n, true); }},
    {"pairing-mixed", "n, pool and takes mixed", 1, kHeld, [](long long n) { pairing(n, true); }},
    {"pairing-pool-first", "n, the pool first", 1, kHeld, [](long long n) { pairing(n, false); }},
    {"circle-alternating", "a + b, k = 2 min(a, b)", 1, 2 * kLargestAmount,
     [](long long s) {
         out.num(s / 2);
         out.num(s - s / 2);
         out.num(2 * (s / 2));
         out.line();
     }},
    {"circle-two-runs", "a + b, k = 2", 1, 2 * kLargestAmount,
     [](long long s) {
         out.num(s / 2);
         out.num(s - s / 2);
         out.num(2);
         out.line();
     }},
    {"records-random", "n = m, random values", 1, kStreamed,
     [](long long n) { records(n, false); }},
    {"records-increasing", "n = m, increasing values", 1, kStreamed,
     [](long long n) { records(n, true); }},
    {"sweeps-small-k", "n = q, k in 1 .. 3", 1, kStreamed, [](long long n) { sweeps(n); }},
    {"quotient-all-qualify", "none (1): every block qualifies, the search runs its whole budget", 1,
     1,
     [](long long) {
         out.num(3);
         out.num(3);
         out.line();
     }},
    {"levels-one-case", "entries, in one case", 1, kHeld,
     [](long long entries) { levels(entries, entries); }},
    {"levels-many-cases", "entries, in cases of 10 (rounded down to a multiple of 10)", 10,
     kStreamed, [](long long entries) { levels(entries, 10); }},
};

[[noreturn]] void usage(const std::string& what) {
    std::fprintf(stderr, "%s: %s\nusage: %s FAMILY SIZE SEED | %s --list\n", tool, what.c_str(),
                 tool, tool);
    std::exit(2);
}

// A decimal integer of at most `limit` without sign, with digits only; false otherwise.
bool parse_digits(const char* text, unsigned long long limit, unsigned long long& value) {
    value = 0;
    if (*text == '\0') return false;
    for (; *text; ++text) {
        if (*text < '0' || *text > '9') return false;
        const unsigned digit = static_cast<unsigned>(*text - '0');
        if (digit > limit || value > (limit - digit) / 10) return false;
        value = value * 10 + digit;
    }
    return true;
}

// A seed is a whole number 0 .. 2^64 - 1, as the seeds of algosuite stress and compare.
bool parse_seed(const char* text, unsigned long long& seed) {
    return parse_digits(text, ~0ULL, seed);
}

void list_families() {
    for (const Family& f : kFamilies)
        std::printf("%-22s %lld .. %lld  %s\n", f.name, f.lo, f.hi, f.size);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) fail("cannot write the list", errno);
}

}  // namespace

int generate_main(const char* name, int argc, char** argv) {
    tool = name;
    // A reader that closes the pipe early ends the generator quietly, as it ends the programs.
    std::signal(SIGPIPE, SIG_DFL);
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        list_families();
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf(
            "usage: %s FAMILY SIZE SEED | %s --list\n"
            "Writes one seeded instance of FAMILY at SIZE (the same bytes for the same "
            "three\narguments); SEED is a whole number 0 .. 18446744073709551615. The "
            "families, their\nsizes' meaning and range:\n",
            tool, tool);
        list_families();
        return 0;
    }
    if (argc != 4) usage("expected three arguments");
    const Family* family = nullptr;
    for (const Family& f : kFamilies) {
        if (std::strcmp(f.name, argv[1]) == 0) family = &f;
    }
    if (!family) usage(std::string("unknown family ") + argv[1] + " (" + tool + " --list)");
    unsigned long long size = 0, seed = 0;
    if (!parse_digits(argv[2], static_cast<unsigned long long>(family->hi), size) ||
        static_cast<long long>(size) < family->lo) {
        usage(std::string("the size of ") + family->name + " must be an integer in " +
              std::to_string(family->lo) + " .. " + std::to_string(family->hi) + ": " + argv[2]);
    }
    if (!parse_seed(argv[3], seed))
        usage(std::string("the seed must be a whole number 0 .. 18446744073709551615: ") + argv[3]);
    rng.seed(seed);
    try {
        family->write(static_cast<long long>(size));
    } catch (const std::exception&) {  // only allocations throw
        fail("not enough memory for this instance");
    }
    out.flush();
    return 0;
}
