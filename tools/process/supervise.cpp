// algosuite-supervise: the supervisor of one run, started by the runner (start.cpp) as its child.
// It starts the program in a process group of its own, watches its processor time and the
// guards, and when the run ends (the program exits, a limit or guard stops it, the runner closes
// the command pipe, or the runner dies) kills the program's group and every process that
// descends from this one, whatever group or session it moved to: as a child subreaper it adopts
// each orphan of the program's tree, and it waits until it has no child left. Its parent's
// death reaches it as SIGTERM (PR_SET_PDEATHSIG) and as the end of the command pipe; the
// program dies with the supervisor (its own parent-death signal is SIGKILL). Where asked, it
// traces the program (ptrace, as a judge does) only to stop it as it exits and read its peak
// virtual size from /proc before the kernel frees it; every signal reaches the program as it
// would untraced, and the program's stops wake the supervisor at once (SIGCHLD). Plain C-level
// code, built without the sanitizers and linked statically, so that a run costs a small exec.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "process/proc.h"
#include "process/supervisor.h"

extern char** environ;

namespace {

namespace sv = process::supervisor;
using process::proc::stat_fields;
using process::proc::used_seconds;

// How often the program's processor time is read.
constexpr double kLook = 0.05;

volatile sig_atomic_t ending = 0;

extern "C" void on_end(int) {
    ending = 1;
}

// The write end of the pipe that a SIGCHLD wakes the watch on, where the program is traced.
int woken = -1;

extern "C" void on_child(int) {
    const int saved = errno;
    if (write(woken, "", 1) < 0) {
    }
    errno = saved;
}

struct Settings {
    pid_t parent = 0;
    int report = -1, command = -1;
    double seconds = 0, guard = 0, idle = 0;
    unsigned long long address_space = 0, file_size = 0, processor_cap = 0;
    unsigned flags = 0;
    char** program = nullptr;  // the path, the arguments, a null pointer

    bool traced() const { return (flags & sv::kTracePeak) != 0; }
};

bool read_settings(int argc, char** argv, Settings& s) {
    if (argc <= sv::kProgram) return false;
    char* end = nullptr;
    const auto whole = [&](int at) { return std::strtoll(argv[at], &end, 10); };
    s.parent = static_cast<pid_t>(whole(sv::kParent));
    s.report = static_cast<int>(whole(sv::kReport));
    s.command = static_cast<int>(whole(sv::kCommand));
    s.seconds = std::strtod(argv[sv::kSeconds], &end);
    s.guard = std::strtod(argv[sv::kGuard], &end);
    s.idle = std::strtod(argv[sv::kIdle], &end);
    s.address_space = std::strtoull(argv[sv::kAddressSpace], &end, 10);
    s.file_size = std::strtoull(argv[sv::kFileSize], &end, 10);
    s.processor_cap = std::strtoull(argv[sv::kProcessorCap], &end, 10);
    s.flags = static_cast<unsigned>(whole(sv::kFlags));
    s.program = argv + sv::kProgram;
    return s.parent > 0 && s.report >= 0 && s.command >= 0;
}

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void pause_briefly() {
    const timespec millisecond{0, 1000000};
    nanosleep(&millisecond, nullptr);
}

// The parent of a process (field 4), 0 when it is gone.
pid_t parent_of(pid_t pid) {
    char text[1024];
    const char* at = nullptr;
    int parent = 0;
    if (!stat_fields(pid, text, sizeof text, at) || std::sscanf(at + 1, " %*c %d", &parent) != 1)
        return 0;
    return static_cast<pid_t>(parent);
}

bool holds(const std::vector<pid_t>& pids, pid_t pid) {
    for (const pid_t p : pids) {
        if (p == pid) return true;
    }
    return false;
}

// Sends SIGKILL to every living descendant of this process, found through the parents that
// /proc lists. Each is opened as a pidfd and checked to be a descendant still before the signal,
// so that a number reused by an unrelated process meanwhile is never signalled.
void kill_descendants() {
    std::vector<std::pair<pid_t, pid_t>> all;  // every process and its parent
    if (DIR* proc = opendir("/proc")) {
        while (const dirent* entry = readdir(proc)) {
            const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
            if (pid > 0) all.emplace_back(pid, parent_of(pid));
        }
        closedir(proc);
    }
    std::vector<pid_t> tree = {getpid()};
    for (size_t at = 0; at < tree.size(); ++at) {
        for (const auto& [pid, parent] : all) {
            if (parent == tree[at]) tree.push_back(pid);
        }
    }
    for (size_t at = 1; at < tree.size(); ++at) {
        const int fd = static_cast<int>(syscall(SYS_pidfd_open, tree[at], 0));
        if (fd < 0) {
            if (errno == ENOSYS) kill(tree[at], SIGKILL);
            continue;
        }
        if (holds(tree, parent_of(tree[at])))
            syscall(SYS_pidfd_send_signal, fd, SIGKILL, nullptr, 0);
        close(fd);
    }
}

// Reaps the orphans this supervisor adopted that have ended, leaving the program's end to be
// seen by its pidfd (or by a look) and reaped last.
void reap_orphans(pid_t program) {
    for (;;) {
        siginfo_t info{};
        if (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == 0 ||
            info.si_pid == program) {
            return;
        }
        waitpid(info.si_pid, nullptr, 0);
    }
}

// True once the program has ended; it stays a zombie, to be reaped last.
bool exited(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

// Caps a resource of the program, soft and hard limit alike, so that the program cannot lift it;
// never above the hard limit it inherits.
void cap(int resource, unsigned long long value) {
    if (value == 0) return;
    rlimit limit{};
    getrlimit(resource, &limit);
    if (value < limit.rlim_max) limit.rlim_max = value;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(resource, &limit);
}

// In the child: the program, in a group of its own, dying with the supervisor, traced where
// asked. A failed exec reports its errno on `started`.
[[noreturn]] void exec_program(const Settings& s, pid_t supervisor, int started) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != supervisor) _exit(127);
    setpgid(0, 0);
    if (s.flags & sv::kInputClosed) close(0);
    if (s.flags & sv::kOutputClosed) close(1);
    if (s.flags & sv::kErrorClosed) close(2);
    signal(SIGPIPE, SIG_DFL);
    if (s.file_size != 0) signal(SIGXFSZ, SIG_DFL);
    cap(RLIMIT_AS, s.address_space);
    cap(RLIMIT_FSIZE, s.file_size);
    cap(RLIMIT_CPU, s.processor_cap);
    // The first stop is the one after the exec; the supervisor sets the options there.
    if (s.traced()) ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    execve(s.program[0], s.program, environ);
    const int error = errno;
    if (write(started, &error, sizeof error) < 0) _exit(127);
    _exit(127);
}

