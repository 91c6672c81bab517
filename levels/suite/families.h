// The benchmark families of the three-level balance: entries in one case or in cases of ten.
// Every case is answered "Yes" after all its entries: withdrawals at level 2 never exceed the
// level-1 stock. Each family states its generator, its sizes, the program's cost model, its cost
// guard and its package size.
#pragma once

#include <algorithm>
#include <vector>

#include "suite/family.h"

namespace suite::levels {

inline void write(Generator& g, long long entries, long long per_case) {
    const long long T = entries / per_case;
    g.num(T);
    g.line();
    std::vector<long long> level(per_case), amount(per_case);
    for (long long c = 0; c < T; ++c) {
        long long L = 0, M = 0;
        for (long long k = 0; k < per_case; ++k) {
            const long long kind = g.below(5);
            long long x = 1 + g.below(1000000);
            if (kind == 0) {  // nothing happens
                level[k] = 1 + g.below(3);
                x = 0;
            } else if (kind == 1) {  // level-1 deposit
                level[k] = 1;
                L += x;
            } else if (kind == 2 && L > 0) {  // level-2 withdrawal within the level-1 stock
                level[k] = 2;
                x = 1 + g.below(L);
                L -= x;
                x = -x;
            } else if (kind == 4) {  // level-3 withdrawal, level-2 stock first
                level[k] = 3;
                const long long u = std::min(x, M);
                M -= u;
                L -= x - u;
                x = -x;
            } else {  // level-2 deposit
                level[k] = 2;
                M += x;
            }
            amount[k] = x;
        }
        g.num(per_case);
        g.line();
        for (long long v : level) g.num(v);
        g.line();
        for (long long v : amount) g.num(v);
        g.line();
    }
}

inline const Benchmarks& benchmarks() {
    static const Benchmarks all = [] {
        Benchmarks b;
        b.families.push_back(
            family("levels-one-case")
                .sized("entries, in one case", 1, kHeld)
                .writes([](Generator& g, long long entries) { write(g, entries, entries); })
                .measured_at(ladder(2000000, 6), "entries")
                .model("levels-tally", "2 * n")
                .guard("levels-tally", 500000, 2.0)  // 0.09 s
                .in_packages(200000, "n"));
        b.families.push_back(
            family("levels-many-cases")
                .sized("entries, in cases of 10 (rounded down to a multiple of 10)", 10, kStreamed)
                .writes([](Generator& g, long long entries) { write(g, entries, 10); })
                .measured_at(ladder(2000000, 6), "entries")
                .model("levels-tally", "2 * n", "T = n/10 cases")
                .in_packages(200000, "n"));
        // Linear in the input: twice the floor.
        b.budgets = {{"levels-tally", 2.0}};
        return b;
    }();
    return all;
}

}  // namespace suite::levels
