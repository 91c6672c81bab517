// Stride selection instances: a seeded generator and a brute-force oracle written from the task's
// definition, shared by the tests and the comparison tool.
#pragma once

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace oracle::stride {

struct Instance {
    long long t = 0;
    std::vector<long long> a;
};

inline std::string format(const Instance& in) {
    std::ostringstream s;
    s << in.a.size() << ' ' << in.t << '\n';
    for (size_t i = 0; i < in.a.size(); ++i) s << (i ? " " : "") << in.a[i];
    s << '\n';
    return s.str();
}

// Score of threshold x: the greedy left-to-right scan with gap t.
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

// Best score over every integer threshold x >= 0, tried one by one up to the largest value.
inline long long best(const Instance& in, long long t) {
    long long result = 0;
    const long long top = in.a.empty() ? 0 : *std::max_element(in.a.begin(), in.a.end());
    for (long long x = 0; x <= top; ++x) result = std::max(result, score(in, x, t));
    return result;
}

// A random instance of n elements with values in 1 .. top (small tops give ties) and a gap that
// is often 0 or at least n - 1.
inline Instance generate(std::mt19937_64& rng, long long n, long long top) {
    Instance in;
    const long long shape = rng() % 4;
    in.t = shape == 0 ? 0 : shape == 1 ? n + rng() % 3 : rng() % 4;
    for (long long i = 0; i < n; ++i) in.a.push_back(1 + rng() % top);
    return in;
}

}  // namespace oracle::stride
