// Best stride-selection score over thresholds 0 and every distinct value.
// Square-root decomposition: positions in blocks of 450 with jump chains; values are released
// from the largest down, one block recompute each, and every threshold is scored by one walk.
// O(n * 450 + D * n / 450) time for D distinct values, O(n) memory.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <new>
#include <stdexcept>
#include <vector>

constexpr char kName[] = "stride-blocks";
constexpr long long kBlockSize = 450;
constexpr long long kInitialThreshold = 1000000228;  // no value of the task exceeds it

long long n, t;
// Per position: the eligible count, eligible sum and first target outside the block along its
// in-block path. The three sit side by side because the recompute and the walk read them
// together: one cache line per step of a walk instead of three.
struct Entry {
    long long cnt, sum, nxt;
};
// The values and the entries, sized to whole blocks 0 .. n / 450 + 1, so positions n and beyond
// exist, hold 0 and are never eligible.
std::vector<long long> a;
std::vector<Entry> entry;

// Bytes the containers hold at the least for each element: the value, its count, sum and exit
// target, and its place in a list of the value map.
constexpr long double kBytesPerElement = 40;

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

void add(long long i, long long x) {
    const bool eligible = a[i] > x;
    // Products instead of branches: with distinct values eligibility is a coin toss to the
    // branch predictor.
    const long long j = i + 1 + t * eligible;
    const long long taken = a[i] * eligible;
    Entry& e = entry[i];
    if (j >= (i / kBlockSize + 1) * kBlockSize) {  // j lies in a later block
        e.nxt = j;
        e.sum = taken;
        e.cnt = eligible;
    } else {
        e.nxt = entry[j].nxt;
        e.sum = taken + entry[j].sum;
        e.cnt = eligible + entry[j].cnt;
    }
}

void upd(long long b, long long x) {
    for (long long i = kBlockSize * b + kBlockSize - 1; i >= kBlockSize * b; --i) add(i, x);
}

void build() {
    for (long long b = n / kBlockSize + 1; b >= 0; --b) upd(b, kInitialThreshold);
}

long long get(long long x) {
    long long S = 0, C = 0;
    for (long long i = 0; i < n; i = entry[i].nxt) {
        S += entry[i].sum;
        C += entry[i].cnt;
    }
    return S - x * C;
}

void solve() {
    std::cin >> n >> t;
    check_read();
    if (n <= 0) {
        std::cout << 0 << std::endl;
        return;
    }
    if (t < 0) fail("the gap t must not be negative");
    // A step target at or past n ends every walk, so a larger gap changes no score; capping it
    // keeps every target i + t + 1 far from overflow.
    t = std::min(t, n);
    room(n);
    const size_t capacity = (static_cast<size_t>(n) / kBlockSize + 2) * kBlockSize;
    a.assign(capacity, 0);
    entry.assign(capacity, Entry{0, 0, 0});
    for (long long i = 0; i < n; ++i) std::cin >> a[i];
    check_read();

    std::map<long long, std::vector<long long>> positions;  // key -v: largest value first
    for (long long j = 0; j < n; ++j) positions[-a[j]].push_back(j);

    build();
    long long best = 0;
    for (const auto& [key, list] : positions) {
        best = std::max(best, get(-key));
        for (long long p : list) upd(p / kBlockSize, ~key);  // ~key == v - 1
    }
    best = std::max(best, get(0));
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
