// Circular arrangement: a letters "B" and b letters "G" around a circle with exactly k changes.
// k / 2 runs of the major letter with lengths differing by at most one, separated by single minor
// letters and closed by one run of the minor letter; the changes are counted before answering.
// O(a + b) time and memory.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>

constexpr char kName[] = "circle-blocks";

// Bytes the arrangement holds for each letter.
constexpr long double kBytesPerElement = 1;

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

// The streams stay synchronised with C's, so a read that the operating system refuses shows
// only as the error indicator of the C stream.
void check_read() {
    if (std::ferror(stdin)) fail("cannot read the input", errno);
}

// Flushes standard output: a write that did not reach it leaves the stream failed.
void check_write() {
    std::cout.flush();
    if (!std::cout) fail("cannot write the answer", errno);
}

// With overcommit an oversized request is granted and the process is killed once the memory is
// touched, so an instance beyond the machine's physical memory is refused before it is built.
void room(long long count) {
    const long long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && page > 0 &&
        kBytesPerElement * count >= static_cast<long double>(pages) * page) {
        throw std::bad_alloc();
    }
}

std::string buildArrangement(int a, int b, int k) {
    // The doubled minimum leaves 32 bits for counts near +-2^31.
    if (k < 2 || k % 2 != 0 || 2 * static_cast<long long>(std::min(a, b)) < k) return "";
    const int m = k / 2;
    const bool major_is_g = b > a;
    const char major = major_is_g ? 'G' : 'B', minor = major_is_g ? 'B' : 'G';
    const int major_count = major_is_g ? b : a;
    const int q = major_count / m, r = major_count % m;

    // Both counts are at least m >= 1 here, and their sum may exceed 2^31 - 1.
    room(static_cast<long long>(a) + b);
    // Sized once and filled with the major letter; the minor letters are then written in place:
    // one after each run, which after the last run is the first of the closing run (its
    // minor_count - (m - 1) letters are at least one, as minor_count >= m), then the rest.
    std::string s(static_cast<std::size_t>(a) + static_cast<std::size_t>(b), major);
    std::size_t p = 0;
    for (int j = 0; j < m; ++j) {
        p += static_cast<std::size_t>(j < r ? q + 1 : q);
        s[p++] = minor;
    }
    std::fill(s.begin() + static_cast<std::ptrdiff_t>(p), s.end(), minor);
    return s;
}

void solve() {
    int a = 0, b = 0, k = 0;
    std::cin >> a >> b >> k;
    check_read();
    const std::string s = buildArrangement(a, b, k);
    if (s.empty()) {
        std::cout << "NO" << std::endl;
        check_write();
        return;
    }
    // Every neighbouring pair (i - 1, i), then the pair (last, first) that closes the circle.
    const std::size_t L = s.size();
    long long changes = s[L - 1] != s[0] ? 1 : 0;
    for (std::size_t i = 1; i < L; ++i) changes += s[i] != s[i - 1] ? 1 : 0;
    if (changes == k) {
        std::cout << "YES" << std::endl;
        check_write();
        std::cout << s << std::endl;
        check_write();
    } else {
        std::cout << "NO" << std::endl;
        check_write();
    }
}

int main() {
    try {
        solve();
    } catch (const std::exception&) {  // only allocations throw: bad_alloc or length_error
        fail("not enough memory for this instance");
    }
    check_write();
    return 0;
}
