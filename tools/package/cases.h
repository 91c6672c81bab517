// The cases of a task's problem package, in the order a judge runs them (data/sample, then
// data/secret, names sorted): the card's worked examples as the samples; the task's other
// examples, an instance of every benchmark family of the task at its package size, the task's
// instances at the ends of the package's bounds and a few of the task's random instances as the
// secret cases. Each lies within the package's bounds and is written in the strict layout, and no
// two hold the same input.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "suite/task.h"

namespace package {

struct Case {
    std::string group;  // "sample" or "secret"
    // The kind of case, a group of its own among the secret cases: "examples" (the card's other
    // examples), "families" (the benchmark families at their package sizes), "bounds" (the
    // instances at the ends of the package's bounds) or "random" (the draws); "sample" for the
    // samples.
    std::string kind;
    std::string name;   // the file name without .in: what the case is
    std::string input;  // in the strict layout
    std::unique_ptr<suite::Case> instance;
    // The arguments of the package's generator that write the input again ("FAMILY SIZE SEED",
    // "bound NAME", "draw NAME SEED"); "" for an example, which is copied.
    std::string generate;
    // Its name under data/: "sample/NAME", "secret/NAME", or with `grouped` "secret/KIND/NAME".
    std::string path(bool grouped = false) const { return data_group(grouped) + "/" + name; }
    // Its test group under data/: "sample", "secret", or with `grouped` "secret/KIND".
    std::string data_group(bool grouped) const {
        return group + (grouped && group == "secret" ? "/" + kind : "");
    }
};

// Where the cases come from.
struct Sources {
    std::string examples;  // the folder of the task's examples within the reference's limits
    std::string worked;    // the card's section "Worked example", which names the samples
    unsigned long long seed = 1;
};

// The cases of `task`; false, with `error` set, where a source cannot be read or a family's
// instance leaves the package's bounds.
bool collect(const suite::Task& task, const Sources& from, std::vector<Case>& cases,
             std::string& error);

// What the cases reach of one bound of the package: the smallest and largest value of its
// quantity over every case (`held` false where no case holds such a number), and for each end
// the path of the first secret case that reaches it, else of the first sample that does ("" where
// none does): a judge runs the samples too, and an end such as n = 0 has one input only, which
// the card shows.
struct Reached {
    suite::PackageBound bound;
    bool held = false;
    suite::Wide least = 0, most = 0;
    std::string low_case, high_case;
};

// Per bound of the task's package, in its order, what `cases` reach.
std::vector<Reached> reached(const suite::Task& task, const std::vector<Case>& cases);

// Each end of a bound that no case reaches and no reason excuses, one line each: "the largest
// value of 0 <= k <= 10 is 10, and no case reaches it (the cases reach 3)".
std::vector<std::string> unreached(const std::vector<Reached>& bounds);

}  // namespace package
