// The strict layout of a task's input: exactly the bytes its writer (the descriptor's `format`)
// produces for the instance, single spaces between the numbers of a line, one newline after each
// line (a list with no numbers an empty line), nothing after the last line, every number in its
// shortest form. What the strict reader accepts beyond it (any whitespace, leading zeros, a +
// nowhere, -0) is named here by the first byte where an input leaves the writer's bytes, in the
// sentence shapes of the strict reader: `line 2, column 4, " ", breaks the strict layout: ...`.
// O(length) time, O(1) memory beyond the written bytes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "suite/source.h"

namespace suite {

// What breaks the strict layout in the bytes of `input`, whose numbers the strict reader read as
// the instance that the writer writes as `written`: "" when the two are the same bytes. The
// input is read once, a byte at a time, up to the first byte that differs and the token that
// holds it.
inline std::string layout_breach(Source& input, std::string_view written) {
    std::size_t at = 0, line = 1, column = 1, tokens = 0, token_start = 0;
    bool in_token = false;  // the byte before `at` is not whitespace
    int c = 0;
    while ((c = input.peek()) >= 0 && at < written.size() && static_cast<char>(c) == written[at]) {
        if (!space(c) && !in_token) {
            ++tokens;
            token_start = at;
        }
        in_token = !space(c);
        column = c == '\n' ? 1 : column + 1;
        line += c == '\n' ? 1 : 0;
        input.get();
        ++at;
    }
    if (c < 0 && at == written.size()) return "";
    const std::string place = "line " + std::to_string(line) + ", column " + std::to_string(column);
    // The reader read the same numbers, so what is missing or left over is whitespace.
    if (c < 0) return "the input ends before the newline after line " + std::to_string(line);
    const char got = static_cast<char>(c);
    const std::string byte = quote(std::string_view(&got, 1));
    if (at == written.size()) return place + ", " + byte + ", follows the last line";
    const char want = written[at];
    const auto breaks = [&](const std::string& rule) {
        return place + ", " + byte + ", breaks the strict layout: " + rule;
    };
    if (!space(got)) {
        // The token that holds the byte: before it the input's bytes are the writer's; after it
        // as many as a message shows.
        const std::size_t from = in_token ? token_start : at;
        std::string token(written.substr(from, std::min(at - from, kShownBytes + 1)));
        while (token.size() <= kShownBytes && input.peek() >= 0 && !space(input.peek())) {
            token += static_cast<char>(input.get());
        }
        return "token " + std::to_string(tokens + (in_token ? 0 : 1)) + ", " + quote(token) +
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

inline std::string layout_breach(std::string_view input, std::string_view written) {
    Source source(input);
    return layout_breach(source, written);
}

}  // namespace suite
