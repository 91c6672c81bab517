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
    kAddressSpace,  // cap on the program's address space in bytes (RLIMIT_AS), 0 for none
    kFileSize,  // cap on the size of a file the program writes, in bytes (RLIMIT_FSIZE), 0 for none
    kProcessorCap,  // the kernel's cap on each process's processor time, whole seconds
                    // (RLIMIT_CPU), 0 for none
    kFlags,         // the sum of the flags below that hold
    kProgram,       // the program's path, then its arguments
};

// Standard input, output or error starts closed; the program is traced (ptrace) only to read its
// peak virtual size as it exits.
constexpr unsigned kInputClosed = 1, kOutputClosed = 2, kErrorClosed = 4, kTracePeak = 8;

// How the run ended. Written once, with one write of fewer than PIPE_BUF bytes.
struct Report {
    int fault = 0;         // errno of a pipe or fork the supervisor could not make, 0 for none
    int exec_error = 0;    // errno of the program's failed exec, 0 when it started
    int status = 0;        // the program's wait status
    int timed_out = 0;     // past its processor time, or stopped by a guard
    int stalled = 0;       // stopped by a guard with processor time to spare
    int guarded = 0;       // of those, stopped at the wall-clock guard, not by the idle time
    long long micros = 0;  // processor time of the program and the children it waited for
    long peak_kib = 0;     // peak resident memory of the program or a child it waited for
    long long virtual_peak_kib = 0;  // VmPeak as the traced program exited, 0 where not read
};

}  // namespace process::supervisor
