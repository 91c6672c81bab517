// Stride selection instances: a seeded generator and a brute-force oracle written from the task's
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

namespace suite::stride {

constexpr long long kLargestValue = 1000000228;  // largest value every program accepts
constexpr long long kEveryThreshold = 2000;      // rows up to this value try every threshold

struct Instance {
    long long t = 0;
    std::vector<long long> a;
    Beyond beyond = {};  // the first number too wide for its field, if any
};

constexpr const char* kSummary =
    "the best score over thresholds of a left-to-right scan that skips t elements after each take";
constexpr const char* kInputLayout = "n t\na_1 a_2 ... a_n\n";
constexpr const char* kOutputLayout = "answer\n";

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

// The strict reader of the input layout.
inline Reading<Instance> read(const std::string& text) {
    Reading<Instance> r;
    Tokens s(text);
    size_t n = 0;
    bool ok = s.count({"n"}, n) && s.field({"t"}, r.instance.t, r.instance.beyond);
    for (size_t i = 1; ok && i <= n; ++i) {
        long long v = 0;
        ok = s.field({"a", i}, v, r.instance.beyond);
        r.instance.a.push_back(v);
    }
    r.ok = ok && s.end();
    if (!r.ok) r.error = s.error();
    return r;
}

constexpr const char* kValueBlocks = "1 <= a[i] <= 1000000228";
constexpr const char* kValue32 = "1 <= a[i] <= 2147483647";
constexpr const char* kValuePositive = "1 <= a[i]";
constexpr const char* kSum = "the sum of all aᵢ at most 9223372036854775807";
constexpr const char* kGap64 = "0 <= t <= 9223372036854775807";
constexpr const char* kGap32 = "0 <= t <= 2147483647";
constexpr const char* kScanBound = "K * (M - x) <= 9223372036854775807";

// The width of every number's read: the union-find programs read 32 bits, the others 64.
inline int read_bits(const std::string& program) {
    return program == "stride-unionfind" || program == "stride-unionfind-scan" ? 32 : 64;
}

// How the program reads the numbers, for the task listing.
inline std::string reads(const std::string& program) {
    return read_width(read_bits(program));
}

// The labels of the program's bounds on the values (beside its read width).
inline std::vector<std::string> bounds(const std::string& program) {
    if (program == "stride-blocks") return {kGap64, kValueBlocks, kSum};
    if (read_bits(program) == 32) return {kGap32, kValue32};
    if (program == "stride-setwalk") return {kGap64, kValuePositive, kSum};
    if (program == "stride-setwalk-pruned") return {kGap64, kValuePositive, kSum, kScanBound};
    return {kValuePositive, kSum};
}

inline std::string violation(const Instance& in, const std::string& program) {
    const int bits = read_bits(program);
    const std::vector<std::string> labels = bounds(program);
    const auto has = [&](const char* label) {
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    };
    Walk w(in.beyond, program, bits);
    if (!w.read(static_cast<long long>(in.a.size()), {"n"}, "n")) return w.message();
    const Wide n = w.value();
    if (!w.read(in.t, {"t"}, "t")) return w.message();
    const Wide t = w.value();
    if (has(kGap64) && !w.holds(t >= 0, kGap64)) return w.message();
    if (has(kGap32) && !w.holds(t >= 0, kGap32)) return w.message();
    // The most elements one scan can take, in the bound of the pruned walks.
    const Wide most = t >= 0 && n > 0 ? (n - 1) / (t + 1) + 1 : 0;
    Wide sum = 0, top = 0;
    for (size_t i = 0; i < in.a.size(); ++i) {
        if (!w.read(in.a[i], {"a", i + 1}, "a[i]")) return w.message();
        const Wide v = w.value();
        sum += v;
        top = std::max(top, v);
        const std::string total = "a[1] + ... + a[" + std::to_string(i + 1) + "]";
        const bool broken =
            (has(kValueBlocks) && !w.holds(v >= 1 && v <= kLargestValue, kValueBlocks)) ||
            (has(kValue32) && !w.holds(v >= 1, kValue32)) ||
            (has(kValuePositive) && !w.holds(v >= 1, kValuePositive)) ||
            (has(kSum) && !w.holds(sum <= kInt64Max, total, sum, kSum)) ||
            (has(kScanBound) && !w.holds(most * top <= kInt64Max, "K * M", most * top, kScanBound));
        if (broken) return w.message();
    }
    return "";
}

}  // namespace suite::stride
