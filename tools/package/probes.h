// The validation data of a 2025-09 package: inputs its input validator must reject (the task's
// examples outside the package's bounds or the strict layout, junk, and cases made loose in one
// way each), outputs its output validator must reject (an answer broken in one way each) and
// outputs it must accept that differ from the answer (whitespace variants, and another correct
// answer where the task has many). Each is judged by the task's own reader and checker before it
// is kept, so that every file says what the package's validators will say.
#pragma once

#include <string>
#include <vector>

#include "package/cases.h"
#include "suite/task.h"

namespace package {

// One validation case: its name (what it breaks or how it differs, then the case it comes
// from), its input, and for the outputs the answer and the output judged.
struct Probe {
    std::string name, in, ans, out;
};

struct Probes {
    std::vector<Probe> inputs, invalid, valid;
};

// The probes of a package from its cases, the reference's answers, an accepted output other
// than the answer for each case ("" where none was seen), and the folder of the task's examples
// outside the limits; false, with `error` set, where that folder cannot be read.
bool make_probes(const suite::Task& task, const std::vector<Case>& cases,
                 const std::vector<std::string>& answers, const std::vector<std::string>& others,
                 const std::string& outside, Probes& probes, std::string& error);

}  // namespace package
