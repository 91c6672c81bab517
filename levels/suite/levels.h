// Three-level balance: a seeded generator and a direct reading of the balance rules, and the
// task's descriptor: its layouts, the strict reader of the input, the program rows with the named
// bounds of their limits, the checker, and the instances the tools draw, enumerate and shrink.
#pragma once

#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "suite/instances.h"
#include "suite/limits.h"
#include "suite/shrink.h"
#include "suite/task.h"

namespace suite::levels {

struct Case {
    std::vector<long long> t;  // levels
    std::vector<long long> x;  // signed amounts
};

struct Instance {
    std::vector<Case> cases;
    Beyond beyond = {};  // the first number too wide for its field, if any
};

inline std::string format(const Instance& in) {
    std::ostringstream s;
    s << in.cases.size() << '\n';
    for (const Case& c : in.cases) {
        s << c.t.size() << '\n';
        for (size_t i = 0; i < c.t.size(); ++i) s << (i ? " " : "") << c.t[i];
        s << '\n';
        for (size_t i = 0; i < c.x.size(); ++i) s << (i ? " " : "") << c.x[i];
        s << '\n';
    }
    return s.str();
}

// The entries in order: deposits fill the level-1 stock (level 1) or the level-2 stock (any level
// but 1 and 3; level 3 cannot deposit); withdrawals are refused at level 1, served from the
// level-1 stock at level 2, and at any other level taken from the level-2 stock first and the
// rest from the level-1 stock, which may go negative. Amounts must be small enough that no
// stock leaves the 64-bit range.
inline bool balanced(const Case& c) {
    long long L = 0, M = 0;
    for (size_t k = 0; k < c.x.size(); ++k) {
        const long long t = c.t[k], x = c.x[k];
        if (x > 0 && t == 3) return false;
        if (x > 0 && t == 1) L += x;
        if (x > 0 && t != 1 && t != 3) M += x;
        if (x < 0 && t == 1) return false;
        if (x < 0 && t == 2 && -x > L) return false;
        if (x < 0 && t == 2) L -= -x;
        if (x < 0 && t != 1 && t != 2) {
            const long long fromM = -x < M ? -x : M;
            M -= fromM;
            L -= -x - fromM;
        }
    }
    return true;
}

// The expected output: one line per case.
inline std::string answer(const Instance& in) {
    std::ostringstream s;
    for (const Case& c : in.cases) s << (balanced(c) ? "Yes" : "No") << '\n';
    return s.str();
}

// A random instance of `cases` cases of up to `longest` entries. Levels are mostly 1, 2 and 3,
// now and then another value (0, 4 or -1); amounts lie in -top .. top, zero included. Level 1
// mostly deposits and level 3 mostly withdraws, so that long cases still answer "Yes" at times.
inline Instance generate(std::mt19937_64& rng, long long cases, long long longest, long long top) {
    const long long others[] = {0, 4, -1};
    Instance in;
    for (long long i = 0; i < cases; ++i) {
        Case c;
        const long long n = static_cast<long long>(rng() % (longest + 1));
        for (long long k = 0; k < n; ++k) {
            const long long t =
                rng() % 10 == 0 ? others[rng() % 3] : 1 + static_cast<long long>(rng() % 3);
            const long long size = static_cast<long long>(rng() % (top + 1));
            const long long roll = rng() % 10;
            const bool withdraw = t == 1 ? roll == 0 : t == 3 ? roll != 0 : roll < 5;
            c.t.push_back(t);
            c.x.push_back(withdraw ? -size : size);
        }
        in.cases.push_back(c);
    }
    return in;
}

// The strict reader of the input layout: the counts of the cases and of each case's entries.
inline Reading<Instance> read(Source& source) {
    Reading<Instance> r;
    Instance& in = r.instance;
    Tokens s(source);
    size_t cases = 0;
    bool ok = s.count({"T"}, cases);
    for (size_t c = 1; ok && c <= cases; ++c) {
        size_t n = 0;
        Case one;
        ok = s.count({"n", 0, c}, n);
        ok = ok && s.fields("t", n, one.t, in.beyond, c) && s.fields("x", n, one.x, in.beyond, c);
        in.cases.push_back(one);
    }
    return finished(r, s, ok);
}

// The numbers in input order: T, then each case's count, levels and amounts.
inline bool walk(const Instance& in, const Visit& visit) {
    if (!visit({{"T"}, "T", static_cast<Wide>(in.cases.size())})) return false;
    for (size_t c = 0; c < in.cases.size(); ++c) {
        const Case& one = in.cases[c];
        if (!visit({{"n", 0, c + 1}, "n", static_cast<Wide>(one.t.size())})) return false;
        for (size_t i = 0; i < one.t.size(); ++i) {
            if (!visit({{"t", i + 1, c + 1}, "t[i]", one.t[i]})) return false;
        }
        for (size_t i = 0; i < one.x.size(); ++i) {
            if (!visit({{"x", i + 1, c + 1}, "x[i]", one.x[i]})) return false;
        }
    }
    return true;
}

// The reader checks the counts.
using LevelsBound = Bound<Instance>;
inline const LevelsBound kCases = {"T", "T >= 0", [](Wide T, const Instance&) { return T >= 0; }};
inline const LevelsBound kCount = {"n", "n >= 0", [](Wide n, const Instance&) { return n >= 0; }};
inline const LevelsBound kLevel = {"t[i]", "1 <= t[i] <= 3",
                                   [](Wide t, const Instance&) { return t >= 1 && t <= 3; }};

// The bounds of the task's problem package: as many entries in all as a stride row holds, and
// any 64-bit amounts, whose sums leave 64 bits.
constexpr long long kPackageCases = 100000;
constexpr long long kPackageEntries = 200000;
inline Wide entries(const Instance& in) {
    Wide total = 0;
    for (const Case& c : in.cases) total += static_cast<Wide>(c.t.size());
    return total;
}
// The entries of an instance against the sum's bound, 0 .. kPackageEntries.
inline Reach sum_of_entries(const Instance& in) {
    const Wide total = entries(in);
    return {true, total, total, total == 0, total == kPackageEntries};
}
inline const std::vector<LevelsBound>& package_bounds() {
    static const std::vector<LevelsBound> all = {
        range<Instance, 0, kPackageCases>("T"),
        {"T",
         "the sum of n over all cases at most " + std::to_string(kPackageEntries),
         [](Wide, const Instance& in) { return entries(in) <= kPackageEntries; },
         [](const Instance& in) { return " (it is " + to_text(entries(in)) + ")"; },
         {{"0", 0, ""}, {to_text(kPackageEntries), kPackageEntries, ""}, sum_of_entries}},
        range<Instance, 0, kPackageEntries>("n"),
        reaching(kLevel, between<Instance>(1, 3)),
        range<Instance, std::numeric_limits<long long>::min(),
              std::numeric_limits<long long>::max()>("x[i]"),
    };
    return all;
}

// The package's cases at the ends of its bounds that no example or family reaches: no case; and
// the most cases, two entries each, so that they hold the most entries in all too: levels 1 to
// 3, amounts from -1000 to 1000, deposits and withdrawals alike, so that both answers come.
inline std::vector<Named<Instance>> bound_cases() {
    std::mt19937_64 rng(1);
    Instance most;
    for (long long c = 0; c < kPackageCases; ++c) {
        Case one;
        for (long long k = 0; k < kPackageEntries / kPackageCases; ++k) {
            one.t.push_back(1 + static_cast<long long>(rng() % 3));
            one.x.push_back(static_cast<long long>(rng() % 2001) - 1000);
        }
        most.cases.push_back(std::move(one));
    }
    return {{"no-cases", {}}, {"most-cases", most}};
}

struct Descriptor : Defaults {
    using Instance = levels::Instance;
    static constexpr const char* kName = "levels";
    static constexpr const char* kSummary =
        "whether each case of deposits and withdrawals at levels 1, 2 and 3 obeys the rules";
    static constexpr const char* kInputLayout =
        "T\nn\nt1 t2 ... tn\nx1 x2 ... xn\n(n, the levels and the amounts again for each of "
        "the T cases)\n";
    static constexpr const char* kOutputLayout = "Yes\nNo\n(one line per case)\n";
    static constexpr const char* kCheckedBy = "checked by brute force";
    static constexpr bool kExact = true;

