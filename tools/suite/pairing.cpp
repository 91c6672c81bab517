// The pairing checker and the reference's answer by its rule.
#include "suite/pairing.h"

#include <set>

#include "suite/checker.h"

namespace suite::pairing {

namespace {

// The pairs of the rule that each element takes the largest pooled value below its own, or
// false where an element finds none; `needing` counts the elements of a code other than 1.
bool pairs_of(const Instance& in, std::string& pairs, size_t& needing) {
    // Ordered by value and then position, so equal values stay separate entries and each keeps the
    // index printed for it.
    std::multiset<std::pair<long long, size_t>> pool;
    bool exists = true;
    needing = 0;
    for (size_t j = 0; j < in.a.size(); ++j) {
        if (in.t[j] == 1) {
            pool.insert({in.a[j], j});
            continue;
        }
        ++needing;
        // After the first failure, elements that need a partner are only counted, because check
        // needs the full number of pair lines even when no pairing exists.
        if (!exists) continue;
        // Position 0 sorts no later than any entry of the same value, so this finds the first
        // value not below a[j]; the entry before it is the largest strictly smaller one, the
        // latest on ties. With (3,0), (3,2), (5,3) pooled and a value of 5, it finds (5,3) and
        // steps back to (3,2).
        auto it = pool.lower_bound({in.a[j], 0});
        if (it == pool.begin()) {
            exists = false;
            continue;
        }
        --it;
        pairs += std::to_string(it->second + 1) + " " + std::to_string(j + 1) + "\n";
        // Using up the largest fitting value keeps the smaller ones, which fit at least as many
        // later elements: with 1 and 5 pooled, 6 takes 5 and a later 2 can still take 1.
        pool.erase(it);
    }
    return exists;
}

}  // namespace

std::string reference_answer(const Instance& in) {
    std::string pairs;
    size_t needing = 0;
    return pairs_of(in, pairs, needing) ? "YES\n" + pairs : "NO\n";
}

// Accepts every valid pairing, not just the one pairs_of builds; that pass only settles whether
// one exists and how many pair lines to expect.
Judgement check(const Instance& in, const std::string& output) {
    using namespace checker;
    std::string pairs;
    size_t needing = 0;
    const bool exists = pairs_of(in, pairs, needing);
    const Lines got = lines_of(output);
    bool yes = false;
    if (auto bad = verdict_word(got, yes)) return *bad;
    if (!yes) {
        if (auto bad = line_count(got, 1)) return *bad;
        return exists ? wrong("NO, but a valid pairing exists") : accepted();
    }
    if (auto bad = line_count(got, 1 + needing)) return *bad;
    std::vector<long long> numbers(2 * needing);
    for (size_t k = 0; k < needing; ++k) {
        if (auto bad = token_count(got, k + 1, 2)) return *bad;
        for (size_t e = 0; e < 2; ++e) {
            if (!integer(got[k + 1][e], numbers[2 * k + e])) {
                return malformed(line_name(k + 1) + " holds " + quoted(got[k + 1][e]) +
                                 ", not an integer");
            }
        }
    }
    if (!exists) return wrong("YES, but no valid pairing exists");
    // For each element, the number of the pair line that used it as partner, 0 while unused, so
    // that a repeat can name the earlier line.
    std::vector<size_t> used_on(in.a.size(), 0);
    const long long n = static_cast<long long>(in.a.size());
    size_t k = 0;
    for (size_t j = 0; j < in.a.size(); ++j) {
        if (in.t[j] == 1) continue;
        const std::string line = line_name(k + 1);
        const long long i = numbers[2 * k], own = numbers[2 * k + 1];
        const std::string element = "element " + std::to_string(j + 1);
        if (own != static_cast<long long>(j + 1)) {
            return wrong(line + " names element " + std::to_string(own) + ", but " + element +
                         " is the next that needs a partner");
        }
        const std::string partner = line + " has partner " + std::to_string(i);
        if (i < 1 || i > n) return wrong(partner + ", which is not an element");
        // own equals j + 1 by now, so this also keeps an element from being its own partner.
        if (i >= own) return wrong(partner + ", which does not come before " + element);
        const size_t p = static_cast<size_t>(i - 1);
        if (in.t[p] != 1) {
            return wrong(partner + ", which is not pooled (its code is " + std::to_string(in.t[p]) +
                         ")");
        }
        if (in.a[p] >= in.a[j]) {
            return wrong(partner + " of value " + std::to_string(in.a[p]) +
                         ", which is not smaller than " + std::to_string(in.a[j]) +
                         ", the value of " + element);
        }
        if (used_on[p] != 0) {
            return wrong(partner + ", already the partner on " + line_name(used_on[p]));
        }
        used_on[p] = k + 1;
        ++k;
    }
    return accepted();
}

}  // namespace suite::pairing
