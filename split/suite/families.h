// The benchmark families of the paired split: n, then the n values of each sequence on a line of
// its own, over the whole 32-bit range or from ten values. Each family states its generator, its
// sizes, the programs' cost models, its cost guards and its package size.
#pragma once

#include <cstdint>

#include "suite/family.h"

namespace suite::split {

inline void write(Generator& g, long long n, bool ties) {
    g.num(n);
    g.line();
    for (long long i = 0; i < 2 * n; ++i) {
        if (ties) {
            g.num(g.below(10));
        } else {
            g.num(static_cast<long long>(static_cast<int32_t>(g.rng())));
        }
        if (i + 1 == n) g.line();
    }
    g.line();
}

// Both programs sort the 2n values.
constexpr const char* kSortCost = "2 * n * lg(2 * n)";

inline const Benchmarks& benchmarks() {
    static const Benchmarks all = [] {
        Benchmarks b;
        b.families.push_back(family("split-random")
                                 .sized("n, 2n values over the 32-bit range", 1, kStreamed)
                                 .writes([](Generator& g, long long n) { write(g, n, false); })
                                 .measured_at(ladder(1000000, 6), "n")
                                 .model("split-threshold", kSortCost)
                                 .model("split-halves", kSortCost)
                                 .guard("split-threshold", 200000, 2.0)  // 0.08 s
                                 .guard("split-halves", 200000, 2.0)     // 0.08 s
                                 .in_packages(200000, "n"));
        b.families.push_back(family("split-ties")
                                 .sized("n, 2n values from ten", 1, kStreamed)
                                 .writes([](Generator& g, long long n) { write(g, n, true); })
                                 .measured_at(ladder(1000000, 6), "n")
                                 .model("split-threshold", kSortCost)
                                 .model("split-halves", kSortCost)
                                 .in_packages(200000, "n"));
        // A sort on top of the reading: three times the floor.
        b.budgets = {{"split-threshold", 3.0}, {"split-halves", 3.0}};
        return b;
    }();
    return all;
}

}  // namespace suite::split
