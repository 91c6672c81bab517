// Circular arrangement: a seeded generator and the builder's conditions, and the task's
// descriptor: its layouts, the strict reader of the input, the program rows with the named bounds
// of their limits, the checker, and the instances the tools draw, enumerate and shrink.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

#include "suite/instances.h"
#include "suite/limits.h"
#include "suite/shrink.h"
#include "suite/task.h"

namespace suite::circle {

struct Instance {
    long long a = 0, b = 0, k = 0;  // read by the programs as 32-bit values
    Beyond beyond = {};             // the first number too wide for its field, if any
};

inline std::string format(const Instance& in) {
    std::ostringstream s;
    s << in.a << ' ' << in.b << ' ' << in.k << '\n';
    return s.str();
}

// The builder's conditions: k at least 2, even, and at most twice the smaller count.
inline bool buildable(const Instance& in) {
    return in.k >= 2 && in.k % 2 == 0 && 2 * std::min(in.a, in.b) >= in.k;
}

// Neighbouring pairs of the circle s that hold different letters, the pair (last, first)
// included.
inline long long changes(const std::string& s) {
    long long total = 0;
    for (size_t i = 0; i < s.size(); ++i) total += s[i] != s[(i + 1) % s.size()] ? 1 : 0;
    return total;
}

// A random instance with counts in -2 .. top and k in -2 .. top + 2, even three times in four,
// so that every branch of the conditions is met often.
inline Instance generate(std::mt19937_64& rng, long long top) {
    Instance in;
    in.a = static_cast<long long>(rng() % (top + 3)) - 2;
    in.b = static_cast<long long>(rng() % (top + 3)) - 2;
    in.k = static_cast<long long>(rng() % (top + 5)) - 2;
    if (rng() % 4 != 0) in.k &= ~1LL;
    return in;
}

// The strict reader of the input layout.
inline Reading<Instance> read(Source& source) {
    Reading<Instance> r;
    Instance& in = r.instance;
    Tokens s(source);
    const bool ok = s.field({"a"}, in.a, in.beyond) && s.field({"b"}, in.b, in.beyond) &&
                    s.field({"k"}, in.k, in.beyond);
    return finished(r, s, ok);
}

// The numbers in input order: a, b, k.
inline bool walk(const Instance& in, const Visit& visit) {
    return visit({{"a"}, "a", in.a}) && visit({{"b"}, "b", in.b}) && visit({{"k"}, "k", in.k});
}

// The bounds of the task's problem package: circles of up to two million letters, so that an
// answer stays within a few megabytes; any k of 32 bits that is not negative.
constexpr long long kPackageLetters = 1000000;
constexpr long long kPackageChanges = 2147483647;
inline const std::vector<Bound<Instance>>& package_bounds() {
    static const std::vector<Bound<Instance>> all = {
        range<Instance, 0, kPackageLetters>("a"),
        range<Instance, 0, kPackageLetters>("b"),
        range<Instance, 0, kPackageChanges>("k"),
    };
    return all;
}

// The checker: "NO" exactly where the reference builds none; else a letters B and b letters G
// with k changes around the circle.
Judgement check(const Instance& in, Source& output);
inline Judgement check(const Instance& in, const std::string& output) {
    Source source(output);
    return check(in, source);
}

// The length of the longest correct answer, in bytes: what an output limit is made from.
std::uint64_t answer_bytes(const Instance& in);

// What a correct answer is, with an arrangement where it is short enough to show.
std::string expected(const Instance& in);

// The package's cases at the ends of its bounds that no example or family reaches: the largest
// k, with the most letters.
inline std::vector<Named<Instance>> bound_cases() {
    return {{"largest-k", {kPackageLetters, kPackageLetters, kPackageChanges}}};
}

struct Descriptor : Defaults {
    using Instance = circle::Instance;
    static constexpr const char* kName = "circle";
    static constexpr const char* kSummary =
        "a letters B and b letters G around a circle with exactly k changes of letter, or NO";
    static constexpr const char* kInputLayout = "a b k\n";
    static constexpr const char* kOutputLayout = "YES\nBBBBGBBBG\n(or the single line NO)\n";
    static constexpr const char* kCheckedBy = "valid circle, NO iff none is built";
    static constexpr bool kExact = false;

