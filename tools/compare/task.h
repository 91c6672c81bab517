// The comparison tool's view of a task: its program rows, and instances that know their input
// text, which programs run on them, how the reference's answer is checked, and how to shrink
// them. Each task's adapter (compare/TASK.cpp) fills these in from the task's statement in
// suite/TASK.h.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "suite/registry.h"

namespace compare {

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
    // Whether the task's program row number `program` runs on this instance: its predicate.
    virtual bool runs(size_t program) const = 0;
    virtual Judgement judge(const std::string& answer) const = 0;
    // Smaller instances, the boldest cuts first, all within the limits of the task's programs.
    virtual std::vector<std::unique_ptr<Case>> smaller() const = 0;
};

class Task {
  public:
    virtual ~Task() = default;
    virtual std::string name() const = 0;
    virtual std::vector<suite::Program> programs() const = 0;  // the reference first
    virtual std::string checked_by() const = 0;  // what the reference is checked against
    // Instances to run when `requested` are asked for; a task with fixed cases runs only those.
    virtual int count(int requested) const = 0;
    // Instance number `index` of at most `size` elements.
    virtual std::unique_ptr<Case> draw(std::mt19937_64& rng, int index, int size) const = 0;
    // Every instance up to `size` in size order, as compare/exhaustive.h defines them.
    virtual std::vector<std::unique_ptr<Case>> every(int size) const = 0;
};

// Each task's adapter, one per file.
std::unique_ptr<Task> stride_task();
std::unique_ptr<Task> change_task();
std::unique_ptr<Task> split_task();
std::unique_ptr<Task> pairing_task();
std::unique_ptr<Task> circle_task();
std::unique_ptr<Task> records_task();
std::unique_ptr<Task> sweeps_task();
std::unique_ptr<Task> quotient_task();
std::unique_ptr<Task> levels_task();

// Every task the tool knows, in the suite's order.
std::vector<std::unique_ptr<Task>> tasks();

}  // namespace compare