    static const std::vector<Row<Instance>>& rows() {
        static const std::vector<Row<Instance>> all = {
            row<Instance>("levels-tally")
                .reference()
                .cost("O(n)")
                .reads64()
                .limits({kCases, kCount, kLevel}),
        };
        return all;
    }
    static const std::vector<LevelsBound>& package_bounds() { return levels::package_bounds(); }
    static std::string format(const Instance& in) { return levels::format(in); }
    static Reading<Instance> read(Source& source) { return levels::read(source); }
    static bool walk(const Instance& in, const Visit& visit) { return levels::walk(in, visit); }
    static const std::vector<std::string>& words() {
        static const std::vector<std::string> answers = {"Yes", "No"};
        return answers;
    }
    static std::vector<Named<Instance>> bound_cases() { return levels::bound_cases(); }
    static Agreement oracle(const Instance& in, const std::string& answer) {
        return agreement(levels::answer(in), answer, words());
    }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        return generate(rng, 1 + static_cast<long long>(rng() % 5), size,
                        pick(rng, {3LL, 100LL, 1000000000000LL}));
    }
    template <class Take>
    static void smaller(const Instance& in, Take&& take) {
        const auto each_case = [&] {
            for (size_t c = 0; c < in.cases.size(); ++c) {
                const Case& one = in.cases[c];
                const auto with = [&](Case changed) {
                    Instance s = in;
                    s.cases[c] = std::move(changed);
                    return take(std::move(s));
                };
                const auto kept = [&](const std::vector<size_t>& positions) {
                    Case s;
                    for (size_t k : positions) {
                        s.t.push_back(one.t[k]);
                        s.x.push_back(one.x[k]);
                    }
                    return with(std::move(s));
                };
                if (!without_runs(positions(one.t.size()), kept)) return false;
                for (size_t k = 0; k < one.t.size(); ++k) {
                    if (one.t[k] >= 1 && one.t[k] <= 3) continue;
                    Case s = one;
                    s.t[k] = 2;
                    if (!with(std::move(s))) return false;
                }
                const auto with_amounts = [&](std::vector<long long> x) {
                    return with({one.t, std::move(x)});
                };
                if (!with_one_toward_zero(one.x, with_amounts)) return false;
            }
            return true;
        };
        without_runs(in.cases, [&](std::vector<Case> cases) { return take({std::move(cases)}); }) &&
            each_case();
    }
    static const Exhaustive& exhaustive() {
        static const Exhaustive e = {"one case of n <= N entries, levels 1..3, amounts -N..N", 3,
                                     [](int N) {
                                         long double total = 0;
                                         for (int n = 0; n <= N; ++n)
                                             total += power(3 * (2 * N + 1), n);
                                         return total;
                                     }};
        return e;
    }
    static std::vector<Instance> every(int size) {
        std::vector<Instance> result;
        const long long kinds = 2LL * size + 1;  // amounts -N .. N for each of the levels 1 .. 3
        for (int n = 0; n <= size; ++n) {
            sequences(n, 0, 3 * kinds - 1, [&](const std::vector<long long>& e) {
                Case c;
                for (long long k : e) {
                    c.t.push_back(1 + k / kinds);
                    c.x.push_back(k % kinds - size);
                }
                result.push_back({{c}});
            });
        }
        return result;
    }
};

}  // namespace suite::levels
