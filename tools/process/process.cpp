/*
 * Carries one run from start to result: start launches the supervisor, move shifts the streams
 * until the report pipe stirs, and reap turns the report into the result. The order matters, since
 * reap closes the report and command pipes that move works with. The stop flag is shared by the
 * whole process, and move looks at it while a run is under way. The other functions answer
 * questions about programs and processors without starting anything.
 */
#include "process/process.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "process/proc.h"
#include "process/reap.h"
#include "process/start.h"
#include "process/streams.h"

namespace process {

// With an error of 0 there is no errno to explain and the message ends after what; reap uses this
// for a supervisor that left no report.
Fault::Fault(const std::string& what, int error)
    : std::runtime_error("cannot " + what +
                         (error != 0 ? ": " + std::string(std::strerror(error)) : "")) {}

namespace {

// Of a type that a signal handler may write. Nothing clears it, so one request stops later runs
// too.
volatile std::sig_atomic_t stop_flag = 0;

}  // namespace

double used_seconds(pid_t pid) {
    return proc::used_seconds(pid);
}

void request_stop() {
    stop_flag = 1;
}

bool stop_requested() {
    return stop_flag != 0;
}

std::string cannot_start(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return std::strerror(errno);
    if (S_ISDIR(st.st_mode)) return "it is a directory";
    if (access(path.c_str(), X_OK) != 0)
        return std::string("not executable: ") + std::strerror(errno);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "";  // executable but unreadable: only a script needs reading
    char head[256] = {};
    const ssize_t n = read(fd, head, sizeof head - 1);
    close(fd);
    if (n < 2 || head[0] != '#' || head[1] != '!') return "";
    // For "#! /bin/sh -e" the line begins with a space, so start is 1, the next blank is at 8, and
    // the 7 characters between are /bin/sh.
    const std::string line(head + 2, static_cast<size_t>(n - 2));
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return "its first line #! names no interpreter";
    const std::string interpreter = line.substr(start, line.find_first_of(" \t\n", start) - start);
    if (access(interpreter.c_str(), X_OK) != 0) {
        return "its interpreter " + interpreter + " cannot run: " + std::strerror(errno);
    }
    return "";
}

std::string find_program(const std::string& name) {
    if (name.empty()) return "";
    if (name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    for (std::string rest = path ? path : ""; !rest.empty();) {
        const size_t colon = rest.find(':');
        std::string folder = rest.substr(0, colon);
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
        // An empty entry, as in /bin::/usr/bin, means the current folder.
        if (folder.empty()) folder = ".";
        const std::string candidate = folder + "/" + name;
        struct stat st {};
        // Folders can carry execute permission too, so only a regular file counts.
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return "";
}

unsigned cores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return static_cast<unsigned>(std::max(CPU_COUNT(&set), 1));
}

Result run(const std::string& path, const std::string& input, const Options& options) {
    Result result;
    if (access(path.c_str(), X_OK) != 0) {
        result.failure = std::strerror(errno);
        result.err = "cannot start " + path;
        return result;
    }
    // The runner ignores SIGPIPE, so that a child closing its input early does not end it.
    signal(SIGPIPE, SIG_IGN);
    // If move throws, the destructor of started closes the command pipe and waits for the
    // supervisor, so no child is left unreaped.
    Started started = start(path, input, options);
    const Moved moved =
        move(started.streams, started.report.get(), started.command, options.cancel);
    reap(started, result);
    result.out = std::move(started.streams.out.text);
    result.err = std::move(started.streams.err.text);
    result.overflowed = moved.overflowed;
    result.interrupted = moved.interrupted;
    // A run that ended between two looks may still have passed its limit.
    if (result.seconds > options.seconds) result.timed_out = true;
    return result;
}

}  // namespace process
