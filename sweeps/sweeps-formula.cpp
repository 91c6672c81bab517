// Marked positions after k increasing sweeps from position l, by a closed formula that never
// looks at the values: min(n - l + 1, k), the range length capped by the number of sweeps.
// O(1) per query after reading the array; O(n) memory.
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <vector>

void solve() {
    int n = 0, q = 0;
    std::cin >> n >> q;
    if (n < 0) n = 0;
    // Read only so that the queries are read from the right place.
    std::vector<int> a;
    for (int i = 0; i < n; ++i) {
        int v = 0;
        std::cin >> v;
        a.push_back(v);
        // Once the input has ended no query follows, so there is nothing to answer.
        if (!std::cin) return;
    }

    for (; q > 0; --q) {
        int l = 0, k = 0;
        std::cin >> l;
        if (!std::cin) return;
        std::cin >> k;
        // 64-bit: n - l + 1 and c - k leave the 32-bit range for extreme l and k.
        const long long c = static_cast<long long>(n) - l + 1;
        long long d = c - k;
        if (d < 0) d = 0;
        std::cout << c - d << '\n';
    }
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    try {
        solve();
    } catch (const std::exception&) {  // only allocations throw: bad_alloc or length_error
        std::fprintf(stderr, "sweeps-formula: not enough memory for this instance\n");
        return 1;
    }
    return 0;
}
