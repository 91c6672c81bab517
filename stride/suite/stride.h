// Stride selection: a seeded generator and a brute-force oracle written from the task's
// definition, and the task's descriptor: its layouts, the strict reader of the input, the program
// rows with the named bounds of their limits, the checker, and the instances the tools draw,
// enumerate and shrink.
#pragma once

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "suite/instances.h"
#include "suite/limits.h"
#include "suite/shrink.h"
#include "suite/task.h"

namespace suite::stride {

constexpr long long kLargestValue = 1000000228;  // largest value every program accepts
constexpr long long kEveryThreshold = 2000;      // rows up to this value try every threshold

struct Instance {
    long long t = 0;
    std::vector<long long> a;
    Beyond beyond = {};  // the first number too wide for its field, if any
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

// The strict reader of the input layout.
inline Reading<Instance> read(Source& source) {
    Reading<Instance> r;
    Tokens s(source);
    size_t n = 0;
    const bool ok = s.count({"n"}, n) && s.field({"t"}, r.instance.t, r.instance.beyond) &&
                    s.fields("a", n, r.instance.a, r.instance.beyond);
    return finished(r, s, ok);
}

// What the bounds call the numbers and the quantities formed from them.
constexpr const char* kValues = "a[i]";
constexpr const char* kPrefixSum = "a[1] + ... + a[i]";
constexpr const char* kScanProduct = "K * M";  // the most elements one scan takes, times the top

// The numbers in input order, each value followed by the sum of the values so far and by the
// bound of the pruned walks on the scores, K * M.
inline bool walk(const Instance& in, const Visit& visit) {
    const Wide n = static_cast<Wide>(in.a.size()), t = in.t;
    if (!visit({{"n"}, "n", n}) || !visit({{"t"}, "t", t})) return false;
    const Wide most = t >= 0 && n > 0 ? (n - 1) / (t + 1) + 1 : 0;
    Wide sum = 0, top = 0;
    for (size_t i = 0; i < in.a.size(); ++i) {
        const Wide v = in.a[i];
        sum += v;
        top = std::max(top, v);
        if (!visit({{"a", i + 1}, kValues, v}) ||
            !visit({{"a[1] + ... + a", i + 1}, kPrefixSum, sum, true}) ||
            !visit({{kScanProduct}, kScanProduct, most * top, true})) {
            return false;
        }
    }
    return true;
}

using StrideBound = Bound<Instance>;
inline const StrideBound kGap64 = {"t", "0 <= t <= " + to_text(kInt64Max),
                                   [](Wide t, const Instance&) { return t >= 0; }};
inline const StrideBound kGap32 = {"t", "0 <= t <= " + to_text(kInt32Max),
                                   [](Wide t, const Instance&) { return t >= 0; }};
inline const StrideBound kValueBlocks = {
    kValues, "1 <= a[i] <= " + std::to_string(kLargestValue),
    [](Wide v, const Instance&) { return v >= 1 && v <= kLargestValue; }};
inline const StrideBound kValue32 = {kValues, "1 <= a[i] <= " + to_text(kInt32Max),
                                     [](Wide v, const Instance&) { return v >= 1; }};
inline const StrideBound kValuePositive = {kValues, "1 <= a[i]",
                                           [](Wide v, const Instance&) { return v >= 1; }};
inline const StrideBound kSum = {kPrefixSum, "the sum of all aᵢ at most " + to_text(kInt64Max),
                                 [](Wide sum, const Instance&) { return sum <= kInt64Max; }};
inline const StrideBound kScanBound = {
    kScanProduct, "K * (M - x) <= " + to_text(kInt64Max),
    [](Wide product, const Instance&) { return product <= kInt64Max; }};

// The bounds of the task's problem package: rows long enough to part the methods (the quadratic
// scans take minutes at this length, the reference well under a second), gaps within every
// program's read.
constexpr long long kPackageLength = 200000;
constexpr long long kPackageGap = 2147483647;
inline const std::vector<StrideBound>& package_bounds() {
    static const std::vector<StrideBound> all = {
        range<Instance, 0, kPackageLength>("n"),
        range<Instance, 0, kPackageGap>("t"),
        reaching(kValueBlocks, between<Instance>(1, kLargestValue)),
    };
    return all;
}

struct Descriptor : Defaults {
    using Instance = stride::Instance;
    static constexpr const char* kName = "stride";
    static constexpr const char* kSummary =
        "the best score over thresholds of a left-to-right scan that skips t elements after each "
        "take";
    static constexpr const char* kInputLayout = "n t\na_1 a_2 ... a_n\n";
    static constexpr const char* kOutputLayout = "answer\n";
    static constexpr const char* kCheckedBy = "checked by brute force";
    static constexpr bool kExact = true;
    static constexpr long long kBruteForceSteps = 20000000;  // thresholds times elements

