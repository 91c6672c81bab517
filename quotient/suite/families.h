// The benchmark family of the timed quotient search: an instance where every block qualifies, so
// that the search runs its whole budget. It has no cost guard: its time is its budget by
// definition.
#pragma once

#include "suite/family.h"

namespace suite::quotient {

inline const Benchmarks& benchmarks() {
    static const Benchmarks all = [] {
        Benchmarks b;
        b.families.push_back(
            family("quotient-all-qualify")
                .sized("none (1): every block qualifies, the search runs its whole budget", 1, 1)
                .writes([](Generator& g, long long) {
                    g.num(3);
                    g.num(3);
                    g.line();
                })
                .measured_at({1}, "-")
                .size_named("s")
                .model("quotient-timed", "1", "0.9 s of process time")
                .in_packages(1, ""));
        return b;
    }();
    return all;
}

}  // namespace suite::quotient
