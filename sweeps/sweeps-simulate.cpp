// Marked positions after k increasing sweeps from position l, for every query on its own.
// Direct simulation: a cleared bit set of n bits per query, then k full sweeps over l .. n,
// each marking a strictly increasing run of unmarked values, 32 positions compared a step.
// O(n + k * (n - l + 1)) time per query, O(n) memory.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <vector>

constexpr char kName[] = "sweeps-simulate";
// Positions per word of the bit set of marks, compared side by side in a sweep.
constexpr int kWord = 32;

// The sweeping loop is also built for AVX2, taken at load time where the machine has it; the
// default build is the same portable code. A sanitizer build keeps the default only, so that the
// tests run it there and the fuzzer's instrumentation, which fails on the clones' resolver, can
// build it: g++ says so by __SANITIZE_ADDRESS__, clang by __has_feature(address_sanitizer).
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SWEEPS_SANITIZED
#endif
#endif
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__) && \
    !defined(SWEEPS_SANITIZED)
#define SWEEPS_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define SWEEPS_CLONES
#endif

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

// k sweeps from position s over the `words` words of kWord positions, marking bits of `marks`;
// `a` holds words * kWord values, padded with 0 past n, which no level is below. A step
// compares a word's kWord values with the level at once: those above it, less the marked ones and
// those before s, are the candidates, and the first of them is the next mark. The word is then
// compared again with the raised level; its positions before the mark stay no candidates, as the
// level only rises. A word without a candidate is passed in that one step.
SWEEPS_CLONES void sweep(const int* a, std::uint32_t* marks, long long s, long long words, int k) {
    for (int pass = 0; pass < k; ++pass) {
        int level = 0;
        long long w = s / kWord;
        std::uint32_t ahead = ~0u << (s % kWord);
        while (w < words) {
            const int* const v = a + w * kWord;
            std::uint32_t above = 0;
            for (int i = 0; i < kWord; ++i) above |= static_cast<std::uint32_t>(v[i] > level) << i;
            const std::uint32_t open = above & ~marks[w] & ahead;
            if (open == 0) {
                ++w;
                ahead = ~0u;
                continue;
            }
            const int bit = __builtin_ctz(open);
            marks[w] |= 1u << bit;
            level = v[bit];
        }
    }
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
    const long long words = (n + kWord - 1LL) / kWord;
    a.resize(static_cast<std::size_t>(words * kWord), 0);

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
        std::vector<std::uint32_t> marks(static_cast<std::size_t>(words), 0);
        // From a start past the last position every sweep finds its range empty.
        if (s < n) sweep(a.data(), marks.data(), s, words, k);
        // Every mark lies at s or after it.
        int count = 0;
        for (long long w = s / kWord; w < words; ++w) count += __builtin_popcount(marks[w]);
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
