// Circular arrangement instances: a seeded generator and an oracle written from the task's
// definition, and the task's program rows; the task's statement for the tests and the comparison
// tool.
#pragma once

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

#include "suite/limits.h"
#include "suite/row.h"

namespace suite::circle {

struct Instance {
    long long a = 0, b = 0, k = 0;  // read by the programs as 32-bit values
    Beyond beyond = {};             // the first number too wide for its field, if any
};

constexpr const char* kSummary =
    "a letters B and b letters G around a circle with exactly k changes of letter, or NO";
constexpr const char* kInputLayout = "a b k\n";
constexpr const char* kOutputLayout = "YES\nBBBBGBBBG\n(or the single line NO)\n";

inline std::string format(const Instance& in) {
    std::ostringstream s;
    s << in.a << ' ' << in.b << ' ' << in.k << '\n';
    return s.str();
}

// The builder's conditions: k at least 2, even, and at most twice the smaller count.
inline bool buildable(const Instance& in) {
    return in.k >= 2 && in.k % 2 == 0 && 2 * std::min(in.a, in.b) >= in.k;
}

// Neighbouring pairs of the circle s that hold different letters, the pair (last, first)
// included.
inline long long changes(const std::string& s) {
    long long total = 0;
    for (size_t i = 0; i < s.size(); ++i) total += s[i] != s[(i + 1) % s.size()] ? 1 : 0;
    return total;
}

// Checks an answer "YES" and its string: a letters "B", b letters "G", nothing else, and exactly
// k changes read cyclically. Returns what is wrong, or the empty string.
inline std::string check(const Instance& in, const std::string& output) {
    std::istringstream s(output);
    std::string first, word, rest;
    if (!std::getline(s, first) || first != "YES") return "first line is not YES";
    if (!std::getline(s, word)) return "no string line";
    if (std::getline(s, rest) || output.back() != '\n') return "not two ended lines";
    const long long bs = std::count(word.begin(), word.end(), 'B');
    const long long gs = std::count(word.begin(), word.end(), 'G');
    if (bs != in.a || gs != in.b || bs + gs != static_cast<long long>(word.size())) {
        return "wrong letters: " + word;
    }
    if (changes(word) != in.k) return "wrong number of changes: " + word;
    return "";
}

// A random instance with counts in -2 .. top and k in -2 .. top + 2, even three times in four,
// so that every branch of the conditions is met often.
inline Instance generate(std::mt19937_64& rng, long long top) {
    Instance in;
    in.a = static_cast<long long>(rng() % (top + 3)) - 2;
    in.b = static_cast<long long>(rng() % (top + 3)) - 2;
    in.k = static_cast<long long>(rng() % (top + 5)) - 2;
    if (rng() % 4 != 0) in.k &= ~1LL;
    return in;
}

constexpr const char* kName = "circle";

inline const std::vector<Row<Instance>>& programs() {
    static const std::vector<Row<Instance>> rows = {
        {"circle-blocks", Relation::Reference, "", nullptr, "O(a + b)", "32-synced"},
        {"circle-constant", Relation::Differs, "", nullptr, "O(1)", "none"},
    };
    return rows;
}

// The strict reader of the input layout.
inline Reading<Instance> read(const std::string& text) {
    Reading<Instance> r;
    Instance& in = r.instance;
    Tokens s(text);
    r.ok = s.field({"a"}, in.a, in.beyond) && s.field({"b"}, in.b, in.beyond) &&
           s.field({"k"}, in.k, in.beyond) && s.end();
    if (!r.ok) r.error = s.error();
    return r;
}

// circle-blocks reads its three numbers as 32 bits; circle-constant reads nothing.
inline int read_bits(const std::string& program) {
    return program == "circle-constant" ? 0 : 32;
}

// No bound beside the read width.
inline std::vector<std::string> bounds(const std::string&) {
    return {};
}

inline std::string violation(const Instance& in, const std::string& program) {
    Walk w(in.beyond, program, read_bits(program));
    const bool broken =
        !w.read(in.a, {"a"}, "a") || !w.read(in.b, {"b"}, "b") || !w.read(in.k, {"k"}, "k");
    return broken ? w.message() : "";
}

// How the program reads the numbers, for the task listing.
inline std::string reads(const std::string& program) {
    return read_width(read_bits(program));
}

}  // namespace suite::circle
