// The pairing checker and the reference's answer by its rule.
#include "suite/pairing.h"

#include <optional>
#include <set>

#include "suite/checker.h"

namespace suite::pairing {

namespace {

// The pairs of the rule that each element takes the largest pooled value below its own, or
// false where an element finds none; `needing` counts the elements of a code other than 1.
bool pairs_of(const Instance& in, std::string& pairs, size_t& needing) {
    std::multiset<std::pair<long long, size_t>> pool;
    bool exists = true;
    needing = 0;
    for (size_t j = 0; j < in.a.size(); ++j) {
        if (in.t[j] == 1) {
            pool.insert({in.a[j], j});
            continue;
        }
        ++needing;
        if (!exists) continue;
        auto it = pool.lower_bound({in.a[j], 0});
        if (it == pool.begin()) {
            exists = false;
            continue;
        }
        --it;
        pairs += std::to_string(it->second + 1) + " " + std::to_string(j + 1) + "\n";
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

std::uint64_t answer_bytes(const Instance& in) {
    constexpr std::uint64_t kLongestPair = 2 * 20 + 2;  // two 64-bit numbers, a space, a newline
    std::uint64_t needing = 0;
    for (long long t : in.t) needing += t == 1 ? 0 : 1;
    return 4 + needing * kLongestPair;
}

// The word first; after NO nothing; after YES one pair of numbers per element that needs a
// partner, in input order, each partner an earlier pooled element of smaller value, none twice;
// every number in its shortest form (checker::number).
Judgement check(const Instance& in, Source& output) {
    using namespace checker;
    std::string pairs;
    size_t needing = 0;
    const bool exists = pairs_of(in, pairs, needing);
    Output out(output);
    Token t;
    if (!out.next(t)) {
        if (auto bad = out.failed()) return *bad;
        return malformed("the output is empty, expected YES or NO");
    }
    if (!t.is("YES") && !t.is("NO")) {
        return malformed(where(t) + " is " + shown(t) + ", expected YES or NO");
    }
    if (t.is("NO")) {
        if (auto bad = finish(out)) return *bad;
        return exists ? wrong("NO, but a valid pairing exists") : accepted();
    }
    if (!exists) return wrong("YES, but no valid pairing exists");
    std::vector<bool> used(in.a.size(), false);
    const long long n = static_cast<long long>(in.a.size());
    for (size_t j = 0; j < in.a.size(); ++j) {
        if (in.t[j] == 1) continue;
        // Both numbers of the pair are read before either is judged: a malformed second one
        // decides over a first in another form than its shortest.
        long long pair[2] = {0, 0};
        Token first;
        std::optional<Judgement> unusual;
        for (long long& value : pair) {
            if (!out.next(t)) return missing(out, 1 + 2 * needing);
            std::optional<Judgement> verdict = number(t, value);
            if (verdict && verdict->verdict == Verdict::Malformed) return *verdict;
            if (!unusual) unusual = std::move(verdict);
            if (&value == &pair[0]) first = t;
        }
        if (unusual) return *unusual;
        const long long i = pair[0], own = pair[1];
        const std::string element = "element " + std::to_string(j + 1);
        if (own != static_cast<long long>(j + 1)) {
            return wrong(where(t) + " names element " + std::to_string(own) + ", but " + element +
                         " is the next that needs a partner");
        }
        const std::string partner =
            where(first) + ": partner " + std::to_string(i) + " of " + element;
        if (i < 1 || i > n) return wrong(partner + " is not an element");
        if (i >= own) return wrong(partner + " does not come before it");
        const size_t p = static_cast<size_t>(i - 1);
        if (in.t[p] != 1) {
            return wrong(partner + " is not pooled (its code is " + std::to_string(in.t[p]) + ")");
        }
        if (in.a[p] >= in.a[j]) {
            return wrong(partner + " has the value " + std::to_string(in.a[p]) +
                         ", not smaller than its " + std::to_string(in.a[j]));
        }
        if (used[p]) return wrong(partner + " is already the partner of an earlier element");
        used[p] = true;
    }
    if (auto bad = finish(out)) return *bad;
    return accepted();
}

}  // namespace suite::pairing
