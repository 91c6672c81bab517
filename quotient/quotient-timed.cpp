// Largest x * (b + 1) - 1 above y * b over the blocks b = 0, 1, 2, ... reached within 0.9 s of
// process time, or -1 when no block qualified.
// Linear scan with wrapping 64-bit products; the process clock is read every 100 blocks.
// O(blocks processed) time, O(1) memory.
#include <cstdio>
#include <ctime>
#include <iostream>

constexpr double kBudgetSeconds = 0.9;
constexpr long long kClockPeriod = 100;  // blocks between two clock readings

int main() {
    long long x = 0, y = 0;
    std::cin >> x >> y;
    long long answer = -1;
    for (long long b = 0;; ++b) {
        if (b % kClockPeriod == 0) {
            const std::clock_t ticks = std::clock();
            if (ticks == static_cast<std::clock_t>(-1)) {
                std::fprintf(stderr, "quotient-timed: the process clock is unavailable\n");
                return 1;
            }
            if (static_cast<double>(ticks) / CLOCKS_PER_SEC >= kBudgetSeconds) break;
        }
        // Products and the subtraction wrap modulo 2^64 and are read as signed values.
        const unsigned long long ux = x, uy = y, ub = b;
        const long long candidate = static_cast<long long>(ux * (ub + 1) - 1);
        const long long bound = static_cast<long long>(uy * ub);
        if (bound < candidate) answer = candidate;
    }
    std::cout << answer << std::endl;
    return 0;
}
