// The exhaustive instances of every task, enumerated from the definitions in exhaustive.h.
#include "compare/exhaustive.h"

#include <cmath>
#include <cstdlib>
#include <functional>

namespace compare::exhaustive {

namespace {

// Calls each(v) for every sequence v of n values in lo .. hi, in lexicographic order.
void sequences(int n, long long lo, long long hi,
               const std::function<void(const std::vector<long long>&)>& each) {
    // With n = 0 this is the empty sequence, passed to each exactly once. For n > 0 the caller
    // must keep lo <= hi, because the loop ends only once every position has reached hi.
    std::vector<long long> v(n, lo);
    while (true) {
        // The same vector is changed in place for the next step, so a callback must copy what it
        // wants to keep.
        each(v);
        // Counts up like an odometer: trailing positions at hi go back to lo and the next one to
        // the left rises. In 1 .. 3, the sequence 1 3 3 is followed by 2 1 1. Running off the left
        // end means that every sequence has been seen.
        int i = n - 1;
        while (i >= 0 && v[i] == hi) v[i--] = lo;
        if (i < 0) return;
        ++v[i];
    }
}

// Floating point lets a huge count grow past the integer range without wrapping. pow(0, 0) is 1,
// which the size 0 counts rely on for their one empty instance.
long double power(long double base, int exponent) {
    return std::pow(base, static_cast<long double>(exponent));
}

// Tries every d up to a, so the cost is linear in a; divisors(6) counts 1, 2, 3 and 6 and gives 4.
int divisors(int a) {
    int count = 0;
    for (int d = 1; d <= a; ++d) count += a % d == 0 ? 1 : 0;
    return count;
}

// Quotient instances whose answer is the same on every run: the qualifying blocks end within
// the first 100 (with |x|, |y| below 100 no product wraps there), and the answer then.
bool settled(long long x, long long y, long long& answer) {
    // The answer stays -1 in the cases of the next line. It is also -1 when the function returns
    // false, so callers must look at the result first.
    answer = -1;
    if (x == 0 || (x == 1 && y >= 1) || (x <= -1 && y >= x)) return true;
    if (x >= 2 && y > x) {
        // Adding the divisor less one before dividing rounds up. For x = 5, y = 8 this is (4 + 3 -
        // 1) / 3 = 2 blocks, so the answer is 5 * 2 - 1 = 9.
        const long long blocks = (x - 1 + (y - x) - 1) / (y - x);  // C = ceil((x - 1) / (y - x))
        answer = x * blocks - 1;
        return true;
    }
    return false;
}

constexpr int kLargestQuotientSize = 99;  // keeps every settled answer within the first blocks

// No closed formula is used: the pairs are tested with the same settled() and the same cap as in
// the enumeration, so the two agree. Size 1 gives 7 of the 9 pairs, and sizes above 99 give the
// count for 99.
long double quotient_count(int size) {
    long double total = 0;
    long long answer = 0;
    const int s = std::min(size, kLargestQuotientSize);
    for (long long x = -s; x <= s; ++x) {
        for (long long y = -s; y <= s; ++y) total += settled(x, y, answer) ? 1 : 0;
    }
    return total;
}

}  // namespace

// Each count must follow the loops of the matching every() below, since callers use it to judge a
// size before any instance is built. The table is built on the first call and lives until the
// program ends.
const std::vector<Definition>& definitions() {
    static const std::vector<Definition> all = {
        {"stride", "n <= N, values 1..N, t in 0..n", 5,
         [](int N) {
             // There are N^n value lists of length n, each with n + 1 choices of t. N = 2 gives 1
             // + 4 + 12 = 17.
             long double total = 0;
             for (int n = 0; n <= N; ++n) total += (n + 1) * power(N, n);
             return total;
         }},
        {"change", "A in 1..N, 1 <= n <= N values dividing A, one amount in 0..N", 6,
         [](int N) {
             // Each of the n values is any divisor of A, and each such list is paired with N + 1
             // amounts. N = 2 gives 9 instances for n = 1 and 15 for n = 2, so 24.
             long double total = 0;
             for (int n = 1; n <= N; ++n) {
                 for (int A = 1; A <= N; ++A) total += power(divisors(A), n) * (N + 1);
             }
             return total;
         }},
        {"split", "n <= N, values 0..N", 3,
         [](int N) {
             // The exponent is 2n because an instance holds two lists of n values each; N = 1
             // gives 1 + 4 = 5.
             long double total = 0;
             for (int n = 0; n <= N; ++n) total += power(N + 1, 2 * n);
             return total;
         }},
        {"pairing", "n <= N, values 1..N, codes 0 and 1", 5,
         [](int N) {
             long double total = 0;
             for (int n = 0; n <= N; ++n) total += power(2 * N, n);
             return total;
         }},
        {"circle", "a, b in 0..N, k in 0..2N", 40,
         [](int N) { return power(N + 1, 2) * (2 * N + 1); }},
        {"records", "1 <= n <= N, values 1..N, queries x = 1..n (y = 0)", 6,
         [](int N) {
             // The queries do not multiply the count, since one instance carries all of them; N =
             // 3 gives 3 + 9 + 27 = 39.
             long double total = 0;
             for (int n = 1; n <= N; ++n) total += power(N, n);
             return total;
         }},
        {"sweeps", "1 <= n <= N, values 1..N, queries l in 1..n+1, k in 0..n+1", 6,
         [](int N) {
             long double total = 0;
             for (int n = 1; n <= N; ++n) total += power(N, n);
             return total;
         }},
        {"quotient", "x, y in -N..N (N <= 99) whose answer is the same on every run", 20,
         quotient_count},
        {"levels", "one case of n <= N entries, levels 1..3, amounts -N..N", 3,
         [](int N) {
             // An entry has 3 levels times 2N + 1 amounts; N = 1 gives 1 + 9 = 10.
             long double total = 0;
             for (int n = 0; n <= N; ++n) total += power(3 * (2 * N + 1), n);
             return total;
         }},
    };
    return all;
}

std::string usage_lines() {
    std::string lines;
    for (const Definition& d : definitions()) {
        lines += "                     " + d.task + ": " + d.text + "; default " +
                 std::to_string(d.default_size) + "\n";
    }
    return lines;
}

// The pointer leads into the static table, so it stays valid and the caller must not free it.
const Definition* definition(const std::string& task) {
    for (const Definition& d : definitions()) {
        if (d.task == task) return &d;
    }
    return nullptr;
}

// For each list t runs fastest, from 0 to n inclusive. Size 0 still gives one instance, the empty
// list with t = 0.
template <>
std::vector<suite::stride::Instance> every(int size) {
    std::vector<suite::stride::Instance> result;
    for (int n = 0; n <= size; ++n) {
        sequences(n, 1, size, [&](const std::vector<long long>& a) {
            for (long long t = 0; t <= n; ++t) result.push_back({t, a});
        });
    }
    return result;
}

template <>
std::vector<suite::change::Instance> every(int size) {
    std::vector<suite::change::Instance> result;
    for (int n = 1; n <= size; ++n) {
        for (int A = 1; A <= size; ++A) {
            std::vector<long long> ds;
            for (int d = 1; d <= A; ++d) {
                if (A % d == 0) ds.push_back(d);
            }
            // Divisors are not consecutive numbers, so the sequences run over positions in ds
            // instead. For A = 6, ds is 1, 2, 3, 6 and the positions 1, 3 stand for the values 2,
            // 6.
            sequences(n, 0, static_cast<long long>(ds.size()) - 1,
                      [&](const std::vector<long long>& pick) {
                          std::vector<int> values;
                          for (long long k : pick) values.push_back(static_cast<int>(ds[k]));
                          for (long long m = 0; m <= size; ++m) result.push_back({A, values, {m}});
                      });
        }
    }
    return result;
}

// Both lists come from one sequence of 2n values cut in the middle, so they have equal length: 1 2
// 3 4 becomes 1 2 and 3 4.
template <>
std::vector<suite::split::Instance> every(int size) {
    std::vector<suite::split::Instance> result;
    for (int n = 0; n <= size; ++n) {
        sequences(2 * n, 0, size, [&](const std::vector<long long>& v) {
            result.push_back({std::vector<int>(v.begin(), v.begin() + n),
                              std::vector<int>(v.begin() + n, v.end())});
        });
    }
    return result;
}

template <>
std::vector<suite::pairing::Instance> every(int size) {
    std::vector<suite::pairing::Instance> result;
    for (int n = 0; n <= size; ++n) {
        // Each element is one of 2N (value, code) pairs: value 1 + e / 2, code e % 2.
        sequences(n, 0, 2LL * size - 1, [&](const std::vector<long long>& e) {
            // With e = 5 the value is 3 and the code 1. Both vectors grow together, so a and t
            // stay the same length.
            suite::pairing::Instance in;
            for (long long k : e) {
                in.a.push_back(1 + k / 2);
                in.t.push_back(k % 2);
            }
            result.push_back(std::move(in));
        });
    }
    return result;
}

// Each round scans all triples within s and keeps those of size exactly s, so no triple appears
// twice. Larger k need not be tried: k = 2s + 1 already has size s + 1.
template <>
std::vector<suite::circle::Instance> every(int size) {
    std::vector<suite::circle::Instance> result;
    // In size order: the size of (a, b, k) is the largest of a, b and k / 2 rounded up.
    for (long long s = 0; s <= size; ++s) {
        for (long long a = 0; a <= s; ++a) {
            for (long long b = 0; b <= s; ++b) {
                for (long long k = 0; k <= 2 * s; ++k) {
                    if (std::max({a, b, (k + 1) / 2}) == s) result.push_back({a, b, k});
                }
            }
        }
    }
    return result;
}

template <>
std::vector<suite::records::Instance> every(int size) {
    std::vector<suite::records::Instance> result;
    for (int n = 1; n <= size; ++n) {
        // Built once for each length and copied into every instance of that length.
        std::vector<suite::records::Query> queries;
        for (long long x = 1; x <= n; ++x) queries.push_back({x, 0});
        sequences(n, 1, size, [&](const std::vector<long long>& a) {
            result.push_back({a, queries});
        });
    }
    return result;
}

template <>
std::vector<suite::sweeps::Instance> every(int size) {
    std::vector<suite::sweeps::Instance> result;
    for (int n = 1; n <= size; ++n) {
        std::vector<suite::sweeps::Query> queries;
        // Both ranges go one past the length, so the positions and counts just beyond the list are
        // covered too. A list of 2 values gets 3 * 4 = 12 queries.
        for (long long l = 1; l <= n + 1; ++l) {
            for (long long k = 0; k <= n + 1; ++k) queries.push_back({l, k});
        }
        sequences(n, 1, size, [&](const std::vector<long long>& a) {
            result.push_back({a, queries});
        });
    }
    return result;
}

template <>
std::vector<suite::quotient::Instance> every(int size) {
    std::vector<suite::quotient::Instance> result;
    const long long most = std::min(size, kLargestQuotientSize);
    // In size order: the size of (x, y) is the larger of |x| and |y|.
    for (long long s = 0; s <= most; ++s) {
        for (long long x = -s; x <= s; ++x) {
            for (long long y = -s; y <= s; ++y) {
                long long answer = 0;
                // settled() runs only for pairs on the current ring, and fills in the answer that
                // the instance then carries as its expected text, newline included.
                if (std::max(std::llabs(x), std::llabs(y)) != s || !settled(x, y, answer)) continue;
                result.push_back({x, y, std::to_string(answer) + "\n"});
            }
        }
    }
    return result;
}

template <>
std::vector<suite::levels::Instance> every(int size) {
    std::vector<suite::levels::Instance> result;
    // Level and amount are packed into one number, as the quotient and remainder by kinds. For N =
    // 3, kinds is 7 and the number 9 unpacks to level 2 and amount 2 - 3 = -1.
    const long long kinds = 2LL * size + 1;  // amounts -N .. N for each of the levels 1 .. 3
    for (int n = 0; n <= size; ++n) {
        sequences(n, 0, 3 * kinds - 1, [&](const std::vector<long long>& e) {
            suite::levels::Case c;
            for (long long k : e) {
                c.t.push_back(1 + k / kinds);
                c.x.push_back(k % kinds - size);
            }
            result.push_back({{c}});
        });
    }
    return result;
}

}  // namespace compare::exhaustive
