// Paired split: S, the n largest of the 2n values minus the n smallest, and
// floor(n/2)! * ceil(n/2)! modulo 1000000007, a count that depends on n alone.
// Sort of the 2n values, then one pass for S and one for the two factorials.
// O(n log n) time, 4n 32-bit integers of memory.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <vector>

constexpr long long kModulus = 1000000007;
constexpr int kMaxN = 1073741823;  // largest n for which 2n fits in 32 bits

void solve() {
    int n = 0;
    std::cin >> n;
    if (n <= 0) {  // no values to read or index, and no container of negative size
        std::cout << 0 << ' ' << 1 << '\n';
        return;
    }
    if (n > kMaxN) {
        std::fprintf(stderr, "split-halves: n must be at most %d, so that 2n fits in 32 bits\n",
                     kMaxN);
        std::exit(1);
    }
    const size_t count = static_cast<size_t>(n);
    std::vector<int> a(count), b(count), c(2 * count);
    for (int& v : a) std::cin >> v;
    for (int& v : b) std::cin >> v;

    std::copy(a.begin(), a.end(), c.begin());
    std::copy(b.begin(), b.end(), c.begin() + n);
    std::sort(c.begin(), c.end());
    long long S = 0;
    for (size_t j = 0; j < 2 * count; ++j) {
        if (j < count) {
            S -= c[j];
        } else {
            S += c[j];
        }
    }

    long long C = 1;
    for (long long i = 1; i <= n / 2; ++i) C = C * i % kModulus;
    for (long long i = 1; i <= n - n / 2; ++i) C = C * i % kModulus;
    std::cout << S << ' ' << C << '\n';
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    try {
        solve();
    } catch (const std::exception&) {  // only allocations throw: bad_alloc or length_error
        std::fprintf(stderr, "split-halves: not enough memory for this instance\n");
        return 1;
    }
    return 0;
}
