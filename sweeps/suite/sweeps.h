// Repeated increasing sweeps: a seeded generator, a brute-force simulation written from the
// task's definition, the closed formula of the formula program and the condition under which the
// two agree; and the task's descriptor: its layouts, the strict reader of the input, the program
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

// The strict reader of the input layout. Both programs read n and q as 32 bits.
inline Reading<Instance> read(Source& source) {
    Reading<Instance> r;
    Instance& in = r.instance;
    Tokens s(source);
    size_t n = 0, q = 0;
    bool ok = s.count({"n"}, n, "", kInt32Max) && s.count({"q"}, q, "", kInt32Max);
    ok = ok && s.fields("a", n, in.a, in.beyond);
    for (size_t j = 1; ok && j <= q; ++j) {
        Query query;
        ok = s.field({"l", j}, query.l, in.beyond) && s.field({"k", j}, query.k, in.beyond);
        in.queries.push_back(query);
    }
    return finished(r, s, ok);
}

// The numbers in input order: n, q, the values, each query's start and sweeps.
inline bool walk(const Instance& in, const Visit& visit) {
    if (!visit({{"n"}, "n", static_cast<Wide>(in.a.size())}) ||
        !visit({{"q"}, "q", static_cast<Wide>(in.queries.size())})) {
        return false;
    }
    for (size_t i = 0; i < in.a.size(); ++i) {
        if (!visit({{"a", i + 1}, "a[i]", in.a[i]})) return false;
    }
    for (size_t j = 0; j < in.queries.size(); ++j) {
        if (!visit({{"l", j + 1}, "l[j]", in.queries[j].l}) ||
            !visit({{"k", j + 1}, "k[j]", in.queries[j].k})) {
            return false;
        }
    }
    return true;
}

// The reader checks the counts.
using SweepsBound = Bound<Instance>;
inline const SweepsBound kCount = {"n", "n >= 0", [](Wide n, const Instance&) { return n >= 0; }};
inline const SweepsBound kQueries = {"q", "q >= 0", [](Wide q, const Instance&) { return q >= 0; }};
inline const SweepsBound kStart = {"l[j]", "l >= 1",
                                   [](Wide l, const Instance&) { return l >= 1; }};
inline const SweepsBound kSweeps = {"k[j]", "k >= 0",
                                    [](Wide k, const Instance&) { return k >= 0; }};

// The bounds of the task's problem package: the simulation's k * (n - l + 1) steps per query
// times the queries stay near a quarter of a billion; starts anywhere in 32 bits.
constexpr long long kPackageCount = 5000;
constexpr long long kPackageSweeps = 10;
constexpr long long kPackageValue = 1000000000;
constexpr long long kPackageStart = 2147483647;
inline const std::vector<SweepsBound>& package_bounds() {
    static const std::vector<SweepsBound> all = {
        range<Instance, 0, kPackageCount>("n"),
        range<Instance, 0, kPackageCount>("q"),
        range<Instance, -kPackageValue, kPackageValue>("a[i]"),
        range<Instance, 1, kPackageStart>("l[j]", "l"),
        range<Instance, 0, kPackageSweeps>("k[j]", "k"),
    };
    return all;
}

// The package's cases at the ends of its bounds that no example or family reaches: no element,
// with starts up to the largest; and the most sweeps on the most elements and queries, values
// at both ends of the range (most of them positive, so that every sweep marks some), a quarter
// of the starts at 1, half anywhere in the row and a quarter at n, n + 1 or the largest start.
inline std::vector<Named<Instance>> bound_cases() {
    std::mt19937_64 rng(1);
    Instance most;
    const long long n = kPackageCount;
    for (long long i = 0; i < n; ++i) {
        const long long v = static_cast<long long>(rng() % (2 * kPackageValue + 1)) - kPackageValue;
        most.a.push_back(i == n / 3 ? -kPackageValue : i == n / 2 ? kPackageValue : v < 0 ? -v : v);
    }
    const long long ends[] = {n, n + 1, kPackageStart};
    for (long long j = 0; j < n; ++j) {
        const long long anywhere = 1 + static_cast<long long>(rng() % n);
        const long long l = j % 4 == 0 ? 1 : j % 4 == 3 ? ends[j / 4 % 3] : anywhere;
        most.queries.push_back({l, kPackageSweeps});
    }
    Instance none;
    none.queries = {{1, 0}, {1, kPackageSweeps}, {kPackageStart, kPackageSweeps}};
    return {{"no-elements", none}, {"most-sweeps-n5000", most}};
}

