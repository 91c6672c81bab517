// Best stride-selection score over threshold 0 and every distinct value.
// Ordered-set walk with pruning: thresholds rise from the smallest value, positions leave a full
// set as the threshold passes them, and a walk is made only when two score bounds reach the best.
// O(n log n + D * (n / (t + 1) + 1) * log n) time for D distinct values at worst, O(n) memory.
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

constexpr char kName[] = "stride-setwalk-pruned";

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
    // A step target at or past n ends every walk and K is 1 for every t >= n - 1, so a larger
    // gap changes no score; capping it keeps every target p + t + 1 far from overflow.
    t = std::min(t, n);
    room(n);
    std::vector<long long> a(n);
    for (long long& v : a) std::cin >> v;
    check_read();

    std::map<long long, std::vector<long long>> positions;  // key v: smallest value first
    for (long long j = 0; j < n; ++j) positions[a[j]].push_back(j);

    std::set<long long> eligible;
    long long rem = 0;
    for (long long j = 0; j < n; ++j) {
        eligible.insert(eligible.end(), j);
        rem += a[j];
    }
    const long long M = *std::max_element(a.begin(), a.end());
    const long long K = (n - 1) / (t + 1) + 1;  // most elements one scan can take

    long long best = 0;
    // A bound equal to best still lets the walk run.
    const auto score = [&](long long x) {
        const long long c = static_cast<long long>(eligible.size());
        if (rem - x * c < best) return;  // every element of the set lies above x
        if (K * (M - x) < best) return;  // at most K elements, each adding at most M - x
        best = std::max(best, walk(eligible, a, t, x));
    };
    score(0);
    for (const auto& [v, list] : positions) {
        // The positions of a value leave before it is scored: the comparison is strict.
        for (long long p : list) {
            eligible.erase(p);
            rem -= a[p];
        }
        score(v);
    }
    std::cout << best << std::endl;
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
