// Ways to pay each amount with the coin values (any number of each), modulo 1000000007.
// Q(x) = prod (1 + x^v + ... + x^(A - v)) is tabulated up to A * n; an amount m then sums
// Q[r] * C((m - r) / A + n - 1, n - 1) over the at most n + 1 residues r = m mod A.
// O(n * A * n * A / v) to build Q, O(n * n) per amount, O(A * n) memory.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <stdexcept>
#include <vector>

constexpr char kName[] = "change-binomial";
constexpr int kMod = 1000000007;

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
        std::fill(next.begin(), next.end(), 0);
        for (int i = 0; i < size; ++i) {
            for (long long s = 0; s <= i && s <= A - 1; s += v) {
                next[i] += cur[i - s];
                if (next[i] >= kMod) next[i] -= kMod;
            }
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
        long long acc = 0;
        // A negative amount cannot be paid (its residue would index before the table): 0 ways.
        for (long long r = m % A; m >= 0 && r < size && r <= m; r += A) {
            // (u + 1) ... (u + n - 1) taken from u mod 1000000007, so that no factor leaves
            // 64 bits for amounts near 2^63 - 1.
            const long long u = (m - r) / A % kMod;
            long long t = cur[r];
            for (int j = 1; j < n; ++j) t = t * ((u + j) % kMod) % kMod;
            acc += t;
            if (acc >= kMod) acc -= kMod;
        }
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
