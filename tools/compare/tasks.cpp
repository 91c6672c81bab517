// The tasks of the suite as the comparison tool sees them: programs and relations, instance
// drawing through the shared generators, checks through the shared brute-force oracles, and the
// ways to shrink an instance.
#include <numeric>
#include <string>
#include <vector>

#include "compare/task.h"
#include "oracle/change.h"
#include "oracle/circle.h"
#include "oracle/levels.h"
#include "oracle/pairing.h"
#include "oracle/records.h"
#include "oracle/split.h"
#include "oracle/stride.h"
#include "oracle/sweeps.h"

namespace compare {

namespace {

// Random instances spread their sizes over 0 .. size, so that many are small enough for the
// brute force.
long long spread(std::mt19937_64& rng, long long size) {
    return static_cast<long long>(rng() % (size + 1));
}

template <class T>
T pick(std::mt19937_64& rng, std::initializer_list<T> choices) {
    return *(choices.begin() + rng() % choices.size());
}

Judgement expect(const std::string& expected, const std::string& answer) {
    return {answer == expected ? Check::Agrees : Check::Differs, expected};
}

// The positions 0 .. n - 1, for removing runs of elements from parallel arrays.
std::vector<size_t> positions(size_t n) {
    std::vector<size_t> all(n);
    std::iota(all.begin(), all.end(), 0);
    return all;
}

// Where 0-based position p lands when only the ascending positions `kept` remain: the number of
// kept positions before it (a removed position lands on the next kept one).
long long moved(const std::vector<size_t>& kept, long long p) {
    return std::lower_bound(kept.begin(), kept.end(), static_cast<size_t>(p)) - kept.begin();
}

struct Stride {
    using Instance = oracle::stride::Instance;
    static constexpr const char* kName = "stride";
    static constexpr long long kTop = 1000000228;            // largest value of the task
    static constexpr long long kBruteForceSteps = 20000000;  // thresholds times elements

    static std::vector<Program> programs() {
        return {{"stride-blocks", Relation::Reference, ""},
                {"stride-unionfind", Relation::Agrees, ""},
                {"stride-unionfind-scan", Relation::Agrees, ""},
                {"stride-setwalk", Relation::Agrees, ""},
                {"stride-setwalk-pruned", Relation::Agrees, ""},
                {"stride-unitgap", Relation::Differs, ""}};
    }
    static std::string checked_by() { return "checked by brute force"; }
    static int count(int requested) { return requested; }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        const long long n = spread(rng, size);
        return oracle::stride::generate(rng, n, pick(rng, {3LL, n + 1, 1000LL, kTop}));
    }
    static std::string format(const Instance& in) { return oracle::stride::format(in); }
    static bool runs(const Instance&, size_t) { return true; }
    static Judgement judge(const Instance& in, const std::string& answer) {
        long long top = 0;
        for (long long v : in.a) top = std::max(top, v);
        if ((top + 1) * static_cast<long long>(in.a.size() + 1) > kBruteForceSteps) return {};
        return expect(std::to_string(oracle::stride::best(in, in.t)) + "\n", answer);
    }
    static std::vector<Instance> smaller(const Instance& in) {
        std::vector<Instance> result;
        for (auto& a : without_runs(in.a)) result.push_back({in.t, a});
        for (long long t : lowered(in.t, 0LL)) result.push_back({t, in.a});
        if (ranked(in.a, 1LL) != in.a) result.push_back({in.t, ranked(in.a, 1LL)});
        for (auto& a : with_one_lowered(in.a, 1LL)) result.push_back({in.t, a});
        return result;
    }
    static bool valid(const Instance& in) {
        if (in.t < 0) return false;
        for (long long v : in.a) {
            if (v < 1 || v > kTop) return false;
        }
        return true;
    }
};

struct Change {
    using Instance = oracle::change::Instance;
    static constexpr const char* kName = "change";
    static constexpr int kMatrixValues = 10;             // most values of change-matrix
    static constexpr long long kTableAmount = 50000000;  // largest amount of change-table
    static constexpr long long kBruteForceAmount = 300;  // largest amount for the brute force
    static constexpr long long kHuge = 1000000000000000000;

