// Smaller-value pairing: every element whose type code is not 1 takes an earlier pooled element
// (type code 1) of strictly smaller value; "NO", or "YES" and the pairs made.
// Ordered pool by (value, position); an element that finds a smaller value takes the smallest
// pooled entry, the earliest among equals. O(n log n) time, O(n) memory.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <new>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

constexpr char kName[] = "pairing-smallest";

constexpr std::size_t kBlockNodes = 4096;  // pool nodes taken from the heap at once, 192 KiB

// Bytes the containers hold at the least for each element: its value, then either its node in
// the pool or its entry in the pairing.
constexpr long double kBytesPerElement = 24;

using Entry = std::pair<long long, long long>;  // (value, 0-based position)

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

// Storage for the pool's nodes, which all have one size: blocks of kBlockNodes nodes handed out
// in the order they are asked for, a freed node reused first. A run inserted in value order thus
// lies in value order in memory, and a small pool stays in a few hot cache lines.
class NodeArena {
  public:
    void* take(std::size_t node_bytes) {
        if (free_ != nullptr) {
            Free* const node = free_;
            free_ = node->next;
            return node;
        }
        if (used_ == kBlockNodes) {
            blocks_.emplace_back(new std::byte[node_bytes * kBlockNodes]);
            used_ = 0;
        }
        return blocks_.back().get() + node_bytes * used_++;
    }
    void give(void* node) { free_ = new (node) Free{free_}; }

  private:
    struct Free {
        Free* next;
    };
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::size_t used_ = kBlockNodes;
    Free* free_ = nullptr;
};

// The pool's allocator: one node at a time, from the arena.
template <typename T>
struct ArenaAllocator {
    using value_type = T;
    NodeArena* arena;
    explicit ArenaAllocator(NodeArena* nodes) noexcept : arena(nodes) {}
    template <typename U>
    ArenaAllocator(const ArenaAllocator<U>& other) noexcept : arena(other.arena) {}
    T* allocate(std::size_t) { return static_cast<T*>(arena->take(sizeof(T))); }
    void deallocate(T* node, std::size_t) noexcept { arena->give(node); }
    friend bool operator==(const ArenaAllocator& x, const ArenaAllocator& y) {
        return x.arena == y.arena;
    }
    friend bool operator!=(const ArenaAllocator& x, const ArenaAllocator& y) { return !(x == y); }
};

using Pool = std::set<Entry, std::less<Entry>, ArenaAllocator<Entry>>;

// Inserts a run of consecutive pooled elements and empties it. The run's entries can go in in
// any order before the next element that needs a partner looks at the pool, so they go in
// sorted, each next to the one before: on an empty pool every insertion then takes constant
// time and the nodes lie in value order.
void enter(std::vector<Entry>& run, Pool& pool) {
    if (run.size() > 1) std::sort(run.begin(), run.end());
    auto hint = pool.end();
    for (const Entry& e : run) hint = std::next(pool.insert(hint, e));
    // A long run's storage is given back, since the pool now holds its entries; a short run's
    // is kept for the next one.
    if (run.capacity() > kBlockNodes) {
        std::vector<Entry>().swap(run);
    } else {
        run.clear();
    }
}

// Writes "i j" and a newline character in one insertion, then flushes it: the line is formed
// here, since the stream's number formatting costs several times the insertion.
void put_pair(long long i, long long j) {
    constexpr std::size_t kLongest = 20;  // characters of the longest 64-bit value
    char line[2 * kLongest + 2];
    char* end = std::to_chars(line, line + kLongest, i).ptr;
    *end++ = ' ';
    end = std::to_chars(end, end + kLongest, j).ptr;
    *end++ = '\n';
    std::cout << std::string_view(line, static_cast<std::size_t>(end - line));
    check_write();  // flushes the line
}

void solve() {
    long long n = 0;
    std::cin >> n;
    check_read();
    if (n < 0) n = 0;  // a negative count holds no elements
    room(n);
    std::vector<long long> a(n);
    for (long long& v : a) std::cin >> v;
    check_read();

    NodeArena nodes;
    Pool pool{ArenaAllocator<Entry>(&nodes)};
    std::vector<Entry> run;  // the pooled elements read since the last one that needs a partner
    std::vector<std::pair<long long, long long>> pairing;  // (partner, own), both 1-based
    for (long long j = 1; j <= n; ++j) {
        // Read just before the element is processed, so that "NO" needs no later input.
        long long t = 0;
        std::cin >> t;
        check_read();
        if (t == 1) {
            run.push_back({a[j - 1], j - 1});
            continue;
        }
        enter(run, pool);
        const auto place = pool.lower_bound({a[j - 1], 0});
        if (place == pool.begin()) {
            std::cout << "NO" << std::endl;
            check_write();
            return;
        }
        // Some entry lies below a_j, so the first entry of the pool does too.
        const auto partner = pool.begin();
        pairing.push_back({partner->second + 1, j});
        pool.erase(partner);
    }
    std::cout << "YES" << std::endl;
    check_write();
    for (const auto& [i, j] : pairing) put_pair(i, j);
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
