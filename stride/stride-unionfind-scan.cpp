// Best stride-selection score over thresholds 0 and every distinct value, for 32-bit input.
// Thresholds rise from the smallest and removed positions are skipped by a union-find; every
// threshold is scored by a greedy scan that jumps from each taken element to the next remaining.
// O(n log n + D * n / (t + 1)) time for D distinct values (finds amortised), O(n) memory.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

constexpr char kName[] = "stride-unionfind-scan";

// Bytes the containers hold at the least for each element: the row, the threshold list, the order
// list, the union-find's parents and an eighth of a byte for the root bits.
constexpr long double kBytesPerElement = 20.125;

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
void room(long long n) {
    const long long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && page > 0 && kBytesPerElement * n >= static_cast<long double>(pages) * page) {
        throw std::bad_alloc();
    }
}

// Union-find over positions 0 .. n; position n is never removed. Every set is a run l .. r in
// which l .. r - 1 are removed, and its root is r: a removal links the run of the removed position
// under the root of the run to its right, so a find gives the first remaining position at or
// after its start, with no read after the climb. A bit per position copies whether
// it is a root (parent[v] == v), kept in step by link: a find tests the bits, an eighth of a byte
// per position that stays in the nearest cache, and reads parent only to climb. Positions are
// unsigned inside: a value read from an int array must be sign-widened before it can address
// memory, a cycle at every step of a scan, where each lookup starts from the result of the last.
class DSU {
  public:
    explicit DSU(int n)
        : parent(static_cast<size_t>(n) + 1),
          roots(static_cast<size_t>(n) / kWordBits + 1, ~std::uint64_t{0}) {
        std::iota(parent.begin(), parent.end(), 0);
    }

    bool is_root(unsigned v) const { return (roots[v / kWordBits] >> (v % kWordBits) & 1) != 0; }

    // parent[c] = b for a root c and b != c, which makes c no longer a root.
    void link(unsigned c, unsigned b) {
        parent[c] = static_cast<int>(b);
        roots[c / kWordBits] &= ~(std::uint64_t{1} << (c % kWordBits));
    }

    // Full path compression in two passes: a chain of removed positions may be as long as the
    // row, far deeper than the stack would allow a recursive find.
    unsigned get_parent(unsigned v) {
        unsigned root = v;
        while (!is_root(root)) root = up(root);
        while (up(v) != root) {
            const unsigned above = up(v);
            parent[v] = static_cast<int>(root);
            v = above;
        }
        return root;
    }

    std::vector<int> parent;

  private:
    static constexpr unsigned kWordBits = 64;

    unsigned up(unsigned v) const { return static_cast<unsigned>(parent[v]); }

    std::vector<std::uint64_t> roots;  // bit v % 64 of word v / 64: v is a root; bits past n unused
};

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    try {
        int n = 0, t = 0;
        std::cin >> n >> t;
        check_read();
        if (n <= 0) {
            std::cout << 0 << '\n';
            check_write();
            return 0;
        }
        if (t < 0) fail("the gap t must not be negative");
        room(n);
        std::vector<int> a(n), thresholds = {0};
        thresholds.reserve(static_cast<size_t>(n) + 1);
        for (int i = 0; i < n; ++i) {
            std::cin >> a[i];
            thresholds.push_back(a[i]);
        }
        check_read();
        std::vector<std::pair<int, int>> order(n);  // removal order: by value, then position
        for (int i = 0; i < n; ++i) order[i] = {a[i], i};
        std::sort(order.begin(), order.end());
        std::sort(thresholds.begin(), thresholds.end());
        thresholds.erase(std::unique(thresholds.begin(), thresholds.end()), thresholds.end());

        DSU dsu(n);
        // First remaining position at or after p, or n.
        const auto next = [&](unsigned p) { return dsu.get_parent(p); };
        const auto remove = [&](unsigned w) {
            const unsigned c = dsu.get_parent(w), b = dsu.get_parent(w + 1);
            if (c != b) dsu.link(c, b);
        };

        const auto size = static_cast<unsigned>(n);
        const unsigned long long step = 1ULL + static_cast<unsigned>(t);
        long long best = 0;
        int p = 0;
        for (const int x : thresholds) {
            for (; p < n && order[p].first <= x; ++p) remove(order[p].second);
            long long score = 0;
            for (unsigned s = next(0); s < size;) {
                // Widened before subtracting: a negative threshold could push a 32-bit
                // difference past its range.
                score += static_cast<long long>(a[s]) - x;
                // The target i + t + 1 may pass the 32-bit range, so it is formed in 64 bits.
                const unsigned long long j = s + step;
                if (j >= size) break;
                s = next(static_cast<unsigned>(j));
            }
            best = std::max(best, score);
        }
        std::cout << best << '\n';
    } catch (const std::exception&) {  // only allocations throw: bad_alloc or length_error
        fail("not enough memory for this instance");
    }
    check_write();
    return 0;
}
