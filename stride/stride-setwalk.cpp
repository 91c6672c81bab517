// Best stride-selection score over every distinct value and then threshold 0.
// Ordered-set walk: values are visited from the largest down, their positions join a set after
// the value is scored, and each threshold is scored by lower-bound jumps through the set.
// O(n log n + D * (n / (t + 1) + 1) * log n) time for D distinct values, O(n) memory.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <new>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

constexpr char kName[] = "stride-setwalk";

// Bytes the containers hold at the least for each element: the row, the lists of the value map and
// one node of the position set.
constexpr long double kBytesPerElement = 56;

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

// Node storage for the ordered containers and their lists: a bump allocator over blocks that
// double in size and are returned all at once. No node is freed one by one, and nodes made one
// after another lie side by side in memory, so a container filled in key order is walked in
// memory order. Large blocks ask for huge pages: a descent of a large tree lands on a new page at
// almost every level, and with huge pages those stay in the address-translation cache.
class Arena {
  public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena() {
        for (const Block& b : blocks_) {
            if (b.huge) {
                ::operator delete (b.base, std::align_val_t{kHugePage});
            } else {
                ::operator delete(b.base);
            }
        }
    }

    void* take(std::size_t bytes, std::size_t align) {
        std::size_t at = (used_ + align - 1) / align * align;
        if (blocks_.empty() || at > size_ || bytes > size_ - at) {
            grow(bytes);
            at = 0;
        }
        used_ = at + bytes;
        return base_ + at;
    }

  private:
    static constexpr std::size_t kFirstBlock = std::size_t{1} << 16;
    static constexpr std::size_t kHugePage = std::size_t{1} << 21;
    struct Block {
        char* base;
        bool huge;
    };

    void grow(std::size_t bytes) {
        const std::size_t size = std::max({bytes, kFirstBlock, 2 * size_});
        blocks_.reserve(blocks_.size() + 1);
        const bool huge = size >= kHugePage;
        char* base = static_cast<char*>(huge ? ::operator new (size, std::align_val_t{kHugePage})
                                             : ::operator new(size));
        if (huge) madvise(base, size, MADV_HUGEPAGE);
        blocks_.push_back({base, huge});
        base_ = base;
        size_ = size;
    }

    std::vector<Block> blocks_;
    char* base_ = nullptr;
    std::size_t size_ = 0, used_ = 0;
};

template <class T>
struct ArenaAllocator {
    using value_type = T;
    Arena* arena;
    explicit ArenaAllocator(Arena& store) : arena(&store) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) : arena(other.arena) {}
    T* allocate(std::size_t count) {
        if (count > std::size_t(-1) / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(arena->take(count * sizeof(T), alignof(T)));
    }
    void deallocate(T*, std::size_t) {}  // the nodes go back with their arena
    friend bool operator==(const ArenaAllocator& x, const ArenaAllocator& y) {
        return x.arena == y.arena;
    }
    friend bool operator!=(const ArenaAllocator& x, const ArenaAllocator& y) { return !(x == y); }
};

// Node storage for the position set by slot: the caller names the slot of each node before it
// is made, and every position gets the slot of its own number. The positions join in value
// order, yet their nodes lie in memory in position order, so that a walk, which visits them in
// that order, reads memory front to back.
class Slots {
  public:
    explicit Slots(std::size_t count) : count_(count) {}
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;
    ~Slots() {
        if (huge_) {
            ::operator delete (base_, std::align_val_t{kHugePage});
        } else {
            ::operator delete(base_);
        }
    }

    void name(std::size_t slot) { next_ = slot; }

    void* take(std::size_t bytes) {
        if (base_ == nullptr) {
            // Huge pages as in the arena: every insertion descends the tree.
            const std::size_t size = count_ * bytes;
            huge_ = size >= kHugePage;
            base_ = static_cast<char*>(huge_ ? ::operator new (size, std::align_val_t{kHugePage})
                                             : ::operator new(size));
            if (huge_) madvise(base_, size, MADV_HUGEPAGE);
            node_ = bytes;
        }
        if (bytes != node_ || next_ >= count_) throw std::bad_alloc();  // one node per slot
        return base_ + next_ * node_;
    }