    static std::vector<Program> programs() {
        return {{"change-binomial", Relation::Reference, ""},
                {"change-matrix", Relation::Agrees, "n <= 10"},
                {"change-table", Relation::Agrees, "amounts <= 50000000"}};
    }
    static std::string checked_by() { return "checked by brute force"; }
    static int count(int requested) { return requested; }
    // Half the instances hold at most 10 values, so that change-matrix runs on them; the sum of
    // the values, the order of its recurrence, stays small. Amounts are small enough for the
    // brute force, for change-table, or up to 10^18.
    static Instance draw(std::mt19937_64& rng, int, int size) {
        const int most_values = rng() % 2 ? kMatrixValues : std::max(1, size);
        const long long largest = pick(rng, {30LL, kBruteForceAmount, 1000000LL, kHuge});
        return oracle::change::generate(rng, most_values, std::max(40, most_values), largest,
                                        std::max(1, size / 3));
    }
    static std::string format(const Instance& in) { return oracle::change::format(in); }
    static bool runs(const Instance& in, size_t program) {
        if (program == 1) return in.values.size() <= kMatrixValues;
        if (program == 2) return largest(in) <= kTableAmount;
        return true;
    }
    static Judgement judge(const Instance& in, const std::string& answer) {
        if (largest(in) > kBruteForceAmount) return {};
        return expect(oracle::change::answers(in), answer);
    }
    static std::vector<Instance> smaller(const Instance& in) {
        std::vector<Instance> result;
        for (auto& m : without_runs(in.amounts)) result.push_back({in.A, in.values, m});
        for (auto& v : without_runs(in.values)) result.push_back({in.A, v, in.amounts});
        int common = 1;
        for (int v : in.values) common = std::lcm(common, v);
        if (common < in.A) result.push_back({common, in.values, in.amounts});
        for (size_t i = 0; i < in.values.size(); ++i) {
            // A divisor of a value divides A too; 1 first, then the largest proper one.
            const int v = in.values[i];
            for (int d : {1, v / smallest_factor(v)}) {
                if (d >= v) continue;
                result.push_back(in);
                result.back().values[i] = d;
            }
        }
        for (auto& m : with_one_lowered(in.amounts, 0LL)) result.push_back({in.A, in.values, m});
        return result;
    }
    static bool valid(const Instance& in) {
        if (in.A < 1 || in.values.empty()) return false;
        for (int v : in.values) {
            if (v < 1 || in.A % v != 0) return false;
        }
        for (long long m : in.amounts) {
            if (m < 0) return false;
        }
        return true;
    }
    static long long largest(const Instance& in) {
        long long top = 0;
        for (long long m : in.amounts) top = std::max(top, m);
        return top;
    }
    static int smallest_factor(int v) {
        for (int d = 2; d * d <= v; ++d) {
            if (v % d == 0) return d;
        }
        return v;
    }
};

struct Split {
    using Instance = oracle::split::Instance;
    static constexpr const char* kName = "split";

    static std::vector<Program> programs() {
        return {{"split-threshold", Relation::Reference, ""},
                {"split-halves", Relation::Differs, ""}};
    }
    static std::string checked_by() { return "checked by brute force"; }
    static int count(int requested) { return requested; }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        const long long n = spread(rng, size);
        return oracle::split::generate(rng, n, pick(rng, {3LL, 100LL, 1000000000LL}));
    }
    static std::string format(const Instance& in) { return oracle::split::format(in); }
    static bool runs(const Instance&, size_t) { return true; }
    static Judgement judge(const Instance& in, const std::string& answer) {
        const long long x = oracle::split::threshold_split(in);
        return expect(oracle::split::answer(in, x), answer);
    }
    // Both sequences keep one length: an element leaves each, the same positions or the last
    // one of the other sequence.
    static std::vector<Instance> smaller(const Instance& in) {
        std::vector<Instance> result;
        const size_t n = in.a.size();
        for (const auto& kept : without_runs(positions(n))) {
            Instance s;
            for (size_t i : kept) {
                s.a.push_back(in.a[i]);
                s.b.push_back(in.b[i]);
            }
            result.push_back(s);
        }
        for (size_t i = 0; i + 1 < n; ++i) {
            result.push_back(in);
            result.back().a.erase(result.back().a.begin() + i);
            result.back().b.pop_back();
            result.push_back(in);
            result.back().b.erase(result.back().b.begin() + i);
            result.back().a.pop_back();
        }
        std::vector<int> both = in.a;
        both.insert(both.end(), in.b.begin(), in.b.end());
        both = ranked(both, 0);
        result.push_back({{both.begin(), both.begin() + n}, {both.begin() + n, both.end()}});
        for (auto& a : with_one_toward_zero(in.a)) result.push_back({a, in.b});
        for (auto& b : with_one_toward_zero(in.b)) result.push_back({in.a, b});
        return result;
    }
    static bool valid(const Instance& in) { return in.a.size() == in.b.size(); }
};

