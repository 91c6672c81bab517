// Marked positions after k increasing sweeps from position l, for every query on its own.
// Direct simulation: a cleared bit set of n bits per query, then k full sweeps over l .. n,
// each marking a strictly increasing run of unmarked values.
// O(n + k * (n - l + 1)) time per query, O(n) memory.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <vector>

constexpr char kName[] = "sweeps-simulate";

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

void solve() {
    int n = 0, q = 0;
    std::cin >> n >> q;
    check_read();
    if (n < 0) n = 0;
    std::vector<int> a;
    for (int i = 0; i < n; ++i) {
        int v = 0;
        std::cin >> v;
        check_read();
        a.push_back(v);
        // Once the input has ended no query follows, so there is nothing to answer.
        if (!std::cin) return;
    }

    for (; q > 0; --q) {
        int l = 0, k = 0;
        std::cin >> l;
        check_read();
        if (!std::cin) return;
        std::cin >> k;
        check_read();
        if (l < 1) {
            fail("the query start l must be at least 1");
        }
        const long long s = l - 1LL;
        std::vector<bool> marked(n, false);
        for (int sweep = 0; sweep < k; ++sweep) {
            int level = 0;
            for (long long p = s; p < n; ++p) {
                if (!marked[p] && a[p] > level) {
                    marked[p] = true;
                    level = a[p];
                }
            }
        }
        int count = 0;
        for (long long p = s; p < n; ++p) count += marked[p];
        std::cout << count << '\n';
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
