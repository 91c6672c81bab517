// What the descriptors share in drawing random instances and enumerating every small one.
#pragma once

#include <cmath>
#include <initializer_list>
#include <random>
#include <vector>

namespace suite {

// Random instances spread their sizes over 0 .. size, so that many are small enough for the
// brute force.
inline long long spread(std::mt19937_64& rng, long long size) {
    return static_cast<long long>(rng() % static_cast<unsigned long long>(size + 1));
}

template <class T>
T pick(std::mt19937_64& rng, std::initializer_list<T> choices) {
    return *(choices.begin() + rng() % choices.size());
}

// Calls each(v) for every sequence v of n values in lo .. hi, in lexicographic order.
template <class Each>
void sequences(int n, long long lo, long long hi, Each&& each) {
    std::vector<long long> v(static_cast<std::size_t>(n), lo);
    while (true) {
        each(v);
        int i = n - 1;
        while (i >= 0 && v[static_cast<std::size_t>(i)] == hi)
            v[static_cast<std::size_t>(i--)] = lo;
        if (i < 0) return;
        ++v[static_cast<std::size_t>(i)];
    }
}

inline long double power(long double base, int exponent) {
    return std::pow(base, static_cast<long double>(exponent));
}

}  // namespace suite
