// Runs one program as a child process with arguments: feeds it standard input, collects its
// standard output and standard error, and measures the processor time it used. Safe to call from
// several threads at once: every pipe is close-on-exec, so no child inherits another's pipes.
#pragma once

#include <string>
#include <vector>

namespace compare {

struct Run {
    std::string out;         // exact bytes written to standard output
    std::string err;         // exact bytes written to standard error
    int status = -1;         // exit status, or -1 when it did not exit normally
    int signal = 0;          // terminating signal, 0 when it exited
    bool timed_out = false;  // killed after the time limit
    bool started = false;    // false when the program could not be started at all
    double seconds = 0;      // processor time of the child, user plus system
};

// Runs `path` with `args` (not including the program name) and `input` on its standard input;
// kills it after `limit` seconds of wall time.
Run run(const std::string& path, const std::vector<std::string>& args, const std::string& input,
        double limit);

}  // namespace compare