struct Descriptor : Defaults {
    using Instance = sweeps::Instance;
    static constexpr const char* kName = "sweeps";
    static constexpr const char* kSummary =
        "the positions marked by k increasing sweeps from position l, for each query (l, k)";
    static constexpr const char* kInputLayout = "n q\na1 a2 ... an\nl1 k1\n...\nlq kq\n";
    static constexpr const char* kOutputLayout = "answer1\n...\nanswerq\n";
    static constexpr const char* kCheckedBy = "checked by brute force";
    static constexpr bool kExact = true;

    static const std::vector<Row<Instance>>& rows() {
        static const std::vector<Row<Instance>> all = {
            row<Instance>("sweeps-simulate")
                .reference()
                .cost("O(n + k * (n - l + 1))")
                .reads32()
                .limits({kCount, kQueries, kStart, kSweeps}),
            row<Instance>("sweeps-formula")
                .differs_on_purpose()
                .cost("O(1) per query")
                .reads32()
                .limits({kCount, kQueries}),
        };
        return all;
    }
    static const std::vector<SweepsBound>& package_bounds() { return sweeps::package_bounds(); }
    static std::string format(const Instance& in) { return sweeps::format(in); }
    static Reading<Instance> read(Source& source) { return sweeps::read(source); }
    static bool walk(const Instance& in, const Visit& visit) { return sweeps::walk(in, visit); }
    static std::vector<Named<Instance>> bound_cases() { return sweeps::bound_cases(); }
    static Agreement oracle(const Instance& in, const std::string& answer) {
        const std::string expected =
            sweeps::answer(in, [&](const Query& q) { return simulate(in.a, q); });
        return agreement(expected, answer, words());
    }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        const long long n = 1 + spread(rng, std::max(0, size - 1));
        const long long m = spread(rng, size);
        switch (rng() % 4) {
            case 0:
                return generate(rng, n, m, 1, 3);
            case 1:
                return generate(rng, n, m, 1, n);
            case 2:
                return generate(rng, n, m, -2, 5);
            default:
                return generate(rng, n, m, 1, 1000000000);
        }
    }
    // A start moves with the elements removed before it, and stays within 1 .. n + 1.
    template <class Take>
    static void smaller(const Instance& in, Take&& take) {
        const auto kept = [&](const std::vector<size_t>& positions) {
            Instance s;
            for (size_t p : positions) s.a.push_back(in.a[p]);
            for (Query q : in.queries) {
                q.l = 1 + moved(positions, q.l - 1);
                s.queries.push_back(q);
            }
            return take(std::move(s));
        };
        const auto queries = [&] {
            for (size_t i = 0; i < in.queries.size(); ++i) {
                for (long long k : lowered(in.queries[i].k, 0LL)) {
                    Instance s = in;
                    s.queries[i].k = k;
                    if (!take(std::move(s))) return false;
                }
                for (long long l : lowered(in.queries[i].l, 1LL)) {
                    Instance s = in;
                    s.queries[i].l = l;
                    if (!take(std::move(s))) return false;
                }
            }
            return true;
        };
        const auto with_values = [&](std::vector<long long> a) {
            return take({std::move(a), in.queries});
        };
        const std::vector<long long> ranks = ranked(in.a, 1LL);
        without_runs(in.queries,
                     [&](std::vector<Query> q) {
                         return take({in.a, std::move(q)});
                     }) &&
            without_runs(positions(in.a.size()), kept) &&
            (ranks == in.a || take({ranks, in.queries})) &&
            with_one_toward_zero(in.a, with_values) && queries();
    }
    static const Exhaustive& exhaustive() {
        static const Exhaustive e = {"1 <= n <= N, values 1..N, queries l in 1..n+1, k in 0..n+1",
                                     6, [](int N) {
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
            for (long long l = 1; l <= n + 1; ++l) {
                for (long long k = 0; k <= n + 1; ++k) queries.push_back({l, k});
            }
            sequences(n, 1, size, [&](const std::vector<long long>& a) {
                result.push_back({a, queries});
            });
        }
        return result;
    }
};

}  // namespace suite::sweeps
