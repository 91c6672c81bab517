// Shrinking a program's first difference to a small instance that still shows it.
#pragma once

#include <vector>

#include "compare/run.h"
#include "compare/task.h"

namespace compare {

// Greedy shrinking of program p's difference on `start`, trying at most a fixed budget of
// candidates on `jobs` threads; fills in t.input, t.mine, t.theirs and t.steps.
void shrink(const Runner& runner, Progress& progress, int jobs,
            const std::vector<suite::Program>& programs, size_t p, const Case& start, Tally& t);

}  // namespace compare
