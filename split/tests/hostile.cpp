// Paired split: n, then both sequences, read as 32 bits. A count of 2^30 or more makes 2n leave
// 32 bits; a count just below it asks for 2^31 numbers of real size and is kept out.
#include "hostile/rows.h"

namespace hostile {

namespace {

// A count and a residue.
bool split_answer(const std::string& s) {
    const size_t space = s.find(' ');
    return space != std::string::npos && count(s.substr(0, space)) && residue(s.substr(space + 1));
}

std::string layout(const Numbers& x) {
    return pad("n", x.size(), 'v');
}

Sweep row(const std::string& program) {
    return {program,
            "split",
            single(split_answer),
            {},
            layout,
            {{'n', {"0", "-1", kMin32, kMin64, "1073741824", kMax32, kPast32, "1000000"}},
             {'v', {"0", "-1", kMax32, kPast32, kMin32, kMin64}}}};
}

// The examples of the card's outside-the-limits inputs with wide numbers (counts of a million or
// 2^31 - 1, values past 32 or 64 bits): left out of the sweep, which keeps the cost of its own
// examples and sets.
const Strings kWideCardExamples = {"large-n-values-missing", "n-below-32-bits", "n-beyond-32-bits",
                                   "value-below-32-bits", "value-beyond-32-bits"};

std::vector<Sweep> rows() {
    std::vector<Sweep> all = {row("split-threshold"), row("split-halves")};
    for (Sweep& r : all) r.unswept_examples = kWideCardExamples;
    return all;
}

}  // namespace

const bool kRegistered = register_rows("split", rows);

}  // namespace hostile
