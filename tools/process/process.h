// Runs one program as a child process: feeds it standard input, collects its exact standard
// output and standard error, and reports how it ended and the processor time it used. A child
// that uses more processor time than its limit is killed, and so is one that neither uses it nor
// ends (a sleep, a wait on a silent pipe) within a wall-clock guard several times the limit: a
// run is judged by its own work, never by how busy the machine is. Safe to call from several
// threads at once: every pipe is close-on-exec and the runner copies nothing of its memory.
//
// Each run has a supervisor of its own (tools/process/supervise.cpp), started as the runner's
// child, that starts the program and, when the run ends or the runner dies (SIGKILL included),
// kills the program's process group and every process that descends from it, whatever group or
// session it moved to. Only a process that something outside the run starts for it (a service
// manager, a server it asks) is beyond reach. The parts: start.h starts the supervisor,
// streams.h moves the program's streams, reap.h reads how the run ended.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace process {

struct Result {
    std::string out;           // exact bytes written to standard output
    std::string err;           // exact bytes written to standard error
    int status = -1;           // exit status, or -1 when it did not exit normally
    int signal = 0;            // terminating signal, 0 when it exited
    bool timed_out = false;    // used more processor time than its limit, or stopped by the guard
    bool stalled = false;      // stopped by the wall-clock guard with processor time to spare
    bool guarded = false;      // of those, stopped at the guard itself, not by the idle time
    bool overflowed = false;   // stopped once its standard output passed the output limit
    bool interrupted = false;  // stopped because a stop was requested (an interrupt)
    bool started = false;      // false when the program could not be started at all
    std::string failure;       // why it could not be started ("No such file or directory")
    double seconds = 0;        // processor time of the child, user plus system
    long peak_kib = 0;  // peak resident memory of the child or a process it waited for, in KiB
    std::uint64_t virtual_peak = 0;  // peak virtual size (VmPeak) in bytes as it exited, traced
};

// Where a standard stream of the child goes: the runner's pipe, nowhere (closed before the
// program starts), a file opened by path (standard input read-only, standard output and error
// write-only), such as a directory or /dev/full, or a descriptor of the caller's, handed to the
// program as it is and left open.
struct Stream {
    enum Kind { Pipe, Closed, File, Given } kind = Pipe;
    std::string path;
    int fd = -1;  // the descriptor of a Given stream
};

struct Options {
    std::vector<std::string> args;         // arguments after the program name
    double seconds = 20;                   // processor-time limit, user plus system
    bool keep_stdin = false;               // leave standard input open after the input is written
    std::size_t address_space = 0;         // cap on the child's address space in bytes, 0 for none
    std::vector<std::string> environment;  // NAME=VALUE entries; empty for this process's own
    // Standard input, output and error: `input` is written to standard input's pipe, and only a
    // pipe fills Result::out or Result::err.
    Stream in, out, err;
    // Close the pipe of standard output once this many bytes have arrived, as a reader that
    // stops early does; 0 reads everything.
    std::size_t stop_reading_after = 0;
    // Stop the program once its standard output passes this many bytes, keeping those; 0 for no
    // limit.
    std::size_t output_limit = 0;
    // Stop the program as stalled once its processor time has not grown for this many seconds
    // (a program waiting on an open pipe that nobody writes); 0 leaves it to the guard.
    double idle_seconds = 0;
    // The wall-clock guard in seconds; 0 for kGuardFactor times the processor-time limit.
    double guard_seconds = 0;
    // Caps that the kernel enforces on the program and each process it starts, soft and hard
    // limit alike: the size of a file it writes (past it SIGXFSZ ends it) and, in whole seconds,
    // its processor time (past it SIGKILL ends it); 0 for none.
    std::uint64_t file_size = 0;
    unsigned processor_cap = 0;
    // Trace the program (ptrace) only to read its peak virtual size as it exits, as a judge
    // measures the memory of a statically linked program; every signal reaches it as untraced.
    bool trace_peak = false;
    // Stop the run once this is set (or a stop is requested), as an interrupt does.
    const std::atomic<bool>* cancel = nullptr;
};

// The wall-clock guard of a run is this many times its processor-time limit.
constexpr double kGuardFactor = 5;

// The machine refused what a run needs (a pipe, a process: a limit on the number of processes
// reached, no memory), which is no fault of the program: "cannot start a process: REASON".
struct Fault : std::runtime_error {
    Fault(const std::string& what, int error);
};

// Runs the program at `path` in a process group of its own: when the run ends, times out or is
// stopped, its supervisor kills the group and every process descended from the program. Throws
// a Fault where a pipe or process cannot be made.
Result run(const std::string& path, const std::string& input, const Options& options = {});

// The processor time a living (or exited, not yet reaped) process has used, with that of the
// children it waited for, from /proc; 0 when it cannot be read.
double used_seconds(pid_t pid);

// Asks every run under way and every later one to stop at once (their groups killed); safe to
// call from a signal handler.
void request_stop();
bool stop_requested();

// Why the program at `path` cannot be started, found without starting it: missing, a
// directory, not executable, or a script whose interpreter is missing or not executable; "" when
// it looks startable.
std::string cannot_start(const std::string& path);

// The path of `name` as a shell finds it: itself when it holds a '/', else the first executable
// file of that name in a folder of PATH; "" when there is none.
std::string find_program(const std::string& name);

// The number of processors this process may run on (its affinity, as `nproc` reports it), at
// least 1: what runs side by side in the tests and tools follows it.
unsigned cores();

}  // namespace process
