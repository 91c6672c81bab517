// Number of non-strict records from each queried start position to the end of the array.
// Offline: queries are grouped by start, then one right-to-left pass keeps the records of the
// current suffix on a monotonic stack above a sentinel.
// O(n + m) time and memory.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <vector>

constexpr int kSentinel = 1000000000;

void solve() {
    int n = 0, m = 0;
    std::cin >> n >> m;
    if (n < 0) n = 0;
    std::vector<int> a;
    for (int i = 0; i < n; ++i) {
        int v = 0;
        std::cin >> v;
        a.push_back(v);
        // Once the input has ended no query follows, so there is nothing to answer.
        if (!std::cin) return;
    }

    std::vector<std::vector<int>> queries(n);
    int count = 0;
    for (int i = 0; i < m; ++i) {
        int x = 0, y = 0;
        std::cin >> x;
        if (!std::cin) break;
        std::cin >> y;
        if (x < 1 || x > n) {
            std::fprintf(stderr, "records-stack: the query start x must lie in 1 .. n\n");
            std::exit(1);
        }
        queries[x - 1].push_back(i);
        ++count;
    }

    std::vector<int> answer(count, 0);
    // The sentinel stays at the bottom even below a larger value, so everything above it is
    // exactly the records of the current suffix.
    std::vector<int> stack = {kSentinel};
    for (int j = n - 1; j >= 0; --j) {
        while (stack.size() > 1 && stack.back() < a[j]) stack.pop_back();
        stack.push_back(a[j]);
        for (int i : queries[j]) answer[i] = static_cast<int>(stack.size() - 1);
    }
    for (int v : answer) std::cout << v << '\n';
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    try {
        solve();
    } catch (const std::exception&) {  // only allocations throw: bad_alloc or length_error
        std::fprintf(stderr, "records-stack: not enough memory for this instance\n");
        return 1;
    }
    return 0;
}
