// Timed quotient search: the input layout, the fixed cases whose answer does not depend on how
// far the 0.9 s search gets, and the task's program row; the task's statement for the tests and
// the comparison tool.
#pragma once

#include <string>
#include <vector>

#include "suite/row.h"

namespace suite::quotient {

struct Instance {
    long long x = 0, y = 0;
    std::string expected;  // the output on a fixed case
};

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

}  // namespace suite::quotient
