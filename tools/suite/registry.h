// Every task of the suite in its order, and every program row without its instance type: what
// tools and tests read when they treat every task alike (the comparison tool's list, the check of
// the rows against the build and the docs).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "suite/row.h"

namespace suite {

struct Program {
    std::string task;
    std::string name;
    Relation relation;
    std::string range;  // empty when it runs on every instance of its task
    std::string cost;
    std::string floor;
};

// "reference", "agrees" or "differs".
std::string relation_name(Relation relation);

// A task's rows without their predicates, in their order.
template <class Instance>
std::vector<Program> erased(const std::string& task, const std::vector<Row<Instance>>& rows) {
    std::vector<Program> result;
    for (const Row<Instance>& row : rows) {
        result.push_back({task, row.name, row.relation, row.range, row.cost, row.floor});
    }
    return result;
}

// Every task's name, in the suite's order.
const std::vector<std::string>& tasks();

// Every program of every task: the tasks in the suite's order, each task's rows in their order
// with its reference first.
const std::vector<Program>& programs();

// A task's statement without its instance type: its layouts and, for every program row, its
// limits, as `algosuite validate` and `algosuite tasks` show them.
struct Statement {
    std::string name;
    std::string summary;        // one line
    std::string input_layout;   // the lines of the input, with a newline after each
    std::string output_layout;  // the lines of the output, with a newline after each
    // Reads `text` strictly: false, with `error` set, when it is no instance of the layout; else
    // one verdict per program row, in the rows' order: the first bound broken, or "".
    std::function<bool(const std::string& text, std::string& error,
                       std::vector<std::string>& verdicts)>
        validate;
    std::function<std::vector<std::string>(const std::string& program)> bounds;
    std::function<std::string(const std::string& program)> reads;  // how it reads the numbers
    std::vector<Program> programs;                                 // the rows, the reference first
};

// Every task's statement, in the suite's order.
const std::vector<Statement>& statements();

// The statement of a task, or nullptr when there is no task of that name.
const Statement* statement(const std::string& task);

}  // namespace suite
