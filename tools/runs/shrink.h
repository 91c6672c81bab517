// Shrinking a failing instance to a small one that still fails: a program's first difference,
// or any property a caller probes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runs/run.h"
#include "suite/task.h"

namespace runs {

// What a probe saw on a failing instance: the program's output, what was expected instead, the
// verdict on it and the program's standard error (empty where the probe gives none).
struct Seen {
    std::string output, expected, verdict, errors;
};

// Whether an instance still fails, and what the probe saw on it when it does. Called from
// several threads at once.
using Probe = std::function<bool(const suite::Case& c, Seen& seen)>;

struct Shrunk {
    std::unique_ptr<suite::Case>
        owned;                        // the smallest failing instance, when smaller than the start
    const suite::Case* at = nullptr;  // the smallest failing instance
    Seen seen;
    int steps = 0;
};

// Greedy shrinking of `start`, on which `probe` must already fail (`seen` what it saw there):
// moves to the first smaller candidate that still fails, trying at most a fixed budget of
// candidates, `jobs` at a time. Candidates are made one at a time as they are tried, so that
// memory stays a small multiple of one instance. `label` names what is shrunk in the progress
// line.
Shrunk shrink_failure(Progress& progress, int jobs, const std::string& label,
                      const suite::Case& start, Seen seen, const Probe& probe);

// Greedy shrinking of program p's difference on `start`; fills in t.input, t.mine, t.theirs and
// t.steps.
void shrink(const Runner& runner, Progress& progress, int jobs,
            const std::vector<suite::Program>& programs, size_t p, const suite::Case& start,
            Tally& t);

}  // namespace runs
