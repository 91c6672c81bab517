// Best stride-selection score over every distinct value and then threshold 0.
// Ordered-set walk: values are visited from the largest down, their positions join a set after
// the value is scored, and each threshold is scored by lower-bound jumps through the set.
// O(n log n + D * (n / (t + 1) + 1) * log n) time for D distinct values, O(n) memory.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <new>
#include <set>
#include <stdexcept>
#include <vector>

constexpr char kName[] = "stride-setwalk";

// Bytes the containers hold at the least for each element: the row, the lists of the value map and
// one node of the position set.
constexpr long double kBytesPerElement = 56;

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

// With overcommit an oversized request is granted and the process is killed once the memory is
// touched, so an instance beyond the machine's physical memory is refused before it is read.
void room(long long count) {
    const long long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && page > 0 &&
        kBytesPerElement * count >= static_cast<long double>(pages) * page) {
        throw std::bad_alloc();
    }
}

// Total of (a_p - x) over the elements a gap-t scan takes when the set holds the eligible
// positions: every position skipped between two searches is missing from the set.
long long walk(const std::set<long long>& eligible, const std::vector<long long>& a, long long t,
               long long x) {
    long long total = 0;
    for (auto it = eligible.lower_bound(0); it != eligible.end();
         it = eligible.lower_bound(*it + t + 1)) {
        total += a[*it] - x;
    }
    return total;
}

void solve() {
    long long n = 0, t = 0;
    std::cin >> n >> t;
    check_read();
    if (n <= 0) {
        std::cout << 0 << std::endl;
        return;
    }
    if (t < 0) fail("the gap t must not be negative");
    // A step target at or past n ends every walk, so a larger gap changes no score; capping it
    // keeps every target p + t + 1 far from overflow.
    t = std::min(t, n);
    room(n);
    std::vector<long long> a(n);
    for (long long& v : a) std::cin >> v;
    check_read();

    std::map<long long, std::vector<long long>> positions;  // key -v: largest value first
    for (long long j = 0; j < n; ++j) positions[-a[j]].push_back(j);

    std::set<long long> eligible;
    long long best = 0;
    for (const auto& [key, list] : positions) {
        // The positions of a value join only after it is scored: the comparison is strict.
        best = std::max(best, walk(eligible, a, t, -key));
        eligible.insert(list.begin(), list.end());
    }
    const long long full = walk(eligible, a, t, 0);
    std::cout << std::max(best, full) << std::endl;
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    try {
        solve();
    } catch (const std::exception&) {  // only allocations throw: bad_alloc or length_error
        fail("not enough memory for this instance");
    }
    check_write();
    return 0;
}
