// The benchmark instance generator, run as `bench-gen`, as `algosuite gen` and as a problem
// package's generator: argv[1 ..] are FAMILY SIZE SEED, --list or --json, over the families of
// `served` (each task's name and benchmarks, in the tasks' order); messages and the usage line
// name the tool as `name`. Returns the exit status (or ends the process with status 1 or 2 on an
// error).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "suite/family.h"

using Served = std::vector<std::pair<std::string, const suite::Benchmarks*>>;

int generate_main(const char* name, const Served& served, int argc, char** argv);
