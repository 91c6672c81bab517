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

#include "suite/limits.h"
#include "suite/row.h"

namespace suite::sweeps {

struct Query {
    long long l = 1;  // 1-based start position
    long long k = 0;  // number of sweeps
};

struct Instance {
    std::vector<long long> a;
    std::vector<Query> queries;
    Beyond beyond = {};  // the first number too wide for its field, if any
};

constexpr const char* kSummary =
    "the positions marked by k increasing sweeps from position l, for each query (l, k)";
constexpr const char* kInputLayout = "n q\na1 a2 ... an\nl1 k1\n...\nlq kq\n";
constexpr const char* kOutputLayout = "answer1\n...\nanswerq\n";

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

constexpr const char* kCount = "n >= 0";
constexpr const char* kQueries = "q >= 0";
constexpr const char* kStart = "l >= 1";
constexpr const char* kSweeps = "k >= 0";

// The strict reader of the input layout. Both programs read n and q as 32 bits.
inline Reading<Instance> read(const std::string& text) {
    Reading<Instance> r;
    Instance& in = r.instance;
    Tokens s(text);
    size_t n = 0, q = 0;
    bool ok = s.count({"n"}, n, "", kInt32Max) && s.count({"q"}, q, "", kInt32Max);
    for (size_t i = 1; ok && i <= n; ++i) {
        long long v = 0;
        ok = s.field({"a", i}, v, in.beyond);
        in.a.push_back(v);
    }
    for (size_t j = 1; ok && j <= q; ++j) {
        Query query;
        ok = s.field({"l", j}, query.l, in.beyond) && s.field({"k", j}, query.k, in.beyond);
        in.queries.push_back(query);
    }
    r.ok = ok && s.end();
    if (!r.ok) r.error = s.error();
    return r;
}

// Both programs read every number as 32 bits.
inline int read_bits(const std::string&) {
    return 32;
}

// The labels of the program's bounds (beside its read width), in input order; the reader checks
// the counts.
inline std::vector<std::string> bounds(const std::string& program) {
    if (program == "sweeps-simulate") return {kCount, kQueries, kStart, kSweeps};
    return {kCount, kQueries};
}

// How the program reads the numbers, for the task listing.
inline std::string reads(const std::string& program) {
    return read_width(read_bits(program));
}

inline std::string violation(const Instance& in, const std::string& program) {
    const bool simulate = program == "sweeps-simulate";
    Walk w(in.beyond, program, 32);
    if (!w.read(static_cast<long long>(in.a.size()), {"n"}, "n") ||
        !w.read(static_cast<long long>(in.queries.size()), {"q"}, "q")) {
        return w.message();
    }
    for (size_t i = 0; i < in.a.size(); ++i) {
        if (!w.read(in.a[i], {"a", i + 1}, "a[i]")) return w.message();
    }
    for (size_t j = 0; j < in.queries.size(); ++j) {
        const bool broken = !w.read(in.queries[j].l, {"l", j + 1}, "l[j]") ||
                            (simulate && !w.holds(w.value() >= 1, kStart)) ||
                            !w.read(in.queries[j].k, {"k", j + 1}, "k[j]") ||
                            (simulate && !w.holds(w.value() >= 0, kSweeps));
        if (broken) return w.message();
    }
    return "";
}

}  // namespace suite::sweeps
