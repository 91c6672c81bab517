// Best stride-selection score over thresholds 0 and every distinct value.
// Square-root decomposition: positions in blocks of 450 with jump chains; values are released
// from the largest down, one block recompute each, and every threshold is scored by one walk.
// O(n * 450 + D * n / 450) time for D distinct values, O(n) memory.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <map>
#include <memory_resource>
#include <new>
#include <numeric>
#include <stdexcept>
#include <vector>

constexpr char kName[] = "stride-blocks";
constexpr long long kBlockSize = 450;
constexpr long long kInitialThreshold = 1000000228;  // no value of the task exceeds it
// A walk reads one entry per block, each the address the previous one gave: its entries are
// requested this many blocks ahead, where it will most likely land, so they arrive in time.
constexpr long long kPrefetchBlocks = 16;
// The test build that checks the wide layout against the narrow one on small rows.
#ifdef STRIDE_BLOCKS_ALWAYS_WIDE
constexpr bool kAlwaysWide = true;
#else
constexpr bool kAlwaysWide = false;
#endif

long long n, t;
// The values, sized to whole blocks 0 .. n / 450 + 1, so positions n and beyond exist, hold 0 and
// are never eligible.
std::vector<long long> a;

// Per position: the eligible sum, eligible count and first target outside the block along its
// in-block path, side by side because the recompute and the walk read them together. Two layouts
// with the same operations: `leave` for a position whose step leaves the block, `through` for one
// that steps to a position f of the block and so extends f's path, `pick` for one of two entries.
struct Wide {
    long long sum, cnt, nxt;
    static Wide leave(long long taken, bool eligible, long long target) {
        return {taken, eligible, target};
    }
    Wide through(long long taken, bool eligible) const {
        return {sum + taken, cnt + eligible, nxt};
    }
    // With masks, field by field: the compiler keeps both in registers and, unlike with `?:`,
    // does not turn the choice back into a branch.
    static Wide pick(bool first, const Wide& f, const Wide& g) {
        const long long m = -static_cast<long long>(first);
        return {(f.sum & m) | (g.sum & ~m), (f.cnt & m) | (g.cnt & ~m), (f.nxt & m) | (g.nxt & ~m)};
    }
    long long count() const { return cnt; }
    long long target() const { return nxt; }
};
// 16 bytes, four entries to a cache line, for rows whose targets fit 32 bits: the target in the
// low half of one word, which a walk reads as it is, and the count (at most 450) in the high
// half, so that extending a path is two whole-word additions and the next recompute reads each
// word as it was stored.
struct Narrow {
    static constexpr int kCountShift = 32;
    long long sum;
    std::uint64_t link;
    static Narrow leave(long long taken, bool eligible, long long target) {
        return {taken, static_cast<std::uint64_t>(eligible) << kCountShift |
                           static_cast<std::uint32_t>(target)};
    }
    Narrow through(long long taken, bool eligible) const {
        return {sum + taken, link + (static_cast<std::uint64_t>(eligible) << kCountShift)};
    }
    static Narrow pick(bool first, const Narrow& f, const Narrow& g) {
        const long long m = -static_cast<long long>(first);
        const std::uint64_t word = static_cast<std::uint64_t>(m);
        return {(f.sum & m) | (g.sum & ~m), (f.link & word) | (g.link & ~word)};
    }
    long long count() const { return static_cast<long long>(link >> kCountShift); }
    long long target() const { return static_cast<std::uint32_t>(link); }
};

// The value map: key -v for value v, so the largest value comes first, and the ascending list of
// the positions holding v. Its nodes and lists come from one arena in key order, so the walk over
// the map reads memory front to back.
using Positions = std::pmr::map<long long, std::pmr::vector<long long>>;

// Bytes the containers hold at the least for each element in the wide layout: the value, its
// count, sum and exit target, and its place in a list of the value map. The narrow layout holds
// less, but rows are refused at the same size in both.
constexpr long double kBytesPerElement = 40;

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

