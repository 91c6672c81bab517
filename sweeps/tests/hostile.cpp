// Repeated increasing sweeps: n q, the values, then the queries l k, read as 32 bits. The
// simulator's cost grows with k times the length of the range, so only the formula solver gets
// large k: the input group `large-k/` of sweeps/examples/hostile/ and large k in its mutants.
#include "hostile/rows.h"

namespace hostile {

namespace {

constexpr long long kSimulatorSmall = 16;
constexpr long long kFormulaSmall = 1000;

std::string layout(const Numbers& x) {
    return queries_layout(x, 'l', 'k');
}

Sweep row(const std::string& program, bool large_k, Format format) {
    Strings k = {"0", "-1", "1", "2", kMin32, kMin64};
    if (large_k) k = k + Strings{kMax32, kPast32, "1000000"};
    return {program,
            "sweeps",
            format,
            large_k ? Strings{"large-k"} : Strings{},
            layout,
            {{'n', {"0", "-1", kMin32, kMin64, "1000000"}},
             {'q', {"0", "-1", kMin32, kMax32, "1000000"}},
             {'v', {"0", "-1", kMax32, kPast32, kMin32}},
             {'l', {"0", "-1", "1", kMin32, kMax32, kPast32}},
             {'k', k}},
            large_k ? kFormulaSmall : kSimulatorSmall};
}

// Examples with a k of 2^31 - 1 that the simulator answers at once, its query start being
// rejected or past the end; a mutant that moves the start in runs 2^31 - 1 sweeps.
const Strings kLargeKExamples = {"negative-start-formula", "start-beyond-end"};

// The examples of the card's outside-the-limits inputs with wide numbers (counts of a million or
// 2^31 - 1, values past 32 or 64 bits): left out of the sweep, which keeps the cost of its own
// examples and sets.
const Strings kWideCardExamples = {"a-thousand-queries-two-given", "formula-extreme-query",
                                   "k-below-32-bits", "l-beyond-32-bits", "value-beyond-32-bits"};

std::vector<Sweep> rows() {
    Sweep simulate = row("sweeps-simulate", false, every(count));
    simulate.costly_examples = kLargeKExamples;
    std::vector<Sweep> all = {simulate, row("sweeps-formula", true, every(integer))};
    for (Sweep& r : all) r.unswept_examples = kWideCardExamples;
    return all;
}

}  // namespace

const bool kRegistered = register_rows("sweeps", rows);

}  // namespace hostile
