// Smaller-value pairing instances: a seeded generator and brute-force oracles written from the
// task's definition, and the task's program rows; the task's statement for the tests and the
// comparison tool.
#pragma once

#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "suite/limits.h"
#include "suite/row.h"

namespace suite::pairing {

struct Instance {
    std::vector<long long> a, t;  // values and type codes, equal lengths n
    Beyond beyond = {};           // the first number too wide for its field, if any
};

constexpr const char* kSummary =
    "pair each arriving element with an earlier pooled one of strictly smaller value, or say NO";
constexpr const char* kInputLayout = "n\na_1 a_2 ... a_n\nt_1 t_2 ... t_n\n";
constexpr const char* kOutputLayout = "YES\ni j\n...\n(or the single line NO)\n";

inline std::string format(const Instance& in) {
    std::ostringstream s;
    s << in.a.size() << '\n';
    for (size_t i = 0; i < in.a.size(); ++i) s << (i ? " " : "") << in.a[i];
    s << '\n';
    for (size_t i = 0; i < in.t.size(); ++i) s << (i ? " " : "") << in.t[i];
    s << '\n';
    return s.str();
}

// Whether elements j, j + 1, ... can all be served, given which elements are already taken:
// every element with a code other than 1 tries every earlier unused element of code 1 with a
// strictly smaller value.
inline bool search(const Instance& in, size_t j, std::vector<bool>& used) {
    if (j == in.a.size()) return true;
    if (in.t[j] == 1) return search(in, j + 1, used);
    for (size_t i = 0; i < j; ++i) {
        if (in.t[i] != 1 || used[i] || in.a[i] >= in.a[j]) continue;
        used[i] = true;
        const bool found = search(in, j + 1, used);
        used[i] = false;
        if (found) return true;
    }
    return false;
}

// Whether any valid pairing exists at all.
inline bool exists(const Instance& in) {
    std::vector<bool> used(in.a.size(), false);
    return search(in, 0, used);
}

// Checks an answer "YES" and its pair lines: one line "i j" per element needing a partner, in
// input order, each partner an earlier element of code 1 with a strictly smaller value, no
// partner used twice. Returns what is wrong, or the empty string.
inline std::string check(const Instance& in, const std::string& output) {
    std::istringstream s(output);
    std::string line;
    if (!std::getline(s, line) || line != "YES") return "first line is not YES";
    std::vector<bool> used(in.a.size(), false);
    for (size_t j = 0; j < in.a.size(); ++j) {
        if (in.t[j] == 1) continue;
        if (!std::getline(s, line)) return "missing line for element " + std::to_string(j + 1);
        const std::string want_end = " " + std::to_string(j + 1);
        std::istringstream pair(line);
        long long i = 0, own = 0;
        if (!(pair >> i >> own) || line != std::to_string(i) + want_end) return "bad line " + line;
        if (i < 1 || i > static_cast<long long>(j)) return "partner not earlier: " + line;
        if (in.t[i - 1] != 1) return "partner not of code 1: " + line;
        if (in.a[i - 1] >= in.a[j]) return "partner not smaller: " + line;
        if (used[i - 1]) return "partner used twice: " + line;
        used[i - 1] = true;
    }
    if (std::getline(s, line)) return "extra line " + line;
    if (output.empty() || output.back() != '\n') return "last line not ended";
    return "";
}

enum class Rule { nearest, smallest };

// The output of the greedy pass over a plain list of pooled (value, position) entries: each
// element needing a partner takes the largest (nearest) or the smallest entry by (value,
// position) among those with a value below its own.
inline std::string greedy(const Instance& in, Rule rule) {
    std::vector<std::pair<long long, long long>> pool;
    std::string pairs;
    for (size_t j = 0; j < in.a.size(); ++j) {
        if (in.t[j] == 1) {
            pool.push_back({in.a[j], static_cast<long long>(j)});
            continue;
        }
        long long pick = -1;
        for (size_t e = 0; e < pool.size(); ++e) {
            if (pool[e].first >= in.a[j]) continue;
            const bool better =
                pick < 0 || (rule == Rule::nearest ? pool[e] > pool[pick] : pool[e] < pool[pick]);
            if (better) pick = static_cast<long long>(e);
        }
        if (pick < 0) return "NO\n";
        pairs += std::to_string(pool[pick].second + 1) + " " + std::to_string(j + 1) + "\n";
        pool.erase(pool.begin() + pick);
    }
    return "YES\n" + pairs;
}

// Whether the pass reaches an element needing a partner that sees two or more pooled values
// below its own, while every earlier such element saw exactly one (so both rules agree so far).
inline bool meets_choice(const Instance& in) {
    std::vector<std::pair<long long, long long>> pool;
    for (size_t j = 0; j < in.a.size(); ++j) {
        if (in.t[j] == 1) {
            pool.push_back({in.a[j], static_cast<long long>(j)});
            continue;
        }
        long long below = 0, pick = -1;
        for (size_t e = 0; e < pool.size(); ++e) {
            if (pool[e].first < in.a[j]) {
                ++below;
                pick = static_cast<long long>(e);
            }
        }
        if (below != 1) return below > 1;
        pool.erase(pool.begin() + pick);
    }
    return false;
}

// A random instance of n elements with values in -top .. top (small tops give ties); about half
// the codes are 1, the rest are 0, 2 or -1.
inline Instance generate(std::mt19937_64& rng, long long n, long long top) {
    constexpr long long kOtherCodes[] = {0, 2, -1};
    Instance in;
    for (long long i = 0; i < n; ++i) {
        in.a.push_back(static_cast<long long>(rng() % (2 * top + 1)) - top);
        in.t.push_back(rng() % 2 ? 1 : kOtherCodes[rng() % 3]);
    }
    return in;
}

// A random instance of n elements in which a valid pairing exists: every element that needs a
// partner is valued above one earlier pooled value not promised to another element (values of
// the pool in -top .. top, partners' values at most top + 1 above). Pools with several smaller
// values arise often, where the nearest and the smallest choice part.
inline Instance generate_served(std::mt19937_64& rng, long long n, long long top) {
    constexpr long long kOtherCodes[] = {0, 2, -1};
    Instance in;
    std::vector<long long> open;  // pooled values not yet promised to a later element
    for (long long i = 0; i < n; ++i) {
        if (open.empty() || rng() % 2) {
            const long long v = static_cast<long long>(rng() % (2 * top + 1)) - top;
            in.a.push_back(v);
            in.t.push_back(1);
            open.push_back(v);
        } else {
            const size_t k = rng() % open.size();
            in.a.push_back(open[k] + 1 + static_cast<long long>(rng() % (top + 1)));
            in.t.push_back(kOtherCodes[rng() % 3]);
            open.erase(open.begin() + k);
        }
    }
    return in;
}

constexpr const char* kName = "pairing";

inline const std::vector<Row<Instance>>& programs() {
    static const std::vector<Row<Instance>> rows = {
        {"pairing-nearest", Relation::Reference, "", nullptr, "O(n log n)", "64"},
        {"pairing-smallest", Relation::Differs, "", nullptr, "O(n log n)", "64"},
    };
    return rows;
}

constexpr const char* kCount = "n >= 0";

// The strict reader of the input layout.
inline Reading<Instance> read(const std::string& text) {
    Reading<Instance> r;
    Instance& in = r.instance;
    Tokens s(text);
    size_t n = 0;
    bool ok = s.count({"n"}, n);
    for (std::vector<long long>* row : {&in.a, &in.t}) {
        for (size_t i = 1; ok && i <= n; ++i) {
            long long v = 0;
            ok = s.field({row == &in.a ? "a" : "t", i}, v, in.beyond);
            row->push_back(v);
        }
    }
    r.ok = ok && s.end();
    if (!r.ok) r.error = s.error();
    return r;
}

// Both programs read every number as 64 bits.
inline int read_bits(const std::string&) {
    return 64;
}

// The labels of the program's bounds (beside its read width); the reader checks the count.
inline std::vector<std::string> bounds(const std::string&) {
    return {kCount};
}

inline std::string violation(const Instance& in, const std::string& program) {
    Walk w(in.beyond, program, 64);
    if (!w.read(static_cast<long long>(in.a.size()), {"n"}, "n")) return w.message();
    for (const std::vector<long long>* row : {&in.a, &in.t}) {
        for (size_t i = 0; i < row->size(); ++i) {
            const char* base = row == &in.a ? "a" : "t";
            if (!w.read((*row)[i], {base, i + 1}, std::string(base) + "[i]")) return w.message();
        }
    }
    return "";
}

// How the program reads the numbers, for the task listing.
inline std::string reads(const std::string& program) {
    return read_width(read_bits(program));
}

}  // namespace suite::pairing
