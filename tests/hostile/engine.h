// The hostile sweep's engine: the row of one program, the layouts that give every number of an
// instance its slot, the hand-written inputs read from files, the mutants of the shipped
// examples, and the parallel runner that judges every run.
//
// Hand-written hostile inputs are files, one input per file with its exact bytes:
//   tests/hostile/junk/*.in            junk that no program can mistake for an instance, sent
//                                      to every row that keeps `junk` on;
//   TASK/examples/hostile/*.in         sent to every program of the task;
//   TASK/examples/hostile/GROUP/*.in   sent only to the rows that name GROUP in their `groups`,
//                                      where the inputs differ by program (each task's row file
//                                      says why).
// The examples to mutate are TASK/examples/within/*.in and TASK/examples/outside/*.in, in name
// order (tests/table.h reads them).
#pragma once

#include <climits>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "hostile/formats.h"

namespace hostile {

inline const std::string kMax32 = "2147483647";
inline const std::string kPast32 = "2147483648";
inline const std::string kMin32 = "-2147483648";
inline const std::string kMax64 = "9223372036854775807";
inline const std::string kMin64 = "-9223372036854775808";
inline const std::string kPast64 = "123456789012345678901234567890";

using Numbers = std::vector<long long>;
// The slot letter of every number of an instance, read the way the task reads it. Counts are
// clamped to the numbers present; the mutants are checked slot by slot.
using Layout = std::string (*)(const Numbers&);
using Strings = std::vector<std::string>;

// The sweep of one program: what it is sent and how its runs are judged.
struct Sweep {
    std::string program;
    std::string task;              // the examples of the task seed the mutants
    Format format;                 // the output of a run with status 0
    Strings groups;                // TASK/examples/hostile/GROUP/ sent besides the task's
    Layout layout;                 // the slots of the numbers of an instance
    std::map<char, Strings> sets;  // replacements a mutant may put in a slot
    long long small = 1000;        // a number up to this magnitude fits every slot
    int random_mutants = 300;      // mutants of two to four random edits each
    size_t most_mutants = 2000;    // an evenly spread choice when there are more
    bool junk = true;              // tests/hostile/junk/*.in sent too
    // Examples (TASK/examples/FOLDER/NAME.in, by NAME) whose numbers are beyond the program's
    // stated cost: they are mutated, but their numbers widen no slot.
    Strings costly_examples = {};
    // Examples the sweep leaves out: the stated behaviour past the limits on wide numbers, which
    // the example rows run, and whose mutants would only add runs of the costliest slots.
    Strings unswept_examples = {};
};

void PrintTo(const Sweep& row, std::ostream* out);

Strings operator+(Strings a, const Strings& b);

// Layout helpers. `pad` extends `slots` with `letter` to `size` letters (or cuts it there);
// `fill` appends `count` copies of `letter` from position `at`, within `size` numbers, and
// returns the position after them.
std::string pad(std::string slots, size_t size, char letter);
size_t fill(std::string& slots, size_t at, long long count, char letter, size_t size);
// Two counts, the values (as many as the first count), then pairs of query numbers.
std::string queries_layout(const Numbers& x, char first, char second);

// The hand-written inputs of the row, in file name order: shared junk, task, groups.
Strings written_inputs(const Sweep& row);

// The shipped examples of the row's task, read once.
struct Examples {
    std::vector<Strings> tokens;                    // of every shipped example
    std::map<char, std::set<std::string>> allowed;  // per slot: its set, the examples' numbers
};
Examples load_examples(const Sweep& row);

// Deterministic mutants of the examples that stay within the row's slots.
Strings mutants(const Sweep& row, const Examples& ex);

// What is wrong with the run of every input, "" where it ended as the suite's programs must.
Strings faults(const Sweep& row, const Strings& inputs);

}  // namespace hostile
