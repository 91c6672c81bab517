// Largest x * (b + 1) - 1 above y * b over the blocks b = 0, 1, 2, ... reached within 0.9 s of
// process time, or -1 when no block qualified.
// Linear scan with wrapping 64-bit products; the process clock is read every 100 blocks.
// O(blocks processed) time, O(1) memory.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>

constexpr char kName[] = "quotient-timed";
constexpr double kBudgetSeconds = 0.9;
constexpr long long kClockPeriod = 100;  // blocks between two clock readings

// Ends the run with one line on standard error and status 1; `error`, when not 0, is the
// operating system's reason.
[[noreturn]] void fail(const char* what, int error = 0) {
    if (error != 0) {
        std::fprintf(stderr, "%s: %s: %s\n", kName, what, std::strerror(error));
    } else {
        std::fprintf(stderr, "%s: %s\n", kName, what);
    }
    std::exit(1);
}

// The streams stay synchronised with C's, so a read that the operating system refuses shows
// only as the error indicator of the C stream.
void check_read() {
    if (std::ferror(stdin)) fail("cannot read the input", errno);
}

// Flushes standard output: a write that did not reach it leaves the stream failed.
void check_write() {
    std::cout.flush();
    if (!std::cout) fail("cannot write the answer", errno);
}

int main() {
    long long x = 0, y = 0;
    std::cin >> x >> y;
    check_read();
    long long answer = -1;
    for (long long b = 0;; ++b) {
        if (b % kClockPeriod == 0) {
            const std::clock_t ticks = std::clock();
            if (ticks == static_cast<std::clock_t>(-1)) fail("the process clock is unavailable");
            if (static_cast<double>(ticks) / CLOCKS_PER_SEC >= kBudgetSeconds) break;
        }
        // Products and the subtraction wrap modulo 2^64 and are read as signed values.
        const unsigned long long ux = x, uy = y, ub = b;
        const long long candidate = static_cast<long long>(ux * (ub + 1) - 1);
        const long long bound = static_cast<long long>(uy * ub);
        if (bound < candidate) answer = candidate;
    }
    std::cout << answer << std::endl;
    check_write();
    return 0;
}
