// Suffix record counting: a seeded generator and a brute-force oracle written from the task's
// definition, and the task's descriptor: its layouts, the strict reader of the input, the program
// rows with the named bounds of their limits, the checker, and the instances the tools draw,
// enumerate and shrink.
#pragma once

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "suite/instances.h"
#include "suite/limits.h"
#include "suite/shrink.h"
#include "suite/task.h"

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

// The strict reader of the input layout. The program reads n and m as 32 bits.
inline Reading<Instance> read(Source& source) {
    Reading<Instance> r;
    Instance& in = r.instance;
    Tokens s(source);
    size_t n = 0, m = 0;
    bool ok = s.count({"n"}, n, "", kInt32Max) && s.count({"m"}, m, "", kInt32Max);
    ok = ok && s.fields("a", n, in.a, in.beyond);
    for (size_t j = 1; ok && j <= m; ++j) {
        Query q;
        ok = s.field({"x", j}, q.x, in.beyond) && s.field({"y", j}, q.y, in.beyond);
        in.queries.push_back(q);
    }
    return finished(r, s, ok);
}

// The numbers in input order: n, m, the values, each query's start and its ignored number.
inline bool walk(const Instance& in, const Visit& visit) {
    if (!visit({{"n"}, "n", static_cast<Wide>(in.a.size())}) ||
        !visit({{"m"}, "m", static_cast<Wide>(in.queries.size())})) {
        return false;
    }
    for (size_t i = 0; i < in.a.size(); ++i) {
        if (!visit({{"a", i + 1}, "a[i]", in.a[i]})) return false;
    }
    for (size_t j = 0; j < in.queries.size(); ++j) {
        if (!visit({{"x", j + 1}, "x[j]", in.queries[j].x}) ||
            !visit({{"y", j + 1}, "y[j]", in.queries[j].y})) {
            return false;
        }
    }
    return true;
}

using RecordsBound = Bound<Instance>;
inline const RecordsBound kQueries = {"m", "m >= 0",
                                      [](Wide m, const Instance&) { return m >= 0; }};
inline const RecordsBound kValue = {"a[i]", "a[i] <= " + std::to_string(kLargestValue),
                                    [](Wide v, const Instance&) { return v <= kLargestValue; }};
inline const RecordsBound kStart = {
    "x[j]", "1 <= x <= n",
    [](Wide x, const Instance& in) { return x >= 1 && x <= static_cast<Wide>(in.a.size()); },
    [](const Instance& in) { return " = " + std::to_string(in.a.size()); }};

// The starts of an instance against 1 <= x <= n: the smallest and the largest, and whether one
// start is 1 and one is n.
inline Reach starts(const Instance& in) {
    Reach r;
    for (const Query& q : in.queries) {
        r.least = r.held ? std::min<Wide>(r.least, q.x) : q.x;
        r.most = r.held ? std::max<Wide>(r.most, q.x) : q.x;
        r.held = true;
        r.low = r.low || q.x == 1;
        r.high = r.high || q.x == static_cast<long long>(in.a.size());
    }
    return r;
}

// The bounds of the task's problem package: n and m as the stride rows, values within the
// task's range on both sides, the ignored numbers anywhere in 32 bits.
constexpr long long kPackageCount = 200000;
constexpr long long kInt32Least = -2147483648LL;
constexpr long long kInt32Most = 2147483647;
inline const std::vector<RecordsBound>& package_bounds() {
    static const std::vector<RecordsBound> all = {
        range<Instance, 0, kPackageCount>("n"),
        range<Instance, 0, kPackageCount>("m"),
        range<Instance, -kLargestValue, kLargestValue>("a[i]"),
        reaching(kStart, {{"1", std::nullopt, ""}, {"n", std::nullopt, ""}, starts}),
        range<Instance, kInt32Least, kInt32Most>("y[j]"),
    };
    return all;
}

