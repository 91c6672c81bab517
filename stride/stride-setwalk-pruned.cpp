// Best stride-selection score over threshold 0 and every distinct value.
// Ordered-set walk with pruning: thresholds rise from the smallest value, positions leave a full
// set (bits in levels of 64-bit words) as the threshold passes them, and a walk of lower-bound
// jumps through the set is made only when two score bounds reach the best.
// O(n log n + D * (n / (t + 1) + 1) * log n) time for D distinct values at worst, O(n) memory.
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

constexpr char kName[] = "stride-setwalk-pruned";

// The width of the score bounds, which pass 64 bits for thresholds far below 0.
using Wide = __int128;

// Bytes the containers hold at the least for each element while the value map is built: the row
// and the (key, position) pairs twice over, as the radix sort moves them from one copy to the
// other. The lists of the value map (one position each) come after the second copy is freed, and
// the position set holds a little over one bit.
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

// Node storage for the value map and its lists: a bump allocator over blocks that double in size
// and are returned all at once. No node is freed one by one, and nodes made one after another lie
// side by side in memory, so the map, filled in key order, is walked in memory order. Large blocks
// ask for huge pages, which a large instance fills with far fewer page faults.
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

using List = std::vector<long long, ArenaAllocator<long long>>;
using ValueMap = std::map<long long, List, std::less<long long>,
                          ArenaAllocator<std::pair<const long long, List>>>;

// Sorts the (key, position) pairs, which come in position order, by key, keeping that order within
// a key: a radix sort on the key's 11-bit digits, its sign bit flipped so that the digits order the
// keys as numbers. A digit that every key shares takes no pass.
void sort_by_key(std::vector<std::pair<long long, long long>>& order) {
    constexpr unsigned kDigitBits = 11, kKeyBits = 64;
    constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
    constexpr std::uint64_t kSign = std::uint64_t{1} << (kKeyBits - 1);
    std::vector<std::pair<long long, long long>> sorted(order.size());
    std::vector<std::size_t> start(kBuckets);
    for (unsigned shift = 0; shift < kKeyBits; shift += kDigitBits) {
        const auto digit = [shift](const std::pair<long long, long long>& e) {
            return (static_cast<std::uint64_t>(e.first) ^ kSign) >> shift & (kBuckets - 1);
        };
        std::fill(start.begin(), start.end(), 0);
        for (const auto& e : order) ++start[digit(e)];
        if (start[digit(order.front())] == order.size()) continue;
        std::size_t before = 0;  // pairs in the lower buckets
        for (std::size_t& s : start) before += std::exchange(s, before);
        for (const auto& e : order) sorted[start[digit(e)]++] = e;
        order.swap(sorted);
    }
}

