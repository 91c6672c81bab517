// Ways to pay each amount up to 50000000 with the coin values (any number of each),
// modulo 1000000007: one counting table from 0 to the largest amount, filled value by value,
// eight entries a step for a value of at least 8, a run of v in registers for a smaller v.
// O(n * L) time and O(L) memory for the largest amount L.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <vector>

constexpr char kName[] = "change-table";
constexpr int kMod = 1000000007;
constexpr long long kLargestAmount = 50000000;
// Entries of the table added at a step for a value of at least as many.
constexpr int kStep = 8;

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

// The end of the input and a malformed number only fail the stream; a read that the operating
// system refuses also leaves it bad.
void check_read() {
    if (std::cin.bad()) fail("cannot read the input", errno);
}

// Flushes standard output: a write that did not reach it leaves the stream failed.
void check_write() {
    std::cout.flush();
    if (!std::cout) fail("cannot write the answer", errno);
}

// T[j] += T[j - v] for j rising from v, modulo 1000000007, for a value v below kStep, a whole
// run of v entries a step; returns the first j left for the caller. The last v sums stay in
// registers, so that no entry waits for the one v before it to be stored and read back.
template <int v>
long long add_small(int* T, long long L) {
    int run[v];
    for (int e = 0; e < v; ++e) run[e] = T[e];
    long long j = v;
    for (; j + v - 1 <= L; j += v) {
        for (int e = 0; e < v; ++e) {
            const int x = T[j + e] + run[e];
            run[e] = x >= kMod ? x - kMod : x;
            T[j + e] = run[e];
        }
    }
    return j;
}

// add_small for each value 1 .. kStep - 1, by the value.
constexpr long long (*kSmallValues[kStep])(int*, long long) = {
    nullptr,      add_small<1>, add_small<2>, add_small<3>,
    add_small<4>, add_small<5>, add_small<6>, add_small<7>};

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    try {
        int A = 0, n = 0, q = 0;
        std::cin >> A >> n >> q;
        check_read();
        std::vector<int> values;
        for (int i = 0; i < n; ++i) {
            int v = 0;
            std::cin >> v;
            check_read();
            if (v < 0) fail("no value may be negative");
            // Once a read has failed every later one fails too: the missing values read as 0
            // and no amount can follow, so nothing is printed, whatever n says.
            if (!std::cin) return 0;
            values.push_back(v);
        }
        // The amounts present in the input form the list, even when fewer than q are there.
        std::vector<long long> amounts;
        for (int j = 0; j < q; ++j) {
            long long m = 0;
            std::cin >> m;
            check_read();
            if (!std::cin) break;
            amounts.push_back(m);
        }
        if (amounts.empty()) return 0;
        const long long L = *std::max_element(amounts.begin(), amounts.end());
        if (L > kLargestAmount) return 0;

        // A negative amount cannot be paid; the table still covers amount 0.
        std::vector<int> T(std::max(L, 0LL) + 1, 0);
        T[0] = 1;
        for (const int b : values) {
            if (b > L) continue;
            long long j = b;
            // With b >= kStep the kStep entries T[j - b ...] that a step adds all lie before j,
            // already final for this value, so the step adds them side by side.
            if (b >= kStep) {
                for (; j + kStep - 1 <= L; j += kStep) {
                    int from[kStep];
                    for (int e = 0; e < kStep; ++e) from[e] = T[j - b + e];
                    for (int e = 0; e < kStep; ++e) {
                        const int x = T[j + e] + from[e];
                        T[j + e] = x >= kMod ? x - kMod : x;
                    }
                }
            } else if (b > 0) {
                j = kSmallValues[b](T.data(), L);
            }
            for (; j <= L; ++j) {
                T[j] += T[j - b];
                if (T[j] >= kMod) T[j] -= kMod;
            }
        }
        for (const long long m : amounts) std::cout << (m < 0 ? 0 : T[m]) << '\n';
    } catch (const std::exception&) {  // only allocations throw: bad_alloc or length_error
        fail("not enough memory for this instance");
    }
    check_write();
    return 0;
}
