// Runs one program as a child process: feeds it standard input, collects its exact standard
// output and standard error, and reports how it ended and the processor time it used. A child
// that uses more processor time than its limit is killed, and so is one that neither uses it nor
// ends (a sleep, a wait on a silent pipe) within a wall-clock guard several times the limit: a
// run is judged by its own work, never by how busy the machine is. Safe to call from several
// threads at once: every pipe is close-on-exec and everything the child needs is prepared before
// the fork.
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
    bool timed_out = false;  // used more processor time than its limit, or stopped by the guard
    bool stalled = false;    // stopped by the wall-clock guard with processor time to spare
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
    double seconds = 20;                   // processor-time limit, user plus system
    bool keep_stdin = false;               // leave standard input open after the input is written
    std::size_t address_space = 0;         // cap on the child's address space in bytes, 0 for none
    std::vector<std::string> environment;  // NAME=VALUE entries; empty for this process's own
    Stream in, out;                        // standard input and output; `input` needs a pipe
    // Close the pipe of standard output once this many bytes have arrived, as a reader that
    // stops early does; 0 reads everything.
    std::size_t stop_reading_after = 0;
};

// The wall-clock guard of a run is this many times its processor-time limit.
constexpr double kGuardFactor = 5;

Result run(const std::string& path, const std::string& input, const Options& options = {});

// The number of processors this process may run on (its affinity, as `nproc` reports it), at
// least 1: what runs side by side in the tests and tools follows it.
unsigned cores();

}  // namespace process
