// Best stride-selection score over thresholds 0 and every distinct value, for 32-bit input.
// Thresholds rise from the smallest; a union-find skips removed positions, and every block of
// 500 positions keeps jump chains over its remaining elements, those before a removed position
// recomputed after its removal.
// O(n log n + n * 500 + D * n / 500) time for D distinct values (finds amortised), O(n) memory.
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

constexpr char kName[] = "stride-unionfind";
constexpr long long kBlockSize = 500;
// A scoring scan reads one chain per block, each at the address the previous one gave, so the
// places it will most likely reach this many steps later are requested early to arrive in time.
constexpr size_t kPrefetchSteps = 4;

// Bytes counted for each element when a row is refused: its value, threshold and order entries,
// union-find parent, jump target and chain total hold 40 and its root bit an eighth of a byte; the
// rest of 48 keeps the size at which rows are refused where it was with the wider entries of
// before.
constexpr long double kBytesPerElement = 48;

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
// per position, and reads parent only to climb. Positions are unsigned inside: a value read from
// an int array must be sign-widened before it can address memory, a cycle at every step of a
// scoring scan, where each read waits on the one before.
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
    // row, far deeper than the stack would allow a recursive find. It tests v itself first, as
    // suits the scoring scan: a scan repeats the last one's steps nearly all the way, so the
    // branch predictor learns which of its lookups start at a root, and those wait on no read.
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

    // The same lookup where whether v is removed is a coin toss (removals, block recomputes).
    // Most lookups start at a root or right under one, where there is nothing to compress:
    // testing the parent of v decides both alike, and the branch predictor learns that test.
    unsigned get_parent_near(unsigned v) {
        const unsigned above = up(v);
        return is_root(above) ? above : get_parent(v);
    }

    std::vector<int> parent;

  private:
    static constexpr unsigned kWordBits = 64;

    unsigned up(unsigned v) const { return static_cast<unsigned>(parent[v]); }

    std::vector<std::uint64_t> roots;  // bit v % 64 of word v / 64: v is a root; bits past n unused
};

// Per remaining position: the jump target, chain sum and chain count of the part of the scan that
// takes it and stays in its block. The targets have an array of their own: a scoring step reads
// the target at the position its lookup gave, and a 4-byte entry is addressed by the position as
// read, where a 16-byte one needs it shifted first, on the path that every step waits on. Sum and
// count, read together, sit side by side; a count of at most 500 takes 32 bits.
struct Total {
    long long sum;
    int cnt;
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
        std::vector<int> jump(n);
        std::vector<Total> total(n);
        // First remaining position at or after p, or n.
        const auto next = [&](unsigned p) { return dsu.get_parent_near(p); };
        // Step target i + t + 1, formed in 64 bits since it may pass the 32-bit range; a target
        // at or past n ends every scan, so it is kept as n.
        const auto target = [n, t](int i) {
            return static_cast<int>(std::min<long long>(1LL + i + t, n));
        };
        const auto same_block = [](int i, int j) { return i / kBlockSize == j / kBlockSize; };
        const auto remove = [&](unsigned w) {
            const unsigned c = dsu.get_parent_near(w), b = dsu.get_parent_near(w + 1);
            if (c != b) dsu.link(c, b);
        };
        // Chains of the remaining positions before w in w's block under threshold x, after the
        // removal of w: a chain runs forwards, so those after w keep theirs. Last position first
        // so that every in-block successor is current before it is read. The positions above x are
        // listed first, without a branch, since whether a value lies above x is a coin toss to the
        // branch predictor; the listing is unrolled, as its loop test costs as much as its work.
        std::vector<int> above(kBlockSize);
        const auto recompute = [&, n](int w, int x) {
            const int first = static_cast<int>(w / kBlockSize * kBlockSize);
            const int end = static_cast<int>(std::min<long long>(n, first + kBlockSize));
            size_t count = 0;
#pragma GCC unroll 4
            for (int i = w - 1; i >= first; --i) {
                above[count] = i;
                count += a[i] > x;
            }
            for (size_t k = 0; k < count; ++k) {
                // The value is read before the entries are written: the row and the targets are
                // arrays of one size, placed alike within their pages, and a read at the page
                // offset of a write still pending waits for it.
                const int i = above[k], v = a[i];
                const int j = target(i);
                // Same block and below n: below the block's end, which is at most n.
                const int s = j < end ? static_cast<int>(next(j)) : n;
                if (s < end) {
                    jump[i] = jump[s];
                    total[i] = {v + total[s].sum, 1 + total[s].cnt};
                } else {
                    jump[i] = j;
                    total[i] = {v, 1};
                }
            }
        };

        for (int i = n - 1; i >= 0; --i) {
            const int j = target(i);
            if (j < n && same_block(i, j)) {
                jump[i] = jump[j];
                total[i] = {total[j].sum + a[i], total[j].cnt + 1};
            } else {
                jump[i] = j;
                total[i] = {a[i], 1};
            }
        }

        // Where the last scan stepped: from a jump target to the next remaining position.
        // Consecutive thresholds differ by few removals, so a scan mostly lands where the last one
        // did. Every step moves to a later block, so a scan has at most n / 500 + 1 of them.
        struct Landing {
            unsigned from, s;
        };
        std::vector<Landing> trail(static_cast<size_t>(n / kBlockSize) + 2, Landing{0, 0});
        size_t steps = 0;  // of the last scan

        const auto size = static_cast<unsigned>(n);
        long long best = 0;
        int p = 0;
        for (const int x : thresholds) {
            // The part of a block before a removal is recomputed after it. The removals of one
            // threshold come in the order of their positions, so the last in a block recomputes,
            // with the block's final remaining set, every chain that the others wrote.
            for (; p < n && order[p].first <= x; ++p) {
                const int w = order[p].second;
                remove(w);
                recompute(w, x);
            }
            long long score = 0;
            size_t k = 0;
            for (unsigned from = 0;; ++k) {
                // next(from), by the lookup that tests from itself first (see get_parent).
                const unsigned s = dsu.get_parent(from);
                if (s >= size) break;
                if (k + kPrefetchSteps < steps) {
                    const Landing& ahead = trail[k + kPrefetchSteps];
                    __builtin_prefetch(&dsu.parent[ahead.from]);
                    __builtin_prefetch(&jump[ahead.s]);
                    __builtin_prefetch(&total[ahead.s]);
                }
                trail[k] = {from, s};
                score += total[s].sum - static_cast<long long>(x) * total[s].cnt;
                from = jump[s];
                if (from >= size) {
                    ++k;
                    break;
                }
            }
            steps = k;
            best = std::max(best, score);
        }
        std::cout << best << '\n';
    } catch (const std::exception&) {  // only allocations throw: bad_alloc or length_error
        fail("not enough memory for this instance");
    }
    check_write();
    return 0;
}