struct Pairing {
    using Instance = oracle::pairing::Instance;
    static constexpr const char* kName = "pairing";
    static constexpr size_t kSearchElements = 16;  // largest n for the exhaustive search

    static std::vector<Program> programs() {
        return {{"pairing-nearest", Relation::Reference, ""},
                {"pairing-smallest", Relation::Differs, ""}};
    }
    static std::string checked_by() { return "valid pairs, NO iff none exist"; }
    static int count(int requested) { return requested; }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        // Half the instances have a valid pairing by construction; most random ones have none.
        const long long n = spread(rng, size);
        const long long top = pick(rng, {2LL, 5LL, n + 1, 1000000000LL});
        if (rng() % 2) return oracle::pairing::generate_served(rng, n, top);
        return oracle::pairing::generate(rng, n, top);
    }
    static std::string format(const Instance& in) { return oracle::pairing::format(in); }
    static bool runs(const Instance&, size_t) { return true; }
    // A "YES" must carry a valid pairing; a "NO" must mean that none exists, which the
    // exhaustive search decides on small instances.
    static Judgement judge(const Instance& in, const std::string& answer) {
        const bool searched = in.a.size() <= kSearchElements;
        auto wanted = [&]() -> std::string {
            if (!searched) return "a valid pairing or NO";
            return oracle::pairing::exists(in) ? "YES and a valid pairing" : "NO";
        };
        if (answer == "NO\n") {
            if (!searched) return {};
            const std::string expected = wanted();
            return {expected == "NO" ? Check::Agrees : Check::Differs, expected};
        }
        const std::string wrong = oracle::pairing::check(in, answer);
        if (wrong.empty()) return {Check::Agrees, "YES and a valid pairing"};
        if (answer.rfind("YES\n", 0) == 0) return {Check::Differs, wanted() + ", not: " + wrong};
        return {Check::Differs, wanted()};
    }
    static std::vector<Instance> smaller(const Instance& in) {
        std::vector<Instance> result;
        for (const auto& kept : without_runs(positions(in.a.size()))) {
            Instance s;
            for (size_t i : kept) {
                s.a.push_back(in.a[i]);
                s.t.push_back(in.t[i]);
            }
            result.push_back(s);
        }
        Instance codes = in;
        for (long long& t : codes.t) t = t == 1 ? 1 : 0;
        if (codes.t != in.t) result.push_back(codes);
        if (ranked(in.a, 1LL) != in.a) result.push_back({ranked(in.a, 1LL), in.t});
        for (auto& a : with_one_toward_zero(in.a)) result.push_back({a, in.t});
        return result;
    }
    static bool valid(const Instance& in) { return in.a.size() == in.t.size(); }
};

struct Circle {
    using Instance = oracle::circle::Instance;
    static constexpr const char* kName = "circle";

    static std::vector<Program> programs() {
        return {{"circle-blocks", Relation::Reference, ""},
                {"circle-constant", Relation::Differs, ""}};
    }
    static std::string checked_by() { return "valid circle, NO iff none is built"; }
    static int count(int requested) { return requested; }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        return oracle::circle::generate(rng, std::max(2, size));
    }
    static std::string format(const Instance& in) { return oracle::circle::format(in); }
    static bool runs(const Instance&, size_t) { return true; }
    static Judgement judge(const Instance& in, const std::string& answer) {
        if (!oracle::circle::buildable(in)) return expect("NO\n", answer);
        const std::string wrong = oracle::circle::check(in, answer);
        if (!wrong.empty()) return {Check::Differs, "YES and a valid circle, not: " + wrong};
        return {Check::Agrees, "YES and a valid circle"};
    }
    static std::vector<Instance> smaller(const Instance& in) {
        std::vector<Instance> result;
        for (long long a : toward_zero(in.a)) result.push_back({a, in.b, in.k});
        for (long long b : toward_zero(in.b)) result.push_back({in.a, b, in.k});
        for (long long k : toward_zero(in.k)) result.push_back({in.a, in.b, k});
        // Fewer letters with fewer changes: both counts and k together.
        result.push_back({in.a / 2, in.b / 2, in.k / 4 * 2});
        result.push_back({in.a - 1, in.b - 1, in.k - 2});
        return result;
    }
    static bool valid(const Instance&) { return true; }
};

