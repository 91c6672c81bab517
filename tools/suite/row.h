// The shape of a task's program rows: what the suite states about each program in one place,
// read by the comparison tool and checked by the tests against the build and the docs.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace suite {

enum class Relation {
    Reference,  // the task's reference program, checked against a brute force or fixed answers
    Agrees,     // writes the reference's output on every instance it runs on
    Differs,    // writes another output than the reference on some instances
};

// One program of a task. `range` and `runs` state together where it runs: the label for people
// and the predicate on an instance for the tools; both are empty for a program that runs on
// every instance of its task. `cost` is the time cost exactly as the program's head comment
// writes it; `floor` is the input-reading mode of the benchmark floor it is measured against.
template <class Instance>
struct Row {
    std::string name;
    Relation relation;
    std::string range;
    std::function<bool(const Instance&)> runs;
    std::string cost;
    std::string floor;
};

}  // namespace suite

// The name the tests knew the generators and brute forces by.
namespace oracle = suite;
