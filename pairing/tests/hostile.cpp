// Smaller-value pairing: n, the values, then the type codes, read as 64 bits; values are only
// compared, so any value may appear.
#include "hostile/rows.h"

namespace hostile {

namespace {

// NO, or YES and pairs "i j" with 0 < i < j.
bool pairing(const Lines& lines) {
    if (lines.size() == 1 && lines[0] == "NO") return true;
    if (lines.empty() || lines[0] != "YES") return false;
    for (size_t k = 1; k < lines.size(); ++k) {
        const size_t space = lines[k].find(' ');
        if (space == std::string::npos) return false;
        const std::string i = lines[k].substr(0, space), j = lines[k].substr(space + 1);
        if (!count(i) || !count(j) || i == "0" || !less(i, j)) return false;
    }
    return true;
}

std::string layout(const Numbers& x) {
    std::string s = pad("n", std::min<size_t>(x.size(), 1), 'n');
    fill(s, 1, x.empty() ? 0 : x[0], 'v', x.size());
    return pad(s, x.size(), 'c');
}

Sweep row(const std::string& program) {
    return {program,
            "pairing",
            pairing,
            {},
            layout,
            {{'n', {"0", "-1", kMin64, kMax64, kPast64, "1000000"}},
             {'v', {"0", "-1", kMax32, kPast32, kMax64, kMin64, kPast64}},
             {'c', {"0", "-1", "1", "2", kMax64, kMin64}}}};
}

// The examples of the card's outside-the-limits inputs with wide numbers (counts of a million or
// 2^31 - 1, values past 32 or 64 bits): left out of the sweep, which keeps the cost of its own
// examples and sets.
const Strings kWideCardExamples = {"code-beyond-64-bits", "large-n-codes-missing", "n-10-to-the-18",
                                   "n-beyond-64-bits"};

std::vector<Sweep> rows() {
    std::vector<Sweep> all = {row("pairing-nearest"), row("pairing-smallest")};
    for (Sweep& r : all) r.unswept_examples = kWideCardExamples;
    return all;
}

}  // namespace

const bool kRegistered = register_rows("pairing", rows);

}  // namespace hostile
