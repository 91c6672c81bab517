// Stride selection: n t, then the values.
//
// Input groups of stride/examples/hostile/: `wide/` for the programs that read n as a 64-bit
// number, where a count of 2^63 - 1 asks for an impossible allocation (a 32-bit read of a larger
// number gives 2^31 - 1, a count of real size, and is kept out); `count-BIG/`, a count BIG far
// beyond the numbers that follow, with BIG smaller for the block decomposition.
#include "hostile/rows.h"
#include "suite/stride.h"

namespace hostile {

namespace {

constexpr char kBigCount[] = "1000000";
constexpr char kBlocksBigCount[] = "300000";
constexpr bool kWide = true;  // n read as a 64-bit number
constexpr bool kNarrow = false;

std::string layout(const Numbers& x) {
    return pad("nt", x.size(), 'v');
}

std::map<char, Strings> sets(bool wide, const std::string& big) {
    // Values stay within 32 bits: values near 2^63 only make sums and negated keys overflow.
    const Strings values = {"0",
                            "-1",
                            kMax32,
                            kPast32,
                            kMin32,
                            std::to_string(suite::stride::kLargestValue),
                            std::to_string(suite::stride::kLargestValue + 1)};
    const Strings gaps = {"0", "-1", kMin64, kMax32, kPast32, kMax64, kPast64, big};
    if (wide) return {{'n', {"0", "-1", kMin64, kMax64, kPast64, big}}, {'t', gaps}, {'v', values}};
    return {{'n', {"0", "-1", kMin32, kMin64, big}}, {'t', gaps}, {'v', values + Strings{kMin64}}};
}

Sweep row(const std::string& program, bool wide, const std::string& big = kBigCount) {
    Strings groups = {"count-" + big};
    if (wide) groups.push_back("wide");
    return {program, "stride", single(count), groups, layout, sets(wide, big)};
}

// The examples of the card's outside-the-limits inputs with wide numbers (counts of a million or
// 2^31 - 1, values past 32 or 64 bits): left out of the sweep, which keeps the cost of its own
// examples and sets.
const Strings kWideCardExamples = {"blocks-scan-past-the-last-value",
                                   "blocks-value-above-the-block-bound",
                                   "gap-below-64-bits",
                                   "gap-beyond-32-bits",
                                   "gap-beyond-64-bits",
                                   "gap-max-32-bit",
                                   "missing-values-read-as-zero",
                                   "size-beyond-64-bits",
                                   "size-max-32-bit",
                                   "sum-of-values-beyond-64-bits",
                                   "value-beyond-32-bits"};

std::vector<Sweep> rows() {
    std::vector<Sweep> all = {
        row("stride-blocks", kWide, kBlocksBigCount), row("stride-unionfind", kNarrow),
        row("stride-unionfind-scan", kNarrow),        row("stride-setwalk", kWide),
        row("stride-setwalk-pruned", kWide),          row("stride-unitgap", kWide)};
    for (Sweep& r : all) r.unswept_examples = kWideCardExamples;
    return all;
}

}  // namespace

const bool kRegistered = register_rows("stride", rows);

}  // namespace hostile
