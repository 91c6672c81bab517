#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace process {

namespace {

constexpr int kChunk = 1 << 16;
// Standard error is kept up to this many bytes; the rest is read and dropped.
constexpr size_t kErrorLimit = 1 << 20;
// How often a running child's processor time is read while it writes nothing.
constexpr std::chrono::milliseconds kLook{50};

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("run: ") + what + " failed");
}

void close_open(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

// The file a stream of the child is bound to, opened close-on-exec before the fork; -1 for a
// pipe or a closed stream.
int open_stream(const Stream& stream, int flags) {
    if (stream.kind != Stream::File) return -1;
    const int fd = open(stream.path.c_str(), flags | O_CLOEXEC);
    check(fd >= 0, "open");
    return fd;
}

// In the child: binds standard stream `target` to the pipe end, the file, or nothing.
void bind(const Stream& stream, int pipe_end, int file, int target) {
    if (stream.kind == Stream::Closed) {
        close(target);
    } else {
        dup2(stream.kind == Stream::File ? file : pipe_end, target);
    }
}

}  // namespace

double used_seconds(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char text[1024];
    const ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    if (n <= 0) return 0;
    text[n] = '\0';
    // The command name, in parentheses, may hold spaces: the fields that follow it start with the
    // state (field 3); utime, stime, cutime and cstime are fields 14 to 17.
    const char* at = std::strrchr(text, ')');
    unsigned long long ticks[4] = {};
    if (at == nullptr ||
        std::sscanf(at + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu %llu %llu",
                    &ticks[0], &ticks[1], &ticks[2], &ticks[3]) != 4) {
        return 0;
    }
    return static_cast<double>(ticks[0] + ticks[1] + ticks[2] + ticks[3]) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

namespace {

// True once the child has ended; it stays a zombie to be reaped, and its /proc entry readable.
bool exited(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

double seconds_of(const rusage& usage) {
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

namespace {

volatile std::sig_atomic_t stop_flag = 0;

}  // namespace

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
        if (folder.empty()) folder = ".";
        const std::string candidate = folder + "/" + name;
        struct stat st {};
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
    // Everything the child needs is prepared before the fork: another thread may hold the
    // allocator's lock at that moment, and the child may only make async-signal-safe calls.
    std::vector<char*> argv = {const_cast<char*>(path.c_str())};
    for (const std::string& a : options.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> env;
    for (const std::string& e : options.environment) env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);
    char** const child_env = options.environment.empty() ? environ : env.data();
    rlimit cap{};
    getrlimit(RLIMIT_AS, &cap);
    if (options.address_space != 0)
        cap.rlim_cur = std::min<rlim_t>(options.address_space, cap.rlim_max);

    // `started` carries the errno of a failed exec to the runner, and closes on a good one.
    int in[2], out[2], err[2], started[2];
    check(pipe2(in, O_CLOEXEC) == 0 && pipe2(out, O_CLOEXEC) == 0 && pipe2(err, O_CLOEXEC) == 0 &&
              pipe2(started, O_CLOEXEC) == 0,
          "pipe");
    int in_file = open_stream(options.in, O_RDONLY), out_file = open_stream(options.out, O_WRONLY);
    // The runner ignores SIGPIPE, so that a child closing its input early does not end it.
    signal(SIGPIPE, SIG_IGN);
    const pid_t runner = getpid();
    const pid_t pid = fork();
    check(pid >= 0, "fork");
    if (pid == 0) {
        // The child never outlives the runner: a test stopped by a time limit takes its
        // program with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != runner) _exit(127);
        setpgid(0, 0);
        bind(options.in, in[0], in_file, 0);
        bind(options.out, out[1], out_file, 1);
        dup2(err[1], 2);
        signal(SIGPIPE, SIG_DFL);
        if (options.address_space != 0) setrlimit(RLIMIT_AS, &cap);
        execve(path.c_str(), argv.data(), child_env);
        const int error = errno;
        if (write(started[1], &error, sizeof error) < 0) _exit(127);
        _exit(127);
    }
    // Both sides set the group, so that it exists before the runner may have to kill it.
    setpgid(pid, pid);
    close(in[0]);
    close(out[1]);
    close(err[1]);
    close(started[1]);
    close_open(in_file);
    close_open(out_file);
    int exec_error = 0;
    ssize_t got = 0;
    while ((got = read(started[0], &exec_error, sizeof exec_error)) < 0 && errno == EINTR) {
    }
    close(started[0]);
    result.started = got != static_cast<ssize_t>(sizeof exec_error);
    if (!result.started) result.failure = std::strerror(exec_error);
    int to_child = in[1], from_out = out[0], from_err = err[0];
    fcntl(to_child, F_SETFL, O_NONBLOCK);
    if ((input.empty() && !options.keep_stdin) || options.in.kind != Stream::Pipe) {
        close_open(to_child);
    }

    using Clock = std::chrono::steady_clock;
    const auto guard =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(options.seconds * kGuardFactor));
    auto next_look = Clock::now() + kLook;
    // When the child's processor time last grew, for the idle guard.
    double last_used = 0;
    auto last_growth = Clock::now();
    size_t written = 0;
    char buffer[kChunk];
    // Appends what `fd` holds to the child's output; closes it at its end, or once enough of
    // standard output has arrived.
    auto take = [&](int& fd) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            std::string& text = &fd == &from_out ? result.out : result.err;
            size_t keep = static_cast<size_t>(n);
            const size_t most = &fd == &from_out ? options.output_limit : kErrorLimit;
            if (most != 0 && text.size() + keep > most) {
                keep = most - std::min(most, text.size());
                if (&fd == &from_out) result.overflowed = true;
            }
            text.append(buffer, keep);
            if (&fd == &from_out && options.stop_reading_after != 0 &&
                text.size() >= options.stop_reading_after) {
                close_open(fd);
            }
        } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
            close_open(fd);
        }
        return n > 0;
    };
    // Readable once the child has ended; without it (an old kernel) the looks notice the end.
    int ended = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    auto drain = [&] {
        // What the child wrote before it ended is all in the pipes; a process it left behind
        // that holds them open adds nothing to its answer.
        for (int* fd : {&from_out, &from_err}) {
            if (*fd < 0) continue;
            fcntl(*fd, F_SETFL, O_NONBLOCK);
            while (*fd >= 0 && take(*fd)) {
            }
        }
    };
    for (;;) {
        const auto now = Clock::now();
        if (result.overflowed || stop_requested()) {
            result.interrupted = !result.overflowed;
            break;
        }
        if (now >= guard) {
            result.timed_out = result.stalled = true;
            break;
        }
        if (now >= next_look) {
            if (ended < 0 && exited(pid)) {
                drain();
                break;
            }
            const double used = used_seconds(pid);
            if (used > options.seconds) {
                result.timed_out = true;
                break;
            }
            if (used > last_used) {
                last_used = used;
                last_growth = now;
            } else if (options.idle_seconds > 0 &&
                       now - last_growth >= std::chrono::duration<double>(options.idle_seconds)) {
                result.timed_out = result.stalled = true;
                break;
            }
            next_look = now + kLook;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::min(guard, next_look) - now);
        pollfd fds[4];
        int count = 0;
        if (ended >= 0) fds[count++] = {ended, POLLIN, 0};
        if (from_out >= 0) fds[count++] = {from_out, POLLIN, 0};
        if (from_err >= 0) fds[count++] = {from_err, POLLIN, 0};
        if (to_child >= 0 && written < input.size()) fds[count++] = {to_child, POLLOUT, 0};
        const int ready = poll(fds, static_cast<nfds_t>(count),
                               static_cast<int>(std::max<long long>(left.count(), 1)));
        if (ready < 0 && errno == EINTR) continue;
        check(ready >= 0, "poll");
        if (ended >= 0 && fds[0].revents != 0) {
            drain();
            break;
        }
        for (int k = 0; k < count; ++k) {
            if (fds[k].revents == 0 || fds[k].fd == ended) continue;
            if (fds[k].fd == to_child) {
                const ssize_t n = write(to_child, input.data() + written, input.size() - written);
                if (n > 0) written += static_cast<size_t>(n);
                // A child that stops reading early closes the pipe: the rest is not needed.
                if (n < 0 && errno != EAGAIN) written = input.size();
                if (written == input.size() && !options.keep_stdin) close_open(to_child);
                continue;
            }
            take(fds[k].fd == from_out ? from_out : from_err);
        }
    }
    close_open(ended);
    // The run is over however it ended: nothing of its process group lives on.
    kill(-pid, SIGKILL);
    for (int* fd : {&to_child, &from_out, &from_err}) close_open(*fd);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    result.seconds = seconds_of(usage);
    result.peak_kib = usage.ru_maxrss;
    // A run that ended between two looks may still have passed its limit.
    if (result.seconds > options.seconds) result.timed_out = true;
    return result;
}

}  // namespace process
