// Best stride-selection score with the gap 1, over every distinct value and then threshold 0;
// the gap of the input is read and ignored.
// Released positions form maximal runs, each taking every second position from its first, with
// run totals from parity prefix sums; the runs are kept by their first positions in a leveled
// bitset. O(n log n) time, O(n) memory.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

constexpr char kName[] = "stride-unitgap";

// Bytes the containers hold at the least for each element: the row, the two parity prefix sums,
// the lists of the value map, the run set's last positions and its lowest level of bits.
constexpr long double kBytesPerElement = 40.125;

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

// Node storage for the value map and its lists: a bump allocator over blocks that double in size
// and are returned all at once. No node is freed one by one, and nodes made one after another lie
// side by side in memory, so a map filled in key order is walked in memory order. Large blocks ask
// for huge pages, which keep the walk over them in the address-translation cache.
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
    void deallocate(T*, std::size_t) {}  // the arena returns its blocks all at once
    friend bool operator==(const ArenaAllocator& x, const ArenaAllocator& y) {
        return x.arena == y.arena;
    }
    friend bool operator!=(const ArenaAllocator& x, const ArenaAllocator& y) { return !(x == y); }
};

using List = std::vector<long long, ArenaAllocator<long long>>;
using ValueMap = std::map<long long, List, std::less<long long>,
                          ArenaAllocator<std::pair<const long long, List>>>;
// Bits in a word of the run set's levels, and the shift that divides by it.
constexpr long long kWordBits = 64;
constexpr int kWordShift = 6;

// The position of the lowest set bit of a non-zero word: the bit alone, times a de Bruijn
// sequence, has a distinct top six bits for each position, which index a table made from it.
constexpr std::uint64_t kDeBruijn = 0x022fdd63cc95386d;
struct BitTable {
    signed char at[kWordBits] = {};
    constexpr BitTable() {
        for (int i = 0; i < kWordBits; ++i)
            at[(kDeBruijn << i) >> (kWordBits - kWordShift)] = static_cast<signed char>(i);
    }
};
constexpr BitTable kBitTable;
int lowest(std::uint64_t word) {
    return kBitTable.at[((word & (~word + 1)) * kDeBruijn) >> (kWordBits - kWordShift)];
}
// The position of the highest set bit: with every bit below it set as well, half the word plus
// one is that bit alone.
int highest(std::uint64_t word) {
    for (int shift = 1; shift < kWordBits; shift *= 2) word |= word >> shift;
    return lowest((word >> 1) + 1);
}

// The ordered set of runs (first, last): the first positions as bits in levels of 64-bit words,
// where bit i of level l + 1 says that word i of level l is not empty, and beside them `last`, the
// last position of the run at each first position. Runs never overlap, so the first positions
// order the pairs alone. A search reads one word per level up and one per level down: O(log64 n)
// word reads.
class RunSet {
  public:
    static constexpr long long kNone = -1;

    explicit RunSet(long long n) : last(n) {
        long long words = n;
        do {
            words = (words + kWordBits - 1) >> kWordShift;
            levels_.emplace_back(words);
        } while (words > 1);
    }

    // The first position of the first run starting at p or after it, or kNone.
    long long next(long long p) const {
        std::size_t l = 0;
        for (;; ++l) {
            if (l == levels_.size()) return kNone;
            const std::vector<std::uint64_t>& level = levels_[l];
            const long long w = p >> kWordShift;
            if (w >= static_cast<long long>(level.size())) return kNone;
            const std::uint64_t bits = level[w] & (~std::uint64_t{0} << (p & (kWordBits - 1)));
            if (bits != 0) {
                p = (w << kWordShift) + lowest(bits);
                break;
            }
            p = w + 1;
        }
        while (l > 0) {
            --l;
            p = (p << kWordShift) + lowest(levels_[l][p]);
        }
        return p;
    }

    // The first position of the last run starting before p, or kNone. The top level is one word,
    // so a climb that finds nothing ends there with p = 0.
    long long prev(long long p) const {
        std::size_t l = 0;
        for (;; ++l) {
            if (p == 0) return kNone;
            --p;
            const long long w = p >> kWordShift;
            const std::uint64_t bits =
                levels_[l][w] & (~std::uint64_t{0} >> (kWordBits - 1 - (p & (kWordBits - 1))));
            if (bits != 0) {
                p = (w << kWordShift) + highest(bits);
                break;
            }
            p = w;
        }
        while (l > 0) {
            --l;
            p = (p << kWordShift) + highest(levels_[l][p]);
        }
        return p;
    }

