// Paired split instances: a seeded generator and a brute-force oracle written from the task's
// definition, and the task's program rows; the task's statement for the tests and the comparison
// tool.
#pragma once

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "suite/row.h"

namespace suite::split {

constexpr long long kModulus = 1000000007;

struct Instance {
    std::vector<int> a, b;  // equal lengths n
};

inline std::string format(const Instance& in) {
    std::ostringstream s;
    s << in.a.size() << '\n';
    for (size_t i = 0; i < in.a.size(); ++i) s << (i ? " " : "") << in.a[i];
    s << '\n';
    for (size_t i = 0; i < in.b.size(); ++i) s << (i ? " " : "") << in.b[i];
    s << '\n';
    return s.str();
}

// Sum of the n largest of the 2n values minus the sum of the n smallest.
inline long long difference(const Instance& in) {
    std::vector<long long> all(in.a.begin(), in.a.end());
    all.insert(all.end(), in.b.begin(), in.b.end());
    std::sort(all.begin(), all.end());
    const size_t n = in.a.size();
    long long low = 0, high = 0;
    for (size_t i = 0; i < n; ++i) low += all[i];
    for (size_t i = n; i < 2 * n; ++i) high += all[i];
    return high - low;
}

// The number of values of the first sequence strictly below the first value of the second
// (0 when the sequences are empty).
inline long long threshold_split(const Instance& in) {
    long long x = 0;
    for (int v : in.a) x += v < in.b.front() ? 1 : 0;
    return x;
}

inline long long factorial(long long m) {
    long long f = 1;
    for (long long i = 2; i <= m; ++i) f = f * i % kModulus;
    return f;
}

// x! * (n - x)! modulo 1000000007.
inline long long count(long long n, long long x) {
    return factorial(x) * factorial(n - x) % kModulus;
}

// The expected output line of a solver that splits at x.
inline std::string answer(const Instance& in, long long x) {
    const long long n = in.a.size();
    if (n == 0) return "0 1\n";
    return std::to_string(difference(in)) + " " + std::to_string(count(n, x)) + "\n";
}

// A random instance of n values per sequence. Shapes: small values in -top .. top (many ties
// and many choices of x), values within 3 of the ends of the 32-bit range, values anywhere in
// it, or small values with the first sequence wholly below b_1 or nowhere below it.
inline Instance generate(std::mt19937_64& rng, long long n, long long top) {
    Instance in;
    const long long shape = rng() % 4;
    auto value = [&]() -> int {
        if (shape == 1) {
            const long long offset = rng() % 4;
            return rng() % 2 ? static_cast<int>(2147483647 - offset)
                             : static_cast<int>(-2147483648LL + offset);
        }
        if (shape == 2) return static_cast<int>(static_cast<unsigned>(rng()));
        return static_cast<int>(static_cast<long long>(rng() % (2 * top + 1)) - top);
    };
    for (long long i = 0; i < n; ++i) in.a.push_back(value());
    for (long long i = 0; i < n; ++i) in.b.push_back(value());
    if (shape == 3 && n > 0) {
        const bool below = rng() % 2;
        for (int& v : in.a) {
            const int step = static_cast<int>(rng() % 3);
            v = below ? in.b[0] - 1 - step : in.b[0] + step;
        }
    }
    return in;
}

constexpr const char* kName = "split";

inline const std::vector<Row<Instance>>& programs() {
    static const std::vector<Row<Instance>> rows = {
        {"split-threshold", Relation::Reference, "", nullptr, "O(n log n)", "32"},
        {"split-halves", Relation::Differs, "", nullptr, "O(n log n)", "32"},
    };
    return rows;
}

}  // namespace suite::split
