// Ways to pay each amount with the coin values (any number of each), modulo 1000000007.
// Q(x) = prod (1 + x^v + ... + x^(A - v)) is tabulated up to A * n; an amount m then sums
// Q[r] * C((m - r) / A + n - 1, n - 1) over the at most n + 1 residues r = m mod A.
// O(n * A * n * A / v) to build Q (v the smallest value), O(n * n) per amount, O(A * n) memory.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <new>
#include <stdexcept>
#include <vector>

constexpr char kName[] = "change-binomial";
constexpr int kMod = 1000000007;
// Entries of the next table summed side by side while Q is built: eight 256-bit registers.
constexpr int kLanes = 64;
// A lane's sum stays below twice the modulus: two residues more stay below 2^32.
constexpr unsigned kTwiceMod = 2u * kMod;
// Residues of an amount whose binomial products are computed side by side.
constexpr int kChains = 8;

// The adding loop is also built for AVX2, taken at load time where the machine has it; the
// default build is the same portable code. A sanitizer build keeps the default only, so that the
// tests run it there and the fuzzer's instrumentation, which fails on the clones' resolver, can
// build it: g++ says so by __SANITIZE_ADDRESS__, clang by __has_feature(address_sanitizer).
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CHANGE_SANITIZED
#endif
#endif
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__) && \
    !defined(CHANGE_SANITIZED)
#define CHANGE_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define CHANGE_CLONES
#endif

// Inverse of a modulo b, for 1 <= a < b coprime.
int rev(int a, int b) {
    if (a == 1) return 1;
    const long long c = rev(b % a, a);
    return static_cast<int>(b - static_cast<long long>(b) * c / a);
}

// Ends the run with one line on standard error and status 1; `error`, when not 0, is the
// operating system's reason.
[[noreturn]] void fail(const char* what, int error = 0) {
    if (error != 0) {
        std::fprintf(stderr, "%s: %s: %s\n", kName, what, std::strerror(error));
    } else {
        std::fprintf(stderr, "%s: %s\n", kName, what);
    }
    std::exit(1);
}

// The end of the input and a malformed number only fail the stream; a read that the operating
// system refuses also leaves it bad.
void check_read() {
    if (std::cin.bad()) fail("cannot read the input", errno);
}

// Flushes standard output: a write that did not reach it leaves the stream failed.
void check_write() {
    std::cout.flush();
    if (!std::cout) fail("cannot write the answer", errno);
}

// With overcommit an oversized table is granted and the process is killed once the zeros are
// written, so a request beyond the machine's physical memory is refused before it is made.
void room(unsigned long long bytes) {
    const long long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && page > 0 && bytes / page >= static_cast<unsigned long long>(pages)) {
        throw std::bad_alloc();
    }
}

// to[l] = the sum of from[l - j * v] over 0 <= j < shifts, modulo 1000000007, for the kLanes
// entries l of a block; every from[l - j * v] is a residue of the current table. The sums stay in
// registers while the shifts pass, two shifts per reduction: min(x, x - c) is x - c where x >= c
// and x otherwise, since x - c wraps above x.
CHANGE_CLONES void add_shifts(const int* from, int v, int shifts, int* to) {
    unsigned sum[kLanes] = {};
    int j = 0;
    for (; j + 2 <= shifts; j += 2) {
        const int* const a = from - j * v;
        const int* const b = a - v;
        for (int l = 0; l < kLanes; ++l) {
            const unsigned x = sum[l] + static_cast<unsigned>(a[l]) + static_cast<unsigned>(b[l]);
            sum[l] = std::min(x, x - kTwiceMod);
        }
    }
    if (j < shifts) {
        const int* const a = from - j * v;
        for (int l = 0; l < kLanes; ++l) {
            const unsigned x = sum[l] + static_cast<unsigned>(a[l]);
            sum[l] = std::min(x, x - kTwiceMod);
        }
    }
    for (int l = 0; l < kLanes; ++l) {
        to[l] = static_cast<int>(std::min(sum[l], sum[l] - static_cast<unsigned>(kMod)));
    }
}

// Q[r] * (u + 1) ... (u + n - 1) modulo 1000000007 for `chains` residues at once: each
// product is a chain of dependent multiplications, and side by side their latencies overlap.
// u is taken mod 1000000007, so that no factor leaves 64 bits for amounts near 2^63 - 1.
template <int chains>
unsigned long long products(const int* Q, long long A, int n, long long r, long long u) {
    unsigned long long t[chains];
    for (int c = 0; c < chains; ++c) t[c] = static_cast<unsigned long long>(Q[r + c * A]);
    // Chain c, whose u is one less than chain c - 1's, takes (u - c + j) mod 1000000007 at
    // step j: one running residue of u + j serves them all.
    long long base = u % kMod;
    for (int j = 1; j < n; ++j) {
        base = base + 1 == kMod ? 0 : base + 1;
        for (int c = 0; c < chains; ++c) {
            const long long factor = base - c < 0 ? base - c + kMod : base - c;
            t[c] = t[c] * static_cast<unsigned long long>(factor) % kMod;
        }
    }
    unsigned long long sum = 0;
    for (int c = 0; c < chains; ++c) sum += t[c];
    return sum % kMod;
}

