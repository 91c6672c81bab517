// Marked positions after k increasing sweeps from position l, by a closed formula that never
// looks at the values: min(n - l + 1, k), the range length capped by the number of sweeps.
// O(1) per query after reading the array; O(1) memory: the values are read and not kept.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string_view>

constexpr char kName[] = "sweeps-formula";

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

// Writes v and a newline character with one insertion of the finished line: the stream's own
// number formatting costs several times as much as the insertion.
void put_line(long long v) {
    char line[24];  // 20 characters of the longest value and the newline character
    char* const end = std::to_chars(line, line + sizeof line - 1, v).ptr;
    *end = '\n';
    std::cout << std::string_view(line, static_cast<size_t>(end + 1 - line));
}

void solve() {
    int n = 0, q = 0;
    std::cin >> n >> q;
    check_read();
    if (n < 0) n = 0;
    // The values are read only so that the queries are read from the right place; no answer
    // looks at them, so none is kept.
    for (int i = 0; i < n; ++i) {
        int v = 0;
        std::cin >> v;
        check_read();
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
        // 64-bit: n - l + 1 and c - k leave the 32-bit range for extreme l and k.
        const long long c = static_cast<long long>(n) - l + 1;
        long long d = c - k;
        if (d < 0) d = 0;
        put_line(c - d);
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
