// Stride selection instances: a seeded generator and a brute-force oracle written from the task's
// definition, and the task's program rows; the task's statement for the tests and the comparison
// tool.
#pragma once

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "suite/row.h"

namespace suite::stride {

constexpr long long kLargestValue = 1000000228;  // largest value every program accepts
constexpr long long kEveryThreshold = 2000;      // rows up to this value try every threshold

struct Instance {
    long long t = 0;
    std::vector<long long> a;
};

// The input text: n and t on one line, the values on the next.
inline std::string format(const Instance& in) {
    std::ostringstream s;
    s << in.a.size() << ' ' << in.t << '\n';
    for (size_t i = 0; i < in.a.size(); ++i) s << (i ? " " : "") << in.a[i];
    s << '\n';
    return s.str();
}

// Score of threshold x: the greedy left-to-right scan with gap t (t >= 0), taking every element
// strictly above x and skipping the t elements after it.
inline long long score(const Instance& in, long long x, long long t) {
    long long total = 0;
    const long long n = in.a.size();
    for (long long i = 0; i < n;) {
        if (in.a[i] > x) {
            total += in.a[i] - x;
            i += t + 1;
        } else {
            ++i;
        }
    }
    return total;
}

// Best score over every integer threshold x >= 0. Thresholds at or above the largest value take
// nothing, so small rows try every x up to it. For large values only 0 and the values are tried:
// between two consecutive values the taken elements stay the same while x rises.
inline long long best(const Instance& in, long long t) {
    long long result = 0;
    const long long top = in.a.empty() ? 0 : *std::max_element(in.a.begin(), in.a.end());
    if (top <= kEveryThreshold) {
        for (long long x = 0; x <= top; ++x) result = std::max(result, score(in, x, t));
        return result;
    }
    result = std::max(result, score(in, 0, t));
    for (long long v : in.a) result = std::max(result, score(in, v, t));
    return result;
}

// A random instance of n elements with values in 1 .. top (top <= kLargestValue; small tops give
// ties, and one row in four holds a single value throughout) and a gap that is 0, at least
// n - 1, or small. It lies within the limits of every program of the task.
inline Instance generate(std::mt19937_64& rng, long long n, long long top) {
    Instance in;
    const auto below = [&](long long k) { return static_cast<long long>(rng() % k); };
    const long long shape = below(4);
    in.t = shape == 0 ? 0 : shape == 1 ? std::max(0LL, n - 1) + below(3) : below(4);
    const bool equal = below(4) == 0;
    const long long v = 1 + below(top);
    for (long long i = 0; i < n; ++i) in.a.push_back(equal ? v : 1 + below(top));
    return in;
}

constexpr const char* kName = "stride";

inline const std::vector<Row<Instance>>& programs() {
    static const std::vector<Row<Instance>> rows = {
        {"stride-blocks", Relation::Reference, "", nullptr, "O(n * 450 + D * n / 450)", "64"},
        {"stride-unionfind", Relation::Agrees, "", nullptr, "O(n log n + n * 500 + D * n / 500)",
         "32"},
        {"stride-unionfind-scan", Relation::Agrees, "", nullptr, "O(n log n + D * n / (t + 1))",
         "32"},
        {"stride-setwalk", Relation::Agrees, "", nullptr,
         "O(n log n + D * (n / (t + 1) + 1) * log n)", "64"},
        {"stride-setwalk-pruned", Relation::Agrees, "", nullptr,
         "O(n log n + D * (n / (t + 1) + 1) * log n)", "64"},
        {"stride-unitgap", Relation::Differs, "", nullptr, "O(n log n)", "64"},
    };
    return rows;
}

}  // namespace suite::stride