// Recomputes block b under threshold x, last position first, so that every in-block step target
// is current before it is read. Position i steps to i + 1 + t when eligible (its value above x),
// to i + 1 otherwise, and takes its exit target, sum and count from that target when it lies in
// the block. Whether it does depends only on i's distance to the block end, so the block goes in
// three ranges, none of which tests it per position.
template <class Entry>
void upd(std::vector<Entry>& entry, long long b, long long x) {
    const long long first = kBlockSize * b, end = first + kBlockSize;
    Entry* const e = entry.data();
    const long long* const v = a.data();
    // The last position leaves the block with either step.
    const bool last = v[end - 1] > x;
    e[end - 1] = Entry::leave(v[end - 1] * last, last, end + t * last);
    // Within t + 1 of the end an eligible position leaves the block, an ineligible one steps to
    // its neighbour.
    const long long middle = std::max(first, end - 1 - t);
    for (long long i = end - 2; i >= middle; --i) {
        const bool eligible = v[i] > x;
        e[i] = eligible ? Entry::leave(v[i], true, i + 1 + t) : e[i + 1];
    }
    // Before that both steps stay in the block. The entry of i + 1, just made, is carried in
    // registers rather than read back from memory, the wait that would bound the loop; with gap 0
    // both steps go there.
    if (middle <= first) return;
    Entry neighbour = e[middle];
    if (t == 0) {
        for (long long i = middle - 1; i >= first; --i) {
            const bool eligible = v[i] > x;
            neighbour = neighbour.through(v[i] * eligible, eligible);
            e[i] = neighbour;
        }
        return;
    }
    // Selects instead of branches: with distinct values eligibility is a coin toss to the branch
    // predictor. The entry of i + 1 + t was made at least two positions earlier.
    for (long long i = middle - 1; i >= first; --i) {
        const bool eligible = v[i] > x;
        const Entry far = e[i + 1 + t];
        neighbour = Entry::pick(eligible, far, neighbour).through(v[i] * eligible, eligible);
        e[i] = neighbour;
    }
}

template <class Entry>
void build(std::vector<Entry>& entry) {
    for (long long b = n / kBlockSize + 1; b >= 0; --b) upd(entry, b, kInitialThreshold);
}

template <class Entry>
long long get(const std::vector<Entry>& entry, long long x) {
    // A walk lands within t positions of the start of each next block, mostly as far in as it
    // landed in this one, so the entries that far into the block kPrefetchBlocks ahead and the
    // next one are requested; the last two entries of the arrays bound the request.
    const long long last = static_cast<long long>(entry.size()) - 2;
    long long S = 0, C = 0;
    for (long long i = 0; i < n; i = entry[i].target()) {
        const long long ahead = std::min(last, i + kPrefetchBlocks * kBlockSize);
        __builtin_prefetch(&entry[ahead]);
        __builtin_prefetch(&entry[ahead + 1]);
        S += entry[i].sum;
        C += entry[i].count();
    }
    return S - x * C;
}

// Releases the values from the largest down and returns the best score.
template <class Entry>
long long score(const Positions& positions) {
    std::vector<Entry> entry(a.size(), Entry{});
    build(entry);
    long long best = 0;
    for (const auto& [key, list] : positions) {
        best = std::max(best, get(entry, -key));
        for (long long p : list) upd(entry, p / kBlockSize, ~key);  // ~key == v - 1
    }
    return std::max(best, get(entry, 0));
}

void solve() {
    std::cin >> n >> t;
    check_read();
    if (n <= 0) {
        std::cout << 0 << std::endl;
        return;
    }
    if (t < 0) fail("the gap t must not be negative");
    // A step target at or past n ends every walk, so a larger gap changes no score; capping it
    // keeps every target i + t + 1 far from overflow.
    t = std::min(t, n);
    room(n);
    const size_t capacity = (static_cast<size_t>(n) / kBlockSize + 2) * kBlockSize;
    a.assign(capacity, 0);
    for (long long i = 0; i < n; ++i) std::cin >> a[i];
    check_read();

    // The positions in map order, by key and then ascending, so that the map is filled from its
    // smallest key up with each list complete at once. The key -v is formed with wrapping, as the
    // negation of the smallest 64-bit value gives.
    const auto key = [](long long p) {
        return static_cast<long long>(0ULL - static_cast<unsigned long long>(a[p]));
    };
    std::vector<long long> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0LL);
    std::sort(order.begin(), order.end(),
              [&](long long p, long long q) { return key(p) != key(q) ? key(p) < key(q) : p < q; });
    std::pmr::monotonic_buffer_resource arena;
    Positions positions(&arena);
    for (auto run = order.begin(); run != order.end();) {
        const long long k = key(*run);
        const auto stop = std::find_if(run, order.end(), [&](long long p) { return key(p) != k; });
        auto& list = positions.emplace_hint(positions.end(), k, 0)->second;
        list.assign(run, stop);
        run = stop;
    }
    order = {};

    // No target exceeds capacity + t: a position steps at most t + 1 past itself.
    const bool narrow = !kAlwaysWide && capacity + static_cast<size_t>(t) <=
                                            std::numeric_limits<std::uint32_t>::max();
    const long long best = narrow ? score<Narrow>(positions) : score<Wide>(positions);
    std::cout << best << std::endl;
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
