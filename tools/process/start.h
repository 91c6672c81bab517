// Starting a run: the pipes of the program's standard streams and of its supervisor, and the
// supervisor itself (tools/process/supervise.cpp), started with posix_spawn, which copies
// nothing of the runner's memory: the supervisor starts the program.
#pragma once

#include <sys/types.h>

#include <string>

#include "process/descriptor.h"
#include "process/process.h"
#include "process/streams.h"

namespace process {

// A run under way: its supervisor, the supervisor's pipes and the runner's ends of the program's
// streams (a stream bound to a file or closed has none). Letting it go ends the run and waits
// for the supervisor.
struct Started {
    pid_t supervisor = -1;
    Descriptor report;   // the supervisor's report, written once at the end of the run
    Descriptor command;  // closed to end the run early
    Streams streams;

    Started() = default;
    Started(Started&& other) noexcept;
    Started& operator=(Started&&) = delete;
    ~Started();
};

// Starts the supervisor of a run of `path` with `input` to write; throws a Fault where the
// machine refuses a pipe or a process, and std::runtime_error where a stream's file cannot be
// opened or the supervisor is missing.
Started start(const std::string& path, const std::string& input, const Options& options);

// The supervisor's executable: BIN/../libexec/algosuite/algosuite-supervise beside the running
// executable (an installed tree, and the build tree for algosuite and the test executables
// alike), else where the build put it.
const std::string& supervisor_path();

}  // namespace process
