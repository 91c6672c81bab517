// Ways to pay each amount up to 50000000 with the coin values (any number of each),
// modulo 1000000007: one counting table from 0 to the largest amount, filled value by value.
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
            for (long long j = b; j <= L; ++j) {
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
