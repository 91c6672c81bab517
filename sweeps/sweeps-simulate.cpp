// Marked positions after k increasing sweeps from position l, for every query on its own.
// Direct simulation: a cleared bit set of n bits per query, then k full sweeps over l .. n,
// each marking a strictly increasing run of unmarked values.
// O(n + k * (n - l + 1)) time per query, O(n) memory.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <vector>

void solve() {
    int n = 0, q = 0;
    std::cin >> n >> q;
    if (n < 0) n = 0;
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
        if (l < 1) {
            std::fprintf(stderr, "sweeps-simulate: the query start l must be at least 1\n");
            std::exit(1);
        }
        const long long s = l - 1LL;
        std::vector<bool> marked(n, false);
        for (int sweep = 0; sweep < k; ++sweep) {
            int level = 0;
            for (long long p = s; p < n; ++p) {
                if (!marked[p] && a[p] > level) {
                    marked[p] = true;
                    level = a[p];
                }
            }
        }
        int count = 0;
        for (long long p = s; p < n; ++p) count += marked[p];
        std::cout << count << '\n';
    }
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    try {
        solve();
    } catch (const std::exception&) {  // only allocations throw: bad_alloc or length_error
        std::fprintf(stderr, "sweeps-simulate: not enough memory for this instance\n");
        return 1;
    }
    return 0;
}
