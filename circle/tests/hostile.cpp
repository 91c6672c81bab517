// Circular arrangement: a b k, read as 32 bits. Large counts of letters are kept out: a + b
// letters of real size are built and written.
#include "hostile/rows.h"

namespace hostile {

namespace {

// NO, or YES and one line of the letters B and G.
bool circle(const Lines& lines) {
    if (lines.size() == 1 && lines[0] == "NO") return true;
    return lines.size() == 2 && lines[0] == "YES" && !lines[1].empty() &&
           lines[1].find_first_not_of("BG") == std::string::npos;
}

// NO alone.
bool always_no(const Lines& lines) {
    return lines == Lines{"NO"};
}

std::string layout(const Numbers& x) {
    return pad("aak", x.size(), 'k');
}

Sweep row(const std::string& program, Format format) {
    return {program,
            "circle",
            format,
            {},
            layout,
            {{'a', {"0", "-1", kMin32, kMin64, "1", "1000000"}},
             {'k', {"0", "-1", "1", "2", "3", kMin32, kMax32, kPast32}}}};
}

// The examples of the card's outside-the-limits inputs with wide numbers (counts of a million or
// 2^31 - 1, values past 32 or 64 bits): left out of the sweep, which keeps the cost of its own
// examples and sets.
const Strings kWideCardExamples = {"a-beyond-32-bits", "k-below-32-bits", "k-beyond-32-bits"};

std::vector<Sweep> rows() {
    std::vector<Sweep> all = {row("circle-blocks", circle), row("circle-constant", always_no)};
    for (Sweep& r : all) r.unswept_examples = kWideCardExamples;
    return all;
}

}  // namespace

const bool kRegistered = register_rows("circle", rows);

}  // namespace hostile