    static const std::vector<Row<Instance>>& rows() {
        static const std::vector<Row<Instance>> all = {
            row<Instance>("circle-blocks").reference().cost("O(a + b)").reads32().synced_streams(),
            row<Instance>("circle-constant").differs_on_purpose().cost("O(1)").reads_nothing(),
        };
        return all;
    }
    static const std::vector<Bound<Instance>>& package_bounds() { return circle::package_bounds(); }
    static std::string format(const Instance& in) { return circle::format(in); }
    static Reading<Instance> read(Source& source) { return circle::read(source); }
    static bool walk(const Instance& in, const Visit& visit) { return circle::walk(in, visit); }
    static Judgement check(const Instance& in, Source& output) { return circle::check(in, output); }
    static std::uint64_t answer_bytes(const Instance& in) { return circle::answer_bytes(in); }
    static std::string expected(const Instance& in) { return circle::expected(in); }
    static const std::vector<std::string>& words() {
        static const std::vector<std::string> answers = {"YES", "NO"};
        return answers;
    }
    // The circle turned by one letter and read the other way round: the same letters and the
    // same changes.
    static std::vector<std::string> alternatives(const Instance&, const std::string& answer) {
        const std::string yes = "YES\n";
        if (answer.compare(0, yes.size(), yes) != 0 || answer.size() < yes.size() + 2) return {};
        const std::string s = answer.substr(yes.size(), answer.size() - yes.size() - 1);
        return {yes + s.substr(1) + s[0] + "\n", yes + std::string(s.rbegin(), s.rend()) + "\n"};
    }
    static std::vector<Named<Instance>> bound_cases() { return circle::bound_cases(); }
    static Agreement oracle(const Instance& in, const std::string& answer) {
        if (!buildable(in)) return agreement("NO\n", answer, {"YES", "NO"});
        Source output(answer);
        const Judgement j = check(in, output);
        if (j.verdict != Verdict::Accepted) {
            return {Oracle::Differs, "YES and a valid circle, not: " + j.message};
        }
        return {Oracle::Agrees, "YES and a valid circle"};
    }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        return generate(rng, std::max(2, size));
    }
    template <class Take>
    static void smaller(const Instance& in, Take&& take) {
        for (long long a : toward_zero(in.a)) {
            if (!take({a, in.b, in.k})) return;
        }
        for (long long b : toward_zero(in.b)) {
            if (!take({in.a, b, in.k})) return;
        }
        for (long long k : toward_zero(in.k)) {
            if (!take({in.a, in.b, k})) return;
        }
        // Fewer letters with fewer changes: both counts and k together.
        take({in.a / 2, in.b / 2, in.k / 4 * 2}) && take({in.a - 1, in.b - 1, in.k - 2});
    }
    static const Exhaustive& exhaustive() {
        static const Exhaustive e = {"a, b in 0..N, k in 0..2N", 40,
                                     [](int N) { return power(N + 1, 2) * (2 * N + 1); }};
        return e;
    }
    static std::vector<Instance> every(int size) {
        std::vector<Instance> result;
        // In size order: the size of (a, b, k) is the largest of a, b and k / 2 rounded up.
        for (long long s = 0; s <= size; ++s) {
            for (long long a = 0; a <= s; ++a) {
                for (long long b = 0; b <= s; ++b) {
                    for (long long k = 0; k <= 2 * s; ++k) {
                        if (std::max({a, b, (k + 1) / 2}) == s) result.push_back({a, b, k});
                    }
                }
            }
        }
        return result;
    }
};

}  // namespace suite::circle
