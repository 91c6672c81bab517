// Large benchmark instances for every program of the suite: `bench-gen FAMILY SIZE SEED` writes
// one instance of the family to standard output, the same bytes for the same three arguments.
// Each family is a worst case or a typical case of some programs' costs; SIZE is the family's
// size parameter (see the table in `families`). O(size) time, O(size) memory at most.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

constexpr long long kLargestValue = 1000000000;  // every task accepts values up to 10^9
constexpr long long kLargestAmount = 1000000000000000000;

// Buffered decimal output: instances run to tens of millions of numbers.
class Out {
  public:
    ~Out() { flush(); }
    void num(long long v) {
        if (used + 24 > sizeof buf) flush();
        unsigned long long u = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : v;
        if (v < 0) buf[used++] = '-';
        char digits[20];
        int k = 0;
        do {
            digits[k++] = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u);
        while (k) buf[used++] = digits[--k];
        buf[used++] = ' ';
    }
    void line() {
        if (used && buf[used - 1] == ' ') --used;
        buf[used++] = '\n';
    }
    void flush() {
        std::fwrite(buf, 1, used, stdout);
        used = 0;
    }

  private:
    char buf[1 << 20];
    size_t used = 0;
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

// Stride selection: n, t, values. `distinct` values are the worst case of every method's
// per-threshold work; `ties` holds ten values only.
void stride(long long n, long long t, bool ties) {
    out.num(n);
    out.num(t);
    out.line();
    if (ties) {
        for (long long i = 0; i < n; ++i) out.num((1 + below(10)) * 100000000);
    } else {
        for (long long v : distinct(n)) out.num(v);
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

// Paired split: n, then 2n values, over the whole 32-bit range or from ten values.
void split(long long n, bool ties) {
    out.num(n);
    out.line();
    for (long long i = 0; i < 2 * n; ++i) {
        if (ties) {
            out.num(below(10));
        } else {
            out.num(static_cast<long long>(static_cast<int32_t>(rng())));
        }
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

// Writes the instance; false for an unknown family.
bool generate(const std::string& family, long long size) {
    if (family == "stride-distinct-t1") {
        stride(size, 1, false);
    } else if (family == "stride-distinct-t0") {
        stride(size, 0, false);
    } else if (family == "stride-distinct-tn") {
        stride(size, size, false);
    } else if (family == "stride-ties-t1") {
        stride(size, 1, true);
    } else if (family == "change-amounts") {
        change(60, kSixtyValues, size, 0, kLargestAmount);  // size: q
    } else if (family == "change-table") {
        std::vector<long long> values(10);
        std::iota(values.begin(), values.end(), 1LL);
        change(2520, values, 1000, 0, size);  // size: the largest amount
    } else if (family == "change-matrix") {
        const long long v = std::max(size / 10, 1LL);  // size: the sum of ten equal values
        change(v, std::vector<long long>(10, v), 10, kLargestAmount / 10, kLargestAmount);
    } else if (family == "change-period") {
        const long long A = std::max(size / 60, 1LL) * 60;  // size: A, rounded to a multiple of 60
        change(A, kSixtyValues, 1000, 0, kLargestAmount);
    } else if (family == "split-random") {
        split(size, false);
    } else if (family == "split-ties") {
        split(size, true);
    } else if (family == "pairing-mixed") {
        pairing(size, true);
    } else if (family == "pairing-pool-first") {
        pairing(size, false);
    } else if (family == "circle-alternating") {
        out.num(size / 2);
        out.num(size - size / 2);
        out.num(2 * (size / 2));
        out.line();
    } else if (family == "circle-two-runs") {
        out.num(size / 2);
        out.num(size - size / 2);
        out.num(2);
        out.line();
    } else if (family == "records-random") {
        records(size, false);
    } else if (family == "records-increasing") {
        records(size, true);
    } else if (family == "sweeps-small-k") {
        sweeps(size);
    } else if (family == "quotient-all") {
        out.num(3);  // every block qualifies: the search runs its whole time budget
        out.num(3);
        out.line();
    } else if (family == "levels-one-case") {
        levels(size, std::max(size, 1LL));
    } else if (family == "levels-many-cases") {
        levels(size, 10);
    } else {
        return false;
    }
    return true;
}

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench-gen FAMILY SIZE SEED\n");
        return 1;
    }
    const long long size = std::strtoll(argv[2], nullptr, 10);
    rng.seed(std::strtoull(argv[3], nullptr, 10));
    if (size < 1 || !generate(argv[1], size)) {
        std::fprintf(stderr, "bench-gen: unknown family or a size below 1: %s %s\n", argv[1],
                     argv[2]);
        return 1;
    }
    return 0;
}
