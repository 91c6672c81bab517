// The judge's build and runs. A run is traced (ptrace) only to stop it as it exits and read its
// peak virtual size from /proc before the kernel frees it; every signal reaches it as it would
// untraced. While it runs, its processor time is read (process::used_seconds) to find a stall, and
// the stop of the export is watched for. Safe from several threads at once: each thread forks,
// traces and waits for its own child.
#include "package/judge.h"

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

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
constexpr int kKiB = 1024;
// How often a run's processor time is read, and how much of its standard error is kept.
constexpr std::chrono::milliseconds kLook{100};
constexpr std::size_t kErrorBytes = 4096;

std::string first_line(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// VmPeak of a living process, in bytes; 0 when it cannot be read.
std::uint64_t peak_of(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmPeak:", 0) == 0) return std::stoull(line.substr(7)) * kKiB;
    }
    return 0;
}

void set_limit(int resource, rlim_t value) {
    const rlimit limit = {value, value};
    setrlimit(resource, &limit);
}

// The child between fork and exec: only calls that are safe there. A failed exec reports its
// errno on `report`.
[[noreturn]] void child(const char* binary, int in, int out, int err, const Limits& limits,
                        int report) {
    setpgid(0, 0);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    signal(SIGXFSZ, SIG_DFL);
    // The processor-time limit stops the run one second past the judged limit; the run's own
    // time decides its verdict.
    set_limit(RLIMIT_CPU, static_cast<rlim_t>(std::ceil(limits.seconds)) + 1);
    if (limits.memory != 0) set_limit(RLIMIT_AS, limits.memory);
    if (limits.output != 0) set_limit(RLIMIT_FSIZE, limits.output);
    char* const argv[] = {const_cast<char*>(binary), nullptr};
    execv(binary, argv);
    const int error = errno;
    if (write(report, &error, sizeof error) < 0) _exit(127);
    _exit(127);
}

// Waits for the traced run `pid` to end, reading its peak virtual size as it exits and passing
// on every other signal; stops it where the export is stopped or `cancel` is set, where its
// processor time stops growing (a stall) and at the wall-clock guard, saying which in `result`.
void wait_traced(pid_t pid, const Limits& limits, const std::atomic<bool>* cancel, int& status,
                 rusage& usage, Run& result) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const std::chrono::duration<double> guard(std::max(kLeastGuard, kGuardFactor * limits.seconds));
    const std::chrono::duration<double> stall(kStallSeconds);
    auto last_look = start, last_growth = start;
    double last_used = 0;
    bool killed = false, traced = false;
    auto pause = std::chrono::microseconds(100);
    for (;;) {
        const pid_t got = wait4(pid, &status, WNOHANG, &usage);
        if (got < 0 && errno == EINTR) continue;
        if (got == 0) {
            const auto now = Clock::now();
            if (!killed) {
                if (process::stop_requested() || (cancel != nullptr && *cancel)) {
                    killed = result.stopped = true;
                } else if (now - last_look >= kLook) {
                    // A stall is named first: a run that waits reaches the guard no sooner.
                    last_look = now;
                    const double used = process::used_seconds(pid);
                    if (used > last_used) {
                        last_used = used;
                        last_growth = now;
                    }
                    if (now - last_growth >= stall) {
                        killed = result.stalled = true;
                    } else if (now - start > guard) {
                        killed = result.guarded = true;
                    }
                }
                if (killed) {
                    kill(-pid, SIGKILL);
                    kill(pid, SIGKILL);
                }
            }
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::microseconds(10000));
            continue;
        }
        if (got < 0 || !WIFSTOPPED(status)) break;
        long deliver = 0;
        if (!traced) {
            // The stop after the exec: from here on the exit stops it once more.
            traced = true;
            ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
        } else if (status >> 8 == (SIGTRAP | PTRACE_EVENT_EXIT << 8)) {
            result.peak = peak_of(pid);
        } else {
            deliver = WSTOPSIG(status);
        }
        ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(deliver));
    }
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
    // descriptor, and no file is left however the export ends.
    const std::string errors = output + ".err";
    const int in = open(input.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int err = open(errors.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (err >= 0) unlink(errors.c_str());
    int report[2] = {-1, -1};
    const auto close_all = [&] {
        for (int fd : {in, out, err, report[0], report[1]}) {
            if (fd >= 0) close(fd);
        }
    };
    if (in < 0 || out < 0 || err < 0) {
        result.failure = std::strerror(errno);
        close_all();
        return result;
    }
    // A pipe or process the machine refuses is no fault of the program: the export stops.
    if (pipe2(report, O_CLOEXEC) != 0) {
        const int error = errno;
        close_all();
        throw process::Fault("make a pipe", error);
    }
    const pid_t pid = fork();
    if (pid == 0) child(binary.c_str(), in, out, err, limits, report[1]);
    const int fork_error = errno;
    close(report[1]);
    report[1] = -1;
    if (pid < 0) {
        close_all();
        throw process::Fault("start a process", fork_error);
    }
    int exec_error = 0;
    const bool exec_failed = read(report[0], &exec_error, sizeof exec_error) == sizeof exec_error;
    int status = 0;
    rusage usage{};
    wait_traced(pid, limits, cancel, status, usage, result);
    kill(-pid, SIGKILL);
    char said[kErrorBytes];
    const ssize_t n = pread(err, said, sizeof said, 0);
    close_all();
    if (exec_failed) {
        result.failure = std::strerror(exec_error);
        return result;
    }
    result.started = true;
    result.seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    result.timed_out =
        !result.stopped && (result.guarded || result.stalled || result.seconds > limits.seconds ||
                            result.signal == SIGXCPU);
    result.output_exceeded = result.signal == SIGXFSZ;
    if (n > 0) result.error = first_line(std::string(said, static_cast<std::size_t>(n)));
    return result;
}

}  // namespace package
