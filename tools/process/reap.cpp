/*
 * Ends a run: waits for the supervisor's report or the closing of its pipe, collects the
 * supervisor, then copies the report into the result or throws a Fault.
 */
#include "process/reap.h"

#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "process/supervisor.h"

namespace process {

void reap(Started& run, Result& result) {
    supervisor::Report report;
    ssize_t got = 0;
    while ((got = read(run.report.get(), &report, sizeof report)) < 0 && errno == EINTR) {
    }
    run.report.reset();
    run.command.reset();
    int status = 0;
    while (waitpid(run.supervisor, &status, 0) < 0 && errno == EINTR) {
    }
    // Already waited for: with -1 the destructor of run skips its own wait, even when a Fault is
    // thrown below.
    run.supervisor = -1;
    // A short or empty read means the supervisor ended without a whole report.
    if (got != static_cast<ssize_t>(sizeof report)) {
        // The supervisor was killed from outside, and its program with it.
        if (WIFSIGNALED(status)) {
            result.started = true;
            result.signal = WTERMSIG(status);
            return;
        }
        throw Fault("run the program's supervisor (it ended with status " +
                        std::to_string(WEXITSTATUS(status)) + ")",
                    0);
    }
    // A fault is the machine's and throws; an exec error belongs to the program and goes into the
    // result.
    if (report.fault != 0) throw Fault("start a process", report.fault);
    result.started = report.exec_error == 0;
    if (!result.started) result.failure = std::strerror(report.exec_error);
    if (WIFEXITED(report.status)) result.status = WEXITSTATUS(report.status);
    if (WIFSIGNALED(report.status)) result.signal = WTERMSIG(report.status);
    result.timed_out = report.timed_out != 0;
    result.stalled = report.stalled != 0;
    result.guarded = report.guarded != 0;
    result.seconds = static_cast<double>(report.micros) / 1e6;
    result.peak_kib = report.peak_kib;
    // Widened before multiplying: 2048 KiB becomes 2097152 bytes.
    result.virtual_peak = static_cast<std::uint64_t>(report.virtual_peak_kib) * 1024;
}

}  // namespace process
