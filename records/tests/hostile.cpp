// Suffix record counting: n m, the values, then the queries x y, read as 32 bits; counts of
// 2^31 - 1 are of real size and kept out.
#include "hostile/rows.h"

namespace hostile {

namespace {

std::string layout(const Numbers& x) {
    return queries_layout(x, 'x', 'y');
}

Sweep row(const std::string& program) {
    return {program,
            "records",
            every(count),
            {},
            layout,
            {{'n', {"0", "-1", kMin32, kMin64, "1000000"}},
             {'q', {"0", "-1", kMin32, "1000000"}},
             {'v', {"0", "-1", kMax32, kPast32, kMin32, "1000000000", "1000000001"}},
             {'x', {"0", "-1", "1", kMin32, kMax32, kPast32, kMax64}},
             {'y', {"0", "-1", kMax32, kMin32, kMax64}}}};
}

// The examples of the card's outside-the-limits inputs with wide numbers (counts of a million or
// 2^31 - 1, values past 32 or 64 bits): left out of the sweep, which keeps the cost of its own
// examples and sets.
const Strings kWideCardExamples = {
    "a-thousand-queries-two-given", "input-ends-in-the-values", "n-beyond-32-bits",
    "start-beyond-32-bits",         "value-beyond-32-bits",     "y-beyond-32-bits"};

std::vector<Sweep> rows() {
    std::vector<Sweep> all = {row("records-stack")};
    for (Sweep& r : all) r.unswept_examples = kWideCardExamples;
    return all;
}

}  // namespace

const bool kRegistered = register_rows("records", rows);

}  // namespace hostile
