// Change counting: a seeded generator and a brute-force oracle written from the task's
// definition, and the task's descriptor: its layouts, the strict reader of the input, the program
// rows with the named bounds of their limits, the checker, and the instances the tools draw,
// enumerate and shrink.
#pragma once

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "suite/instances.h"
#include "suite/limits.h"
#include "suite/shrink.h"
#include "suite/task.h"

namespace suite::change {

constexpr long long kMod = 1000000007;

struct Instance {
    int A = 1;
    std::vector<int> values;
    std::vector<long long> amounts;
    Beyond beyond = {};  // the first number too wide for its field, if any
};

inline std::string format(const Instance& in) {
    std::ostringstream s;
    s << in.A << ' ' << in.values.size() << ' ' << in.amounts.size() << '\n';
    for (size_t i = 0; i < in.values.size(); ++i) s << (i ? " " : "") << in.values[i];
    s << '\n';
    for (size_t j = 0; j < in.amounts.size(); ++j) s << (j ? " " : "") << in.amounts[j];
    s << '\n';
    return s.str();
}

// W(0) ... W(top): the number of sequences (c_1, ..., c_n) of non-negative integers with
// c_1 * v_1 + ... + c_n * v_n = m, modulo 1000000007, for values >= 1. ways[i][r] counts the
// sequences of the positions i ... n - 1 that pay r, trying every count c of position i.
inline std::vector<long long> ways(const std::vector<int>& values, long long top) {
    const size_t n = values.size();
    std::vector<std::vector<long long>> count(n + 1, std::vector<long long>(top + 1, 0));
    count[n][0] = 1;
    for (size_t i = n; i-- > 0;) {
        for (long long r = 0; r <= top; ++r) {
            for (long long c = 0; c * values[i] <= r; ++c) {
                count[i][r] = (count[i][r] + count[i + 1][r - c * values[i]]) % kMod;
            }
        }
    }
    return count[0];
}

// The expected output: one line per amount, each amount >= 0 and small.
inline std::string answers(const Instance& in) {
    long long top = 0;
    for (long long m : in.amounts) top = m > top ? m : top;
    const std::vector<long long> w = ways(in.values, top);
    std::string out;
    for (long long m : in.amounts) out += std::to_string(w[m]) + "\n";
    return out;
}

// A random instance within every solver's limits: 1 .. most_values values, each a divisor of A
// and together at most largest_sum (>= most_values), and 0 .. most_amounts amounts in
// 0 .. largest_amount, often repeated.
inline Instance generate(std::mt19937_64& rng, int most_values, int largest_sum,
                         long long largest_amount, int most_amounts) {
    static const int kMultiples[] = {1, 2, 4, 6, 8, 12, 18, 24, 30, 36, 48, 60};
    Instance in;
    in.A = kMultiples[rng() % (sizeof kMultiples / sizeof kMultiples[0])];
    std::vector<int> divisors;
    for (int d = 1; d <= in.A; ++d) {
        if (in.A % d == 0) divisors.push_back(d);
    }
    const int n = 1 + static_cast<int>(rng() % static_cast<unsigned>(most_values));
    int sum = 0;
    for (int i = 0; i < n; ++i) {
        int v = divisors[rng() % divisors.size()];
        if (sum + v > largest_sum - (n - 1 - i)) v = 1;
        sum += v;
        in.values.push_back(v);
    }
    const int q = static_cast<int>(rng() % static_cast<unsigned>(most_amounts + 1));
    for (int j = 0; j < q; ++j) {
        const bool repeat = !in.amounts.empty() && rng() % 4 == 0;
        in.amounts.push_back(repeat ? in.amounts[rng() % in.amounts.size()]
                                    : static_cast<long long>(rng() % (largest_amount + 1)));
    }
    return in;
}

constexpr size_t kMatrixValues = 10;          // most values of change-matrix
constexpr long long kTableAmount = 50000000;  // largest amount of change-table

// The largest amount of an instance, 0 when it has none.
inline long long largest_amount(const Instance& in) {
    long long top = 0;
    for (long long m : in.amounts) top = std::max(top, m);
    return top;
}

// The strict reader of the input layout. Every program reads n and q as 32 bits.
inline Reading<Instance> read(Source& source) {
    Reading<Instance> r;
    Instance& in = r.instance;
    Tokens s(source);
    size_t n = 0, q = 0;
    bool ok = s.field({"A"}, in.A, in.beyond) && s.count({"n"}, n, "", kInt32Max) &&
              s.count({"q"}, q, "", kInt32Max);
    ok = ok && s.fields("v", n, in.values, in.beyond) && s.fields("m", q, in.amounts, in.beyond);
    return finished(r, s, ok);
}

// What the bounds call the numbers and the quantities formed from them.
constexpr const char* kTableSize = "A * n + 1";
constexpr const char* kValue = "v[i]";
constexpr const char* kValueSum = "v[1] + ... + v[i]";
constexpr const char* kAmount = "m[j]";

// The numbers in input order: A, n and the length of the binomial program's table, q, each value
// followed by the sum of the values so far, and the amounts (read as 64 bits).
inline bool walk(const Instance& in, const Visit& visit) {
    const Wide A = in.A, n = static_cast<Wide>(in.values.size());
    if (!visit({{"A"}, "A", A}) || !visit({{"n"}, "n", n}) ||
        !visit({{kTableSize}, kTableSize, A * n + 1, true}) ||
        !visit({{"q"}, "q", static_cast<Wide>(in.amounts.size())})) {
        return false;
    }
    Wide sum = 0;
    for (size_t i = 0; i < in.values.size(); ++i) {
        sum += in.values[i];
        if (!visit({{"v", i + 1}, kValue, in.values[i]}) ||
            !visit({{"v[1] + ... + v", i + 1}, kValueSum, sum, true})) {
            return false;
        }
    }
    for (size_t j = 0; j < in.amounts.size(); ++j) {
        if (!visit({{"m", j + 1}, kAmount, in.amounts[j], false, true})) return false;
    }
    return true;
}

using ChangeBound = Bound<Instance>;
inline const ChangeBound kMultiple = {"A", "1 <= A",
                                      [](Wide A, const Instance&) { return A >= 1; }};
inline const ChangeBound kValues = {"n", "1 <= n <= " + std::to_string(kMod),
                                    [](Wide n, const Instance&) { return n >= 1 && n <= kMod; }};
inline const ChangeBound kTableLength = {
    kTableSize, "A * n + 1 <= " + to_text(kInt32Max),
    [](Wide length, const Instance&) { return length <= kInt32Max; }};
inline const ChangeBound kAmountCount = {"q", "q >= 0",
                                         [](Wide q, const Instance&) { return q >= 0; }};
inline const ChangeBound kValuePositive = {kValue, "1 <= v[i]",
                                           [](Wide v, const Instance&) { return v >= 1; }};
// A value below 1 breaks the bound before it; it is never a divisor here.
inline const ChangeBound kDivides = {
    kValue, "v[i] divides A", [](Wide v, const Instance& in) { return v < 1 || in.A % v == 0; },
    [](const Instance& in) { return " = " + std::to_string(in.A); }};
inline const ChangeBound kAmount64 = {kAmount, "0 <= m[j] <= " + to_text(kInt64Max),
                                      [](Wide m, const Instance&) { return m >= 0; }};
inline const ChangeBound kMatrixCount = {
    "n", "1 <= n <= " + std::to_string(kMatrixValues),
    [](Wide n, const Instance&) { return n >= 1 && n <= static_cast<Wide>(kMatrixValues); }};
inline const ChangeBound kMatrixSum = {kValueSum, "k = v[1] + ... + v[n] <= " + to_text(kInt32Max),
                                       [](Wide sum, const Instance&) { return sum <= kInt32Max; }};
inline const ChangeBound kTableCount = {"n", "n >= 0",
                                        [](Wide n, const Instance&) { return n >= 0; }};
inline const ChangeBound kValue32 = {kValue, "1 <= v[i] <= " + to_text(kInt32Max),
                                     [](Wide v, const Instance&) { return v >= 1; }};
inline const ChangeBound kTableAmountBound = {
    kAmount, "0 <= m[j] <= " + std::to_string(kTableAmount),
    [](Wide m, const Instance&) { return m >= 0 && m <= kTableAmount; }};

// The bounds of the task's problem package: the reference's table of A * n + 1 entries small
// enough to build in well under a second and its n * n steps per amount few, more values than
// change-matrix takes and amounts far above change-table's.
constexpr long long kPackageMultiple = 5040;
constexpr long long kPackageValues = 100;
constexpr long long kPackageTable = 20 * kPackageMultiple + 1;
constexpr long long kPackageAmounts = 10000;
inline const std::vector<ChangeBound>& package_bounds() {
    static const std::vector<ChangeBound> all = {
        range<Instance, 1, kPackageMultiple>("A"),
        range<Instance, 1, kPackageValues>("n"),
        unreached_low(range<Instance, 1, kPackageTable>(kTableSize),
                      "A and n are at least 1, so the table holds at least 2 entries"),
        range<Instance, 0, kPackageAmounts>("q"),
        reaching(kValuePositive,
                 {{"1", 1, ""},
                  {"", std::nullopt,
                   "no upper end of its own: a value divides A, so A's largest value bounds it"}}),
        rule(kDivides, "a rule between two numbers, with no extreme of its own"),
        reaching(kAmount64, between<Instance>(0, kInt64Max)),
    };
    return all;
}

// An instance of the package's largest table, A * n + 1 = kPackageTable: n = (kPackageTable - 1)
// / A values, the divisors of A in turn (1 and A among them), and q amounts: 0, amounts within
// the table, up to 10^12 and up to 2^63 - 1, the largest last.
inline Instance largest_table(int A, long long q, std::mt19937_64& rng) {
    Instance in;
    in.A = A;
    std::vector<int> divisors;
    for (int d = 1; d <= A; ++d) {
        if (A % d == 0) divisors.push_back(d);
    }
    const size_t n = static_cast<size_t>((kPackageTable - 1) / A), count = divisors.size();
    for (size_t i = 0; i < n; ++i)
        in.values.push_back(divisors[n >= count ? i % count : i * (count - 1) / (n - 1)]);
    const unsigned long long ranges[] = {static_cast<unsigned long long>(kPackageTable),
                                         1000000000000ULL, 1ULL << 63};
    for (long long j = 0; j < q; ++j) {
        const long long m = static_cast<long long>(rng() % ranges[j % 3]);
        in.amounts.push_back(j == 0 ? 0 : j + 1 == q ? static_cast<long long>(kInt64Max) : m);
    }
    return in;
}

// The package's cases at the ends of its bounds that no example or family reaches: the largest
// table with the most values and with the largest A, each with the most amounts, and without
// amounts.
inline std::vector<Named<Instance>> bound_cases() {
    std::mt19937_64 rng(1);
    return {{"largest-table-n100", largest_table(1008, kPackageAmounts, rng)},
            {"largest-table-a5040", largest_table(5040, kPackageAmounts, rng)},
            {"largest-table-no-amounts", largest_table(5040, 0, rng)}};
}

// The smallest prime factor of v >= 1 (v itself for 1 and primes).
inline int smallest_factor(int v) {
    for (int d = 2; d * d <= v; ++d) {
        if (v % d == 0) return d;
    }
    return v;
}

struct Descriptor : Defaults {
    using Instance = change::Instance;
    static constexpr const char* kName = "change";
    static constexpr const char* kSummary =
        "the number of ways to pay each amount with coin values usable any number of times, mod "
        "1000000007";
    static constexpr const char* kInputLayout = "A n q\nv_1 v_2 ... v_n\nm_1 m_2 ... m_q\n";
    static constexpr const char* kOutputLayout = "W(m_1)\n...\nW(m_q)\n";
    static constexpr const char* kCheckedBy = "checked by brute force";
    static constexpr const char* kAmounts =
        "A, n, q and the values as 32 bits, the amounts as 64 bits";
    // The benchmark floor's mode that reads this layout so (bench/floor.cpp).
    static constexpr const char* kAmountsFloor = "change";
    static constexpr bool kExact = true;
    static constexpr long long kBruteForceAmount = 300;  // largest amount for the brute force
    static constexpr long long kHuge = 1000000000000000000;

