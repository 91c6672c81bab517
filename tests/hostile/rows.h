// The rows of the hostile sweep: each task's file, TASK/tests/hostile.cpp, holds that task's
// layout, replacement sets, input groups and options, and registers its rows under the task's
// name; the sweep's table takes them in the registry's order of the tasks.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "hostile/engine.h"

namespace hostile {

using RowsOf = std::vector<Sweep> (*)();

// Every task's rows by the task's name, as the files registered them.
std::map<std::string, RowsOf>& registered();

// Registers a task's rows; each task's file calls it once, at start-up.
bool register_rows(const std::string& task, RowsOf rows);

}  // namespace hostile
