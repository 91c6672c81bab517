// Change counting instances: a seeded generator and a brute-force oracle written from the task's
// definition, and the task's program rows; the task's statement for the tests and the comparison
// tool.
#pragma once

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "suite/row.h"

namespace suite::change {

constexpr long long kMod = 1000000007;

struct Instance {
    int A = 1;
    std::vector<int> values;
    std::vector<long long> amounts;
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
         "O(n * A * n * A / v) to build Q, O(n * n) per amount", "change"},
        {"change-matrix", Relation::Agrees, "n <= " + std::to_string(kMatrixValues),
         [](const Instance& in) { return in.values.size() <= kMatrixValues; },
         "O(2^n * n + k^3 * log m) per amount", "change"},
        {"change-table", Relation::Agrees, "amounts <= " + std::to_string(kTableAmount),
         [](const Instance& in) { return largest_amount(in) <= kTableAmount; }, "O(n * L)",
         "change"},
    };
    return rows;
}

}  // namespace suite::change
