// Change counting: A n q, the n values, then the amounts. Every number is read as 32 bits except
// the amounts. Kept out: an A or a value that makes the table (A * n + 1 entries) or the matrix
// (the sum of the values squared) large but possible, a count of 2^31 - 1 values, and amounts up
// to 50000000 for the table solver.
//
// Input group of change/examples/hostile/: `many-amounts/`, a q of 2^31 - 1 with two amounts
// given, for the rows whose q may be 2^31 - 1 in their mutants too (all but the table solver).
#include "hostile/rows.h"

namespace hostile {

namespace {

// -1 alone, or residues: the matrix program's answer where it refuses more than ten values.
bool matrix_answers(const Lines& lines) {
    return (lines.size() == 1 && lines[0] == "-1") || every(residue)(lines);
}

constexpr long long kSmall = 16;

std::string layout(const Numbers& x) {
    std::string s = pad("Anq", std::min<size_t>(x.size(), 3), 'A');
    fill(s, 3, x.size() > 1 ? x[1] : 0, 'v', x.size());
    return pad(s, x.size(), 'm');
}

std::map<char, Strings> sets(const Strings& amounts, bool many_amounts) {
    Strings q = {"0", "-1", kMin32, "1000000"};
    if (many_amounts) q.push_back(kMax32);
    return {{'A', {"0", "-1", kMin32, kMax32, kPast32, "1"}},
            {'n', {"0", "-1", kMin32, "11", "100000"}},
            {'q', q},
            {'v', {"0", "-1", kMin32, kMax32, kPast32, "1"}},
            {'m', amounts}};
}

Sweep row(const std::string& program, const Strings& amounts, bool many_amounts, Format format) {
    const Strings groups = many_amounts ? Strings{"many-amounts"} : Strings{};
    return {program, "change", format, groups, layout, sets(amounts, many_amounts), kSmall};
}

// The examples of the card's outside-the-limits inputs with wide numbers (counts of a million or
// 2^31 - 1, values past 32 or 64 bits): left out of the sweep, which keeps the cost of its own
// examples and sets.
const Strings kWideCardExamples = {"a-beyond-32-bits", "a-max-32-bit", "q-beyond-32-bits",
                                   "too-wide-amount-ends-the-list", "two-billion-values"};

std::vector<Sweep> rows() {
    const Strings amounts = {"0", "-1", kMin64, kMax64, kMax32, kPast32, "1000000000000000000"};
    const Strings table_amounts = {"0", "-1", kMin64, kMax64, kMax32, kPast32, "50000001"};
    Sweep table = row("change-table", table_amounts, false, every(residue));
    // The table solver reads all n values, the missing ones too: 10^9 and more of them take it
    // tens of seconds and gigabytes.
    table.costly_examples = {"the-number-of-values-n-must-not-exceed-100000000",
                             "too-many-values-missing"};
    std::vector<Sweep> all = {
        row("change-binomial", amounts, true, every(residue)),
        row("change-matrix", amounts, true, matrix_answers),
        table,
    };
    for (Sweep& r : all) r.unswept_examples = kWideCardExamples;
    return all;
}

}  // namespace

const bool kRegistered = register_rows("change", rows);

}  // namespace hostile
