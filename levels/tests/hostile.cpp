// Three-level balance: T, then per case n, the levels and the amounts, read as 64 bits. Amounts
// stay within 2^40: a mutant that puts amounts near 2^63 at several entries only makes a stock
// leave the 64-bit range. The withdrawal of -2^63 is tried where no stock can overflow.
#include "hostile/rows.h"

namespace hostile {

namespace {

// "Yes" or "No".
bool yes_no(const std::string& s) {
    return s == "Yes" || s == "No";
}

std::string layout(const Numbers& x) {
    std::string s = pad("T", std::min<size_t>(x.size(), 1), 'T');
    size_t at = s.size();
    while (at < x.size()) {
        const long long n = x[at];
        s += 'n';
        at = fill(s, at + 1, n, 'l', x.size());
        at = fill(s, at, n, 'v', x.size());
    }
    return s;
}

Sweep row(const std::string& program) {
    return {program,
            "levels",
            every(yes_no),
            {},
            layout,
            {{'T', {"0", "-1", kMin64, kMax64, kPast64, "1000000"}},
             {'n', {"0", "-1", kMin64, kMax64, kPast64, "1000000"}},
             {'l', {"0", "-1", "3", "4", kMax64, kMin64}},
             {'v', {"0", "-1", kMax32, kPast32, "1099511627776", "-1099511627776"}}}};
}

// The examples of the card's outside-the-limits inputs with wide numbers (counts of a million or
// 2^31 - 1, values past 32 or 64 bits): left out of the sweep, which keeps the cost of its own
// examples and sets.
const Strings kWideCardExamples = {"amount-below-64-bits", "amount-beyond-64-bits",
                                   "level-beyond-64-bits", "n-beyond-64-bits", "t-beyond-64-bits"};

std::vector<Sweep> rows() {
    std::vector<Sweep> all = {row("levels-tally")};
    for (Sweep& r : all) r.unswept_examples = kWideCardExamples;
    return all;
}

}  // namespace

const bool kRegistered = register_rows("levels", rows);

}  // namespace hostile
