// Smaller-value pairing: every element whose type code is not 1 takes an earlier pooled element
// (type code 1) of strictly smaller value; "NO", or "YES" and the pairs made.
// Ordered pool by (value, position); an element that finds a smaller value takes the smallest
// pooled entry, the earliest among equals. O(n log n) time, O(n) memory.
#include <cstdio>
#include <iostream>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

void solve() {
    long long n = 0;
    std::cin >> n;
    if (n < 0) n = 0;  // a negative count holds no elements
    std::vector<long long> a(n);
    for (long long& v : a) std::cin >> v;

    std::set<std::pair<long long, long long>> pool;        // (value, 0-based position)
    std::vector<std::pair<long long, long long>> pairing;  // (partner, own), both 1-based
    for (long long j = 1; j <= n; ++j) {
        // Read just before the element is processed, so that "NO" needs no later input.
        long long t = 0;
        std::cin >> t;
        if (t == 1) {
            pool.insert({a[j - 1], j - 1});
            continue;
        }
        const auto place = pool.lower_bound({a[j - 1], 0});
        if (place == pool.begin()) {
            std::cout << "NO" << std::endl;
            return;
        }
        // Some entry lies below a_j, so the first entry of the pool does too.
        const auto partner = pool.begin();
        pairing.push_back({partner->second + 1, j});
        pool.erase(partner);
    }
    std::cout << "YES" << std::endl;
    for (const auto& [i, j] : pairing) std::cout << i << ' ' << j << std::endl;
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    try {
        solve();
    } catch (const std::exception&) {  // only allocations throw: bad_alloc or length_error
        std::fprintf(stderr, "pairing-smallest: not enough memory for this instance\n");
        return 1;
    }
    return 0;
}
