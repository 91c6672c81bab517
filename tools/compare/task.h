// The comparison tool's view of a task: its programs with their stated relation to the reference
// program, and instances that know their input text, which programs run on them, how the
// reference's answer is checked, and how to shrink them. The generators and brute-force oracles
// come from tools/oracle/, the ones the tests use.
#pragma once

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace compare {

enum class Relation {
    Reference,  // the task's reference program, checked against a brute force or fixed answers
    Agrees,     // writes the reference's output on every instance it runs on
    Differs,    // writes another output than the reference on some instances
};

struct Program {
    std::string name;
    Relation relation;
    std::string range;  // the narrower range it runs on, empty when it runs on every instance
};

enum class Check { Skipped, Agrees, Differs };

// The reference's answer on one instance against the brute force; `expected` describes what the
// brute force wants, for the report of a difference.
struct Judgement {
    Check check = Check::Skipped;
    std::string expected;
};

// One instance of a task, its type hidden so that the driver treats every task alike.
class Case {
  public:
    virtual ~Case() = default;
    virtual std::string input() const = 0;
    // Whether the task's program number `program` runs on this instance (lies in its range).
    virtual bool runs(size_t program) const = 0;
    virtual Judgement judge(const std::string& answer) const = 0;
    // Smaller instances, the boldest cuts first, all within the limits of the task's programs.
    virtual std::vector<std::unique_ptr<Case>> smaller() const = 0;
};

class Task {
  public:
    virtual ~Task() = default;
    virtual std::string name() const = 0;
    virtual std::vector<Program> programs() const = 0;  // the reference first
    virtual std::string checked_by() const = 0;         // what the reference is checked against
    // Instances to run when `requested` are asked for; a task with fixed cases runs only those.
    virtual int count(int requested) const = 0;
    // Instance number `index` of at most `size` elements.
    virtual std::unique_ptr<Case> draw(std::mt19937_64& rng, int index, int size) const = 0;
};

// Every task the tool knows, in the suite's order.
std::vector<std::unique_ptr<Task>> tasks();

// A task given as a struct of static functions over its oracle's Instance:
//   kName, programs(), checked_by(), count(requested), draw(rng, index, size), format(in),
//   runs(in, program), judge(in, answer), smaller(in), valid(in).
template <class Adapter>
class CaseOf : public Case {
  public:
    explicit CaseOf(typename Adapter::Instance in) : in_(std::move(in)) {}
    std::string input() const override { return Adapter::format(in_); }
    bool runs(size_t program) const override { return Adapter::runs(in_, program); }
    Judgement judge(const std::string& answer) const override {
        return Adapter::judge(in_, answer);
    }
    std::vector<std::unique_ptr<Case>> smaller() const override {
        std::vector<std::unique_ptr<Case>> result;
        for (auto& s : Adapter::smaller(in_)) {
            if (Adapter::valid(s)) result.push_back(std::make_unique<CaseOf>(std::move(s)));
        }
        return result;
    }

  private:
    typename Adapter::Instance in_;
};

template <class Adapter>
class TaskOf : public Task {
  public:
    std::string name() const override { return Adapter::kName; }
    std::vector<Program> programs() const override { return Adapter::programs(); }
    std::string checked_by() const override { return Adapter::checked_by(); }
    int count(int requested) const override { return Adapter::count(requested); }
    std::unique_ptr<Case> draw(std::mt19937_64& rng, int index, int size) const override {
        return std::make_unique<CaseOf<Adapter>>(Adapter::draw(rng, index, size));
    }
};

// Shrinking helpers.

// Copies of v with one run of consecutive elements removed: the halves first, then ever
// shorter runs, down to single elements.
template <class T>
std::vector<std::vector<T>> without_runs(const std::vector<T>& v) {
    std::vector<std::vector<T>> result;
    for (size_t length = (v.size() + 1) / 2; length >= 1; length /= 2) {
        for (size_t start = 0; start < v.size(); start += length) {
            std::vector<T> w(v.begin(), v.begin() + start);
            w.insert(w.end(), v.begin() + std::min(v.size(), start + length), v.end());
            result.push_back(std::move(w));
        }
        if (length == 1) break;
    }
    return result;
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
template <class T>
std::vector<std::vector<T>> with_one_toward_zero(const std::vector<T>& v) {
    std::vector<std::vector<T>> result;
    for (size_t i = 0; i < v.size(); ++i) {
        for (T w : toward_zero(v[i])) {
            result.push_back(v);
            result.back()[i] = w;
        }
    }
    return result;
}

// Copies of v with one element lowered towards lo.
template <class T>
std::vector<std::vector<T>> with_one_lowered(const std::vector<T>& v, T lo) {
    std::vector<std::vector<T>> result;
    for (size_t i = 0; i < v.size(); ++i) {
        for (T w : lowered(v[i], lo)) {
            result.push_back(v);
            result.back()[i] = w;
        }
    }
    return result;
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

}  // namespace compare
