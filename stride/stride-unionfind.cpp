// Best stride-selection score over thresholds 0 and every distinct value, for 32-bit input.
// Thresholds rise from the smallest; a union-find skips removed positions, and every block of
// 500 positions keeps jump chains over its remaining elements, recomputed after each removal.
// O(n log n + n * 500 + D * n / 500) time for D distinct values (finds amortised), O(n) memory.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

constexpr char kName[] = "stride-unionfind";
constexpr long long kBlockSize = 500;
// A scoring scan reads one chain per block, each at the address the previous one gave, so the
// places it will most likely reach this many steps later are requested early to arrive in time.
constexpr size_t kPrefetchSteps = 4;

// Bytes counted for each element when a row is refused: its value, threshold and order entries,
// union-find node and chain hold 40, and 8 more keep the size at which rows are refused where it
// was with the wider chains of before.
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
// which l .. r - 1 are removed, and rightmost of its root is r. The parent and rightmost of a
// position sit side by side: a lookup reads both of the root.
class DSU {
  public:
    struct Node {
        int parent, rightmost;
    };

    explicit DSU(int n) : node(static_cast<size_t>(n) + 1) {
        for (size_t i = 0; i < node.size(); ++i) {
            node[i] = {static_cast<int>(i), static_cast<int>(i)};
        }
    }

    // Full path compression in two passes: a chain of removed positions may be as long as the
    // row, far deeper than the stack would allow a recursive find. Most lookups start at a root
    // or right under one, where there is nothing to compress: that test alone decides them, and
    // the branch predictor learns it, where the loops would end at a coin toss of removed or not.
    int get_parent(int v) {
        const int up = node[v].parent;
        if (node[up].parent == up) return up;
        int root = up;
        while (node[root].parent != root) root = node[root].parent;
        while (node[v].parent != root) {
            const int above = node[v].parent;
            node[v].parent = root;
            v = above;
        }
        return root;
    }

    std::vector<Node> node;
};

// Per remaining position: the jump target, chain sum and chain count of the part of the scan that
// takes it and stays in its block; side by side, since a step of the scoring scan reads all three.
// A count of at most 500 takes 32 bits, so an entry is 16 bytes, four to a cache line.
struct Chain {
    long long sum;
    int cnt, jump;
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
        std::vector<Chain> chain(n);
        // First remaining position at or after p, or n.
        const auto next = [&](int p) { return dsu.node[dsu.get_parent(p)].rightmost; };
        // Step target i + t + 1, formed in 64 bits since it may pass the 32-bit range; a target
        // at or past n ends every scan, so it is kept as n.
        const auto target = [&](int i) {
            return static_cast<int>(std::min<long long>(1LL + i + t, n));
        };
        const auto same_block = [](int i, int j) { return i / kBlockSize == j / kBlockSize; };
        const auto remove = [&](int w) {
            const int c = dsu.get_parent(w), b = dsu.get_parent(w + 1);
            if (c != b) {
                dsu.node[b].rightmost = std::max(dsu.node[b].rightmost, dsu.node[c].rightmost);
                dsu.node[c].parent = b;
            }
        };
        // Chains of the remaining positions of block g under threshold x, last position first so
        // that every in-block successor is current before it is read. The positions above x are
        // listed first, without a branch, since whether a value lies above x is a coin toss to the
        // branch predictor.
        std::vector<int> above(kBlockSize);
        const auto recompute = [&](long long g, int x) {
            const int first = static_cast<int>(kBlockSize * g);
            const int end = static_cast<int>(std::min<long long>(n, first + kBlockSize));
            size_t count = 0;
            for (int i = end - 1; i >= first; --i) {
                above[count] = i;
                count += a[i] > x;
            }
            for (size_t k = 0; k < count; ++k) {
                const int i = above[k];
                const int j = target(i);
                // Same block and below n: below the block's end, which is at most n.
                const int s = j < end ? next(j) : n;
                if (s < end) {
                    chain[i].jump = chain[s].jump;
                    chain[i].sum = a[i] + chain[s].sum;
                    chain[i].cnt = 1 + chain[s].cnt;
                } else {
                    chain[i].jump = j;
                    chain[i].sum = a[i];
                    chain[i].cnt = 1;
                }
            }
        };

        for (int i = n - 1; i >= 0; --i) {
            const int j = target(i);
            if (j < n && same_block(i, j)) {
                chain[i].jump = chain[j].jump;
                chain[i].sum = chain[j].sum + a[i];
                chain[i].cnt = chain[j].cnt + 1;
            } else {
                chain[i].jump = j;
                chain[i].sum = a[i];
                chain[i].cnt = 1;
            }
        }

        // Where the last scan stepped: from a jump target to the next remaining position.
        // Consecutive thresholds differ by few removals, so a scan mostly lands where the last one
        // did. Every step moves to a later block, so a scan has at most n / 500 + 1 of them.
        struct Landing {
            int from, s;
        };
        std::vector<Landing> trail(static_cast<size_t>(n / kBlockSize) + 2, Landing{0, 0});
        size_t steps = 0;  // of the last scan

        long long best = 0;
        int p = 0;
        for (const int x : thresholds) {
            // A block is recomputed after every removal from it; only the last recompute at a
            // threshold sees the block's final remaining set, and it overwrites the others.
            for (; p < n && order[p].first <= x; ++p) {
                const int w = order[p].second;
                remove(w);
                recompute(w / kBlockSize, x);
            }
            long long score = 0;
            size_t k = 0;
            for (int from = 0;; ++k) {
                const int s = next(from);
                if (s >= n) break;
                if (k + kPrefetchSteps < steps) {
                    const Landing& ahead = trail[k + kPrefetchSteps];
                    __builtin_prefetch(&dsu.node[ahead.from]);
                    __builtin_prefetch(&dsu.node[ahead.s]);
                    __builtin_prefetch(&chain[ahead.s]);
                }
                trail[k] = {from, s};
                score += chain[s].sum - static_cast<long long>(x) * chain[s].cnt;
                from = chain[s].jump;
                if (from >= n) {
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
