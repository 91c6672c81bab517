// One task as a problem package in the format that Kattis-style judges and DOMjudge import (its
// legacy version): problem.yaml, the statement made from the task card, data/sample and
// data/secret with the reference's answers, the input validator, the output validator where the
// default comparison cannot judge the task, and every program of the task under submissions/,
// placed by the verdict it earns on the package: derived from its row (relation, range, bounds)
// and confirmed by runs with the judge's build line and limits.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "package/judge.h"
#include "suite/task.h"

namespace package {

struct Options {
    std::string out = "packages";  // the folder of the packages
    std::string source;            // the suite's checkout: its programs, cards, examples
    std::string generator;         // algosuite itself, for `gen`
    std::string compiler;          // g++
    std::string zip;               // the zip program where --zip asks for a zip, else ""
    bool force = false;            // replace an existing package folder
    unsigned long long seed = 1;
    unsigned jobs = 1;  // runs and builds at once
};

// A program of the task and the verdict it earns: its category (the submissions/ folder) and
// the case that shows it, with what the judge saw there.
struct Placed {
    std::string program, category, first_case, seen;
};

struct Report {
    std::size_t samples = 0, secrets = 0;
    TimeLimits time;
    double slowest = 0;                    // the slowest accepted run, processor time
    std::string slowest_run;               // "PROGRAM on CASE"
    std::uint64_t memory = 0, output = 0;  // MiB
    std::vector<Placed> programs;
    std::string folder, zip;  // what was written
};

// Writes the package of `task` to OUT/TASK (and OUT/TASK.zip), saying each stage to `progress`;
// false, with `error` set and nothing left behind, where it cannot be made.
bool export_task(const suite::Task& task, const Options& options,
                 const std::function<void(const std::string&)>& progress, Report& report,
                 std::string& error);

}  // namespace package