// Starts the program; its process id, or -1 with the report's fault or exec error set.
pid_t start(const Settings& s, sv::Report& r) {
    int started[2];
    if (pipe2(started, O_CLOEXEC) != 0) {
        r.fault = errno;
        return -1;
    }
    const pid_t supervisor = getpid();
    const pid_t pid = fork();
    if (pid == 0) exec_program(s, supervisor, started[1]);
    const int fork_error = errno;
    close(started[1]);
    if (pid < 0) {
        close(started[0]);
        r.fault = fork_error;
        return -1;
    }
    // Both sides set the group, so that it exists before the supervisor may have to kill it.
    setpgid(pid, pid);
    int error = 0;
    ssize_t got = 0;
    while ((got = read(started[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(started[0]);
    if (got == static_cast<ssize_t>(sizeof error)) r.exec_error = error;
    return pid;
}

// VmPeak of a living process, in KiB; 0 when it cannot be read.
long long vm_peak_kib(pid_t pid) {
    char path[64], text[4096];
    std::snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(pid));
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    const ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    if (n <= 0) return 0;
    text[n] = '\0';
    const char* line = std::strstr(text, "VmPeak:");
    return line != nullptr ? std::strtoll(line + 7, nullptr, 10) : 0;
}

// Goes on from a ptrace stop of the traced program, `stop` being its signal and event
// (SIGTRAP | event << 8): at the first, the stop after the exec, it asks for the stop at the exit
// and for the program's death with the supervisor; at the stop at the exit it reads the peak
// virtual size; any other stop's signal is delivered.
void go_on(pid_t program, int stop, bool& traced, sv::Report& r) {
    long deliver = 0;
    if (!traced) {
        traced = true;
        ptrace(PTRACE_SETOPTIONS, program, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
    } else if (stop == (SIGTRAP | PTRACE_EVENT_EXIT << 8)) {
        r.virtual_peak_kib = vm_peak_kib(program);
    } else {
        deliver = stop & 0xff;
    }
    ptrace(PTRACE_CONT, program, nullptr, reinterpret_cast<void*>(deliver));
}

// Goes on from every ptrace stop of the program that waits (none where it is not traced).
void follow_stops(pid_t program, bool& traced, sv::Report& r) {
    for (;;) {
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(program), &info, WSTOPPED | WNOHANG) != 0 ||
            info.si_pid != program) {
            return;
        }
        if (info.si_code == CLD_TRAPPED) go_on(program, info.si_status, traced, r);
    }
}

// Waits until the program ends or must be stopped: past its processor time (timed out), with
// that time not growing for the idle time (stalled; named first, for a run that waits reaches
// the guard no sooner) or past the wall-clock guard (guarded), or when the runner closes the
// command pipe or a signal ends the run. A traced program's stops are gone on from as they come.
void watch(const Settings& s, pid_t program, int wake, bool& traced, sv::Report& r) {
    // Readable once the program has ended; without it (an old kernel) the looks notice the end.
    const int ended = static_cast<int>(syscall(SYS_pidfd_open, program, 0));
    const double begun = now(), guard = begun + s.guard;
    double next_look = begun + kLook, last_used = 0, last_growth = begun;
    for (;;) {
        if (ending) break;
        if (s.traced()) follow_stops(program, traced, r);
        const double at = now();
        if (at >= next_look || at >= guard) {
            if (ended < 0 && exited(program)) break;
            const double used = used_seconds(program);
            if (used > s.seconds) {
                r.timed_out = 1;
                break;
            }
            if (used > last_used) {
                last_used = used;
                last_growth = at;
            } else if (s.idle > 0 && at - last_growth >= s.idle) {
                r.timed_out = r.stalled = 1;
                break;
            }
            if (at >= guard) {
                r.timed_out = r.stalled = r.guarded = 1;
                break;
            }
            reap_orphans(program);
            next_look = at + kLook;
        }
        pollfd fds[3] = {{s.command, POLLIN, 0}, {ended, POLLIN, 0}, {wake, POLLIN, 0}};
        const double wait = (guard < next_look ? guard : next_look) - at;
        const int ready = poll(fds, 3, static_cast<int>(wait * 1000) + 1);
        if (ready > 0 && (fds[0].revents != 0 || fds[1].revents != 0)) break;
        char drained[64];
        if (ready > 0 && fds[2].revents != 0 && read(wake, drained, sizeof drained) < 0) {
        }
    }
    if (ended >= 0) close(ended);
}

// Ends the run: kills the program's group and every descendant, reaps the program (keeping its
// status and resources; a traced one may stop at its exit still) and then every child this
// supervisor has or adopts, until none is left.
void end_run(pid_t program, bool& traced, sv::Report& r) {
    kill(-program, SIGKILL);
    kill(program, SIGKILL);
    rusage usage{};
    for (;;) {
        const pid_t got = wait4(program, &r.status, 0, &usage);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 || !WIFSTOPPED(r.status)) break;
        go_on(program, r.status >> 8, traced, r);
    }
    r.micros = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL +
               usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    r.peak_kib = usage.ru_maxrss;
    for (;;) {
        pid_t got = 0;
        while ((got = waitpid(-1, nullptr, WNOHANG)) > 0) {
        }
        if (got < 0 && errno == ECHILD) return;
        if (got < 0) continue;
        // A process the program started lives on, in another group or adopted on its parent's
        // death: every descendant is found and killed, and those it leaves are adopted in turn.
        kill_descendants();
        pause_briefly();
    }
}

// Where the program is traced: a pipe that every SIGCHLD writes a byte to, so that the watch
// wakes at each of the program's stops; -1 where it is not traced or no pipe can be had (the
// looks then go on from the stops).
int wake_on_stops(const Settings& s) {
    int ends[2];
    if (!s.traced() || pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
    woken = ends[1];
    struct sigaction action {};
    action.sa_handler = on_child;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGCHLD, &action, nullptr);
    return ends[0];
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    if (!read_settings(argc, argv, s)) return 125;
    struct sigaction action {};
    action.sa_handler = on_end;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    signal(SIGPIPE, SIG_IGN);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != s.parent) return 0;  // the runner ended before the supervisor began
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    fcntl(s.report, F_SETFD, FD_CLOEXEC);
    fcntl(s.command, F_SETFD, FD_CLOEXEC);
    const int wake = wake_on_stops(s);
    sv::Report r;
    bool traced = false;
    const pid_t program = start(s, r);
    if (program > 0) {
        if (r.exec_error == 0) watch(s, program, wake, traced, r);
        end_run(program, traced, r);
    }
    while (write(s.report, &r, sizeof r) < 0 && errno == EINTR) {
    }
    return 0;
}
