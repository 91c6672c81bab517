// The benchmark family of repeated increasing sweeps: n = q, random positive values, random
// starts, k in 1 .. 3. It states its generator, its sizes, the programs' cost models, its cost
// guards and its package size.
#pragma once

#include "suite/family.h"

namespace suite::sweeps {

inline void write(Generator& g, long long n) {
    g.num(n);
    g.num(n);
    g.line();
    for (long long i = 0; i < n; ++i) g.num(1 + g.below(kFamilyValue));
    g.line();
    for (long long i = 0; i < n; ++i) {
        g.num(1 + g.below(n));
        g.num(1 + g.below(3));
        g.line();
    }
}

inline const Benchmarks& benchmarks() {
    static const Benchmarks all = [] {
        Benchmarks b;
        b.families.push_back(family("sweeps-small-k")
                                 .sized("n = q, k in 1 .. 3", 1, kStreamed)
                                 .writes(write)
                                 .measured_at(ladder(1000000, 9), "n = q")
                                 .model("sweeps-formula", "2 * n")
                                 .slow_model("sweeps-simulate", "n * (n / 64 + n)", "k = 1..3")
                                 .guard("sweeps-simulate", 10000, 3.0)  // 0.28 s
                                 .guard("sweeps-formula", 200000, 2.0)  // 0.06 s
                                 .in_packages(5000, "n"));
        // Linear in the input: twice the floor.
        b.budgets = {{"sweeps-formula", 2.0}};
        return b;
    }();
    return all;
}

}  // namespace suite::sweeps
