// The pieces that the descriptors' shrinking candidates are made of: copies of an instance's
// sequences with a run removed, a value lowered or moved toward 0, or the values replaced by
// their ranks. Candidates are offered one at a time to `take`, which returns false to stop; each
// helper returns false when it was stopped, so that a descriptor chains them with &&.
#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace suite {

// The positions 0 .. n - 1, for removing runs of elements from parallel arrays.
inline std::vector<std::size_t> positions(std::size_t n) {
    std::vector<std::size_t> all(n);
    std::iota(all.begin(), all.end(), 0);
    return all;
}

// Where 0-based position p lands when only the ascending positions `kept` remain: the number of
// kept positions before it (a removed position lands on the next kept one).
inline long long moved(const std::vector<std::size_t>& kept, long long p) {
    return std::lower_bound(kept.begin(), kept.end(), static_cast<std::size_t>(p)) - kept.begin();
}

// Copies of v with one run of consecutive elements removed: the halves first, then ever shorter
// runs, down to single elements.
template <class T, class Take>
bool without_runs(const std::vector<T>& v, Take&& take) {
    for (std::size_t length = (v.size() + 1) / 2; length >= 1; length /= 2) {
        for (std::size_t start = 0; start < v.size(); start += length) {
            std::vector<T> w(v.begin(), v.begin() + start);
            w.insert(w.end(), v.begin() + std::min(v.size(), start + length), v.end());
            if (!take(std::move(w))) return false;
        }
        if (length == 1) break;
    }
    return true;
}

// Values below v and not below lo to try in place of v: lo, the midpoint, v - 1.
template <class T>
std::vector<T> lowered(T v, T lo) {
    std::vector<T> result;
    if (v <= lo) return result;
    result.push_back(lo);
    const T mid = lo + (v - lo) / 2;
    if (mid > lo) result.push_back(mid);
    if (v - 1 > mid) result.push_back(v - 1);
    return result;
}

// Values nearer to 0 than v to try in place of v.
template <class T>
std::vector<T> toward_zero(T v) {
    if (v >= 0) return lowered(v, T(0));
    std::vector<T> result = {T(0)};
    const T mid = v / 2;
    if (mid != 0) result.push_back(mid);
    if (v + 1 != mid && v + 1 != 0) result.push_back(v + 1);
    return result;
}

// Copies of v with one element moved toward 0.
template <class T, class Take>
bool with_one_toward_zero(const std::vector<T>& v, Take&& take) {
    for (std::size_t i = 0; i < v.size(); ++i) {
        for (T w : toward_zero(v[i])) {
            std::vector<T> copy = v;
            copy[i] = w;
            if (!take(std::move(copy))) return false;
        }
    }
    return true;
}

// Copies of v with one element lowered towards lo.
template <class T, class Take>
bool with_one_lowered(const std::vector<T>& v, T lo, Take&& take) {
    for (std::size_t i = 0; i < v.size(); ++i) {
        for (T w : lowered(v[i], lo)) {
            std::vector<T> copy = v;
            copy[i] = w;
            if (!take(std::move(copy))) return false;
        }
    }
    return true;
}

// v with every value replaced by its rank among the distinct values, counted from lo: the same
// order with the smallest values it allows.
template <class T>
std::vector<T> ranked(const std::vector<T>& v, T lo) {
    std::vector<T> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::vector<T> result;
    for (T x : v)
        result.push_back(lo + static_cast<T>(std::lower_bound(sorted.begin(), sorted.end(), x) -
                                             sorted.begin()));
    return result;
}

}  // namespace suite