    void insert(long long first, long long run_last) {
        last[first] = run_last;
        for (std::vector<std::uint64_t>& level : levels_) {
            std::uint64_t& word = level[first >> kWordShift];
            const bool was_empty = word == 0;
            word |= std::uint64_t{1} << (first & (kWordBits - 1));
            if (!was_empty) return;
            first >>= kWordShift;
        }
    }

    void erase(long long first) {
        for (std::vector<std::uint64_t>& level : levels_) {
            std::uint64_t& word = level[first >> kWordShift];
            word &= ~(std::uint64_t{1} << (first & (kWordBits - 1)));
            if (word != 0) return;
            first >>= kWordShift;
        }
    }

    std::vector<long long> last;  // last[first]: meaningful only where a run starts

  private:
    std::vector<std::vector<std::uint64_t>> levels_;  // levels_[0] holds a bit per position
};

using Entry = std::pair<long long, long long>;  // (key, position)

// Bits of a key taken in each pass of the radix sort, and the passes that cover 64 bits.
constexpr int kDigitBits = 11;
constexpr int kDigits = (kWordBits + kDigitBits - 1) / kDigitBits;
constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;

// Sorts the entries, given in ascending position order, by key and then position: a radix sort
// from the lowest digit of the key up, each pass stable, so equal keys keep their positions in
// order. Flipping the sign bit orders the keys as unsigned numbers. A pass whose digit every key
// shares would move nothing and is skipped.
void sort_by_key(std::vector<Entry>& order) {
    const std::size_t n = order.size();
    const auto digit = [](long long key, int d) {
        const std::uint64_t bits = static_cast<std::uint64_t>(key) ^ (std::uint64_t{1} << 63);
        return (bits >> (d * kDigitBits)) & (kBuckets - 1);
    };
    std::vector<std::size_t> count(kDigits * kBuckets);
    for (const Entry& e : order) {
        for (int d = 0; d < kDigits; ++d) ++count[d * kBuckets + digit(e.first, d)];
    }
    std::vector<Entry> moved(n);
    for (int d = 0; d < kDigits; ++d) {
        std::size_t* const start = &count[d * kBuckets];
        if (start[digit(order[0].first, d)] == n) continue;
        for (std::size_t b = 0, at = 0; b < kBuckets; ++b) {
            const std::size_t size = start[b];
            start[b] = at;
            at += size;
        }
        for (const Entry& e : order) moved[start[digit(e.first, d)]++] = e;
        order.swap(moved);
    }
}

// The value map filled in key order: the entries are sorted first and every key goes in at the
// end, so no insertion descends the tree and the nodes lie in key order.
void fill(ValueMap& positions, std::vector<Entry>& order) {
    const long long n = static_cast<long long>(order.size());
    sort_by_key(order);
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
        std::vector<Entry> order(n);
        for (long long j = 0; j < n; ++j) order[j] = {-a[j], j};
        fill(positions, order);
    }

    // Maximal runs (first, last) of released positions; two runs never touch. A gap-1 scan
    // enters every run at its first position and takes every second position of it.
    RunSet runs(n);
    long long sum = 0, cnt = 0;  // totals of the elements the gap-1 scan takes
    const auto account = [&](long long l, long long r, long long sign) {
        const std::vector<long long>& p = prefix[l % 2];
        sum += sign * (p[r] - (l > 0 ? p[l - 1] : 0));
        cnt += sign * ((r - l + 2) / 2);
    };
    const auto release = [&](long long p) {
        // p is not released, so no run starts at p and a run before p ends before it.
        const long long right = runs.next(p), left = runs.prev(p);
        long long first = p, last = p;
        const auto merge = [&](long long at) {
            account(at, runs.last[at], -1);
            first = std::min(first, at);
            last = std::max(last, runs.last[at]);
            runs.erase(at);
        };
        if (right == p + 1) merge(right);
        if (left != RunSet::kNone && runs.last[left] + 1 == p) merge(left);
        account(first, last, 1);
        runs.insert(first, last);
    };

    long long best = 0;
    for (const auto& [key, list] : positions) {
        const long long v = -key;
        // Exactly the positions above v are released. The score sum - v * cnt is formed modulo
        // 2^64: below 0, v * cnt may pass 64 bits where the score fits, and then it is exact.
        const unsigned long long score =
            static_cast<unsigned long long>(sum) -
            static_cast<unsigned long long>(v) * static_cast<unsigned long long>(cnt);
        best = std::max(best, static_cast<long long>(score));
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
