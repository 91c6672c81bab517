#include "run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace {

constexpr int kChunk = 1 << 16;

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("run: ") + what + " failed");
}

// This process's environment, with the sanitizer options extended by a cap on each single
// allocation (a later option overrides an earlier one of the same name).
std::vector<std::string> capped_environment(std::size_t bytes) {
    const std::string name = "ASAN_OPTIONS=";
    std::string asan = name;
    std::vector<std::string> env;
    for (char** v = environ; *v != nullptr; ++v) {
        const std::string entry = *v;
        if (entry.compare(0, name.size(), name) == 0) {
            asan = entry + ":";
        } else {
            env.push_back(entry);
        }
    }
    const std::size_t megabytes = std::max<std::size_t>(bytes >> 20, 1);
    env.push_back(
        asan + "allocator_may_return_null=1:max_allocation_size_mb=" + std::to_string(megabytes));
    return env;
}

}  // namespace

std::string program_path(const std::string& program) {
    if (program.find('/') != std::string::npos) return program;
    return std::string(SUITE_BIN_DIR) + "/" + program;
}

Outcome run(const std::string& program, const std::string& input, RunOptions options) {
    const std::string path = program_path(program);
    // Everything the child needs is prepared before the fork: another thread may hold the
    // allocator's lock at that moment.
    std::vector<std::string> env_entries;
    if (kSanitized && options.memory_cap != 0) env_entries = capped_environment(options.memory_cap);
    std::vector<char*> env;
    for (std::string& entry : env_entries) env.push_back(entry.data());
    env.push_back(nullptr);
    char** const child_env = env_entries.empty() ? environ : env.data();
    char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
    int in[2], out[2], err[2];
    // Close-on-exec, so that a child started by another thread at the same moment does not hold
    // this run's pipes open.
    check(pipe2(in, O_CLOEXEC) == 0 && pipe2(out, O_CLOEXEC) == 0 && pipe2(err, O_CLOEXEC) == 0,
          "pipe");
    const pid_t pid = fork();
    check(pid >= 0, "fork");
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        if (!kSanitized && options.memory_cap != 0) {
            rlimit cap{};
            getrlimit(RLIMIT_AS, &cap);
            cap.rlim_cur = std::min<rlim_t>(options.memory_cap, cap.rlim_max);
            setrlimit(RLIMIT_AS, &cap);
        }
        execve(path.c_str(), argv, child_env);
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    signal(SIGPIPE, SIG_IGN);
    fcntl(in[1], F_SETFL, O_NONBLOCK);

    Outcome result;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(options.seconds);
    size_t written = 0;
    int to_child = in[1];
    if (input.empty() && !options.keep_stdin) {
        close(to_child);
        to_child = -1;
    }
    bool out_open = true, err_open = true;
    char buffer[kChunk];
    while (out_open || err_open) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.timed_out = true;
            kill(pid, SIGKILL);
            break;
        }
        pollfd fds[3];
        int count = 0;
        if (out_open) fds[count++] = {out[0], POLLIN, 0};
        if (err_open) fds[count++] = {err[0], POLLIN, 0};
        const bool writing = to_child >= 0 && written < input.size();
        if (writing) fds[count++] = {to_child, POLLOUT, 0};
        const int ready = poll(fds, count, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        check(ready >= 0, "poll");
        for (int k = 0; k < count; ++k) {
            if (fds[k].revents == 0) continue;
            if (fds[k].fd == to_child) {
                const ssize_t n = write(to_child, input.data() + written, input.size() - written);
                if (n > 0) written += n;
                if (n < 0 && errno != EAGAIN) written = input.size();  // the child closed it
                if (written == input.size() && !options.keep_stdin) {
                    close(to_child);
                    to_child = -1;
                }
                continue;
            }
            const ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                (fds[k].fd == out[0] ? result.out : result.err).append(buffer, n);
            } else if (n == 0 || errno != EINTR) {
                (fds[k].fd == out[0] ? out_open : err_open) = false;
            }
        }
    }
    if (to_child >= 0) close(to_child);
    close(out[0]);
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}
