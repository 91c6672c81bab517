// The benchmark families of stride selection: n, t, values. Distinct values are the worst case of
// every method's per-threshold work; ties hold ten values only; increasing values release the
// positions in order; alternating 1s and 2s repeat two thresholds n / 2 times each; peaks put the
// largest value at every even position and 1, 2, 3, ... at the odd ones, so that with gap 1 the
// scan at every threshold below the largest value takes the n / 2 peaks. Each family states its
// generator, its sizes, the programs' cost models, its cost guards and its package size.
#pragma once

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "suite/family.h"

namespace suite::stride {

// n distinct values in 1 .. 10^9 in random order.
inline std::vector<long long> distinct(Generator& g, long long n) {
    std::vector<long long> p(n);
    std::iota(p.begin(), p.end(), 0LL);
    for (long long i = n - 1; i > 0; --i) std::swap(p[i], p[g.below(i + 1)]);
    const long long step = kFamilyValue / std::max(n, 1LL);
    for (auto& v : p) v = v * step + 1 + g.below(step);
    return p;
}

enum class Values { kDistinct, kTies, kIncreasing, kAlternating, kPeaks };

inline void write(Generator& g, long long n, long long t, Values values) {
    g.num(n);
    g.num(t);
    g.line();
    const long long step = kFamilyValue / std::max(n, 1LL);
    if (values == Values::kDistinct) {
        for (long long v : distinct(g, n)) g.num(v);
    }
    for (long long i = 0; i < n && values != Values::kDistinct; ++i) {
        if (values == Values::kTies) g.num((1 + g.below(10)) * 100000000);
        if (values == Values::kIncreasing) g.num((i + 1) * step);
        if (values == Values::kAlternating) g.num(1 + i % 2);
        if (values == Values::kPeaks) g.num(i % 2 == 0 ? kFamilyValue : 1 + i / 2);
    }
    g.line();
}

// The programs' costs for the family's gap t and D distinct values (its parameters), over n; the
// set walks make D walks of n / (t + 1) + 1 steps of log n each.
constexpr const char* kBlocksCost = "450 * n + D * n / 450";
constexpr const char* kUnionfindCost = "n * lg(n) + 500 * n + D * n / 500";
constexpr const char* kScanCost = "n * lg(n) + D * n / (t + 1)";
constexpr const char* kWalkCost = "n * lg(n) + D * (n / (t + 1) + 1) * lg(n)";
constexpr const char* kUnitgapCost = "n * lg(n)";

// The six programs on a family; `slow` where the scan and the walks are deliberately slow there.
inline Family& measured_by_all(Family& f, bool slow) {
    const auto add = [&](const char* program, const char* cost, bool is_slow) {
        if (is_slow) {
            f.slow_model(program, cost);
        } else {
            f.model(program, cost);
        }
    };
    add("stride-blocks", kBlocksCost, false);
    add("stride-unionfind", kUnionfindCost, false);
    add("stride-unionfind-scan", kScanCost, slow);
    add("stride-setwalk", kWalkCost, slow);
    add("stride-setwalk-pruned", kWalkCost, slow);
    add("stride-unitgap", kUnitgapCost, false);
    return f;
}

// The model of `program` on `f`, replaced by another cost and note.
inline Family& remodelled(Family& f, const char* program, const char* cost, const char* note,
                          bool slow) {
    for (Model& m : f.models) {
        if (m.program == program) m = {program, cost, note, slow};
    }
    return f;
}

// The ladder top of the stride cases, the same since the first run, so that runs compare.
constexpr long long kLadderTop = 200699;
// The package size of every family: n within the package's bounds.
constexpr long long kPackageN = 200000;

// The cost guards (bench/run): each instance drives a program's heavy path, the one a mechanism
// of its method keeps within its cost; the ceiling is at least ten times today's time there and
// 2 s at the least (beside it, the slower of two single runs on the 15-core machine while it was
// shared), so that only a change of cost class trips it: a quadratic step at these sizes takes
// ten seconds or more.
inline const Benchmarks& benchmarks() {
    static const Benchmarks all = [] {
        Benchmarks b;
        Family f = family("stride-distinct-t1")
                       .sized("n, distinct values, gap 1", 1, kHeld)
                       .writes([](Generator& g, long long n) { write(g, n, 1, Values::kDistinct); })
                       .measured_at(ladder(kLadderTop, 7), "n")
                       .with("t", "1")
                       .with("D", "n")
                       // The jump chains of the blocks: a walk steps once per block, not once
                       // per element.
                       .guard("stride-blocks", 100000, 6.0)  // 0.44 s
                       .in_packages(kPackageN, "n");
        b.families.push_back(measured_by_all(f, true));

        f = family("stride-distinct-t0")
                .sized("n, distinct values, gap 0", 1, kHeld)
                .writes([](Generator& g, long long n) { write(g, n, 0, Values::kDistinct); })
                .measured_at(ladder(kLadderTop, 7), "n")
                .with("t", "0")
                .with("D", "n")
                // The bound on the rest of the set: with t = 0 no walk after threshold 0 can win.
                .guard("stride-setwalk-pruned", 200000, 3.0)  // 0.05 s
                .in_packages(kPackageN, "n");
        measured_by_all(f, true);
        b.families.push_back(remodelled(f, "stride-setwalk-pruned", kUnitgapCost,
                                        "the walks after threshold 0 are pruned", false));

        f = family("stride-distinct-tn")
                .sized("n, distinct values, gap n", 1, kHeld)
                .writes([](Generator& g, long long n) { write(g, n, n, Values::kDistinct); })
                .measured_at(ladder(kLadderTop, 6), "n")
                .with("t", "n")
                .with("D", "n")
                // The ordered set: a walk with t = n searches once, it reads no run of positions.
                .guard("stride-setwalk", 100000, 3.0)  // 0.20 s
                .in_packages(kPackageN, "n");
        measured_by_all(f, false);
        // A walk ends at the first eligible position; with r values released it lies about
        // n / r positions in, so the walks make about (n / block) ln n steps in all.
        remodelled(f, "stride-blocks", "450 * n + n / 450 * ln(n)",
                   "the walks end at the first eligible position: (n / 450) ln n steps", false);
        b.families.push_back(
            remodelled(f, "stride-unionfind", "n * lg(n) + 500 * n + n / 500 * ln(n)",
                       "the walks end at the first element taken: (n / 500) ln n steps", false));

        f = family("stride-ties-t1")
                .sized("n, ten values, gap 1", 1, kStreamed)
                .writes([](Generator& g, long long n) { write(g, n, 1, Values::kTies); })
                .measured_at(ladder(kLadderTop, 6), "n")
                .with("t", "1")
                .with("D", "10")
                // The de-duplication of thresholds: ten values, each n / 10 times.
                .guard("stride-unionfind-scan", 200000, 2.0)  // 0.07 s
                // The grouping of equal values: ten walks, one per value.
                .guard("stride-setwalk", 200000, 2.0)         // 0.12 s
                .guard("stride-setwalk-pruned", 200000, 2.0)  // 0.12 s
                .in_packages(kPackageN, "n");
        b.families.push_back(measured_by_all(f, false));

        b.families.push_back(
            family("stride-increasing-t0")
                .sized("n, increasing values, gap 0", 1, kStreamed)
                .writes([](Generator& g, long long n) { write(g, n, 0, Values::kIncreasing); })
                // Path compression and the chains: a rising row releases its positions in order.
                .guard("stride-unionfind", 200000, 9.0)  // 0.76 s
                .guard("stride-unitgap", 200000, 2.0)    // 0.12 s
                .in_packages(kPackageN, "n"));
        b.families.push_back(
            family("stride-increasing-tn")
                .sized("n, increasing values, gap n", 1, kStreamed)
                .writes([](Generator& g, long long n) { write(g, n, n, Values::kIncreasing); })
                // Path compression: a rising row with t = n makes one chain of every removed
                // position.
                .guard("stride-unionfind-scan", 200000, 2.0)  // 0.04 s
                .in_packages(kPackageN, "n"));
        b.families.push_back(
            family("stride-alternating-t0")
                .sized("n, values 1 2 1 2 ..., gap 0", 1, kStreamed)
                .writes([](Generator& g, long long n) { write(g, n, 0, Values::kAlternating); })
                // The de-duplication of thresholds: two values, each n / 2 times.
                .guard("stride-unionfind-scan", 200000, 2.0)  // 0.03 s
                .in_packages(kPackageN, "n"));
        b.families.push_back(
            family("stride-peaks-t1")
                .sized("n, the largest value at even positions, gap 1", 1, kStreamed)
                .writes([](Generator& g, long long n) { write(g, n, 1, Values::kPeaks); })
                // The bound of K elements of at most M - x each: the peaks decide every
                // threshold.
                .guard("stride-setwalk-pruned", 100000, 2.0)  // 0.04 s
                .in_packages(kPackageN, "n"));
        return b;
    }();
    return all;
}

}  // namespace suite::stride
