// Repeated increasing sweeps instances: a seeded generator, a brute-force simulation written from
// the task's definition, the closed formula of the formula program and the condition under which
// the two agree; and the task's program rows; the task's statement for the tests and the comparison
// tool.
#pragma once

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "suite/row.h"

namespace suite::sweeps {

struct Query {
    long long l = 1;  // 1-based start position
    long long k = 0;  // number of sweeps
};

struct Instance {
    std::vector<long long> a;
    std::vector<Query> queries;
};

inline std::string format(const Instance& in) {
    std::ostringstream s;
    s << in.a.size() << ' ' << in.queries.size() << '\n';
    for (size_t i = 0; i < in.a.size(); ++i) s << (i ? " " : "") << in.a[i];
    s << '\n';
    for (const Query& q : in.queries) s << q.l << ' ' << q.k << '\n';
    return s.str();
}

// Marked positions after k sweeps from l on an unmarked array.
inline long long simulate(const std::vector<long long>& a, const Query& q) {
    const long long n = a.size();
    std::vector<bool> marked(n, false);
    for (long long sweep = 0; sweep < q.k; ++sweep) {
        long long level = 0;
        for (long long p = q.l - 1; p < n; ++p) {
            if (marked[p] || a[p] <= level) continue;
            marked[p] = true;
            level = a[p];
        }
    }
    long long result = 0;
    for (long long p = q.l - 1; p < n; ++p) result += marked[p];
    return result;
}

// The formula program's answer: the range length n - l + 1 capped by k.
inline long long formula(long long n, const Query& q) {
    return std::min(n - q.l + 1, q.k);
}

// With positive values from l on: the two answers agree exactly when k >= n - l + 1 or each of
// the first k values of the range is at least every value after it.
inline bool agree(const std::vector<long long>& a, const Query& q) {
    const long long n = a.size();
    if (q.k >= n - q.l + 1) return true;
    for (long long i = q.l - 1; i < q.l - 1 + q.k; ++i) {
        for (long long j = i + 1; j < n; ++j) {
            if (a[i] < a[j]) return false;
        }
    }
    return true;
}

// Expected output of one program: simulate for the simulator, formula for the formula program.
template <class Answer>
std::string answer(const Instance& in, Answer each) {
    std::ostringstream s;
    for (const Query& q : in.queries) s << each(q) << '\n';
    return s.str();
}

// A random instance of n >= 1 values in lo .. hi (small ranges give ties) and m queries with
// 1 <= l <= n + 1 and 0 <= k <= n + 1.
inline Instance generate(std::mt19937_64& rng, long long n, long long m, long long lo,
                         long long hi) {
    Instance in;
    for (long long i = 0; i < n; ++i) {
        in.a.push_back(lo + static_cast<long long>(rng() % (hi - lo + 1)));
    }
    for (long long i = 0; i < m; ++i) {
        const long long l = 1 + static_cast<long long>(rng() % (n + 1));
        const long long k = static_cast<long long>(rng() % (n + 2));
        in.queries.push_back({l, k});
    }
    return in;
}

constexpr const char* kName = "sweeps";

inline const std::vector<Row<Instance>>& programs() {
    static const std::vector<Row<Instance>> rows = {
        {"sweeps-simulate", Relation::Reference, "", nullptr, "O(n + k * (n - l + 1))", "32"},
        {"sweeps-formula", Relation::Differs, "", nullptr, "O(1) per query", "32"},
    };
    return rows;
}

}  // namespace suite::sweeps
