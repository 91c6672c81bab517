// Timed quotient search: the input layout, the fixed cases whose answer does not depend on how
// far the 0.9 s search gets, and the task's program row; the task's statement for the tests and
// the comparison tool.
#pragma once

#include <string>
#include <vector>

#include "suite/limits.h"
#include "suite/row.h"

namespace suite::quotient {

struct Instance {
    long long x = 0, y = 0;
    std::string expected;  // the output on a fixed case
    Beyond beyond = {};    // the first number too wide for its field, if any
};

constexpr const char* kSummary =
    "the largest N = x * (b + 1) - 1 over blocks b with y * b < N, searched for 0.9 s";
constexpr const char* kInputLayout = "x y\n";
constexpr const char* kOutputLayout = "answer\n";

inline std::string format(const Instance& in) {
    return std::to_string(in.x) + " " + std::to_string(in.y) + "\n";
}

// Each run takes the whole budget, so there are few.
inline const std::vector<Instance>& cases() {
    static const std::vector<Instance> fixed = {{3, 5, "2\n"},    {2, 3, "1\n"},  {4, 5, "11\n"},
                                                {10, 13, "29\n"}, {1, 5, "-1\n"}, {0, 7, "-1\n"}};
    return fixed;
}

constexpr const char* kName = "quotient";

inline const std::vector<Row<Instance>>& programs() {
    static const std::vector<Row<Instance>> rows = {
        {"quotient-timed", Relation::Reference, "", nullptr, "O(blocks processed)", "64-synced"},
    };
    return rows;
}

// The strict reader of the input layout.
inline Reading<Instance> read(const std::string& text) {
    Reading<Instance> r;
    Instance& in = r.instance;
    Tokens s(text);
    r.ok = s.field({"x"}, in.x, in.beyond) && s.field({"y"}, in.y, in.beyond) && s.end();
    if (!r.ok) r.error = s.error();
    return r;
}

// The program reads both numbers as 64 bits; products wrap by the task's definition.
inline int read_bits(const std::string&) {
    return 64;
}

// No bound beside the read width.
inline std::vector<std::string> bounds(const std::string&) {
    return {};
}

inline std::string violation(const Instance& in, const std::string& program) {
    Walk w(in.beyond, program, 64);
    return w.read(in.x, {"x"}, "x") && w.read(in.y, {"y"}, "y") ? "" : w.message();
}

// How the program reads the numbers, for the task listing.
inline std::string reads(const std::string& program) {
    return read_width(read_bits(program));
}

}  // namespace suite::quotient
