// The cases of a task's problem package, in the order a judge runs them (data/sample, then
// data/secret, names sorted): the card's worked examples as the samples; the task's other
// examples, an instance of every benchmark family of the task at its package size and a few of
// the task's random instances as the secret cases. Each lies within the package's bounds and is
// written in the strict layout, and no two hold the same input.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "suite/task.h"

namespace package {

struct Case {
    std::string group;  // "sample" or "secret"
    // The kind of a secret case, its test group where the format has groups: "examples" (the
    // card's other examples), "families" (the benchmark families), "random" (the draws); "" for
    // a sample.
    std::string kind;
    std::string name;   // the file name without .in: what the case is
    std::string input;  // in the strict layout
    std::unique_ptr<suite::Case> instance;
    // Its name under data/: "sample/NAME", "secret/NAME", or with `grouped` "secret/KIND/NAME".
    std::string path(bool grouped = false) const {
        return group + "/" + (grouped && !kind.empty() ? kind + "/" : "") + name;
    }
    // Its test group under data/: "sample", "secret", or with `grouped` "secret/KIND".
    std::string data_group(bool grouped) const {
        return group + (grouped && !kind.empty() ? "/" + kind : "");
    }
};

// Where the cases come from.
struct Sources {
    std::string examples;   // the folder of the task's examples within the reference's limits
    std::string worked;     // the card's section "Worked example", which names the samples
    std::string generator;  // algosuite itself, whose `gen` writes the benchmark families
    unsigned long long seed = 1;
};

// The cases of `task`; false, with `error` set, where a source cannot be read or a family's
// instance leaves the package's bounds.
bool collect(const suite::Task& task, const Sources& from, std::vector<Case>& cases,
             std::string& error);

}  // namespace package
