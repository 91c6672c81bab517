// The tasks the comparison tool knows, in the suite's order as the registry states it.
#include <algorithm>
#include <memory>
#include <vector>

#include "compare/task.h"
#include "suite/registry.h"

namespace compare {

// Builds the task of each adapter and sorts the list by the registry's order, so that
// suite::tasks() and not the sequence of calls below decides it.
std::vector<std::unique_ptr<Task>> tasks() {
    std::vector<std::unique_ptr<Task>> result;
    result.push_back(stride_task());
    result.push_back(change_task());
    result.push_back(split_task());
    result.push_back(pairing_task());
    result.push_back(circle_task());
    result.push_back(records_task());
    result.push_back(sweeps_task());
    result.push_back(quotient_task());
    result.push_back(levels_task());
    const std::vector<std::string>& order = suite::tasks();
    auto place = [&](const std::unique_ptr<Task>& task) {
        // A name the registry does not list gets the place past its end and sorts last;
        // stable_sort keeps several of those in call order.
        return std::find(order.begin(), order.end(), task->name()) - order.begin();
    };
    std::stable_sort(result.begin(), result.end(),
                     [&](const auto& x, const auto& y) { return place(x) < place(y); });
    return result;
}

}  // namespace compare
