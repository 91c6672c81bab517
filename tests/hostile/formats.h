// Output grammars of the hostile sweep: the output of a run with status 0, split into lines,
// against the program's own format.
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
bool integer(const std::string& s);       // a decimal integer: no '+', no leading zero, no "-0"
bool count(const std::string& s);         // a decimal integer without sign
bool residue(const std::string& s);       // a count below 1000000007
bool yes_no(const std::string& s);        // "Yes" or "No"
bool split_answer(const std::string& s);  // a count and a residue

Format every(bool (*line)(const std::string&));   // any number of such lines
Format single(bool (*line)(const std::string&));  // exactly one such line

// Whole outputs.
bool pairing(const Lines& lines);         // NO, or YES and pairs "i j" with 0 < i < j
bool circle(const Lines& lines);          // NO, or YES and one line of the letters B and G
bool always_no(const Lines& lines);       // NO alone
bool matrix_answers(const Lines& lines);  // -1 alone, or residues

}  // namespace hostile
