// Timed quotient search: the fixed cases whose answer does not depend on how far the 0.9 s search
// gets, and the task's descriptor: its layouts, the strict reader of the input, the program row,
// the checker of any answer the search can give, and the instances the tools run.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "suite/instances.h"
#include "suite/limits.h"
#include "suite/shrink.h"
#include "suite/task.h"

namespace suite::quotient {

struct Instance {
    long long x = 0, y = 0;
    std::string expected;  // the output on a fixed case
    Beyond beyond = {};    // the first number too wide for its field, if any
};

inline std::string format(const Instance& in) {
    return std::to_string(in.x) + " " + std::to_string(in.y) + "\n";
}

// Each run takes the whole budget, so there are few.
inline const std::vector<Instance>& cases() {
    static const std::vector<Instance> fixed = {{3, 5, "2\n"},    {2, 3, "1\n"},  {4, 5, "11\n"},
                                                {10, 13, "29\n"}, {1, 5, "-1\n"}, {0, 7, "-1\n"}};
    return fixed;
}

// The strict reader of the input layout.
inline Reading<Instance> read(Source& source) {
    Reading<Instance> r;
    Instance& in = r.instance;
    Tokens s(source);
    const bool ok = s.field({"x"}, in.x, in.beyond) && s.field({"y"}, in.y, in.beyond);
    return finished(r, s, ok);
}

// The numbers in input order: x, y.
inline bool walk(const Instance& in, const Visit& visit) {
    return visit({{"x"}, "x", in.x}) && visit({{"y"}, "y", in.y});
}

constexpr double kBudgetSeconds = 0.9;   // the search's budget of processor time
constexpr long long kClockPeriod = 100;  // blocks between two readings of the clock

// The checker: the answer of the scan over blocks 0 .. B - 1 for some B, a positive multiple of
// 100 (the clock is read every 100 blocks): the candidate of the last qualifying block below B,
// or -1 when none qualifies. Products wrap modulo 2^64.
Judgement check(const Instance& in, Source& output);
inline Judgement check(const Instance& in, const std::string& output) {
    Source source(output);
    return check(in, source);
}

// The length of the longest correct answer, in bytes: what an output limit is made from.
std::uint64_t answer_bytes(const Instance& in);

// Whether the checker decides every answer to the instance: where x is not 0, either the blocks
// whose candidate is an answer lie at least 2^37 apart (x has fewer than 27 trailing zero bits),
// or the qualifying blocks repeat within 2^23 blocks (x and y share at least 41). The instances
// between, x a nonzero multiple of 2^27 with y not a multiple of 2^41 (or x not one of 2^41), are
// not checked at all, whatever the answer.
bool decidable(const Instance& in);

// What a correct answer is, for reports.
std::string expected(const Instance& in);

// Whether the answer of (x, y) is the same on every run, the qualifying blocks ending within the
// first 100 (with |x|, |y| below 100 no product wraps there), and that answer.
bool settled(long long x, long long y, long long& answer);

// The bounds of the task's problem package: any 64-bit x and y whose every answer the checker
// decides.
inline const std::vector<Bound<Instance>>& package_bounds() {
    constexpr long long kLeast = std::numeric_limits<long long>::min();
    constexpr long long kMost = std::numeric_limits<long long>::max();
    static const std::vector<Bound<Instance>> all = {
        range<Instance, kLeast, kMost>("x"),
        range<Instance, kLeast, kMost>("y"),
        rule(Bound<Instance>{"y",
                             "x = 0, x not a multiple of 2^27, or both x and y multiples of 2^41",
                             [](Wide, const Instance& in) { return decidable(in); }},
             "a rule on x and y together, with no extreme of its own"),
    };
    return all;
}

// The package's cases at the ends of its bounds that no example reaches: the largest x and y.
inline std::vector<Named<Instance>> bound_cases() {
    constexpr long long kMost = std::numeric_limits<long long>::max();
    return {{"largest-x-and-y", {kMost, kMost, "", {}}}};
}

constexpr int kLargestExhaustiveSize = 99;  // keeps every settled answer within the first blocks

struct Descriptor : Defaults {
    using Instance = quotient::Instance;
    static constexpr const char* kName = "quotient";
    static constexpr const char* kSummary =
        "the largest N = x * (b + 1) - 1 over blocks b with y * b < N, searched for 0.9 s";
    static constexpr const char* kInputLayout = "x y\n";
    static constexpr const char* kOutputLayout = "answer\n";
    static constexpr const char* kCheckedBy = "checked on its fixed cases";
    static constexpr bool kFixed = true;  // its fixed cases only
    static constexpr bool kExact = false;

    static const std::vector<Row<Instance>>& rows() {
        static const std::vector<Row<Instance>> all = {
            row<Instance>("quotient-timed")
                .reference()
                .cost("O(blocks processed)")
                .reads64()
                .synced_streams(),
        };
        return all;
    }
    static const std::vector<Bound<Instance>>& package_bounds() {
        return quotient::package_bounds();
    }
    static std::string format(const Instance& in) { return quotient::format(in); }
    static Reading<Instance> read(Source& source) { return quotient::read(source); }
    static bool walk(const Instance& in, const Visit& visit) { return quotient::walk(in, visit); }
    static Judgement check(const Instance& in, Source& output) {
        return quotient::check(in, output);
    }
    static std::uint64_t answer_bytes(const Instance& in) { return quotient::answer_bytes(in); }
    static std::string expected(const Instance& in) { return quotient::expected(in); }
    static std::vector<Named<Instance>> bound_cases() { return quotient::bound_cases(); }
    // The fixed and the exhaustive cases carry their one answer.
    static Agreement oracle(const Instance& in, const std::string& answer) {
        if (in.expected.empty()) return {};
        return agreement(in.expected, answer, {});
    }
    static int count(int) { return static_cast<int>(cases().size()); }
    static Instance draw(std::mt19937_64&, int index, int) {
        return cases()[static_cast<size_t>(index)];
    }
    template <class Take>
    static void smaller(const Instance&, Take&&) {}
    static const Exhaustive& exhaustive() {
        static const Exhaustive e = {
            "x, y in -N..N (N <= 99) whose answer is the same on every run", 20, [](int size) {
                long double total = 0;
                long long answer = 0;
                const int s = std::min(size, kLargestExhaustiveSize);
                for (long long x = -s; x <= s; ++x) {
                    for (long long y = -s; y <= s; ++y) total += settled(x, y, answer) ? 1 : 0;
                }
                return total;
            }};
        return e;
    }
    static std::vector<Instance> every(int size) {
        std::vector<Instance> result;
        const long long most = std::min(size, kLargestExhaustiveSize);
        // In size order: the size of (x, y) is the larger of |x| and |y|.
        for (long long s = 0; s <= most; ++s) {
            for (long long x = -s; x <= s; ++x) {
                for (long long y = -s; y <= s; ++y) {
                    long long answer = 0;
                    if (std::max(std::llabs(x), std::llabs(y)) != s || !settled(x, y, answer)) {
                        continue;
                    }
                    result.push_back({x, y, std::to_string(answer) + "\n"});
                }
            }
        }
        return result;
    }
};

}  // namespace suite::quotient