  private:
    static constexpr std::size_t kHugePage = std::size_t{1} << 21;
    char* base_ = nullptr;
    bool huge_ = false;
    std::size_t count_, node_ = 0, next_ = 0;
};

template <class T>
struct SlotAllocator {
    using value_type = T;
    Slots* slots;
    explicit SlotAllocator(Slots& store) : slots(&store) {}
    template <class U>
    SlotAllocator(const SlotAllocator<U>& other) : slots(other.slots) {}
    T* allocate(std::size_t count) {
        if (count != 1) throw std::bad_alloc();
        return static_cast<T*>(slots->take(sizeof(T)));
    }
    void deallocate(T*, std::size_t) {}  // the nodes go back with their slots
    friend bool operator==(const SlotAllocator& x, const SlotAllocator& y) {
        return x.slots == y.slots;
    }
    friend bool operator!=(const SlotAllocator& x, const SlotAllocator& y) { return !(x == y); }
};

using List = std::vector<long long, ArenaAllocator<long long>>;
using ValueMap = std::map<long long, List, std::less<long long>,
                          ArenaAllocator<std::pair<const long long, List>>>;
using PositionSet = std::set<long long, std::less<long long>, SlotAllocator<long long>>;

// The value map filled in key order: the (key, position) pairs are sorted first and every key
// goes in at the end, so no insertion descends the tree and the nodes lie in key order.
void fill(ValueMap& positions, std::vector<std::pair<long long, long long>>& order) {
    const long long n = static_cast<long long>(order.size());
    std::sort(order.begin(), order.end());
    for (long long i = 0, k = 0; i < n; i = k) {
        while (k < n && order[k].first == order[i].first) ++k;
        List list(positions.get_allocator());
        list.reserve(k - i);
        for (long long m = i; m < k; ++m) list.push_back(order[m].second);
        positions.emplace_hint(positions.end(), order[i].first, std::move(list));
    }
}

// Total of (a_p - x) over the elements a gap-t scan takes when the set holds the eligible
// positions: every position skipped between two searches is missing from the set.
long long walk(const PositionSet& eligible, const std::vector<long long>& a, long long t,
               long long x) {
    long long total = 0;
    for (auto it = eligible.lower_bound(0); it != eligible.end();
         it = eligible.lower_bound(*it + t + 1)) {
        total += a[*it] - x;
    }
    return total;
}

void solve() {
    long long n = 0, t = 0;
    std::cin >> n >> t;
    check_read();
    if (n <= 0) {
        std::cout << 0 << std::endl;
        return;
    }
    if (t < 0) fail("the gap t must not be negative");
    // A step target at or past n ends every walk, so a larger gap changes no score; capping it
    // keeps every target p + t + 1 far from overflow.
    t = std::min(t, n);
    room(n);
    std::vector<long long> a(n);
    for (long long& v : a) std::cin >> v;
    check_read();

    Arena store;
    ValueMap positions{ArenaAllocator<long long>(store)};  // key -v: largest value first
    {
        std::vector<std::pair<long long, long long>> order(n);  // (key, position)
        for (long long j = 0; j < n; ++j) order[j] = {-a[j], j};
        fill(positions, order);
    }

    Slots nodes(static_cast<std::size_t>(n));
    PositionSet eligible{SlotAllocator<long long>(nodes)};
    long long best = 0;
    for (const auto& [key, list] : positions) {
        // The positions of a value join only after it is scored: the comparison is strict.
        best = std::max(best, walk(eligible, a, t, -key));
        for (long long p : list) {
            nodes.name(static_cast<std::size_t>(p));
            eligible.insert(eligible.end(), p);
        }
    }
    const long long full = walk(eligible, a, t, 0);
    std::cout << std::max(best, full) << std::endl;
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
