// Best stride-selection score with the gap 1, over every distinct value and then threshold 0;
// the gap of the input is read and ignored.
// Released positions form maximal runs, each taking every second position from its first, with
// run totals from parity prefix sums. O(n log n) time, O(n) memory.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <map>
#include <new>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

constexpr char kName[] = "stride-unitgap";

// Bytes the containers hold at the least for each element: the row, the two parity prefix sums and
// the lists of the value map.
constexpr long double kBytesPerElement = 32;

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
        if (bytes == free_size_ && free_ != nullptr) {
            void* chunk = free_;
            free_ = free_->next;
            return chunk;
        }
        std::size_t at = (used_ + align - 1) / align * align;
        if (blocks_.empty() || at > size_ || bytes > size_ - at) {
            grow(bytes);
            at = 0;
        }
        used_ = at + bytes;
        return base_ + at;
    }

    // Chunks of the first size given back are kept for reuse: a set that erases as often as it
    // inserts holds no more than its largest size.
    void give(void* chunk, std::size_t bytes) {
        if (free_size_ == 0 && bytes >= sizeof(Free)) free_size_ = bytes;
        if (bytes != free_size_) return;
        free_ = ::new (chunk) Free{free_};
    }

  private:
    struct Free {
        Free* next;
    };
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
    Free* free_ = nullptr;
    std::size_t free_size_ = 0;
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
    void deallocate(T* chunk, std::size_t count) { arena->give(chunk, count * sizeof(T)); }
    friend bool operator==(const ArenaAllocator& x, const ArenaAllocator& y) {
        return x.arena == y.arena;
    }
    friend bool operator!=(const ArenaAllocator& x, const ArenaAllocator& y) { return !(x == y); }
};

using List = std::vector<long long, ArenaAllocator<long long>>;
using ValueMap = std::map<long long, List, std::less<long long>,
                          ArenaAllocator<std::pair<const long long, List>>>;
using Run = std::pair<long long, long long>;
using RunSet = std::set<Run, std::less<Run>, ArenaAllocator<Run>>;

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

void solve() {
    long long n = 0, t = 0;
    std::cin >> n >> t;  // t is never used: every answer is that of the gap 1
    check_read();
    if (n <= 0) {
        std::cout << 0 << std::endl;
        return;
    }
    room(n);
    std::vector<long long> a(n);
    for (long long& v : a) std::cin >> v;
    check_read();

    // prefix[q][i]: sum of a_j over j <= i with j % 2 == q.
    std::vector<long long> prefix[2] = {std::vector<long long>(n), std::vector<long long>(n)};
    for (long long i = 0; i < n; ++i) {
        for (int q = 0; q < 2; ++q) prefix[q][i] = i > 0 ? prefix[q][i - 1] : 0;
        prefix[i % 2][i] += a[i];
    }

    Arena store;
    ValueMap positions{ArenaAllocator<long long>(store)};  // key -v: largest value first
    {
        std::vector<std::pair<long long, long long>> order(n);  // (key, position)
        for (long long j = 0; j < n; ++j) order[j] = {-a[j], j};
        fill(positions, order);
    }

    // Maximal runs (first, last) of released positions; two runs never touch. A gap-1 scan
    // enters every run at its first position and takes every second position of it.
    Arena pool;  // the run set erases as often as it inserts
    RunSet runs{ArenaAllocator<Run>(pool)};
    long long sum = 0, cnt = 0;  // totals of the elements the gap-1 scan takes
    const auto account = [&](long long l, long long r, long long sign) {
        const std::vector<long long>& p = prefix[l % 2];
        sum += sign * (p[r] - (l > 0 ? p[l - 1] : 0));
        cnt += sign * ((r - l + 2) / 2);
    };
    const auto release = [&](long long p) {
        auto right = runs.lower_bound({p, 0});
        const auto left = right == runs.begin() ? runs.end() : std::prev(right);
        long long first = p, last = p;
        // Returns the run after the erased one.
        const auto merge = [&](RunSet::iterator it) {
            account(it->first, it->second, -1);
            first = std::min(first, it->first);
            last = std::max(last, it->second);
            return runs.erase(it);
        };
        // Erasing the right neighbour leaves the iterator of the left one valid.
        if (right != runs.end() && right->first == p + 1) right = merge(right);
        if (left != runs.end() && left->second + 1 == p) merge(left);
        account(first, last, 1);
        // The new run goes just before the first run to its right: no second descent.
        runs.emplace_hint(right, first, last);
    };

    long long best = 0;
    for (const auto& [key, list] : positions) {
        const long long v = -key;
        best = std::max(best, sum - v * cnt);  // exactly the positions above v are released
        for (long long p : list) release(p);
    }
    std::cout << std::max(best, sum) << std::endl;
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
