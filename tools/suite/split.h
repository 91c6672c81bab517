// Paired split instances: a seeded generator and a brute-force oracle written from the task's
// definition, and the task's program rows; the task's statement for the tests and the comparison
// tool.
#pragma once

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "suite/limits.h"
#include "suite/row.h"

namespace suite::split {

constexpr long long kModulus = 1000000007;

struct Instance {
    std::vector<int> a, b;  // equal lengths n
    Beyond beyond = {};     // the first number too wide for its field, if any
};

constexpr const char* kSummary =
    "the n largest of 2n numbers minus the n smallest, and x! * (n - x)! mod 1000000007 for a "
    "split x";
constexpr const char* kInputLayout = "n\na_1 a_2 ... a_n\nb_1 b_2 ... b_n\n";
constexpr const char* kOutputLayout = "S C\n";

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

constexpr const char* kCount = "0 <= n <= 1073741823";
constexpr long long kLargestCount = 1073741823;  // 2n within 32 bits

// The strict reader of the input layout.
inline Reading<Instance> read(const std::string& text) {
    Reading<Instance> r;
    Instance& in = r.instance;
    Tokens s(text);
    size_t n = 0;
    bool ok = s.count({"n"}, n, kCount, kLargestCount);
    for (std::vector<int>* row : {&in.a, &in.b}) {
        for (size_t i = 1; ok && i <= n; ++i) {
            int v = 0;
            ok = s.field({row == &in.a ? "a" : "b", i}, v, in.beyond);
            row->push_back(v);
        }
    }
    r.ok = ok && s.end();
    if (!r.ok) r.error = s.error();
    return r;
}

// Both programs read every number as 32 bits.
inline int read_bits(const std::string&) {
    return 32;
}

// The labels of the program's bounds (beside its read width); the reader checks the count.
inline std::vector<std::string> bounds(const std::string&) {
    return {kCount};
}

inline std::string violation(const Instance& in, const std::string& program) {
    Walk w(in.beyond, program, 32);
    if (!w.read(static_cast<long long>(in.a.size()), {"n"}, "n") ||
        !w.holds(w.value() <= kLargestCount, kCount)) {
        return w.message();
    }
    for (const std::vector<int>* row : {&in.a, &in.b}) {
        for (size_t i = 0; i < row->size(); ++i) {
            const char* base = row == &in.a ? "a" : "b";
            if (!w.read((*row)[i], {base, i + 1}, std::string(base) + "[i]")) return w.message();
        }
    }
    return "";
}

// How the program reads the numbers, for the task listing.
inline std::string reads(const std::string& program) {
    return read_width(read_bits(program));
}

}  // namespace suite::split
