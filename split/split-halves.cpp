// Paired split: S, the n largest of the 2n values minus the n smallest, and
// floor(n/2)! * ceil(n/2)! modulo 1000000007, a count that depends on n alone.
// Sort of the 2n values, then one pass for S and one for the two factorials.
// O(n log n) time, 2n 32-bit integers of memory.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <stdexcept>
#include <vector>

constexpr char kName[] = "split-halves";
constexpr long long kModulus = 1000000007;
constexpr int kMaxN = 1073741823;  // largest n for which 2n fits in 32 bits
constexpr int kChains = 4;

// Bytes the container holds for each element: its values of a and b in c.
constexpr long double kBytesPerElement = 8;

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

// 1 * 2 * ... * m modulo kModulus, in kChains interleaved chains of multiplications whose
// products are joined at the end: the residue is the same, and each reduction waits only for
// the last one of its own chain.
long long factorial(long long m) {
    long long chain[kChains] = {1, 1, 1, 1};
    long long i = 1;
    for (; i + kChains - 1 <= m; i += kChains) {
        for (int k = 0; k < kChains; ++k) chain[k] = chain[k] * (i + k) % kModulus;
    }
    for (; i <= m; ++i) chain[0] = chain[0] * i % kModulus;
    long long product = 1;
    for (long long v : chain) product = product * v % kModulus;
    return product;
}

void solve() {
    int n = 0;
    std::cin >> n;
    check_read();
    if (n <= 0) {  // no values to read or index, and no container of negative size
        std::cout << 0 << ' ' << 1 << '\n';
        return;
    }
    if (n > kMaxN) {
        fail("n must be at most 1073741823, so that 2n fits in 32 bits");
    }
    room(n);
    const size_t count = static_cast<size_t>(n);
    // a and b are read straight into their places in c, a followed by b: the sequences are
    // never needed apart, except for the count below, which is taken before the sort.
    std::vector<int> c(2 * count);
    for (int& v : c) std::cin >> v;
    check_read();

    std::sort(c.begin(), c.end());
    long long S = 0;
    for (size_t j = 0; j < count; ++j) S -= c[j];
    for (size_t j = count; j < 2 * count; ++j) S += c[j];

    const long long C = factorial(n / 2) * factorial(n - n / 2) % kModulus;
    std::cout << S << ' ' << C << '\n';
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
