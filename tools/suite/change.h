// Change counting instances: a seeded generator and a brute-force oracle written from the task's
// definition, and the task's program rows; its input and output layouts, the strict reader of the
// input and the named bounds of each program's limits; the task's statement for the tests and the
// algosuite command.
#pragma once

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "suite/limits.h"
#include "suite/row.h"

namespace suite::change {

constexpr long long kMod = 1000000007;

struct Instance {
    int A = 1;
    std::vector<int> values;
    std::vector<long long> amounts;
    Beyond beyond = {};  // the first number too wide for its field, if any
};

constexpr const char* kSummary =
    "the number of ways to pay each amount with coin values usable any number of times, mod "
    "1000000007";
constexpr const char* kInputLayout = "A n q\nv_1 v_2 ... v_n\nm_1 m_2 ... m_q\n";
constexpr const char* kOutputLayout = "W(m_1)\n...\nW(m_q)\n";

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

constexpr const char* kName = "change";
constexpr size_t kMatrixValues = 10;          // most values of change-matrix
constexpr long long kTableAmount = 50000000;  // largest amount of change-table

// The largest amount of an instance, 0 when it has none.
inline long long largest_amount(const Instance& in) {
    long long top = 0;
    for (long long m : in.amounts) top = std::max(top, m);
    return top;
}

inline const std::vector<Row<Instance>>& programs() {
    static const std::vector<Row<Instance>> rows = {
        {"change-binomial", Relation::Reference, "", nullptr,
         "O(n * A * n * A / v) to build Q (v the smallest value), O(n * n) per amount", "change"},
        {"change-matrix", Relation::Agrees, "n <= " + std::to_string(kMatrixValues),
         [](const Instance& in) { return in.values.size() <= kMatrixValues; },
         "O(2^n * n + k^3 * log m) per amount", "change"},
        {"change-table", Relation::Agrees, "amounts <= " + std::to_string(kTableAmount),
         [](const Instance& in) { return largest_amount(in) <= kTableAmount; }, "O(n * L)",
         "change"},
    };
    return rows;
}

// The strict reader of the input layout. Every program reads n and q as 32 bits.
inline Reading<Instance> read(const std::string& text) {
    Reading<Instance> r;
    Instance& in = r.instance;
    Tokens s(text);
    size_t n = 0, q = 0;
    bool ok = s.field({"A"}, in.A, in.beyond) && s.count({"n"}, n, "", kInt32Max) &&
              s.count({"q"}, q, "", kInt32Max);
    ok = ok && s.fields("v", n, in.values, in.beyond) && s.fields("m", q, in.amounts, in.beyond);
    return finished(r, s, ok);
}

constexpr const char* kMultiple = "1 <= A";
constexpr const char* kValues = "1 <= n <= 1000000007";
constexpr const char* kTableLength = "A * n + 1 <= 2147483647";
constexpr const char* kAmountCount = "q >= 0";
constexpr const char* kValuePositive = "1 <= v[i]";
constexpr const char* kDivides = "v[i] divides A";
constexpr const char* kAmount64 = "0 <= m[j] <= 9223372036854775807";
constexpr const char* kMatrixCount = "1 <= n <= 10";
constexpr const char* kMatrixSum = "k = v[1] + ... + v[n] <= 2147483647";
constexpr const char* kTableCount = "n >= 0";
constexpr const char* kValue32 = "1 <= v[i] <= 2147483647";
constexpr const char* kTableAmountBound = "0 <= m[j] <= 50000000";

// Every program reads A, n, q and the values as 32 bits and the amounts as 64 bits.
inline int read_bits(const std::string&) {
    return 32;
}

// The labels of the program's bounds (beside its read widths), in input order.
inline std::vector<std::string> bounds(const std::string& program) {
    if (program == "change-binomial") {
        return {kMultiple,      kValues,  kTableLength, kAmountCount,
                kValuePositive, kDivides, kAmount64};
    }
    if (program == "change-matrix") return {kMatrixCount, kValuePositive, kMatrixSum};
    return {kTableCount, kValue32, kTableAmountBound};
}

// How the program reads the numbers, for the task listing.
inline std::string reads(const std::string&) {
    return "A, n, q and the values as 32 bits, the amounts as 64 bits";
}

inline std::string violation(const Instance& in, const std::string& program) {
    const std::vector<std::string> labels = bounds(program);
    const auto has = [&](const char* label) {
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    };
    const bool positive = has(kValuePositive), divides = has(kDivides), summed = has(kMatrixSum),
               value32 = has(kValue32), amount64 = has(kAmount64),
               table_amount = has(kTableAmountBound);
    Walk w(in.beyond, program, 32);
    if (!w.read(in.A, {"A"}, "A") || (has(kMultiple) && !w.holds(w.value() >= 1, kMultiple))) {
        return w.message();
    }
    const Wide A = w.value();
    if (!w.read(static_cast<long long>(in.values.size()), {"n"}, "n")) return w.message();
    const Wide n = w.value();
    if ((has(kValues) && !w.holds(n >= 1 && n <= kMod, kValues)) ||
        (has(kTableLength) &&
         !w.holds(A * n + 1 <= kInt32Max, "A * n + 1", A * n + 1, kTableLength)) ||
        (has(kMatrixCount) &&
         !w.holds(n >= 1 && n <= static_cast<Wide>(kMatrixValues), kMatrixCount))) {
        return w.message();
    }
    if (!w.read(static_cast<long long>(in.amounts.size()), {"q"}, "q")) return w.message();
    Wide sum = 0;
    for (size_t i = 0; i < in.values.size(); ++i) {
        if (!w.read(in.values[i], {"v", i + 1}, "v[i]")) return w.message();
        const Wide v = w.value();
        sum += v;
        // A positive v is checked before A % v is formed.
        const bool broken =
            (positive && !w.holds(v >= 1, kValuePositive)) ||
            (divides && A % v != 0 &&
             !w.holds(false, std::string(kDivides) + " = " + to_text(A))) ||
            (summed && sum > kInt32Max &&
             !w.holds(false, "v[1] + ... + v[" + std::to_string(i + 1) + "]", sum, kMatrixSum)) ||
            (value32 && !w.holds(v >= 1, kValue32));
        if (broken) return w.message();
    }
    w.set_bits(64);
    for (size_t j = 0; j < in.amounts.size(); ++j) {
        if (!w.read(in.amounts[j], {"m", j + 1}, "m[j]")) return w.message();
        const Wide m = w.value();
        const bool broken =
            (amount64 && !w.holds(m >= 0, kAmount64)) ||
            (table_amount && !w.holds(m >= 0 && m <= kTableAmount, kTableAmountBound));
        if (broken) return w.message();
    }
    return "";
}

}  // namespace suite::change