// The package's cases at the ends of its bounds that no example or family reaches: no element,
// and values at both ends of the task's range.
inline std::vector<Named<Instance>> bound_cases() {
    const long long top = kLargestValue;
    return {{"no-elements", {}},
            {"values-at-both-ends",
             {{-top, top, -top, 5, top, -top},
              {{1, 0}, {2, kInt32Least}, {3, kInt32Most}, {4, 7}, {5, -1}, {6, 0}}}}};
}

struct Descriptor : Defaults {
    using Instance = records::Instance;
    static constexpr const char* kName = "records";
    static constexpr const char* kSummary =
        "for each start position, the records of the array from there to the end, ties counted";
    static constexpr const char* kInputLayout = "n m\na1 a2 ... an\nx1 y1\n...\nxm ym\n";
    static constexpr const char* kOutputLayout = "answer1\n...\nanswerm\n";
    static constexpr const char* kCheckedBy = "checked by brute force";
    static constexpr bool kExact = true;

    static const std::vector<Row<Instance>>& rows() {
        static const std::vector<Row<Instance>> all = {
            row<Instance>("records-stack")
                .reference()
                .cost("O(n + m)")
                .reads32()
                .limits({kQueries, kValue, kStart}),
        };
        return all;
    }
    static const std::vector<RecordsBound>& package_bounds() { return records::package_bounds(); }
    static std::string format(const Instance& in) { return records::format(in); }
    static Reading<Instance> read(Source& source) { return records::read(source); }
    static bool walk(const Instance& in, const Visit& visit) { return records::walk(in, visit); }
    static std::vector<Named<Instance>> bound_cases() { return records::bound_cases(); }
    static Agreement oracle(const Instance& in, const std::string& answer) {
        return agreement(records::answer(in), answer, words());
    }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        const long long n = 1 + spread(rng, std::max(0, size - 1));
        return generate(rng, n, spread(rng, size), pick(rng, {2LL, 10LL, kLargestValue}));
    }
    // A start moves with the elements removed before it; a start past the new end leaves with
    // its query.
    template <class Take>
    static void smaller(const Instance& in, Take&& take) {
        const auto kept = [&](const std::vector<size_t>& positions) {
            Instance s;
            for (size_t p : positions) s.a.push_back(in.a[p]);
            for (Query q : in.queries) {
                q.x = 1 + moved(positions, q.x - 1);
                if (q.x <= static_cast<long long>(s.a.size())) s.queries.push_back(q);
            }
            return take(std::move(s));
        };
        const auto starts = [&] {
            for (size_t i = 0; i < in.queries.size(); ++i) {
                for (long long x : lowered(in.queries[i].x, 1LL)) {
                    Instance s = in;
                    s.queries[i].x = x;
                    if (!take(std::move(s))) return false;
                }
                if (in.queries[i].y != 0) {
                    Instance s = in;
                    s.queries[i].y = 0;
                    if (!take(std::move(s))) return false;
                }
            }
            return true;
        };
        const auto with_values = [&](std::vector<long long> a) {
            return take({std::move(a), in.queries});
        };
        const std::vector<long long> ranks = ranked(in.a, 0LL);
        without_runs(in.queries,
                     [&](std::vector<Query> q) {
                         return take({in.a, std::move(q)});
                     }) &&
            without_runs(positions(in.a.size()), kept) &&
            (ranks == in.a || take({ranks, in.queries})) &&
            with_one_toward_zero(in.a, with_values) && starts();
    }
    static const Exhaustive& exhaustive() {
        static const Exhaustive e = {"1 <= n <= N, values 1..N, queries x = 1..n (y = 0)", 6,
                                     [](int N) {
                                         long double total = 0;
                                         for (int n = 1; n <= N; ++n) total += power(N, n);
                                         return total;
                                     }};
        return e;
    }
    static std::vector<Instance> every(int size) {
        std::vector<Instance> result;
        for (int n = 1; n <= size; ++n) {
            std::vector<Query> queries;
            for (long long x = 1; x <= n; ++x) queries.push_back({x, 0});
            sequences(n, 1, size, [&](const std::vector<long long>& a) {
                result.push_back({a, queries});
            });
        }
        return result;
    }
};

}  // namespace suite::records
