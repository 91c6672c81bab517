// The judge's build and runs. Each run goes through the runner's per-run supervisor
// (process::run), which starts the program in a group of its own, traces it (ptrace) only to read
// its peak virtual size from /proc as it exits, stops it at a stall, the wall-clock guard or the
// export's stop, and kills its group and every process it started when the run ends or when
// algosuite dies. Safe from several threads at once.
#include "package/judge.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <string>

#include "process/descriptor.h"
#include "process/process.h"
#include "suite/source.h"

namespace package {

namespace {

// Processor time granted to the compiler for one program.
constexpr double kBuildSeconds = 300;
// The wall-clock guard of a run, in multiples of its processor time (and at least this many
// seconds).
constexpr double kGuardFactor = 5;
constexpr double kLeastGuard = 10;
// How much of a run's standard error is kept.
constexpr std::size_t kErrorBytes = 4096;

std::string first_line(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

}  // namespace

const std::vector<std::string> kBuildFlags = {"-g", "-O2", "-std=gnu++23", "-static"};

std::string build_line() {
    std::string line = "g++";
    for (const std::string& flag : kBuildFlags) line += " " + flag;
    return line;
}

std::string build(const std::string& compiler, const std::vector<std::string>& sources,
                  const std::string& binary, const std::string& scratch) {
    process::Options options;
    options.args = kBuildFlags;
    options.args.insert(options.args.end(), sources.begin(), sources.end());
    options.args.insert(options.args.end(), {"-o", binary});
    options.seconds = kBuildSeconds;
    // The compiler's temporary files go to the scratch folder, which the export removes: a
    // compiler stopped half-way leaves its own behind.
    for (char** v = environ; *v != nullptr; ++v) {
        if (std::strncmp(*v, "TMPDIR=", 7) != 0) options.environment.push_back(*v);
    }
    options.environment.push_back("TMPDIR=" + scratch);
    const process::Result r = process::run(compiler, "", options);
    if (r.interrupted) return "stopped";
    if (!r.started) return "cannot run " + compiler + ": " + r.failure;
    if (r.status == 0) return "";
    const std::string said = r.err.empty() ? r.out : r.err;
    return said.empty() ? compiler + " failed" : suite::flat(first_line(said));
}

Run run(const std::string& binary, const std::string& input, const std::string& output,
        const Limits& limits, const std::atomic<bool>* cancel) {
    Run result;
    // Standard error goes to a file removed at once: the run reads it back through its
    // descriptor, and no file is left however the export ends. Being a file, it is held to the
    // output limit as standard output is.
    const std::string errors = output + ".err";
    process::Descriptor in(open(input.c_str(), O_RDONLY | O_CLOEXEC));
    process::Descriptor out(open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    process::Descriptor err(open(errors.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (err.open()) unlink(errors.c_str());
    if (!in.open() || !out.open() || !err.open()) {
        result.failure = std::strerror(errno);
        return result;
    }
    process::Options options;
    options.in = {process::Stream::Given, "", in.get()};
    options.out = {process::Stream::Given, "", out.get()};
    options.err = {process::Stream::Given, "", err.get()};
    // The kernel's processor-time limit stops the run one second past the judged limit, and so
    // does the supervisor; the run's own time decides its verdict.
    const unsigned cap = static_cast<unsigned>(std::ceil(limits.seconds)) + 1;
    options.processor_cap = cap;
    options.seconds = cap;
    options.guard_seconds = std::max(kLeastGuard, kGuardFactor * limits.seconds);
    options.idle_seconds = kStallSeconds;
    options.address_space = limits.memory;
    options.file_size = limits.output;
    options.trace_peak = true;
    options.cancel = cancel;
    // A pipe or process the machine refuses is no fault of the program: the Fault thrown here
    // stops the export.
    const process::Result r = process::run(binary, "", options);
    if (!r.started) {
        result.failure = r.failure;
        return result;
    }
    result.started = true;
    result.stopped = r.interrupted;
    // A stall is named first: a run that waits reaches the guard no sooner.
    result.stalled = !result.stopped && r.stalled && !r.guarded;
    result.guarded = !result.stopped && r.guarded;
    result.seconds = r.seconds;
    result.peak = r.virtual_peak;
    result.status = r.status;
    result.signal = r.signal;
    result.timed_out =
        !result.stopped && (result.guarded || result.stalled || result.seconds > limits.seconds ||
                            result.signal == SIGXCPU);
    result.output_exceeded = result.signal == SIGXFSZ;
    char said[kErrorBytes];
    const ssize_t n = pread(err.get(), said, sizeof said, 0);
    if (n > 0) result.error = first_line(std::string(said, static_cast<std::size_t>(n)));
    return result;
}

}  // namespace package
