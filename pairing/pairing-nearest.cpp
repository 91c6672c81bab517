// Smaller-value pairing: every element whose type code is not 1 takes an earlier pooled element
// (type code 1) of strictly smaller value; "NO", or "YES" and the pairs made.
// Ordered pool by (value, position); each element takes the largest smaller value, the latest
// among equals. O(n log n) time, O(n) memory.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <new>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

constexpr char kName[] = "pairing-nearest";

// Bytes the containers hold at the least for each element: its value, then either its node in
// the pool or its entry in the pairing.
constexpr long double kBytesPerElement = 24;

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
    long long n = 0;
    std::cin >> n;
    check_read();
    if (n < 0) n = 0;  // a negative count holds no elements
    room(n);
    std::vector<long long> a(n);
    for (long long& v : a) std::cin >> v;
    check_read();

    std::set<std::pair<long long, long long>> pool;        // (value, 0-based position)
    std::vector<std::pair<long long, long long>> pairing;  // (partner, own), both 1-based
    for (long long j = 1; j <= n; ++j) {
        // Read just before the element is processed, so that "NO" needs no later input.
        long long t = 0;
        std::cin >> t;
        check_read();
        if (t == 1) {
            pool.insert({a[j - 1], j - 1});
            continue;
        }
        const auto place = pool.lower_bound({a[j - 1], 0});
        if (place == pool.begin()) {
            std::cout << "NO" << std::endl;
            check_write();
            return;
        }
        const auto partner = std::prev(place);
        pairing.push_back({partner->second + 1, j});
        pool.erase(partner);
    }
    std::cout << "YES" << std::endl;
    check_write();
    for (const auto& [i, j] : pairing) {
        std::cout << i << ' ' << j << std::endl;
        check_write();
    }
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
