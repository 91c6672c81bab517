// The benchmark families of change counting: A, n, q, the values, the amounts (each amount in
// lo .. hi, the last one hi). Each family states its generator, its sizes, the programs' cost
// models, its cost guards and its package size.
#pragma once

#include <numeric>
#include <string>
#include <vector>

#include "suite/family.h"

namespace suite::change {

// Well within a signed 64-bit integer, so hi - lo + 1 in write cannot overflow for the amounts
// used here.
constexpr long long kFamilyAmount = 1000000000000000000;  // the largest amount the families write
// Since each of these divides 60, they stay valid for any A that is a multiple of 60, which
// change-period relies on.
inline const std::vector<long long> kSixtyValues = {1, 2, 3, 4, 5, 6, 10, 12, 15, 20};  // divide 60

// The counts come first, and n is taken from the list itself so that it cannot disagree with the
// values written. Nothing here checks that each value divides A; the caller must pass such a pair.
inline void write(Generator& g, long long A, const std::vector<long long>& values, long long q,
                  long long lo, long long hi) {
    g.num(A);
    g.num(static_cast<long long>(values.size()));
    g.num(q);
    g.line();
    for (long long v : values) g.num(v);
    g.line();
    // The last amount is exactly hi, not a draw, so the largest amount is known for every q >= 1
    // and a cost stated in it holds.
    for (long long i = 0; i < q; ++i) g.num(i + 1 == q ? hi : lo + g.below(hi - lo + 1));
    g.line();
}

// The cost of change-binomial as an expression: building Q, (A n + 1) ceil(A / v) steps for each
// value v, then (n + 1)(n - 1) products and one step per amount.
inline std::string binomial(const std::string& A, const std::vector<std::string>& values,
                            const std::string& q) {
    // A, the values and q are pasted in without parentheses, so each must be a single number or
    // name, and at least one value is needed. For A = 6, values 2 and 3, q = 1 the text is (6 * 2
    // + 1) * (ceil(6 / 2) + ceil(6 / 3)) + 1 * (2 + 1) * (2 - 1) + 1, which is 13 * 5 + 3 + 1 =
    // 69.
    const std::string n = std::to_string(values.size());
    std::string steps;
    for (const std::string& v : values)
        steps += (steps.empty() ? "" : " + ") + ("ceil(" + A + " / " + v + ")");
    return "(" + A + " * " + n + " + 1) * (" + steps + ") + " + q + " * (" + n + " + 1) * (" + n +
           " - 1) + " + q;
}

inline std::vector<std::string> texts(const std::vector<long long>& values) {
    std::vector<std::string> out;
    for (long long v : values) out.push_back(std::to_string(v));
    return out;
}

inline const Benchmarks& benchmarks() {
    // Built once, on the first call; later calls return the same object.
    static const Benchmarks all = [] {
        Benchmarks b;
        // Here the table has 601 entries and takes 601 * 165 = 99165 steps to build, while each
        // amount takes 11 * 9 + 1 = 100, so large q measures the cost per amount.
        b.families.push_back(family("change-amounts")
                                 .sized("q amounts up to 10^18, A = 60, ten values", 1, kStreamed)
                                 .writes([](Generator& g, long long q) {
                                     write(g, 60, kSixtyValues, q, 0, kFamilyAmount);
                                 })
                                 .measured_at(ladder(1000000, 7), "q")
                                 .size_named("q")
                                 .model("change-binomial", binomial("60", texts(kSixtyValues), "q"),
                                        "A = 60, n = 10")
                                 .guard("change-binomial", 200000, 2.0)  // 0.13 s
                                 .in_packages(10000, "q"));
        // Only change-table's cost grows with L; the binomial model is constant. The package size
        // is above kTableAmount, so change-table does not run on it.
        b.families.push_back(
            family("change-table")
                .sized("L, the largest of 1000 amounts, values 1 .. 10", 1, kFamilyAmount)
                .writes([](Generator& g, long long L) {
                    // The values 1 to 10 all divide 2520, their least common multiple.
                    std::vector<long long> values(10);
                    std::iota(values.begin(), values.end(), 1LL);
                    write(g, 2520, values, 1000, 0, L);
                })
                .measured_at(ladder(50000000, 6), "L")
                .size_named("L")
                .model("change-table", "10 * (L + 1)", "n = 10")
                .model(
                    "change-binomial",
                    binomial("2520", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "1000"),
                    "A = 2520, n = 10, q = 1000")
                .guard("change-table", 5000000, 2.0)  // 0.10 s
                .in_packages(100000000, "l"));
        b.families.push_back(
            family("change-matrix")
                .sized("k, the sum of ten equal values (rounded down to a multiple of 10)", 10,
                       10 * kFamilyValue)
                .writes([](Generator& g, long long k) {
                    // All ten values equal A, so they divide it, and ten is the most change-matrix
                    // takes. k = 47 gives v = 4 and a true sum of 40; the minimum of 10 keeps v at
                    // least 1. Amounts from 10^17 to 10^18 have 57 to 60 bits, so the log m factor
                    // hardly varies.
                    const long long v = k / 10;
                    write(g, v, std::vector<long long>(10, v), 10, kFamilyAmount / 10,
                          kFamilyAmount);
                })
                .measured_at(doubling(10, 7), "k", 10)
                .size_named("k")
                .with("v", "k // 10")
                .slow_model("change-matrix", "10 * 90 * k ** 3", "q = 10")
                .model("change-binomial", binomial("v", std::vector<std::string>(10, "v"), "10"),
                       "A = k/10, n = 10")
                .guard("change-matrix", 40, 2.0)  // 0.16 s
                .in_packages(50400, "k"));
        b.families.push_back(
            family("change-period")
                .sized("A, rounded down to a multiple of 60; values divide 60", 60, kFamilyValue)
                .writes([](Generator& g, long long A) {
                    // Rounding down, as 150 to 120, keeps every value a divisor. The build takes
                    // about 27.5 * A^2 steps, so doubling A roughly quadruples it, while the 1000
                    // amounts stay at 100000 steps.
                    write(g, A / 60 * 60, kSixtyValues, 1000, 0, kFamilyAmount);
                })
                .measured_at(doubling(120, 9), "A", 60)
                .size_named("A")
                .slow_model("change-binomial", binomial("A", texts(kSixtyValues), "1000"),
                            "n = 10, q = 1000")
                .in_packages(5040, "a"));
        return b;
    }();
    return all;
}

}  // namespace suite::change
