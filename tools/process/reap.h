// Reaping a run: the supervisor's report read, the supervisor waited for, and how the run ended
// written into its result.
#pragma once

#include "process/process.h"
#include "process/start.h"

namespace process {

// Fills in how the run ended from the supervisor's report; throws a Fault where the supervisor
// could not make the pipe or process that the program needed.
void reap(Started& run, Result& result);

}  // namespace process
