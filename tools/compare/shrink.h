// Shrinking a failing instance to a small one that still fails: a program's first difference,
// or any property a caller probes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "compare/run.h"
#include "compare/task.h"

namespace compare {

// Whether an instance still fails, and what the probe saw on it (answers, verdicts) when it
// does. Called from several threads at once.
using Probe = std::function<bool(const Case& c, std::vector<std::string>& seen)>;

struct Shrunk {
    std::unique_ptr<Case> owned;  // the smallest failing instance, when smaller than the start
    const Case* at = nullptr;     // the smallest failing instance
    std::vector<std::string> seen;
    int steps = 0;
};

// Greedy shrinking of `start`, on which `probe` must already fail (`seen` what it saw there):
// moves to the first smaller candidate that still fails, trying at most a fixed budget of
// candidates on `jobs` threads. `label` names what is shrunk in the progress line.
Shrunk shrink_failure(Progress& progress, int jobs, const std::string& label, const Case& start,
                      std::vector<std::string> seen, const Probe& probe);

// Greedy shrinking of program p's difference on `start`; fills in t.input, t.mine, t.theirs and
// t.steps.
void shrink(const Runner& runner, Progress& progress, int jobs,
            const std::vector<suite::Program>& programs, size_t p, const Case& start, Tally& t);

}  // namespace compare
