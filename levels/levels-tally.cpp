// "Yes" or "No" per case: whether a sequence of (level, amount) entries can be processed with a
// level-1 stock and a level-2 stock; a level-3 withdrawal takes the level-2 stock first and may
// leave the level-1 stock negative.
// One pass per case: O(n) time and memory.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <vector>

// The stocks are sums of 64-bit amounts and a withdrawal of 2^63 has no 64-bit magnitude, so
// they are kept in 128 bits: every rule is then applied exactly, without overflow.
using Stock = __int128;

constexpr char kName[] = "levels-tally";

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

// Reads up to n numbers into values, replacing its contents. Once the input has ended every
// further number reads as 0, and an entry whose amount reads as 0 does nothing, so the missing
// tail is not stored.
void load(long long n, std::vector<long long>& values) {
    values.clear();
    for (long long i = 0; i < n; ++i) {
        long long v = 0;
        std::cin >> v;
        check_read();
        values.push_back(v);
        if (!std::cin) break;
    }
}

bool process(const std::vector<long long>& t, const std::vector<long long>& x) {
    Stock L = 0, M = 0;
    for (size_t k = 0; k < x.size(); ++k) {
        const long long level = k < t.size() ? t[k] : 0;
        if (x[k] > 0) {
            if (level == 3) return false;
            if (level == 1) {
                L += x[k];
            } else {
                M += x[k];
            }
        } else if (x[k] < 0) {
            const Stock w = -static_cast<Stock>(x[k]);
            if (level == 1) return false;
            if (level == 2) {
                if (w > L) return false;
                L -= w;
            } else {
                const Stock u = std::min(w, M);
                M -= u;
                L -= w - u;
            }
        }
    }
    return true;
}

// Reads one case into t and x and writes its answer; false when the input ended before the case.
bool solve(std::vector<long long>& t, std::vector<long long>& x) {
    long long n = 0;
    std::cin >> n;
    check_read();
    if (!std::cin) return false;
    load(n, t);
    load(n, x);
    std::cout << (process(t, x) ? "Yes" : "No") << std::endl;
    check_write();
    return true;
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    try {
        long long T = 0;
        std::cin >> T;
        check_read();
        // The levels and amounts of one case; kept from case to case, since clearing keeps the
        // capacity, so that many small cases allocate nothing after the first.
        std::vector<long long> t, x;
        // T is tested before it is decremented, so no count can overflow.
        while (T > 0) {
            --T;
            if (!solve(t, x)) break;
        }
    } catch (const std::exception&) {  // only allocations throw: bad_alloc or length_error
        fail("not enough memory for this instance");
    }
    check_write();
    return 0;
}
