// "Yes" or "No" per case: whether a sequence of (level, amount) entries can be processed with a
// level-1 stock and a level-2 stock; a level-3 withdrawal takes the level-2 stock first and may
// leave the level-1 stock negative.
// One pass per case over the amounts as they are read: O(n) time, n bytes of memory.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <vector>

// The stocks are sums of 64-bit amounts and a withdrawal of 2^63 has no 64-bit magnitude, so
// they are kept in 128 bits: every rule is then applied exactly, without overflow.
using Stock = __int128;

constexpr char kName[] = "levels-tally";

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

// The rules tell levels 1, 2 and 3 apart and treat every other level alike, so a level read at
// 64 bits is kept as one byte: the level itself, or kOtherLevel. An eighth of the memory of the
// numbers read, which for one large case is what the run's time goes to beyond the reading.
constexpr unsigned char kOtherLevel = 0;

unsigned char code(long long level) {
    return level >= 1 && level <= 3 ? static_cast<unsigned char>(level) : kOtherLevel;
}

// Reads up to n levels into t, replacing its contents. Once the input has ended every further
// number reads as 0, and an entry whose amount reads as 0 does nothing, so the missing tail is
// not stored.
void load(long long n, std::vector<unsigned char>& t) {
    t.clear();
    for (long long i = 0; i < n; ++i) {
        long long v = 0;
        std::cin >> v;
        t.push_back(code(v));
        if (!std::cin) {
            check_read();
            break;
        }
    }
}

// The two stocks of a case and whether its entries so far kept the rules.
struct Tally {
    Stock L = 0, M = 0;
    bool ok = true;
};

// Applies one entry; false when it breaks the rules.
bool apply(Tally& s, unsigned char level, long long x) {
    if (x > 0) {
        if (level == 3) return false;
        if (level == 1) {
            s.L += x;
        } else {
            s.M += x;
        }
    } else if (x < 0) {
        const Stock w = -static_cast<Stock>(x);
        if (level == 1) return false;
        if (level == 2) {
            if (w > s.L) return false;
            s.L -= w;
        } else {
            const Stock u = std::min(w, s.M);
            s.M -= u;
            s.L -= w - u;
        }
    }
    return true;
}

// Reads one case and writes its answer; false when the input ended before the case. The levels
// are stored; each amount is applied as it is read, so the amounts need no array, and once an
// entry has broken the rules the remaining amounts are still read, to keep the next case in
// place.
bool solve(std::vector<unsigned char>& t) {
    long long n = 0;
    std::cin >> n;
    check_read();
    if (!std::cin) return false;
    load(n, t);
    Tally s;
    for (long long k = 0; k < n; ++k) {
        long long x = 0;
        std::cin >> x;
        if (s.ok) s.ok = apply(s, static_cast<size_t>(k) < t.size() ? t[k] : kOtherLevel, x);
        if (!std::cin) {
            check_read();
            break;
        }
    }
    std::cout << (s.ok ? "Yes" : "No") << std::endl;
    check_write();
    return true;
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    try {
        long long T = 0;
        std::cin >> T;
        check_read();
        // The levels of one case; kept from case to case, since clearing keeps the capacity, so
        // that many small cases allocate nothing after the first.
        std::vector<unsigned char> t;
        // T is tested before it is decremented, so no count can overflow.
        while (T > 0) {
            --T;
            if (!solve(t)) break;
        }
    } catch (const std::exception&) {  // only allocations throw: bad_alloc or length_error
        fail("not enough memory for this instance");
    }
    check_write();
    return 0;
}