// The value map filled in key order: the (key, position) pairs are sorted first and every key
// goes in at the end, so no insertion descends the tree and the nodes lie in key order.
void fill(ValueMap& positions, std::vector<std::pair<long long, long long>>& order) {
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

// The position set over the positions 0 ... n-1: bit p of level 0 says whether p is in the set,
// and bit w of level l + 1 whether word w of level l holds any bit. A search for the smallest
// element at or after pos climbs while the word it reads holds nothing at or after its place, then
// descends by count-trailing-zeros: at most 2 * ceil(log64 n) word reads.
class PositionSet {
  public:
    static constexpr std::size_t kWordBits = 64;

    explicit PositionSet(std::size_t n) : n_(n) {
        std::size_t words = n;
        do {
            words = (words + kWordBits - 1) / kWordBits;
            start_.push_back(start_.back() + words);
        } while (words > 1);
        bits_.assign(start_.back(), 0);
    }

    // The elements lie below n: a search that finds none returns n.
    std::size_t end() const { return n_; }

    std::size_t size() const { return count_; }

    // Adds p, which must not be in the set.
    void insert(std::size_t p) {
        ++count_;
        for (std::size_t level = 0, at = p; level + 1 < start_.size(); ++level, at /= kWordBits) {
            std::uint64_t& word = bits_[start_[level] + at / kWordBits];
            const bool was_empty = word == 0;
            word |= std::uint64_t{1} << at % kWordBits;
            if (!was_empty) break;  // the levels above already say that this word holds a bit
        }
    }

    // Removes p, which must be in the set.
    void erase(std::size_t p) {
        --count_;
        for (std::size_t level = 0, at = p; level + 1 < start_.size(); ++level, at /= kWordBits) {
            std::uint64_t& word = bits_[start_[level] + at / kWordBits];
            word &= ~(std::uint64_t{1} << at % kWordBits);
            if (word != 0) break;  // the word still holds a bit, as the levels above say
        }
    }

    // The elements of the word of level 0 that holds p, from p on.
    std::uint64_t word(std::size_t p) const {
        return bits_[p / kWordBits] & ~std::uint64_t{0} << p % kWordBits;
    }

    // The smallest element at or after pos, or end().
    std::size_t lower_bound(std::size_t pos) const {
        std::size_t at = pos, level = 0;
        for (;; ++level, at = at / kWordBits + 1) {
            const std::size_t w = start_[level] + at / kWordBits;
            if (w >= start_[level + 1]) return n_;
            const std::uint64_t word = bits_[w] & ~std::uint64_t{0} << at % kWordBits;
            if (word != 0) {
                at = at / kWordBits * kWordBits + first(word);
                break;
            }
            if (level + 2 == start_.size()) return n_;  // the top word holds nothing after at
        }
        for (; level > 0; --level) at = at * kWordBits + first(bits_[start_[level - 1] + at]);
        return at;
    }

    // The place of the lowest bit of a word that is not 0.
    static std::size_t first(std::uint64_t word) {
        return static_cast<unsigned>(__builtin_ctzll(word));
    }

  private:
    std::size_t n_, count_ = 0;
    std::vector<std::size_t> start_{0};  // level l holds the words start_[l] ... start_[l + 1] - 1
    std::vector<std::uint64_t> bits_;
};

// Total of (a_p - x) over the elements a gap-t scan takes when the set holds the eligible
// positions: every position skipped between two searches is missing from the set. The set does
// not change during a walk, so a search whose target lies in the word of the last element found
// is answered from a copy of that word; where the copy holds nothing at or after the target, the
// search starts at the next word instead (or at the target, when that lies further on).
long long walk(const PositionSet& eligible, const std::vector<long long>& a, long long t,
               long long x) {
    constexpr std::size_t kWordBits = PositionSet::kWordBits;
    const std::size_t step = static_cast<std::size_t>(t) + 1;
    long long total = 0;
    for (std::size_t p = eligible.lower_bound(0); p != eligible.end();) {
        const std::size_t base = p / kWordBits * kWordBits;
        for (std::uint64_t word = eligible.word(p);;) {
            p = base + PositionSet::first(word);
            total += a[p] - x;
            if (step >= kWordBits) break;
            // The elements at or after p + t + 1; with the gap 0, those after p.
            word &= step == 1 ? word - 1 : (word | (0 - word)) << step;
            if (word == 0) break;
        }
        p = eligible.lower_bound(std::max(p + step, base + kWordBits));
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
    // A step target at or past n ends every walk and K is 1 for every t >= n - 1, so a larger
    // gap changes no score; capping it keeps every target p + t + 1 far from overflow.
    t = std::min(t, n);
    room(n);
    std::vector<long long> a(n);
    for (long long& v : a) std::cin >> v;
    check_read();

    Arena store;
    ValueMap positions{ArenaAllocator<long long>(store)};  // key v: smallest value first
    {
        std::vector<std::pair<long long, long long>> order(n);  // (key, position)
        for (long long j = 0; j < n; ++j) order[j] = {a[j], j};
        fill(positions, order);
    }

    // rem, the sum of the values in the set, and the bounds are 128-bit: a threshold far below 0
    // takes rem - x * c and K * (M - x) past 64 bits where every score still fits.
    PositionSet eligible(static_cast<std::size_t>(n));
    Wide rem = 0;
    for (long long j = 0; j < n; ++j) {
        eligible.insert(static_cast<std::size_t>(j));
        rem += a[j];
    }
    const long long M = *std::max_element(a.begin(), a.end());
    const long long K = (n - 1) / (t + 1) + 1;  // most elements one scan can take
    // K * max(M, 0), the bound at threshold 0 and the limit on K * (M - x) = K * M - K * x:
    // past 64 bits it overflows, and the answer is undefined.
    const long long KM = K * std::max(M, 0LL);

    long long best = 0;
    // A bound equal to best still lets the walk run.
    const auto score = [&](long long x) {
        const Wide c = static_cast<Wide>(eligible.size());
        if (rem - x * c < best) return;       // every element of the set lies above x
        if (KM - Wide{K} * x < best) return;  // at most K elements, each adding at most M - x
        best = std::max(best, walk(eligible, a, t, x));
    };
    score(0);
    for (const auto& [v, list] : positions) {
        // The positions of a value leave before it is scored: the comparison is strict.
        for (long long p : list) {
            eligible.erase(static_cast<std::size_t>(p));
            rem -= a[p];
        }
        score(v);
    }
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
