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

// Bytes the containers hold at the least for each element: the value, its threshold and order
// entries, its union-find node and its chain.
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
    // row, far deeper than the stack would allow a recursive find.
    int get_parent(int v) {
        int root = v;
        while (node[root].parent != root) root = node[root].parent;
        while (node[v].parent != root) {
            const int up = node[v].parent;
            node[v].parent = root;
            v = up;
        }
        return root;
    }

    std::vector<Node> node;
};

// Per remaining position: the jump target, chain sum and chain count of the part of the scan that
// takes it and stays in its block; side by side, since a step of the scoring scan reads all three.
struct Chain {
    long long sum, cnt;
    int jump;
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
        // that every in-block successor is current before it is read.
        const auto recompute = [&](long long g, int x) {
            const long long first = kBlockSize * g;
            for (long long k = std::min<long long>(n, first + kBlockSize) - 1; k >= first; --k) {
                const int i = static_cast<int>(k);
                if (a[i] <= x) continue;
                const int j = target(i);
                const int s = j < n && same_block(i, j) ? next(j) : n;
                if (s < n && same_block(i, s)) {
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
            for (int s = next(0); s < n; s = next(chain[s].jump)) {
                score += chain[s].sum - static_cast<long long>(x) * chain[s].cnt;
                if (chain[s].jump >= n) break;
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
