// Circular arrangement: a letters "B" and b letters "G" around a circle with exactly k changes.
// k / 2 runs of the major letter with lengths differing by at most one, separated by single minor
// letters and closed by one run of the minor letter; the changes are counted before answering.
// O(a + b) time and memory.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>

std::string buildArrangement(int a, int b, int k) {
    // The doubled minimum leaves 32 bits for counts near +-2^31.
    if (k < 2 || k % 2 != 0 || 2 * static_cast<long long>(std::min(a, b)) < k) return "";
    const int m = k / 2;
    const bool major_is_g = b > a;
    const char major = major_is_g ? 'G' : 'B', minor = major_is_g ? 'B' : 'G';
    const int major_count = major_is_g ? b : a, minor_count = major_is_g ? a : b;
    const int q = major_count / m, r = major_count % m;

    // Both counts are at least m >= 1 here, and their sum may exceed 2^31 - 1.
    std::string s;
    s.reserve(static_cast<std::size_t>(a) + static_cast<std::size_t>(b));
    for (int j = 0; j < m; ++j) {
        s.append(static_cast<std::size_t>(j < r ? q + 1 : q), major);
        if (j < m - 1) s.push_back(minor);
    }
    s.append(static_cast<std::size_t>(minor_count - (m - 1)), minor);
    return s;
}

int main() {
    try {
        int a = 0, b = 0, k = 0;
        std::cin >> a >> b >> k;
        const std::string s = buildArrangement(a, b, k);
        if (s.empty()) {
            std::cout << "NO" << std::endl;
            return 0;
        }
        // Every neighbouring pair (i - 1, i), then the pair (last, first) that closes the circle.
        const std::size_t L = s.size();
        long long changes = s[L - 1] != s[0] ? 1 : 0;
        for (std::size_t i = 1; i < L; ++i) changes += s[i] != s[i - 1] ? 1 : 0;
        if (changes == k) {
            std::cout << "YES" << std::endl;
            std::cout << s << std::endl;
        } else {
            std::cout << "NO" << std::endl;
        }
    } catch (const std::exception&) {  // only allocations throw: bad_alloc or length_error
        std::fprintf(stderr, "circle-blocks: not enough memory for this instance\n");
        return 1;
    }
    return 0;
}