// The products for 1 ... kChains residues at once.
using Products = unsigned long long (*)(const int*, long long, int, long long, long long);
constexpr Products kProducts[] = {nullptr,     products<1>, products<2>, products<3>, products<4>,
                                  products<5>, products<6>, products<7>, products<8>};
static_assert(std::size(kProducts) == kChains + 1, "one entry for each count of chains");

// Sum over the residues r = m mod A, r + A, ... up to the end of the table of A * n + 1 entries
// and up to m, of Q[r] * (u + 1) ... (u + n - 1) with u = (m - r) / A, for an amount m >= 0,
// modulo 1000000007.
unsigned long long ways(const std::vector<int>& Q, int A, int n, long long m) {
    const long long r = m % A, u = m / A;  // (m - r) / A falls by one from one residue to the next
    // r + c * A < A * n + 1 holds for c <= n when r = 0 and for c < n otherwise; r + c * A <= m
    // for c <= u (u + 1 would overflow for m = 2^63 - 1 and A = 1).
    const long long most = r == 0 ? n + 1LL : n;
    long long left = u < most ? u + 1 : most;
    // Residues shared out evenly among the fewest runs of at most kChains: a short last run
    // would wait on the latency of its chain alone.
    const long long runs = (left + kChains - 1) / kChains;
    unsigned long long acc = 0;
    for (long long c = 0, run = 0; left > 0; ++run) {
        const int chains = static_cast<int>((left + (runs - run) - 1) / (runs - run));
        acc = (acc + kProducts[chains](Q.data(), A, n, r + c * A, u - c)) % kMod;
        c += chains;
        left -= chains;
    }
    return acc;
}

void solve() {
    int A = 0, n = 0, q = 0;
    std::cin >> A >> n >> q;
    check_read();
    if (A <= 0) fail("the common multiple A must be positive");
    if (n < 0) fail("the number of values n must not be negative");
    if (n > kMod) fail("the number of values n must not exceed 1000000007");
    if (static_cast<long long>(A) * n + 1 > INT_MAX) {
        fail("the table of A * n + 1 entries must fit in a 32-bit count");
    }
    std::vector<int> values;
    for (int i = 0; i < n; ++i) {
        int v = 0;
        std::cin >> v;
        check_read();
        if (v <= 0) fail("every value must be positive");
        values.push_back(v);
    }

    const int size = A * n + 1;
    room(2ULL * size * sizeof(int));
    std::vector<int> cur(size, 0), next(size, 0);
    cur[0] = 1;
    for (const int v : values) {
        // Entry i gets cur[i - s] for the shifts s = 0, v, 2v, ... up to min(i, A - 1). A whole
        // block of kLanes entries from low on takes the shifts up to min(low, A - 1) in
        // add_shifts; the shifts past low, below A, and a short last block go entry by entry.
        for (int low = 0; low < size;) {
            const int high = low + std::min(kLanes, size - low);
            int shifts = 0;
            if (high - low == kLanes) {
                shifts = std::min(low, A - 1) / v + 1;
                add_shifts(cur.data() + low, v, shifts, next.data() + low);
            } else {
                std::fill(next.begin() + low, next.begin() + high, 0);
            }
            for (int i = low; i < high; ++i) {
                for (long long s = static_cast<long long>(shifts) * v; s <= i && s <= A - 1;
                     s += v) {
                    const unsigned sum = static_cast<unsigned>(next[i] + cur[i - s]);
                    next[i] = static_cast<int>(std::min(sum, sum - static_cast<unsigned>(kMod)));
                }
            }
            low = high;
        }
        cur.swap(next);
    }

    int D = 1, invD = 1;
    if (n > 1) {
        long long f = 1;
        for (int i = 1; i < n; ++i) f = f * i % kMod;
        D = static_cast<int>(f);
        if (D != 1)
            invD = static_cast<int>(kMod - static_cast<long long>(kMod) * rev(kMod % D, D) / D);
    }

    for (int k = 0; k < q; ++k) {
        long long m = 0;
        std::cin >> m;
        check_read();
        if (!std::cin) break;
        const unsigned long long acc = m < 0 ? 0 : ways(cur, A, n, m);
        std::cout << acc * invD % kMod << '\n';
    }
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    try {
        solve();
    } catch (const std::exception&) {  // only allocations throw: bad_alloc or length_error
        fail("not enough memory for this instance");
    }
    check_write();
    return 0;
}
