// What /proc tells of a process, for the runner and the supervisor alike: its fields of
// /proc/PID/stat and the processor time it has used. Only system calls and the C library's
// formatting, so that the supervisor (built without the sanitizers, linked statically) takes it
// as it is.
#pragma once

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace process::proc {

// The fields of /proc/PID/stat after the command name, which is in parentheses and may hold
// spaces; false when the process is gone.
inline bool stat_fields(pid_t pid, char* text, size_t size, const char*& fields) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const ssize_t n = read(fd, text, size - 1);
    close(fd);
    if (n <= 0) return false;
    text[n] = '\0';
    fields = std::strrchr(text, ')');
    return fields != nullptr;
}

// The processor time a running (or exited, not yet reaped) program has used so far, with that of
// the children it waited for; 0 when it cannot be read. utime, stime, cutime and cstime are
// fields 14 to 17.
inline double used_seconds(pid_t pid) {
    char text[1024];
    const char* at = nullptr;
    unsigned long long ticks[4] = {};
    if (!stat_fields(pid, text, sizeof text, at) ||
        std::sscanf(at + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu %llu %llu",
                    &ticks[0], &ticks[1], &ticks[2], &ticks[3]) != 4) {
        return 0;
    }
    return static_cast<double>(ticks[0] + ticks[1] + ticks[2] + ticks[3]) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace process::proc
