// Smaller-value pairing: a seeded generator and brute-force oracles written from the task's
// definition, and the task's descriptor: its layouts, the strict reader of the input, the program
// rows with the named bounds of their limits, the checker, and the instances the tools draw,
// enumerate and shrink.
#pragma once

#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "suite/instances.h"
#include "suite/limits.h"
#include "suite/shrink.h"
#include "suite/task.h"

namespace suite::pairing {

struct Instance {
    std::vector<long long> a, t;  // values and type codes, equal lengths n
    Beyond beyond = {};           // the first number too wide for its field, if any
};

inline std::string format(const Instance& in) {
    std::ostringstream s;
    s << in.a.size() << '\n';
    for (size_t i = 0; i < in.a.size(); ++i) s << (i ? " " : "") << in.a[i];
    s << '\n';
    for (size_t i = 0; i < in.t.size(); ++i) s << (i ? " " : "") << in.t[i];
    s << '\n';
    return s.str();
}

// Whether elements j, j + 1, ... can all be served, given which elements are already taken:
// every element with a code other than 1 tries every earlier unused element of code 1 with a
// strictly smaller value.
inline bool search(const Instance& in, size_t j, std::vector<bool>& used) {
    if (j == in.a.size()) return true;
    if (in.t[j] == 1) return search(in, j + 1, used);
    for (size_t i = 0; i < j; ++i) {
        if (in.t[i] != 1 || used[i] || in.a[i] >= in.a[j]) continue;
        used[i] = true;
        const bool found = search(in, j + 1, used);
        used[i] = false;
        if (found) return true;
    }
    return false;
}

// Whether any valid pairing exists at all.
inline bool exists(const Instance& in) {
    std::vector<bool> used(in.a.size(), false);
    return search(in, 0, used);
}

enum class Rule { nearest, smallest };

// The output of the greedy pass over a plain list of pooled (value, position) entries: each
// element needing a partner takes the largest (nearest) or the smallest entry by (value,
// position) among those with a value below its own.
inline std::string greedy(const Instance& in, Rule rule) {
    std::vector<std::pair<long long, long long>> pool;
    std::string pairs;
    for (size_t j = 0; j < in.a.size(); ++j) {
        if (in.t[j] == 1) {
            pool.push_back({in.a[j], static_cast<long long>(j)});
            continue;
        }
        long long pick = -1;
        for (size_t e = 0; e < pool.size(); ++e) {
            if (pool[e].first >= in.a[j]) continue;
            const bool better =
                pick < 0 || (rule == Rule::nearest ? pool[e] > pool[pick] : pool[e] < pool[pick]);
            if (better) pick = static_cast<long long>(e);
        }
        if (pick < 0) return "NO\n";
        pairs += std::to_string(pool[pick].second + 1) + " " + std::to_string(j + 1) + "\n";
        pool.erase(pool.begin() + pick);
    }
    return "YES\n" + pairs;
}

// Whether the pass reaches an element needing a partner that sees two or more pooled values
// below its own, while every earlier such element saw exactly one (so both rules agree so far).
inline bool meets_choice(const Instance& in) {
    std::vector<std::pair<long long, long long>> pool;
    for (size_t j = 0; j < in.a.size(); ++j) {
        if (in.t[j] == 1) {
            pool.push_back({in.a[j], static_cast<long long>(j)});
            continue;
        }
        long long below = 0, pick = -1;
        for (size_t e = 0; e < pool.size(); ++e) {
            if (pool[e].first < in.a[j]) {
                ++below;
                pick = static_cast<long long>(e);
            }
        }
        if (below != 1) return below > 1;
        pool.erase(pool.begin() + pick);
    }
    return false;
}

// A random instance of n elements with values in -top .. top (small tops give ties); about half
// the codes are 1, the rest are 0, 2 or -1.
inline Instance generate(std::mt19937_64& rng, long long n, long long top) {
    constexpr long long kOtherCodes[] = {0, 2, -1};
    Instance in;
    for (long long i = 0; i < n; ++i) {
        in.a.push_back(static_cast<long long>(rng() % (2 * top + 1)) - top);
        in.t.push_back(rng() % 2 ? 1 : kOtherCodes[rng() % 3]);
    }
    return in;
}

// A random instance of n elements in which a valid pairing exists: every element that needs a
// partner is valued above one earlier pooled value not promised to another element (values of
// the pool in -top .. top, partners' values at most top + 1 above). Pools with several smaller
// values arise often, where the nearest and the smallest choice part.
inline Instance generate_served(std::mt19937_64& rng, long long n, long long top) {
    constexpr long long kOtherCodes[] = {0, 2, -1};
    Instance in;
    std::vector<long long> open;  // pooled values not yet promised to a later element
    for (long long i = 0; i < n; ++i) {
        if (open.empty() || rng() % 2) {
            const long long v = static_cast<long long>(rng() % (2 * top + 1)) - top;
            in.a.push_back(v);
            in.t.push_back(1);
            open.push_back(v);
        } else {
            const size_t k = rng() % open.size();
            in.a.push_back(open[k] + 1 + static_cast<long long>(rng() % (top + 1)));
            in.t.push_back(kOtherCodes[rng() % 3]);
            open.erase(open.begin() + k);
        }
    }
    return in;
}

// The strict reader of the input layout.
inline Reading<Instance> read(Source& source) {
    Reading<Instance> r;
    Instance& in = r.instance;
    Tokens s(source);
    size_t n = 0;
    const bool ok =
        s.count({"n"}, n) && s.fields("a", n, in.a, in.beyond) && s.fields("t", n, in.t, in.beyond);
    return finished(r, s, ok);
}

// The numbers in input order: n, the values, the codes.
inline bool walk(const Instance& in, const Visit& visit) {
    if (!visit({{"n"}, "n", static_cast<Wide>(in.a.size())})) return false;
    for (size_t i = 0; i < in.a.size(); ++i) {
        if (!visit({{"a", i + 1}, "a[i]", in.a[i]})) return false;
    }
    for (size_t i = 0; i < in.t.size(); ++i) {
        if (!visit({{"t", i + 1}, "t[i]", in.t[i]})) return false;
    }
    return true;
}

// The reader checks the count.
inline const Bound<Instance> kCount = {"n", "n >= 0",
                                       [](Wide n, const Instance&) { return n >= 0; }};

// The bounds of the task's problem package: n as the stride rows; values and codes any 64-bit
// numbers, as every program reads them.
constexpr long long kPackageCount = 200000;
constexpr long long kPackageLeast = std::numeric_limits<long long>::min();
constexpr long long kPackageMost = std::numeric_limits<long long>::max();
inline const std::vector<Bound<Instance>>& package_bounds() {
    static const std::vector<Bound<Instance>> all = {
        range<Instance, 0, kPackageCount>("n"),
        range<Instance, kPackageLeast, kPackageMost>("a[i]"),
        range<Instance, kPackageLeast, kPackageMost>("t[i]"),
    };
    return all;
}

// The checker: every element of a code other than 1 needs an earlier pooled element (code 1) of
// a strictly smaller value, none used twice; "NO" exactly where no pairing exists. Existence is
// decided by the reference's rule, which is optimal: each element takes the largest pooled value
// below its own.
Judgement check(const Instance& in, Source& output);
inline Judgement check(const Instance& in, const std::string& output) {
    Source source(output);
    return check(in, source);
}

// The length of the longest correct answer, in bytes: what an output limit is made from.
std::uint64_t answer_bytes(const Instance& in);

// The reference's answer, by that rule.
std::string reference_answer(const Instance& in);

// The package's cases at the ends of its bounds that no example or family reaches: the codes at
// both ends of 64 bits, each needing a partner.
inline std::vector<Named<Instance>> bound_cases() {
    return {{"codes-at-the-64-bit-ends", {{-5, 7, 3, 9}, {1, kPackageLeast, 1, kPackageMost}}}};
}

struct Descriptor : Defaults {
    using Instance = pairing::Instance;
    static constexpr const char* kName = "pairing";
    static constexpr const char* kSummary =
        "pair each arriving element with an earlier pooled one of strictly smaller value, or say "
        "NO";
    static constexpr const char* kInputLayout = "n\na_1 a_2 ... a_n\nt_1 t_2 ... t_n\n";
    static constexpr const char* kOutputLayout = "YES\ni j\n...\n(or the single line NO)\n";
    static constexpr const char* kCheckedBy = "valid pairs, NO iff none exist";
    static constexpr bool kExact = false;
    static constexpr size_t kSearchElements = 16;  // largest n for the exhaustive search

