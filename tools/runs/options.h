// The options of a run of programs on a task's instances, which compare and stress share; the
// command line that sets them is read in tools/cli/options.h.
#pragma once

#include <string>

#include "suite/task.h"

namespace runs {

struct SharedOptions {
    int instances = 200;
    int size = 30;
    unsigned long long seed = 1;
    int jobs = 1;
    double timeout = 10;
    // Every instance up to a size in place of random ones; a size of 0 takes each task's default.
    bool exhaustive = false;
    int exhaustive_size = 0;
    std::string bin;
};

// The size of an exhaustive run of the task: the one asked for, or the task's default.
inline int exhaustive_size(const SharedOptions& o, const suite::Task& task) {
    return o.exhaustive_size > 0 ? o.exhaustive_size : task.exhaustive().default_size;
}

}  // namespace runs
