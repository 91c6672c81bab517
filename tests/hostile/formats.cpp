/*
 * Checks output text strictly: split_lines cuts it into lines, and the formats built by every and
 * single apply a line test to them.
 */
#include "hostile/formats.h"

#include <algorithm>

namespace hostile {

namespace {

constexpr size_t kLongestDecimal = 19;  // digits of a 64-bit number
constexpr long long kModulus = 1000000007;

// A decimal integer as a program writes it: no sign but '-', no leading zero, no "-0".
bool decimal(const std::string& s, bool negative_allowed) {
    const size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
    if (start == 1 && !negative_allowed) return false;
    // Refuses the empty string and a lone "-".
    if (s.size() == start || s.size() > start + kLongestDecimal) return false;
    if (!std::all_of(s.begin() + start, s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    if (s[start] == '0' && s.size() > start + 1) return false;
    return !(start == 1 && s == "-0");
}

}  // namespace

bool split_lines(const std::string& out, Lines& lines) {
    // Empty output passes and yields no lines.
    if (!out.empty() && out.back() != '\n') return false;
    std::string line;
    for (char c : out) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    return true;
}

bool integer(const std::string& s) {
    return decimal(s, true);
}

bool count(const std::string& s) {
    return decimal(s, false);
}

bool residue(const std::string& s) {
    // The length test comes before stoll, so the conversion cannot overflow; 1000000006 passes and
    // 1000000007 does not.
    return count(s) && s.size() <= 10 && std::stoll(s) < kModulus;
}

bool less(const std::string& a, const std::string& b) {
    // Without leading zeros the longer number is the larger, so "9" comes before "10"; equal
    // lengths compare digit by digit.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

Format every(bool (*line)(const std::string&)) {
    // Also accepts output with no lines.
    return [line](const Lines& lines) { return std::all_of(lines.begin(), lines.end(), line); };
}

Format single(bool (*line)(const std::string&)) {
    return [line](const Lines& lines) { return lines.size() == 1 && line(lines[0]); };
}

}  // namespace hostile
