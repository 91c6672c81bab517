// Ways to pay each amount with at most 10 coin values (any number of each), modulo 1000000007.
// Inclusion and exclusion over the subsets gives the recurrence of order k = sum of the values;
// each amount m is an entry of the m-th power of its companion matrix, by repeated squaring.
// O(2^n * n + k^3 * log m) per amount, O(k^2 * log m) memory.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

constexpr char kName[] = "change-matrix";
constexpr int kMod = 1000000007;
constexpr int kMostValues = 10;
// Rows of the right factor added per pass in a matrix product, between two folds of the sums.
constexpr int kTerms = 8;
// The largest multiple of 1000000007 below 2^63, taken off a sum that reaches 2^63.
constexpr unsigned long long kFold = std::numeric_limits<long long>::max() / kMod * kMod;

// The summing loop is also built for AVX2, taken at load time where the machine has it; the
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

class Matrix {
  public:
    std::vector<std::vector<int>> a;
    explicit Matrix(int k) : a(k, std::vector<int>(k, 0)) {}
};

// Entries lie below 1000000007 + 1024 (the coefficients gain at most one per subset), so a
// product is below 2^60 and kTerms of them below 2^63: a sum below 2^63 plus kTerms products stays
// below 2^64, and one that reaches 2^63 loses kFold and is below 2^63 again. The same residue.
unsigned long long fold(unsigned long long sum) {
    return sum - (kFold & (0 - (sum >> 63)));
}

// Row i of X * Y: c[j] gathers x[t] * Y(t, j) over t in 64-bit sums, kTerms rows of Y per pass
// and one fold per pass, then reduced. The loop over j has no branch in it, and the compiler
// vectorises it.
CHANGE_CLONES void gather(const int* x, Matrix const& Y, unsigned long long* sum, int* c) {
    const int k = static_cast<int>(Y.a.size());
    std::fill(sum, sum + k, 0);
    int t = 0;
    for (; t + kTerms <= k; t += kTerms) {
        unsigned xt[kTerms];
        const int* yt[kTerms];
        for (int e = 0; e < kTerms; ++e) {
            xt[e] = static_cast<unsigned>(x[t + e]);
            yt[e] = Y.a[t + e].data();
        }
        for (int j = 0; j < k; ++j) {
            unsigned long long s = sum[j];
            for (int e = 0; e < kTerms; ++e) {
                s += static_cast<unsigned long long>(xt[e]) * static_cast<unsigned>(yt[e][j]);
            }
            sum[j] = fold(s);
        }
    }
    for (; t < k; ++t) {
        const unsigned long long xt = static_cast<unsigned>(x[t]);
        const int* const y = Y.a[t].data();
        for (int j = 0; j < k; ++j) sum[j] = fold(sum[j] + xt * static_cast<unsigned>(y[j]));
    }
    for (int j = 0; j < k; ++j) c[j] = static_cast<int>(sum[j] % kMod);
}

Matrix operator*(Matrix const& X, Matrix const& Y) {
    const int k = static_cast<int>(X.a.size());
    Matrix C(k);
    std::vector<unsigned long long> sum(k);
    for (int i = 0; i < k; ++i) gather(X.a[i].data(), Y, sum.data(), C.a[i].data());
    return C;
}

// M^a for a >= 1; one level per product, so at most 125 levels for 64-bit amounts.
Matrix binpow(Matrix const& M, long long a) {
    if (a == 1) return M;
    if (a % 2 == 1) {
        const Matrix T = binpow(M, a - 1);
        return M * T;
    }
    const Matrix S = M * M;
    return binpow(S, a / 2);
}

// Matrices alive at once while binpow(M, a) runs: one square per halving still on the
// recursion, plus the two of the deepest product, plus M itself.
long long alive(long long a) {
    long long halvings = 0;
    for (; a > 1; a = a % 2 == 1 ? a - 1 : a / 2) halvings += a % 2 == 0;
    return halvings + 3;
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

// With overcommit an oversized matrix is granted and the process is killed once the zeros are
// written, so a request beyond the machine's physical memory is refused before it is made.
void room(long long k, long long count) {
    const long long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGE_SIZE);
    const long double bytes = static_cast<long double>(k) * (k * sizeof(int) + 64) * count;
    if (pages > 0 && page > 0 && bytes >= static_cast<long double>(pages) * page) {
        throw std::bad_alloc();
    }
}

void solve() {
    int A = 0, n = 0, q = 0;
    std::cin >> A >> n >> q;
    check_read();
    std::vector<int> values;
    for (int i = 0; i < n; ++i) {
        int v = 0;
        std::cin >> v;
        check_read();
        if (n <= kMostValues) {
            values.push_back(v);
        } else if (!std::cin) {
            break;  // the values of a list too long are only skipped, up to the end of input
        }
    }
    if (n > kMostValues) {
        std::cout << -1 << '\n';
        return;
    }
    if (n <= 0) fail("the number of values n must be positive");
    long long total = 0;
    for (const int v : values) {
        if (v <= 0) fail("every value must be positive");
        total += v;
    }
    if (total > INT_MAX) fail("the sum of the values must fit in 32 bits");
    // The order k of the recurrence is the sum of all values: refuse a matrix beyond memory
    // before the coefficients are laid out.
    room(total, 1);

    std::vector<int> g;
    for (int t = 0; t < (1 << n); ++t) {
        int s = 0, size = 0;
        for (int j = 0; j < n; ++j) {
            if ((t >> j & 1) == 0) {
                s += values[j];
                ++size;
            }
        }
        while (static_cast<int>(g.size()) <= s) g.push_back(0);
        g[s] += size % 2 == 0 ? -1 : 1;
        if (g[s] < 0) g[s] += kMod;
    }

    const int k = static_cast<int>(g.size()) - 1;
    Matrix M(k);
    for (int i = 0; i + 1 < k; ++i) M.a[i][i + 1] = 1;
    for (int c = 0; c < k; ++c) M.a[k - 1][c] = g[k - c];

    for (int j = 0; j < q; ++j) {
        long long m = 0;
        std::cin >> m;
        check_read();
        if (!std::cin) break;
        // No way pays a negative amount, one way (no coins) pays 0; binpow needs m >= 1.
        if (m <= 0) {
            std::cout << (m == 0 ? 1 : 0) << '\n';
            continue;
        }
        room(k, alive(m));
        std::cout << binpow(M, m).a[k - 1][k - 1] << '\n';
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
