// Ways to pay each amount up to 50000000 with the coin values (any number of each),
// modulo 1000000007: one counting table from 0 to the largest amount, filled value by value.
// O(n * L) time and O(L) memory for the largest amount L.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <vector>

constexpr int kMod = 1000000007;
constexpr long long kLargestAmount = 50000000;

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    try {
        int A = 0, n = 0, q = 0;
        std::cin >> A >> n >> q;
        std::vector<int> values;
        for (int i = 0; i < n; ++i) {
            int v = 0;
            std::cin >> v;
            if (v < 0) {
                std::fprintf(stderr, "change-table: no value may be negative\n");
                return 1;
            }
            values.push_back(v);
        }
        // The amounts present in the input form the list, even when fewer than q are there.
        std::vector<long long> amounts;
        for (int j = 0; j < q; ++j) {
            long long m = 0;
            if (!(std::cin >> m)) break;
            amounts.push_back(m);
        }
        if (amounts.empty()) return 0;
        const long long L = *std::max_element(amounts.begin(), amounts.end());
        if (L > kLargestAmount) return 0;

        // A negative amount cannot be paid; the table still covers amount 0.
        std::vector<int> T(std::max(L, 0LL) + 1, 0);
        T[0] = 1;
        for (const int b : values) {
            if (b > L) continue;
            for (long long j = b; j <= L; ++j) {
                T[j] += T[j - b];
                if (T[j] >= kMod) T[j] -= kMod;
            }
        }
        for (const long long m : amounts) std::cout << (m < 0 ? 0 : T[m]) << '\n';
    } catch (const std::exception&) {  // only allocations throw: bad_alloc or length_error
        std::fprintf(stderr, "change-table: not enough memory for this instance\n");
        return 1;
    }
    return 0;
}
