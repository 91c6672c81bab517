// Best stride-selection score with the gap 1, over every distinct value and then threshold 0;
// the gap of the input is read and ignored.
// Released positions form maximal runs, each taking every second position from its first, with
// run totals from parity prefix sums. O(n log n) time, O(n) memory.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <map>
#include <new>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

constexpr char kName[] = "stride-unitgap";

// Bytes the containers hold at the least for each element: the row, the two parity prefix sums and
// the lists of the value map.
constexpr long double kBytesPerElement = 32;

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

void solve() {
    long long n = 0, t = 0;
    std::cin >> n >> t;  // t is never used: every answer is that of the gap 1
    check_read();
    if (n <= 0) {
        std::cout << 0 << std::endl;
        return;
    }
    room(n);
    std::vector<long long> a(n);
    for (long long& v : a) std::cin >> v;
    check_read();

    // prefix[q][i]: sum of a_j over j <= i with j % 2 == q.
    std::vector<long long> prefix[2] = {std::vector<long long>(n), std::vector<long long>(n)};
    for (long long i = 0; i < n; ++i) {
        for (int q = 0; q < 2; ++q) prefix[q][i] = i > 0 ? prefix[q][i - 1] : 0;
        prefix[i % 2][i] += a[i];
    }

    std::map<long long, std::vector<long long>> positions;  // key -v: largest value first
    for (long long j = 0; j < n; ++j) positions[-a[j]].push_back(j);

    // Maximal runs (first, last) of released positions; two runs never touch. A gap-1 scan
    // enters every run at its first position and takes every second position of it.
    std::set<std::pair<long long, long long>> runs;
    long long sum = 0, cnt = 0;  // totals of the elements the gap-1 scan takes
    const auto account = [&](long long l, long long r, long long sign) {
        const std::vector<long long>& p = prefix[l % 2];
        sum += sign * (p[r] - (l > 0 ? p[l - 1] : 0));
        cnt += sign * ((r - l + 2) / 2);
    };
    const auto release = [&](long long p) {
        const auto right = runs.lower_bound({p, 0});
        const auto left = right == runs.begin() ? runs.end() : std::prev(right);
        long long first = p, last = p;
        const auto merge = [&](std::set<std::pair<long long, long long>>::iterator it) {
            account(it->first, it->second, -1);
            first = std::min(first, it->first);
            last = std::max(last, it->second);
            runs.erase(it);
        };
        // Erasing the right neighbour leaves the iterator of the left one valid.
        if (right != runs.end() && right->first == p + 1) merge(right);
        if (left != runs.end() && left->second + 1 == p) merge(left);
        account(first, last, 1);
        runs.insert({first, last});
    };

    long long best = 0;
    for (const auto& [key, list] : positions) {
        const long long v = -key;
        best = std::max(best, sum - v * cnt);  // exactly the positions above v are released
        for (long long p : list) release(p);
    }
    std::cout << std::max(best, sum) << std::endl;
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