struct Records {
    using Instance = oracle::records::Instance;
    static constexpr const char* kName = "records";
    static constexpr long long kTop = 1000000000;  // largest value of the task

    static std::vector<Program> programs() { return {{"records-stack", Relation::Reference, ""}}; }
    static std::string checked_by() { return "checked by brute force"; }
    static int count(int requested) { return requested; }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        const long long n = 1 + spread(rng, std::max(0, size - 1));
        return oracle::records::generate(rng, n, spread(rng, size), pick(rng, {2LL, 10LL, kTop}));
    }
    static std::string format(const Instance& in) { return oracle::records::format(in); }
    static bool runs(const Instance&, size_t) { return true; }
    static Judgement judge(const Instance& in, const std::string& answer) {
        return expect(oracle::records::answer(in), answer);
    }
    // A start moves with the elements removed before it; a start past the new end leaves with its
    // query.
    static std::vector<Instance> smaller(const Instance& in) {
        std::vector<Instance> result;
        for (auto& q : without_runs(in.queries)) result.push_back({in.a, q});
        for (const auto& kept : without_runs(positions(in.a.size()))) {
            Instance s;
            for (size_t p : kept) s.a.push_back(in.a[p]);
            for (oracle::records::Query q : in.queries) {
                q.x = 1 + moved(kept, q.x - 1);
                if (q.x <= static_cast<long long>(s.a.size())) s.queries.push_back(q);
            }
            result.push_back(s);
        }
        if (ranked(in.a, 0LL) != in.a) result.push_back({ranked(in.a, 0LL), in.queries});
        for (auto& a : with_one_toward_zero(in.a)) result.push_back({a, in.queries});
        for (size_t i = 0; i < in.queries.size(); ++i) {
            for (long long x : lowered(in.queries[i].x, 1LL)) {
                result.push_back(in);
                result.back().queries[i].x = x;
            }
            if (in.queries[i].y != 0) {
                result.push_back(in);
                result.back().queries[i].y = 0;
            }
        }
        return result;
    }
    static bool valid(const Instance& in) {
        for (long long v : in.a) {
            if (v > kTop) return false;
        }
        for (const auto& q : in.queries) {
            if (q.x < 1 || q.x > static_cast<long long>(in.a.size())) return false;
        }
        return true;
    }
};

struct Sweeps {
    using Instance = oracle::sweeps::Instance;
    static constexpr const char* kName = "sweeps";

    static std::vector<Program> programs() {
        return {{"sweeps-simulate", Relation::Reference, ""},
                {"sweeps-formula", Relation::Differs, ""}};
    }
    static std::string checked_by() { return "checked by brute force"; }
    static int count(int requested) { return requested; }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        const long long n = 1 + spread(rng, std::max(0, size - 1));
        const long long m = spread(rng, size);
        switch (rng() % 4) {
            case 0:
                return oracle::sweeps::generate(rng, n, m, 1, 3);
            case 1:
                return oracle::sweeps::generate(rng, n, m, 1, n);
            case 2:
                return oracle::sweeps::generate(rng, n, m, -2, 5);
            default:
                return oracle::sweeps::generate(rng, n, m, 1, 1000000000);
        }
    }
    static std::string format(const Instance& in) { return oracle::sweeps::format(in); }
    static bool runs(const Instance&, size_t) { return true; }
    static Judgement judge(const Instance& in, const std::string& answer) {
        return expect(oracle::sweeps::answer(in,
                                             [&](const oracle::sweeps::Query& q) {
                                                 return oracle::sweeps::simulate(in.a, q);
                                             }),
                      answer);
    }
    // A start moves with the elements removed before it, and stays within 1 .. n + 1.
    static std::vector<Instance> smaller(const Instance& in) {
        std::vector<Instance> result;
        for (auto& q : without_runs(in.queries)) result.push_back({in.a, q});
        for (const auto& kept : without_runs(positions(in.a.size()))) {
            Instance s;
            for (size_t p : kept) s.a.push_back(in.a[p]);
            for (oracle::sweeps::Query q : in.queries) {
                q.l = 1 + moved(kept, q.l - 1);
                s.queries.push_back(q);
            }
            result.push_back(s);
        }
        if (ranked(in.a, 1LL) != in.a) result.push_back({ranked(in.a, 1LL), in.queries});
        for (auto& a : with_one_toward_zero(in.a)) result.push_back({a, in.queries});
        for (size_t i = 0; i < in.queries.size(); ++i) {
            for (long long k : lowered(in.queries[i].k, 0LL)) {
                result.push_back(in);
                result.back().queries[i].k = k;
            }
            for (long long l : lowered(in.queries[i].l, 1LL)) {
                result.push_back(in);
                result.back().queries[i].l = l;
            }
        }
        return result;
    }
    static bool valid(const Instance& in) {
        for (const auto& q : in.queries) {
            if (q.l < 1 || q.l > static_cast<long long>(in.a.size()) + 1 || q.k < 0) return false;
        }
        return true;
    }
};

