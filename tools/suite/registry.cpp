// The registry's lookups over the tasks: the list itself, tasks(), is made by CMake from
// tasks.txt (suite/task_list.cpp in the build folder), one descriptor suite/TASK.h per task.
#include "suite/family.h"
#include "suite/task.h"

namespace suite {

// Looks up tasks by name and turns the enumerations of a program row into text. Both lookups walk
// tasks(), so they keep its order, and the joined program list is built once and then shared by
// reference. The text functions depend on nothing but their arguments.
const Benchmarks& no_benchmarks() {
    static const Benchmarks none;
    return none;
}

const Task* task(const std::string& name) {
    for (const Task* t : tasks()) {
        // The first match wins; an unknown name ends in nullptr, which callers must check before
        // use.
        if (t->name() == name) return t;
    }
    return nullptr;
}

const std::vector<Program>& programs() {
    static const std::vector<Program> all = [] {
        std::vector<Program> result;
        for (const Task* t : tasks()) {
            // Both iterators must belong to one container, so Task::programs() has to return a
            // reference, not a fresh vector.
            result.insert(result.end(), t->programs().begin(), t->programs().end());
        }
        return result;
    }();
    return all;
}

std::string relation_name(Relation relation) {
    switch (relation) {
        case Relation::Reference:
            return "reference";
        case Relation::Agrees:
            return "agrees";
        case Relation::Differs:
            return "differs";
    }
    return "";
}

std::string width_text(Width width, const char* amounts) {
    switch (width) {
        case Width::Nothing:
            return "nothing";
        case Width::Bits32:
            return "every number as 32 bits";
        case Width::Bits64:
            return "every number as 64 bits";
        case Width::Amounts64:
            return amounts != nullptr ? amounts : "32 bits, the amounts as 64 bits";
    }
    return "";
}

std::string floor_mode(Width width, bool synced, const char* amounts_floor) {
    // The suffix is added to each mode except "none": Bits32 with synced gives "32-synced".
    const std::string suffix = synced ? "-synced" : "";
    switch (width) {
        case Width::Nothing:
            return "none";
        case Width::Bits32:
            return "32" + suffix;
        case Width::Bits64:
            return "64" + suffix;
        case Width::Amounts64:
            return (amounts_floor != nullptr ? amounts_floor : "?") + suffix;
    }
    return "";
}

}  // namespace suite
