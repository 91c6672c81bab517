// Paired split: a seeded generator and a brute-force oracle written from the task's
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

namespace suite::split {

constexpr long long kModulus = 1000000007;

struct Instance {
    std::vector<int> a, b;  // equal lengths n
    Beyond beyond = {};     // the first number too wide for its field, if any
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

constexpr const char* kCountBound = "0 <= n <= 1073741823";
constexpr long long kLargestCount = 1073741823;  // 2n within 32 bits

// The strict reader of the input layout.
inline Reading<Instance> read(Source& source) {
    Reading<Instance> r;
    Instance& in = r.instance;
    Tokens s(source);
    size_t n = 0;
    const bool ok = s.count({"n"}, n, kCountBound, kLargestCount) &&
                    s.fields("a", n, in.a, in.beyond) && s.fields("b", n, in.b, in.beyond);
    return finished(r, s, ok);
}

// The numbers in input order: n, the first sequence, the second.
inline bool walk(const Instance& in, const Visit& visit) {
    if (!visit({{"n"}, "n", static_cast<Wide>(in.a.size())})) return false;
    for (size_t i = 0; i < in.a.size(); ++i) {
        if (!visit({{"a", i + 1}, "a[i]", in.a[i]})) return false;
    }
    for (size_t i = 0; i < in.b.size(); ++i) {
        if (!visit({{"b", i + 1}, "b[i]", in.b[i]})) return false;
    }
    return true;
}

// The reader checks the count too.
inline const Bound<Instance> kCount = {
    "n", "0 <= n <= " + std::to_string(kLargestCount),
    [](Wide n, const Instance&) { return n >= 0 && n <= kLargestCount; }};

// The bounds of the task's problem package: n as the stride rows, values anywhere in 32 bits.
constexpr long long kPackageCount = 200000;
constexpr long long kPackageLeast = -2147483648LL;
constexpr long long kPackageMost = 2147483647;
inline const std::vector<Bound<Instance>>& package_bounds() {
    static const std::vector<Bound<Instance>> all = {
        range<Instance, 0, kPackageCount>("n"),
        range<Instance, kPackageLeast, kPackageMost>("a[i]"),
        range<Instance, kPackageLeast, kPackageMost>("b[i]"),
    };
    return all;
}

// The package's cases at the ends of its bounds that no example or family reaches: both ends of
// the 32-bit range in each sequence.
inline std::vector<Named<Instance>> bound_cases() {
    constexpr int kLeast = static_cast<int>(kPackageLeast), kMost = static_cast<int>(kPackageMost);
    return {{"ends-of-32-bits-in-both", {{kLeast, kMost, 0}, {kMost, kLeast, -1}}}};
}

struct Descriptor : Defaults {
    using Instance = split::Instance;
    static constexpr const char* kName = "split";
    static constexpr const char* kSummary =
        "the n largest of 2n numbers minus the n smallest, and x! * (n - x)! mod 1000000007 for a "
        "split x";
    static constexpr const char* kInputLayout = "n\na_1 a_2 ... a_n\nb_1 b_2 ... b_n\n";
    static constexpr const char* kOutputLayout = "S C\n";
    static constexpr const char* kCheckedBy = "checked by brute force";
    static constexpr bool kExact = true;

    static const std::vector<Row<Instance>>& rows() {
        static const std::vector<Row<Instance>> all = {
            row<Instance>("split-threshold")
                .reference()
                .cost("O(n log n)")
                .reads32()
                .limits({kCount}),
            row<Instance>("split-halves")
                .differs_on_purpose()
                .cost("O(n log n)")
                .reads32()
                .limits({kCount}),
        };
        return all;
    }
    static const std::vector<Bound<Instance>>& package_bounds() { return split::package_bounds(); }
    static std::string format(const Instance& in) { return split::format(in); }
    static Reading<Instance> read(Source& source) { return split::read(source); }
    static bool walk(const Instance& in, const Visit& visit) { return split::walk(in, visit); }
    static std::vector<Named<Instance>> bound_cases() { return split::bound_cases(); }
    static Agreement oracle(const Instance& in, const std::string& answer) {
        return agreement(split::answer(in, threshold_split(in)), answer, words());
    }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        const long long n = spread(rng, size);
        return generate(rng, n, pick(rng, {3LL, 100LL, 1000000000LL}));
    }
    // Both sequences keep one length: an element leaves each, the same positions or the last
    // one of the other sequence.
    template <class Take>
    static void smaller(const Instance& in, Take&& take) {
        const size_t n = in.a.size();
        const auto kept = [&](const std::vector<size_t>& positions) {
            Instance s;
            for (size_t i : positions) {
                s.a.push_back(in.a[i]);
                s.b.push_back(in.b[i]);
            }
            return take(std::move(s));
        };
        const auto one_out = [&] {
            for (size_t i = 0; i + 1 < n; ++i) {
                Instance s = in;
                s.a.erase(s.a.begin() + static_cast<long>(i));
                s.b.pop_back();
                if (!take(std::move(s))) return false;
                s = in;
                s.b.erase(s.b.begin() + static_cast<long>(i));
                s.a.pop_back();
                if (!take(std::move(s))) return false;
            }
            return true;
        };
        std::vector<int> both = in.a;
        both.insert(both.end(), in.b.begin(), in.b.end());
        both = ranked(both, 0);
        const auto half = static_cast<long>(n);
        without_runs(positions(n), kept) && one_out() &&
            take({{both.begin(), both.begin() + half}, {both.begin() + half, both.end()}}) &&
            with_one_toward_zero(in.a,
                                 [&](std::vector<int> a) {
                                     return take({std::move(a), in.b});
                                 }) &&
            with_one_toward_zero(in.b, [&](std::vector<int> b) {
                return take({in.a, std::move(b)});
            });
    }
    static const Exhaustive& exhaustive() {
        static const Exhaustive e = {"n <= N, values 0..N", 3, [](int N) {
                                         long double total = 0;
                                         for (int n = 0; n <= N; ++n) total += power(N + 1, 2 * n);
                                         return total;
                                     }};
        return e;
    }
    static std::vector<Instance> every(int size) {
        std::vector<Instance> result;
        for (int n = 0; n <= size; ++n) {
            sequences(2 * n, 0, size, [&](const std::vector<long long>& v) {
                result.push_back({std::vector<int>(v.begin(), v.begin() + n),
                                  std::vector<int>(v.begin() + n, v.end())});
            });
        }
        return result;
    }
};

}  // namespace suite::split
