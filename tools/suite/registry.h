// Every task of the suite in its order, and every program row without its instance type: what
// tools and tests read when they treat every task alike (the comparison tool's list, the check of
// the rows against the build and the docs).
#pragma once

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

}  // namespace suite
