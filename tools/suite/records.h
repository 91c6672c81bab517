// Suffix record counting instances: a seeded generator and a brute-force oracle written from the
// task's definition, and the task's program rows; the task's statement for the tests and the
// comparison tool.
#pragma once

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "suite/limits.h"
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
    Beyond beyond = {};  // the first number too wide for its field, if any
};

constexpr const char* kSummary =
    "for each start position, the records of the array from there to the end, ties counted";
constexpr const char* kInputLayout = "n m\na1 a2 ... an\nx1 y1\n...\nxm ym\n";
constexpr const char* kOutputLayout = "answer1\n...\nanswerm\n";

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

// The strict reader of the input layout. The program reads n and m as 32 bits.
inline Reading<Instance> read(const std::string& text) {
    Reading<Instance> r;
    Instance& in = r.instance;
    Tokens s(text);
    size_t n = 0, m = 0;
    bool ok = s.count({"n"}, n, "", kInt32Max) && s.count({"m"}, m, "", kInt32Max);
    for (size_t i = 1; ok && i <= n; ++i) {
        long long v = 0;
        ok = s.field({"a", i}, v, in.beyond);
        in.a.push_back(v);
    }
    for (size_t j = 1; ok && j <= m; ++j) {
        Query q;
        ok = s.field({"x", j}, q.x, in.beyond) && s.field({"y", j}, q.y, in.beyond);
        in.queries.push_back(q);
    }
    r.ok = ok && s.end();
    if (!r.ok) r.error = s.error();
    return r;
}

constexpr const char* kValue = "a[i] <= 1000000000";
constexpr const char* kQueries = "m >= 0";
constexpr const char* kStart = "1 <= x <= n";

// The program reads every number as 32 bits.
inline int read_bits(const std::string&) {
    return 32;
}

// The labels of the program's bounds (beside its read width), in input order.
inline std::vector<std::string> bounds(const std::string&) {
    return {kQueries, kValue, kStart};
}

inline std::string violation(const Instance& in, const std::string& program) {
    Walk w(in.beyond, program, 32);
    if (!w.read(static_cast<long long>(in.a.size()), {"n"}, "n")) return w.message();
    const Wide n = w.value();
    if (!w.read(static_cast<long long>(in.queries.size()), {"m"}, "m")) return w.message();
    for (size_t i = 0; i < in.a.size(); ++i) {
        if (!w.read(in.a[i], {"a", i + 1}, "a[i]") ||
            !w.holds(w.value() <= kLargestValue, kValue)) {
            return w.message();
        }
    }
    const std::string start = std::string(kStart) + " = " + to_text(n);
    for (size_t j = 0; j < in.queries.size(); ++j) {
        if (!w.read(in.queries[j].x, {"x", j + 1}, "x[j]") ||
            !w.holds(w.value() >= 1 && w.value() <= n, start) ||
            !w.read(in.queries[j].y, {"y", j + 1}, "y[j]")) {
            return w.message();
        }
    }
    return "";
}

// How the program reads the numbers, for the task listing.
inline std::string reads(const std::string& program) {
    return read_width(read_bits(program));
}

}  // namespace suite::records
