// The circle checker.
#include "suite/circle.h"

#include <algorithm>

#include "suite/checker.h"

namespace suite::circle {

// A stray letter is malformed even where the right answer is NO, since buildable is consulted for
// a YES only after the letters are checked.
Judgement check(const Instance& in, const std::string& output) {
    using namespace checker;
    const Lines got = lines_of(output);
    bool yes = false;
    if (auto bad = verdict_word(got, yes)) return *bad;
    if (auto bad = line_count(got, yes ? 2 : 1)) return *bad;
    if (!yes) return buildable(in) ? wrong("NO, but the circle can be built") : accepted();
    if (auto bad = token_count(got, 1, 1)) return *bad;
    const std::string_view s = got[1][0];
    const size_t other = s.find_first_not_of("BG");
    if (other != std::string_view::npos) {
        return malformed("line 2 holds " + quoted(s.substr(other, 1)) +
                         ", not only the letters B and G");
    }
    if (!buildable(in)) return wrong("YES, but the reference builds no circle here");
    const long long bs = std::count(s.begin(), s.end(), 'B');
    // Only B and G are left by now, so whatever is not B counts as G.
    const long long gs = static_cast<long long>(s.size()) - bs;
    if (bs != in.a || gs != in.b) {
        return wrong("the string has " + std::to_string(bs) + " B and " + std::to_string(gs) +
                     " G, expected " + std::to_string(in.a) + " and " + std::to_string(in.b));
    }
    long long turns = 0;
    // The modulo pairs the last letter with the first: BBGG has one change inside and one at the
    // wrap, so 2. A single letter meets itself and gives 0.
    for (size_t i = 0; i < s.size(); ++i) turns += s[i] != s[(i + 1) % s.size()] ? 1 : 0;
    if (turns != in.k) {
        return wrong("the string has " + std::to_string(turns) +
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
    // Past 200 letters only the counts are shown, so no huge string is built.
    if (in.a + in.b > kShownLetters) return any + "\n";
    // B..B G..G followed by k / 2 - 1 pairs BG: two changes at the first block's ends, two per
    // pair.
    const long long pairs = in.k / 2 - 1;
    // buildable has ensured that k / 2 is at most the smaller count, so both blocks keep at least
    // one letter. With a = 3, b = 2, k = 4, pairs is 1 and BB, G, BG join into BBGBG, which has 4
    // changes.
    std::string s(static_cast<size_t>(in.a - pairs), 'B');
    s += std::string(static_cast<size_t>(in.b - pairs), 'G');
    for (long long p = 0; p < pairs; ++p) s += "BG";
    return any + ", such as\nYES\n" + s + "\n";
}

}  // namespace suite::circle
