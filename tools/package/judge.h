// What a judge does with a package's programs, done the same way by the export: the judge's
// build line, a run on one case within a processor-time, address-space and output limit that
// also measures the run's peak virtual size (the limit a judge applies to statically linked
// programs). A run that makes no progress is stopped as stalled, and every build and run stops
// at once when the export is stopped (process::request_stop) or, for a run, told to.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace package {

// The judge's build line for C++, after the compiler: `g++ -g -O2 -std=gnu++23 -static`.
extern const std::vector<std::string> kBuildFlags;
std::string build_line();

// Builds `sources` into `binary` with the judge's line, the compiler's own temporary files in
// the folder `scratch`; "" when it built, else the compiler's first error line, escaped.
std::string build(const std::string& compiler, const std::vector<std::string>& sources,
                  const std::string& binary, const std::string& scratch);

// A run whose processor time does not grow for this long is stopped as stalled.
constexpr double kStallSeconds = 10;

struct Limits {
    double seconds = 0;        // processor time, user plus system
    std::uint64_t memory = 0;  // bytes of address space, 0 for none
    std::uint64_t output = 0;  // bytes of standard output, 0 for none
};

struct Run {
    bool started = false;
    std::string failure;           // why it could not start
    int status = -1;               // exit status, -1 when it did not exit
    int signal = 0;                // terminating signal, 0 when it exited
    bool timed_out = false;        // beyond its processor time, stalled, or stopped by the guard
    bool stalled = false;          // its processor time did not grow for kStallSeconds
    bool guarded = false;          // still running at the wall-clock guard
    bool output_exceeded = false;  // stopped at the output limit
    bool stopped = false;          // stopped before its end: the export was stopped
    double seconds = 0;            // processor time, user plus system
    std::uint64_t peak = 0;        // peak virtual size in bytes (VmPeak)
    std::string error;             // the first line of its standard error, cut at 4 KiB
    bool ended() const {
        return status == 0 && signal == 0 && !timed_out && !output_exceeded && !stopped;
    }
};

// Runs `binary` with standard input from the file `input` and standard output to the file
// `output`, stopped at the limits; a run that makes no progress for kStallSeconds, or still runs
// at a wall-clock guard several times its processor time, is stopped too. The run is stopped
// as soon as `cancel` (where given) is set or a stop is requested; its process group dies with
// it, and its standard error leaves no file.
Run run(const std::string& binary, const std::string& input, const std::string& output,
        const Limits& limits, const std::atomic<bool>* cancel = nullptr);

}  // namespace package