    static const std::vector<Row<Instance>>& rows() {
        static const std::vector<Row<Instance>> all = {
            row<Instance>("pairing-nearest")
                .reference()
                .cost("O(n log n)")
                .reads64()
                .limits({kCount}),
            row<Instance>("pairing-smallest")
                .differs_on_purpose()
                .cost("O(n log n)")
                .reads64()
                .limits({kCount}),
        };
        return all;
    }
    static const std::vector<Bound<Instance>>& package_bounds() {
        return pairing::package_bounds();
    }
    static std::string format(const Instance& in) { return pairing::format(in); }
    static Reading<Instance> read(Source& source) { return pairing::read(source); }
    static bool walk(const Instance& in, const Visit& visit) { return pairing::walk(in, visit); }
    static Judgement check(const Instance& in, Source& output) {
        return pairing::check(in, output);
    }
    static std::uint64_t answer_bytes(const Instance& in) { return pairing::answer_bytes(in); }
    static std::string expected(const Instance& in) { return reference_answer(in); }
    static const std::vector<std::string>& words() {
        static const std::vector<std::string> answers = {"YES", "NO"};
        return answers;
    }
    static std::vector<Named<Instance>> bound_cases() { return pairing::bound_cases(); }
    // A "YES" must carry a valid pairing; a "NO" must mean that none exists, which the
    // exhaustive search decides on small instances.
    static Agreement oracle(const Instance& in, const std::string& answer) {
        const bool searched = in.a.size() <= kSearchElements;
        const auto wanted = [&]() -> std::string {
            if (!searched) return "a valid pairing or NO";
            return exists(in) ? "YES and a valid pairing" : "NO";
        };
        if (answer == "NO\n") {
            if (!searched) return {};
            const std::string expected = wanted();
            return {expected == "NO" ? Oracle::Agrees : Oracle::Differs, expected};
        }
        Source output(answer);
        const Judgement j = check(in, output);
        if (j.verdict == Verdict::Accepted) return {Oracle::Agrees, "YES and a valid pairing"};
        if (answer.rfind("YES\n", 0) == 0)
            return {Oracle::Differs, wanted() + ", not: " + j.message};
        return {Oracle::Differs, wanted()};
    }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        // Half the instances have a valid pairing by construction; most random ones have none.
        const long long n = spread(rng, size);
        const long long top = pick(rng, {2LL, 5LL, n + 1, 1000000000LL});
        if (rng() % 2) return generate_served(rng, n, top);
        return generate(rng, n, top);
    }
    template <class Take>
    static void smaller(const Instance& in, Take&& take) {
        const auto kept = [&](const std::vector<size_t>& positions) {
            Instance s;
            for (size_t i : positions) {
                s.a.push_back(in.a[i]);
                s.t.push_back(in.t[i]);
            }
            return take(std::move(s));
        };
        Instance codes = in;
        for (long long& t : codes.t) t = t == 1 ? 1 : 0;
        const std::vector<long long> ranks = ranked(in.a, 1LL);
        without_runs(positions(in.a.size()), kept) && (codes.t == in.t || take(codes)) &&
            (ranks == in.a || take({ranks, in.t})) &&
            with_one_toward_zero(in.a, [&](std::vector<long long> a) {
                return take({std::move(a), in.t});
            });
    }
    static const Exhaustive& exhaustive() {
        static const Exhaustive e = {"n <= N, values 1..N, codes 0 and 1", 5, [](int N) {
                                         long double total = 0;
                                         for (int n = 0; n <= N; ++n) total += power(2 * N, n);
                                         return total;
                                     }};
        return e;
    }
    static std::vector<Instance> every(int size) {
        std::vector<Instance> result;
        for (int n = 0; n <= size; ++n) {
            // Each element is one of 2N (value, code) pairs: value 1 + e / 2, code e % 2.
            sequences(n, 0, 2LL * size - 1, [&](const std::vector<long long>& e) {
                Instance in;
                for (long long k : e) {
                    in.a.push_back(1 + k / 2);
                    in.t.push_back(k % 2);
                }
                result.push_back(std::move(in));
            });
        }
        return result;
    }
};

}  // namespace suite::pairing
