// What the runner and a run's supervisor (tools/process/supervise.cpp, the executable
// algosuite-supervise) say to each other. The runner starts one supervisor per run with the
// arguments below; the program's standard streams are the supervisor's own, handed down to the
// program. The supervisor writes one Report on the report pipe when the run is over and exits;
// the runner ends a run early by closing the command pipe, which its own death closes too.
#pragma once

namespace process::supervisor {

// The executable's name, in BIN/../libexec/algosuite/ of an installed tree and of the build tree.
constexpr const char* kName = "algosuite-supervise";

// The positions of the supervisor's arguments; the program's arguments follow its path.
enum Argument {
    kParent = 1,  // the runner's process id: the supervisor ends at once when it has another parent
    kReport,      // the descriptor of the report pipe's write end
    kCommand,     // the descriptor of the command pipe's read end
    kSeconds,     // processor-time limit of the program, in seconds
    kGuard,       // wall-clock guard, in seconds
    kIdle,        // seconds without growth of the processor time that stall a run; 0 for none
    kAddressSpace,  // cap on the program's address space in bytes, 0 for none
    kClosed,        // the sum of kInputClosed and kOutputClosed where those streams start closed
    kProgram,       // the program's path, then its arguments
};

constexpr unsigned kInputClosed = 1, kOutputClosed = 2;

// How the run ended. Written once, with one write of fewer than PIPE_BUF bytes.
struct Report {
    int fault = 0;         // errno of a pipe or fork the supervisor could not make, 0 for none
    int exec_error = 0;    // errno of the program's failed exec, 0 when it started
    int status = 0;        // the program's wait status
    int timed_out = 0;     // past its processor time, or stopped by a guard
    int stalled = 0;       // stopped by a guard with processor time to spare
    long long micros = 0;  // processor time of the program and the children it waited for
    long peak_kib = 0;     // peak resident memory of the program or a child it waited for
};

}  // namespace process::supervisor
