/*
 * Starts a child through posix_spawn with three pipes on its standard streams, then serves all
 * three from one poll loop until both output pipes are closed or the deadline passes. Feeding and
 * draining are interleaved because a child blocked on a full output pipe would stop reading its
 * input. A descriptor set to -1 means closed, and both the loop condition and the poll set rely on
 * that. The child is reaped only after the loop, which is where its status and processor time come
 * from.
 */
#include "compare/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

extern char** environ;

namespace compare {

namespace {

constexpr int kChunk = 1 << 16;

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("run: ") + what + " failed");
}

// Takes the descriptor by reference and leaves -1 in it, so a second call on the same variable
// does nothing and cannot close a number that has since been reused.
void close_open(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

Run run(const std::string& path, const std::vector<std::string>& args, const std::string& input,
        double limit) {
    int in[2], out[2], err[2];
    check(pipe2(in, O_CLOEXEC) == 0, "pipe");
    check(pipe2(out, O_CLOEXEC) == 0, "pipe");
    check(pipe2(err, O_CLOEXEC) == 0, "pipe");

    // The tool ignores SIGPIPE; its children get the default action back.
    signal(SIGPIPE, SIG_IGN);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates on 0, 1 and 2 do not inherit close-on-exec, so they survive the exec while
    // the original pipe ends vanish from the child.
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The parent must drop its copies of the child's ends: while it held a write end of out or
    // err, read would never report end of file.
    close(in[0]);
    close(out[1]);
    close(err[1]);

    Run result;
    int to_child = in[1], from_out = out[0], from_err = err[0];
    if (spawned != 0) {
        for (int* fd : {&to_child, &from_out, &from_err}) close_open(*fd);
        result.err = "cannot start " + path;
        return result;
    }
    result.started = true;
    // A blocking write of a large input could stall here while the child waits for its output to
    // be drained.
    fcntl(to_child, F_SETFL, O_NONBLOCK);
    // With nothing to write, closing at once gives the child its end of file.
    if (input.empty()) close_open(to_child);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    size_t written = 0;
    char buffer[kChunk];
    while (from_out >= 0 || from_err >= 0) {
        // The cast truncates, so a remainder below one millisecond counts as expired.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.timed_out = true;
            kill(pid, SIGKILL);
            break;
        }
        pollfd fds[3];
        int count = 0;
        if (from_out >= 0) fds[count++] = {from_out, POLLIN, 0};
        if (from_err >= 0) fds[count++] = {from_err, POLLIN, 0};
        if (to_child >= 0) fds[count++] = {to_child, POLLOUT, 0};
        const int ready = poll(fds, count, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        check(ready >= 0, "poll");
        for (int k = 0; k < count; ++k) {
            if (fds[k].revents == 0) continue;
            if (fds[k].fd == to_child) {
                const ssize_t n = write(to_child, input.data() + written, input.size() - written);
                if (n > 0) written += n;
                // A child that stops reading early closes the pipe: the rest is not needed.
                if (written == input.size() || (n < 0 && errno != EAGAIN)) close_open(to_child);
                continue;
            }
            int& fd = fds[k].fd == from_out ? from_out : from_err;
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n > 0) {
                (&fd == &from_out ? result.out : result.err).append(buffer, n);
            } else if (n == 0 || errno != EINTR) {
                close_open(fd);
            }
        }
    }
    for (int* fd : {&to_child, &from_out, &from_err}) close_open(*fd);
    int status = 0;
    rusage usage{};
    // Also reached after a kill, so the child leaves no zombie; a killed child then reports
    // SIGKILL in signal and keeps status -1.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    result.seconds = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                     (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return result;
}

}  // namespace compare