    static const std::vector<Row<Instance>>& rows() {
        static const std::vector<Row<Instance>> all = {
            row<Instance>("stride-blocks")
                .reference()
                .cost("O(n * 450 + D * n / 450)")
                .reads64()
                .limits({kGap64, kValueBlocks, kSum}),
            row<Instance>("stride-unionfind")
                .same_as_reference()
                .cost("O(n log n + n * 500 + D * n / 500)")
                .reads32()
                .limits({kGap32, kValue32}),
            row<Instance>("stride-unionfind-scan")
                .same_as_reference()
                .cost("O(n log n + D * n / (t + 1))")
                .reads32()
                .limits({kGap32, kValue32}),
            row<Instance>("stride-setwalk")
                .same_as_reference()
                .cost("O(n log n + D * (n / (t + 1) + 1) * log n)")
                .reads64()
                .limits({kGap64, kValuePositive, kSum}),
            row<Instance>("stride-setwalk-pruned")
                .same_as_reference()
                .cost("O(n log n + D * (n / (t + 1) + 1) * log n)")
                .reads64()
                .limits({kGap64, kValuePositive, kSum, kScanBound}),
            row<Instance>("stride-unitgap")
                .differs_on_purpose()
                .cost("O(n log n)")
                .reads64()
                .limits({kValuePositive, kSum}),
        };
        return all;
    }
    static const std::vector<StrideBound>& package_bounds() { return stride::package_bounds(); }
    static std::string format(const Instance& in) { return stride::format(in); }
    static Reading<Instance> read(Source& source) { return stride::read(source); }
    static bool walk(const Instance& in, const Visit& visit) { return stride::walk(in, visit); }
    // The examples and the families reach every end of the package's bounds.
    static std::vector<Named<Instance>> bound_cases() { return {}; }
    static Agreement oracle(const Instance& in, const std::string& answer) {
        long long top = 0;
        for (long long v : in.a) top = std::max(top, v);
        if ((top + 1) * static_cast<long long>(in.a.size() + 1) > kBruteForceSteps) return {};
        return agreement(std::to_string(best(in, in.t)) + "\n", answer, words());
    }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        const long long n = spread(rng, size);
        return generate(rng, n, pick(rng, {3LL, n + 1, 1000LL, kLargestValue}));
    }
    template <class Take>
    static void smaller(const Instance& in, Take&& take) {
        const auto with_values = [&](std::vector<long long> a) {
            return take({in.t, std::move(a)});
        };
        const std::vector<long long> ranks = ranked(in.a, 1LL);
        const auto with_gaps = [&] {
            for (long long t : lowered(in.t, 0LL)) {
                if (!take({t, in.a})) return false;
            }
            return true;
        };
        without_runs(in.a, with_values) && with_gaps() && (ranks == in.a || take({in.t, ranks})) &&
            with_one_lowered(in.a, 1LL, with_values);
    }
    static const Exhaustive& exhaustive() {
        static const Exhaustive e = {"n <= N, values 1..N, t in 0..n", 5, [](int N) {
                                         long double total = 0;
                                         for (int n = 0; n <= N; ++n)
                                             total += (n + 1) * power(N, n);
                                         return total;
                                     }};
        return e;
    }
    static std::vector<Instance> every(int size) {
        std::vector<Instance> result;
        for (int n = 0; n <= size; ++n) {
            sequences(n, 1, size, [&](const std::vector<long long>& a) {
                for (long long t = 0; t <= n; ++t) result.push_back({t, a});
            });
        }
        return result;
    }
};

}  // namespace suite::stride
