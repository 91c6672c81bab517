// The strict layout of a task's input: exactly the bytes its writer (the descriptor's `format`)
// produces for the instance, single spaces between the numbers of a line, one newline after each
// line (a list with no numbers an empty line), nothing after the last line, every number in its
// shortest form. What the strict reader accepts beyond it (any whitespace, leading zeros, a +
// nowhere, -0) is named here by the first byte where an input leaves the writer's bytes, in the
// sentence shapes of the strict reader: `line 2, column 4, " ", breaks the strict layout: ...`.
// O(length) time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "suite/source.h"

namespace suite {

namespace detail {

// The number, counted from 1, of the token of `text` that holds position `at` (not whitespace).
inline std::size_t token_at(std::string_view text, std::size_t at) {
    std::size_t count = 0;
    for (std::size_t i = 0; i <= at && i < text.size(); ++i) {
        const bool starts = !space(text[i]) && (i == 0 || space(text[i - 1]));
        count += starts ? 1 : 0;
    }
    return count;
}

// The whole token of `text` that holds position `at`.
inline std::string_view token_text(std::string_view text, std::size_t at) {
    std::size_t from = at, to = at;
    while (from > 0 && !space(text[from - 1])) --from;
    while (to < text.size() && !space(text[to])) ++to;
    return text.substr(from, to - from);
}

}  // namespace detail

// What breaks the strict layout in `input`, whose numbers the strict reader read as the instance
// that the writer writes as `written`: "" when the two are the same bytes.
inline std::string layout_breach(std::string_view input, std::string_view written) {
    std::size_t at = 0;
    while (at < input.size() && at < written.size() && input[at] == written[at]) ++at;
    if (at == input.size() && at == written.size()) return "";
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < at; ++i) {
        column = input[i] == '\n' ? 1 : column + 1;
        line += input[i] == '\n' ? 1 : 0;
    }
    const std::string place = "line " + std::to_string(line) + ", column " + std::to_string(column);
    // The reader read the same numbers, so what is missing or left over is whitespace.
    if (at == input.size()) {
        return "the input ends before the newline after line " + std::to_string(line);
    }
    const std::string byte = quote(input.substr(at, 1));
    if (at == written.size()) return place + ", " + byte + ", follows the last line";
    const char got = input[at], want = written[at];
    const auto breaks = [&](const std::string& rule) {
        return place + ", " + byte + ", breaks the strict layout: " + rule;
    };
    if (!space(got)) {
        return "token " + std::to_string(detail::token_at(input, at)) + ", " +
               quote(detail::token_text(input, at)) +
               ", breaks the strict layout: numbers have no +, no leading zeros and no -0";
    }
    if (got != ' ' && got != '\n') {
        return breaks("no tabs, vertical tabs, form feeds or carriage returns");
    }
    if (got == '\n') return breaks("a line break only where the layout ends a line");
    return breaks(
        want == '\n'
            ? "one newline at the end of each line"
            : "one space between two numbers of a line, none at the start or end of a line");
}

}  // namespace suite
