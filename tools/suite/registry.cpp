// The suite's tasks in their order: the one list of them, which every tool and test reads.
#include "suite/change.h"
#include "suite/circle.h"
#include "suite/levels.h"
#include "suite/pairing.h"
#include "suite/quotient.h"
#include "suite/records.h"
#include "suite/split.h"
#include "suite/stride.h"
#include "suite/sweeps.h"
#include "suite/task.h"

namespace suite {

// Builds the suite's task objects once, on the first call, and serves everything else from that
// list. The lookup by name and the flat list of programs both walk it, so the order of the
// pointers in the initializer, not that of the declarations, is the order callers see. The objects
// are function-local statics, so the pointers stay valid until the program exits. The remaining
// functions turn enum values into the words shown for them.
const std::vector<const Task*>& tasks() {
    static const TaskOf<stride::Descriptor> stride;
    static const TaskOf<change::Descriptor> change;
    static const TaskOf<split::Descriptor> split;
    static const TaskOf<pairing::Descriptor> pairing;
    static const TaskOf<circle::Descriptor> circle;
    static const TaskOf<records::Descriptor> records;
    static const TaskOf<sweeps::Descriptor> sweeps;
    static const TaskOf<quotient::Descriptor> quotient;
    static const TaskOf<levels::Descriptor> levels;
    static const std::vector<const Task*> all = {&stride,  &change, &split,    &pairing, &circle,
                                                 &records, &sweeps, &quotient, &levels};
    return all;
}

// A linear search by exact name; the result is nullptr when nothing matches, so callers must test
// it before use.
const Task* task(const std::string& name) {
    for (const Task* t : tasks()) {
        if (t->name() == name) return t;
    }
    return nullptr;
}

const std::vector<Program>& programs() {
    static const std::vector<Program> all = [] {
        std::vector<Program> result;
        for (const Task* t : tasks()) {
            // Both iterators must come from the same container, so this relies on programs()
            // returning a reference, not a fresh copy.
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
    // Reached only by a value outside the enumerators.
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
            // The caller's wording counts for this width alone; null selects the general phrase.
            return amounts != nullptr ? amounts : "32 bits, the amounts as 64 bits";
    }
    return "";
}

// The suffix applies only where numbers are read: Bits64 with synced gives "64-synced", while
// Nothing gives "none" either way.
std::string floor_mode(Width width, bool synced) {
    const std::string suffix = synced ? "-synced" : "";
    switch (width) {
        case Width::Nothing:
            return "none";
        case Width::Bits32:
            return "32" + suffix;
        case Width::Bits64:
            return "64" + suffix;
        case Width::Amounts64:
            return "change" + suffix;
    }
    return "";
}

}  // namespace suite
