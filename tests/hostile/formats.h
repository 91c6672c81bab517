// Output grammars of the hostile sweep: the output of a run with status 0, split into lines,
// against the program's own format. The lines every task's outputs are made of are here; a task's
// whole output, where it is more than such lines, is its row file's (TASK/tests/hostile.cpp).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace hostile {

using Lines = std::vector<std::string>;
using Format = std::function<bool(const Lines&)>;

// Splits `out` at its newlines; false when its last line has no newline.
bool split_lines(const std::string& out, Lines& lines);

// One line, as a program writes it.
bool integer(const std::string& s);  // a decimal integer: no '+', no leading zero, no "-0"
bool count(const std::string& s);    // a decimal integer without sign
bool residue(const std::string& s);  // a count below 1000000007
// a < b for two counts as written.
bool less(const std::string& a, const std::string& b);

Format every(bool (*line)(const std::string&));   // any number of such lines
Format single(bool (*line)(const std::string&));  // exactly one such line

}  // namespace hostile
