// The benchmark families of smaller-value pairing, each with a pairing that exists, so that the
// nearest-value program answers YES and works through every element. Mixed: each element enters
// the pool or takes a random open pool element, half and half. Pool first: the first half enters
// the pool and the second half, every value above the pool's, takes it: every choice succeeds
// and the pool grows to n / 2. Each family states its generator, its sizes, the programs' cost
// models, its cost guards and its package size.
#pragma once

#include <vector>

#include "suite/family.h"

namespace suite::pairing {

inline void write(Generator& g, long long n, bool mixed) {
    std::vector<long long> a(n), type(n), open;
    for (long long j = 0; j < n; ++j) {
        const bool enters = mixed ? open.empty() || g.below(2) == 0 : j < n / 2 + n % 2;
        if (enters) {
            a[j] = 1 + g.below(kFamilyValue);
            type[j] = 1;
            open.push_back(a[j]);
        } else {
            const long long k = g.below(static_cast<long long>(open.size()));
            a[j] = (mixed ? open[k] : kFamilyValue) + 1 + g.below(kFamilyValue);
            type[j] = 2;
            open[k] = open.back();
            open.pop_back();
        }
    }
    g.num(n);
    g.line();
    for (long long v : a) g.num(v);
    g.line();
    for (long long v : type) g.num(v);
    g.line();
}

constexpr const char* kCost = "n * lg(n)";

inline const Benchmarks& benchmarks() {
    static const Benchmarks all = [] {
        Benchmarks b;
        b.families.push_back(family("pairing-mixed")
                                 .sized("n, pool and takes mixed", 1, kHeld)
                                 .writes([](Generator& g, long long n) { write(g, n, true); })
                                 .measured_at(ladder(1000000, 6), "n")
                                 .model("pairing-nearest", kCost)
                                 .model("pairing-smallest", kCost)
                                 .in_packages(200000, "n"));
        b.families.push_back(family("pairing-pool-first")
                                 .sized("n, the pool first", 1, kHeld)
                                 .writes([](Generator& g, long long n) { write(g, n, false); })
                                 .measured_at(ladder(1000000, 6), "n")
                                 .model("pairing-nearest", kCost)
                                 .model("pairing-smallest", kCost)
                                 .guard("pairing-nearest", 200000, 3.0)   // 0.16 s
                                 .guard("pairing-smallest", 200000, 3.0)  // 0.22 s
                                 .in_packages(200000, "n"));
        return b;
    }();
    return all;
}

}  // namespace suite::pairing
