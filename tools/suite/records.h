// Suffix record counting instances: a seeded generator and a brute-force oracle written from the
// task's definition, and the task's program rows; the task's statement for the tests and the
// comparison tool.
#pragma once

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "suite/row.h"

namespace suite::records {

constexpr long long kLargestValue = 1000000000;  // largest value of the task

struct Query {
    long long x = 0;  // 1-based start position
    long long y = 0;  // read and ignored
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
    for (const Query& q : in.queries) s << q.x << ' ' << q.y << '\n';
    return s.str();
}

// Positions p >= x whose value is at least every value from x up to p, counted one by one.
inline long long count(const Instance& in, long long x) {
    long long result = 0;
    const long long n = in.a.size();
    for (long long p = x - 1; p < n; ++p) {
        bool record = true;
        for (long long r = x - 1; r < p; ++r) record = record && in.a[p] >= in.a[r];
        result += record;
    }
    return result;
}

// The expected output: one line per query.
inline std::string answer(const Instance& in) {
    std::ostringstream s;
    for (const Query& q : in.queries) s << count(in, q.x) << '\n';
    return s.str();
}

// A random instance of n >= 1 values and m queries. Values are drawn from -top .. top (small
// tops give ties) and now and then are the largest allowed value.
inline Instance generate(std::mt19937_64& rng, long long n, long long m, long long top) {
    Instance in;
    for (long long i = 0; i < n; ++i) {
        const long long v = static_cast<long long>(rng() % (2 * top + 1)) - top;
        in.a.push_back(rng() % 10 == 0 ? kLargestValue : v);
    }
    for (long long i = 0; i < m; ++i) {
        const long long y = static_cast<long long>(rng() % 2001) - 1000;
        in.queries.push_back({1 + static_cast<long long>(rng() % n), y});
    }
    return in;
}

constexpr const char* kName = "records";

inline const std::vector<Row<Instance>>& programs() {
    static const std::vector<Row<Instance>> rows = {
        {"records-stack", Relation::Reference, "", nullptr, "O(n + m)", "32"},
    };
    return rows;
}

}  // namespace suite::records
