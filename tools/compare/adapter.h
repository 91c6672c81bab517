// A task adapter given as a struct of static functions over the Instance of its suite/TASK.h:
//   Instance, kName, rows(), checked_by(), count(requested), draw(rng, index, size), format(in),
//   judge(in, answer), smaller(in), valid(in); its exhaustive instances come from
//   compare/exhaustive.h;
// and the helpers the adapters share for drawing instances and judging answers.
#pragma once

#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "compare/candidates.h"
#include "compare/exhaustive.h"
#include "compare/task.h"

namespace compare {

template <class Adapter>
class CaseOf : public Case {
  public:
    explicit CaseOf(typename Adapter::Instance in) : in_(std::move(in)) {}
    std::string input() const override { return Adapter::format(in_); }
    bool runs(size_t program) const override {
        const auto& row = Adapter::rows()[program];
        return !row.runs || row.runs(in_);
    }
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
    std::vector<suite::Program> programs() const override {
        return suite::erased(Adapter::kName, Adapter::rows());
    }
    std::string checked_by() const override { return Adapter::checked_by(); }
    int count(int requested) const override { return Adapter::count(requested); }
    std::unique_ptr<Case> draw(std::mt19937_64& rng, int index, int size) const override {
        return std::make_unique<CaseOf<Adapter>>(Adapter::draw(rng, index, size));
    }
    std::vector<std::unique_ptr<Case>> every(int size) const override {
        std::vector<std::unique_ptr<Case>> result;
        for (auto& in : exhaustive::every<typename Adapter::Instance>(size)) {
            result.push_back(std::make_unique<CaseOf<Adapter>>(std::move(in)));
        }
        return result;
    }
};

// Random instances spread their sizes over 0 .. size, so that many are small enough for the
// brute force.
inline long long spread(std::mt19937_64& rng, long long size) {
    return static_cast<long long>(rng() % (size + 1));
}

template <class T>
T pick(std::mt19937_64& rng, std::initializer_list<T> choices) {
    return *(choices.begin() + rng() % choices.size());
}

inline Judgement expect(const std::string& expected, const std::string& answer) {
    return {answer == expected ? Check::Agrees : Check::Differs, expected};
}

}  // namespace compare
