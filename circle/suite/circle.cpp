// The circle checker.
#include "suite/circle.h"

#include <algorithm>
#include <optional>

#include "suite/checker.h"

namespace suite::circle {

std::uint64_t answer_bytes(const Instance& in) {
    return 4 + static_cast<std::uint64_t>(std::max(0LL, in.a)) +
           static_cast<std::uint64_t>(std::max(0LL, in.b)) + 1;
}

// YES with an arrangement of exactly a B's, b G's and k changes is always right; NO is right
// exactly where the reference answers NO (its conditions), whether or not an arrangement exists
// there. The arrangement is counted as it is read, however long.
Judgement check(const Instance& in, Source& output) {
    using namespace checker;
    Output out(output);
    Token t;
    if (!out.next(t)) {
        if (auto bad = out.failed()) return *bad;
        return malformed("the output is empty, expected YES or NO");
    }
    if (!t.is("YES") && !t.is("NO")) {
        return malformed(where(t) + " is " + shown(t) + ", expected YES or NO");
    }
    if (t.is("NO")) {
        if (auto bad = finish(out)) return *bad;
        return buildable(in) ? wrong("NO, but the reference builds a circle here") : accepted();
    }
    long long bs = 0, gs = 0, turns = 0;
    char first = 0, last = 0;
    std::optional<char> other;  // the first byte that is no letter B or G, a NUL byte included
    const auto count = [&](char c) {
        if (c != 'B' && c != 'G') {
            if (!other) other = c;
            return;
        }
        (c == 'B' ? bs : gs) += 1;
        if (last != 0 && c != last) ++turns;
        if (first == 0) first = c;
        last = c;
    };
    const bool letters = in.a > 0 || in.b > 0;
    if (letters) {
        if (!out.next(t, count)) return missing(out, 2);
        if (other) {
            return malformed(where(t) + " holds " + quote(std::string(1, *other)) +
                             ", not only the letters B and G");
        }
    }
    if (auto bad = finish(out)) return *bad;
    if (first != 0 && first != last) ++turns;  // the pair (last letter, first letter)
    if (bs != in.a || gs != in.b) {
        return wrong("the arrangement has " + std::to_string(bs) + " B and " + std::to_string(gs) +
                     " G, expected " + std::to_string(in.a) + " and " + std::to_string(in.b));
    }
    if (turns != in.k) {
        return wrong("the arrangement has " + std::to_string(turns) +
                     " changes around the circle, expected " + std::to_string(in.k));
    }
    return accepted();
}

std::string expected(const Instance& in) {
    if (!buildable(in)) return "NO\n";
    constexpr long long kShownLetters = 200;
    const std::string any = "YES and a string of " + std::to_string(in.a) + " B and " +
                            std::to_string(in.b) + " G with " + std::to_string(in.k) +
                            " changes around the circle";
    if (in.a + in.b > kShownLetters) return any + "\n";
    // B..B G..G followed by k / 2 - 1 pairs BG: two changes at the first block's ends, two per
    // pair.
    const long long pairs = in.k / 2 - 1;
    std::string s(static_cast<size_t>(in.a - pairs), 'B');
    s += std::string(static_cast<size_t>(in.b - pairs), 'G');
    for (long long p = 0; p < pairs; ++p) s += "BG";
    return any + ", such as\nYES\n" + s + "\n";
}

}  // namespace suite::circle
