// Runs one program as a child process: feeds it standard input, collects its exact standard
// output and standard error, and reports how it ended and the processor time it used. A child
// that outlives its time limit is killed. Safe to call from several threads at once: every pipe
// is close-on-exec and everything the child needs is prepared before the fork.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace process {

struct Result {
    std::string out;         // exact bytes written to standard output
    std::string err;         // exact bytes written to standard error
    int status = -1;         // exit status, or -1 when it did not exit normally
    int signal = 0;          // terminating signal, 0 when it exited
    bool timed_out = false;  // killed after the time limit
    bool started = false;    // false when the program could not be started at all
    double seconds = 0;      // processor time of the child, user plus system
};

// Where a standard stream of the child goes: the runner's pipe, nowhere (closed before the
// program starts), or a file opened by path (standard input read-only, standard output
// write-only), such as a directory or /dev/full.
struct Stream {
    enum Kind { Pipe, Closed, File } kind = Pipe;
    std::string path;
};

struct Options {
    std::vector<std::string> args;         // arguments after the program name
    double seconds = 20;                   // wall-time limit
    bool keep_stdin = false;               // leave standard input open after the input is written
    std::size_t address_space = 0;         // cap on the child's address space in bytes, 0 for none
    std::vector<std::string> environment;  // NAME=VALUE entries; empty for this process's own
    Stream in, out;                        // standard input and output; `input` needs a pipe
    // Close the pipe of standard output once this many bytes have arrived, as a reader that
    // stops early does; 0 reads everything.
    std::size_t stop_reading_after = 0;
};

Result run(const std::string& path, const std::string& input, const Options& options = {});

}  // namespace process
