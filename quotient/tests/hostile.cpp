// Timed quotient search: x y. Every run takes its whole budget of 0.9 seconds, so its mutants
// are few and it gets only its own hand-written inputs, not the shared junk.
#include "hostile/rows.h"

namespace hostile {

namespace {

constexpr int kRandomMutants = 12;
constexpr size_t kMostMutants = 48;

std::string layout(const Numbers& x) {
    return pad("xy", x.size(), 'y');
}

std::vector<Sweep> rows() {
    const Strings any = {"0", "-1", kMax32, kPast32, kMax64, kMin64, kPast64};
    Sweep row{"quotient-timed", "quotient", single(integer), {}, layout, {{'x', any}, {'y', any}}};
    row.small = LLONG_MAX;
    row.random_mutants = kRandomMutants;
    row.most_mutants = kMostMutants;
    row.junk = false;
    return {row};
}

}  // namespace

const bool kRegistered = register_rows("quotient", rows);

}  // namespace hostile
