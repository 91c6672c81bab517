// What the checkers of the tasks share: an output split into lines of tokens, its shape checked
// first (a malformed output) and its content second (a wrong answer), and the verdicts'
// one-line messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "suite/task.h"

namespace suite::checker {

using Lines = std::vector<std::vector<std::string_view>>;

// The lines of `text` split into tokens at spaces, tabs and carriage returns. A final line
// without its newline still counts; the empty piece after the last newline does not.
Lines lines_of(std::string_view text);

// An optional minus sign and decimal digits that fit in 64 bits.
bool integer(std::string_view token, long long& value);

// A token as a message shows it: quoted, and cut when long.
std::string quoted(std::string_view token);

// "line 3" for the line at `index`, counted from 0.
std::string line_name(std::size_t index);

// The output must have exactly `count` lines.
std::optional<Judgement> line_count(const Lines& lines, std::size_t count);

// Line `index` must hold exactly `count` tokens.
std::optional<Judgement> token_count(const Lines& lines, std::size_t index, std::size_t count);

// A first line of one word out of YES and NO.
std::optional<Judgement> verdict_word(const Lines& lines, bool& yes);

}  // namespace suite::checker
