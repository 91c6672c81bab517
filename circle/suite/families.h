// The benchmark families of the circle: a + b letters split in halves, with as many changes as
// the halves allow or with two. Each family states its generator, its sizes, the programs' cost
// models, its cost guards and its package size.
#pragma once

#include "suite/family.h"

namespace suite::circle {

constexpr long long kFamilyCount = 1000000000000000000;  // the largest a and b the families write

inline const Benchmarks& benchmarks() {
    static const Benchmarks all = [] {
        Benchmarks b;
        b.families.push_back(family("circle-alternating")
                                 .sized("a + b, k = 2 min(a, b)", 1, 2 * kFamilyCount)
                                 .writes([](Generator& g, long long s) {
                                     g.num(s / 2);
                                     g.num(s - s / 2);
                                     g.num(2 * (s / 2));
                                     g.line();
                                 })
                                 .measured_at(ladder(100000000, 6), "a+b")
                                 .size_named("s")
                                 .model("circle-blocks", "s")
                                 .model("circle-constant", "1")
                                 .guard("circle-blocks", 10000000, 2.0)         // 0.05 s
                                 .guard("circle-constant", 1000000000000, 2.0)  // 0.004 s
                                 .in_packages(2000000, "s"));
        b.families.push_back(family("circle-two-runs")
                                 .sized("a + b, k = 2", 1, 2 * kFamilyCount)
                                 .writes([](Generator& g, long long s) {
                                     g.num(s / 2);
                                     g.num(s - s / 2);
                                     g.num(2);
                                     g.line();
                                 })
                                 .measured_at(ladder(100000000, 6), "a+b")
                                 .size_named("s")
                                 .model("circle-blocks", "s")
                                 .model("circle-constant", "1")
                                 .in_packages(2000000, "s"));
        return b;
    }();
    return all;
}

}  // namespace suite::circle
