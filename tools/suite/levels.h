// Three-level balance instances: a seeded generator and a direct reading of the balance rules, and
// the task's program rows; the task's statement for the tests and the comparison tool.
#pragma once

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "suite/limits.h"
#include "suite/row.h"

namespace suite::levels {

struct Case {
    std::vector<long long> t;  // levels
    std::vector<long long> x;  // signed amounts
};

struct Instance {
    std::vector<Case> cases;
    Beyond beyond = {};  // the first number too wide for its field, if any
};

constexpr const char* kSummary =
    "whether each case of deposits and withdrawals at levels 1, 2 and 3 obeys the rules";
constexpr const char* kInputLayout =
    "T\nn\nt1 t2 ... tn\nx1 x2 ... xn\n(n, the levels and the amounts again for each of the T "
    "cases)\n";
constexpr const char* kOutputLayout = "Yes\nNo\n(one line per case)\n";

inline std::string format(const Instance& in) {
    std::ostringstream s;
    s << in.cases.size() << '\n';
    for (const Case& c : in.cases) {
        s << c.t.size() << '\n';
        for (size_t i = 0; i < c.t.size(); ++i) s << (i ? " " : "") << c.t[i];
        s << '\n';
        for (size_t i = 0; i < c.x.size(); ++i) s << (i ? " " : "") << c.x[i];
        s << '\n';
    }
    return s.str();
}

// The entries in order: deposits fill the level-1 stock (level 1) or the level-2 stock (any level
// but 1 and 3; level 3 cannot deposit); withdrawals are refused at level 1, served from the
// level-1 stock at level 2, and at any other level taken from the level-2 stock first and the
// rest from the level-1 stock, which may go negative. Amounts must be small enough that no
// stock leaves the 64-bit range.
inline bool balanced(const Case& c) {
    long long L = 0, M = 0;
    for (size_t k = 0; k < c.x.size(); ++k) {
        const long long t = c.t[k], x = c.x[k];
        if (x > 0 && t == 3) return false;
        if (x > 0 && t == 1) L += x;
        if (x > 0 && t != 1 && t != 3) M += x;
        if (x < 0 && t == 1) return false;
        if (x < 0 && t == 2 && -x > L) return false;
        if (x < 0 && t == 2) L -= -x;
        if (x < 0 && t != 1 && t != 2) {
            const long long fromM = -x < M ? -x : M;
            M -= fromM;
            L -= -x - fromM;
        }
    }
    return true;
}

// The expected output: one line per case.
inline std::string answer(const Instance& in) {
    std::ostringstream s;
    for (const Case& c : in.cases) s << (balanced(c) ? "Yes" : "No") << '\n';
    return s.str();
}

// A random instance of `cases` cases of up to `longest` entries. Levels are mostly 1, 2 and 3,
// now and then another value (0, 4 or -1); amounts lie in -top .. top, zero included. Level 1
// mostly deposits and level 3 mostly withdraws, so that long cases still answer "Yes" at times.
inline Instance generate(std::mt19937_64& rng, long long cases, long long longest, long long top) {
    const long long others[] = {0, 4, -1};
    Instance in;
    for (long long i = 0; i < cases; ++i) {
        Case c;
        const long long n = static_cast<long long>(rng() % (longest + 1));
        for (long long k = 0; k < n; ++k) {
            const long long t =
                rng() % 10 == 0 ? others[rng() % 3] : 1 + static_cast<long long>(rng() % 3);
            const long long size = static_cast<long long>(rng() % (top + 1));
            const long long roll = rng() % 10;
            const bool withdraw = t == 1 ? roll == 0 : t == 3 ? roll != 0 : roll < 5;
            c.t.push_back(t);
            c.x.push_back(withdraw ? -size : size);
        }
        in.cases.push_back(c);
    }
    return in;
}

constexpr const char* kName = "levels";

inline const std::vector<Row<Instance>>& programs() {
    static const std::vector<Row<Instance>> rows = {
        {"levels-tally", Relation::Reference, "", nullptr, "O(n)", "64"},
    };
    return rows;
}

constexpr const char* kCases = "T >= 0";
constexpr const char* kCount = "n >= 0";
constexpr const char* kLevel = "1 <= t[i] <= 3";

// The strict reader of the input layout: the counts of the cases and of each case's entries.
inline Reading<Instance> read(const std::string& text) {
    Reading<Instance> r;
    Instance& in = r.instance;
    Tokens s(text);
    size_t cases = 0;
    bool ok = s.count({"T"}, cases);
    for (size_t c = 1; ok && c <= cases; ++c) {
        size_t n = 0;
        Case one;
        ok = s.count({"n", 0, c}, n);
        for (std::vector<long long>* row : {&one.t, &one.x}) {
            for (size_t i = 1; ok && i <= n; ++i) {
                long long v = 0;
                ok = s.field({row == &one.t ? "t" : "x", i, c}, v, in.beyond);
                row->push_back(v);
            }
        }
        in.cases.push_back(one);
    }
    r.ok = ok && s.end();
    if (!r.ok) r.error = s.error();
    return r;
}

// The program reads every number as 64 bits.
inline int read_bits(const std::string&) {
    return 64;
}

// The labels of the program's bounds (beside its read width), in input order; the reader checks
// the counts.
inline std::vector<std::string> bounds(const std::string&) {
    return {kCases, kCount, kLevel};
}

inline std::string violation(const Instance& in, const std::string& program) {
    Walk w(in.beyond, program, 64);
    if (!w.read(static_cast<long long>(in.cases.size()), {"T"}, "T")) return w.message();
    for (size_t c = 0; c < in.cases.size(); ++c) {
        const Case& one = in.cases[c];
        if (!w.read(static_cast<long long>(one.t.size()), {"n", 0, c + 1}, "n")) {
            return w.message();
        }
        for (size_t i = 0; i < one.t.size(); ++i) {
            if (!w.read(one.t[i], {"t", i + 1, c + 1}, "t[i]") ||
                !w.holds(w.value() >= 1 && w.value() <= 3, kLevel)) {
                return w.message();
            }
        }
        for (size_t i = 0; i < one.x.size(); ++i) {
            if (!w.read(one.x[i], {"x", i + 1, c + 1}, "x[i]")) return w.message();
        }
    }
    return "";
}

// How the program reads the numbers, for the task listing.
inline std::string reads(const std::string& program) {
    return read_width(read_bits(program));
}

}  // namespace suite::levels