    static const std::vector<Row<Instance>>& rows() {
        static const std::vector<Row<Instance>> all = {
            row<Instance>("change-binomial")
                .reference()
                .cost("O(n * A * n * A / v) to build Q (v the smallest value), O(n * n) per amount")
                .reads_amounts64()
                .limits({kMultiple, kValues, kTableLength, kAmountCount, kValuePositive, kDivides,
                         kAmount64}),
            row<Instance>("change-matrix")
                .same_as_reference()
                .runs_only_where(
                    "n <= " + std::to_string(kMatrixValues),
                    [](const Instance& in) { return in.values.size() <= kMatrixValues; })
                .cost("O(2^n * n + k^3 * log m) per amount")
                .reads_amounts64()
                .limits({kMatrixCount, kValuePositive, kMatrixSum}),
            row<Instance>("change-table")
                .same_as_reference()
                .runs_only_where(
                    "amounts <= " + std::to_string(kTableAmount),
                    [](const Instance& in) { return largest_amount(in) <= kTableAmount; })
                .cost("O(n * L)")
                .reads_amounts64()
                .limits({kTableCount, kValue32, kTableAmountBound}),
        };
        return all;
    }
    static const std::vector<ChangeBound>& package_bounds() { return change::package_bounds(); }
    static std::string format(const Instance& in) { return change::format(in); }
    static Reading<Instance> read(Source& source) { return change::read(source); }
    static bool walk(const Instance& in, const Visit& visit) { return change::walk(in, visit); }
    static std::vector<Named<Instance>> bound_cases() { return change::bound_cases(); }
    static Agreement oracle(const Instance& in, const std::string& answer) {
        if (largest_amount(in) > kBruteForceAmount) return {};
        return agreement(answers(in), answer, words());
    }
    // Half the instances hold at most 10 values, so that change-matrix runs on them; the sum of
    // the values, the order of its recurrence, stays small. Amounts are small enough for the
    // brute force, for change-table, or up to 10^18.
    static Instance draw(std::mt19937_64& rng, int, int size) {
        const int most_values = rng() % 2 ? static_cast<int>(kMatrixValues) : std::max(1, size);
        const long long largest = pick(rng, {30LL, kBruteForceAmount, 1000000LL, kHuge});
        return generate(rng, most_values, std::max(40, most_values), largest,
                        std::max(1, size / 3));
    }
    template <class Take>
    static void smaller(const Instance& in, Take&& take) {
        const auto with_amounts = [&](std::vector<long long> m) {
            return take({in.A, in.values, std::move(m)});
        };
        const auto with_values = [&](std::vector<int> v) {
            return take({in.A, std::move(v), in.amounts});
        };
        int common = 1;
        for (int v : in.values) common = std::lcm(common, v);
        // A divisor of a value divides A too; 1 first, then the largest proper one.
        const auto with_divisors = [&] {
            for (size_t i = 0; i < in.values.size(); ++i) {
                const int v = in.values[i];
                for (int d : {1, v / smallest_factor(v)}) {
                    if (d >= v) continue;
                    Instance s = in;
                    s.values[i] = d;
                    if (!take(std::move(s))) return false;
                }
            }
            return true;
        };
        without_runs(in.amounts, with_amounts) && without_runs(in.values, with_values) &&
            (common >= in.A || take({common, in.values, in.amounts})) && with_divisors() &&
            with_one_lowered(in.amounts, 0LL, with_amounts);
    }
    static int divisors(int a) {
        int count = 0;
        for (int d = 1; d <= a; ++d) count += a % d == 0 ? 1 : 0;
        return count;
    }
    static const Exhaustive& exhaustive() {
        static const Exhaustive e = {"A in 1..N, 1 <= n <= N values dividing A, one amount in 0..N",
                                     6, [](int N) {
                                         long double total = 0;
                                         for (int n = 1; n <= N; ++n) {
                                             for (int A = 1; A <= N; ++A)
                                                 total += power(divisors(A), n) * (N + 1);
                                         }
                                         return total;
                                     }};
        return e;
    }
    static std::vector<Instance> every(int size) {
        std::vector<Instance> result;
        for (int n = 1; n <= size; ++n) {
            for (int A = 1; A <= size; ++A) {
                std::vector<long long> ds;
                for (int d = 1; d <= A; ++d) {
                    if (A % d == 0) ds.push_back(d);
                }
                sequences(n, 0, static_cast<long long>(ds.size()) - 1,
                          [&](const std::vector<long long>& chosen) {
                              std::vector<int> values;
                              for (long long k : chosen) values.push_back(static_cast<int>(ds[k]));
                              for (long long m = 0; m <= size; ++m)
                                  result.push_back({A, values, {m}});
                          });
            }
        }
        return result;
    }
};

}  // namespace suite::change