struct Quotient {
    struct Instance {
        long long x = 0, y = 0;
        std::string expected;
    };
    static constexpr const char* kName = "quotient";

    static std::vector<Program> programs() { return {{"quotient-timed", Relation::Reference, ""}}; }
    static std::string checked_by() { return "checked on its fixed cases"; }
    // Only the cases whose answer does not depend on how far the 0.9 s search gets; each run
    // takes the whole budget, so they are run once each.
    static const std::vector<Instance>& cases() {
        static const std::vector<Instance> fixed = {{3, 5, "2\n"},  {2, 3, "1\n"},
                                                    {4, 5, "11\n"}, {10, 13, "29\n"},
                                                    {1, 5, "-1\n"}, {0, 7, "-1\n"}};
        return fixed;
    }
    static int count(int) { return static_cast<int>(cases().size()); }
    static Instance draw(std::mt19937_64&, int index, int) { return cases()[index]; }
    static std::string format(const Instance& in) {
        return std::to_string(in.x) + " " + std::to_string(in.y) + "\n";
    }
    static bool runs(const Instance&, size_t) { return true; }
    static Judgement judge(const Instance& in, const std::string& answer) {
        return expect(in.expected, answer);
    }
    static std::vector<Instance> smaller(const Instance&) { return {}; }
    static bool valid(const Instance&) { return true; }
};

struct Levels {
    using Instance = oracle::levels::Instance;
    static constexpr const char* kName = "levels";

    static std::vector<Program> programs() { return {{"levels-tally", Relation::Reference, ""}}; }
    static std::string checked_by() { return "checked by brute force"; }
    static int count(int requested) { return requested; }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        return oracle::levels::generate(rng, 1 + rng() % 5, size,
                                        pick(rng, {3LL, 100LL, 1000000000000LL}));
    }
    static std::string format(const Instance& in) { return oracle::levels::format(in); }
    static bool runs(const Instance&, size_t) { return true; }
    static Judgement judge(const Instance& in, const std::string& answer) {
        return expect(oracle::levels::answer(in), answer);
    }
    static std::vector<Instance> smaller(const Instance& in) {
        std::vector<Instance> result;
        for (auto& cases : without_runs(in.cases)) result.push_back({cases});
        for (size_t c = 0; c < in.cases.size(); ++c) {
            const oracle::levels::Case& one = in.cases[c];
            auto with = [&](oracle::levels::Case changed) {
                Instance s = in;
                s.cases[c] = std::move(changed);
                result.push_back(std::move(s));
            };
            for (const auto& kept : without_runs(positions(one.t.size()))) {
                oracle::levels::Case s;
                for (size_t k : kept) {
                    s.t.push_back(one.t[k]);
                    s.x.push_back(one.x[k]);
                }
                with(s);
            }
            for (size_t k = 0; k < one.t.size(); ++k) {
                if (one.t[k] < 1 || one.t[k] > 3) {
                    oracle::levels::Case s = one;
                    s.t[k] = 2;
                    with(s);
                }
            }
            for (auto& x : with_one_toward_zero(one.x)) with({one.t, x});
        }
        return result;
    }
    static bool valid(const Instance&) { return true; }
};

}  // namespace

std::vector<std::unique_ptr<Task>> tasks() {
    std::vector<std::unique_ptr<Task>> result;
    result.push_back(std::make_unique<TaskOf<Stride>>());
    result.push_back(std::make_unique<TaskOf<Change>>());
    result.push_back(std::make_unique<TaskOf<Split>>());
    result.push_back(std::make_unique<TaskOf<Pairing>>());
    result.push_back(std::make_unique<TaskOf<Circle>>());
    result.push_back(std::make_unique<TaskOf<Records>>());
    result.push_back(std::make_unique<TaskOf<Sweeps>>());
    result.push_back(std::make_unique<TaskOf<Quotient>>());
    result.push_back(std::make_unique<TaskOf<Levels>>());
    return result;
}

}  // namespace compare
