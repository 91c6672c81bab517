// The benchmark families of suffix record counting: n = m, random or increasing values, random
// starts. Each family states its generator, its sizes, the program's cost model, its cost guard
// and its package size.
#pragma once

#include <algorithm>

#include "suite/family.h"

namespace suite::records {

inline void write(Generator& g, long long n, bool increasing) {
    g.num(n);
    g.num(n);
    g.line();
    const long long step = kFamilyValue / std::max(n, 1LL);
    for (long long i = 0; i < n; ++i)
        g.num(increasing ? (i + 1) * step : 1 + g.below(kFamilyValue));
    g.line();
    for (long long i = 0; i < n; ++i) {
        g.num(1 + g.below(n));
        g.num(g.below(kFamilyValue));
        g.line();
    }
}

inline const Benchmarks& benchmarks() {
    static const Benchmarks all = [] {
        Benchmarks b;
        b.families.push_back(family("records-random")
                                 .sized("n = m, random values", 1, kStreamed)
                                 .writes([](Generator& g, long long n) { write(g, n, false); })
                                 .measured_at(ladder(1000000, 6), "n = m")
                                 .model("records-stack", "2 * n")
                                 .in_packages(200000, "n"));
        b.families.push_back(family("records-increasing")
                                 .sized("n = m, increasing values", 1, kStreamed)
                                 .writes([](Generator& g, long long n) { write(g, n, true); })
                                 .measured_at(ladder(1000000, 6), "n = m")
                                 .model("records-stack", "2 * n")
                                 .guard("records-stack", 200000, 2.0)  // 0.09 s
                                 .in_packages(200000, "n"));
        // Linear in the input: twice the floor.
        b.budgets = {{"records-stack", 2.0}};
        return b;
    }();
    return all;
}

}  // namespace suite::records
