// Every instance of a task up to a size N, in size order (fewer elements first, then in
// lexicographic order of their numbers): what `--exhaustive N` of compare and stress runs in
// place of random instances. Each task's size and value range is defined here, once, and the
// usage texts print these definitions.
#pragma once

#include <string>
#include <vector>

#include "suite/change.h"
#include "suite/circle.h"
#include "suite/levels.h"
#include "suite/pairing.h"
#include "suite/quotient.h"
#include "suite/records.h"
#include "suite/split.h"
#include "suite/stride.h"
#include "suite/sweeps.h"

namespace compare::exhaustive {

// Fewer instances than this fit in memory with every program's answers.
constexpr long double kMostInstances = 10000000;

struct Definition {
    std::string task;
    std::string text;  // the instances of size up to N
    // The largest N whose instances run within a minute on a 15-core machine: measured as the
    // processor time of a run per program and instance (about 3 ms; 0.9 s for quotient) times
    // the runs, over 15 processors.
    int default_size;
    // How many instances the size gives; a long double, since an unchecked size overflows.
    long double (*count)(int size);
};

// Every task's definition, in the suite's order.
const std::vector<Definition>& definitions();

// The definitions for a usage text, a line each, indented below its option.
std::string usage_lines();

// The task's definition; null for an unknown task.
const Definition* definition(const std::string& task);

// Every instance of the task up to `size`, in size order.
template <class Instance>
std::vector<Instance> every(int size);

template <>
std::vector<suite::stride::Instance> every(int size);
template <>
std::vector<suite::change::Instance> every(int size);
template <>
std::vector<suite::split::Instance> every(int size);
template <>
std::vector<suite::pairing::Instance> every(int size);
template <>
std::vector<suite::circle::Instance> every(int size);
template <>
std::vector<suite::records::Instance> every(int size);
template <>
std::vector<suite::sweeps::Instance> every(int size);
template <>
std::vector<suite::quotient::Instance> every(int size);
template <>
std::vector<suite::levels::Instance> every(int size);

}  // namespace compare::exhaustive
