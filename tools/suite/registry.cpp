// The suite's order of the tasks, the one place it is written.
#include "suite/registry.h"

#include "suite/change.h"
#include "suite/circle.h"
#include "suite/levels.h"
#include "suite/pairing.h"
#include "suite/quotient.h"
#include "suite/records.h"
#include "suite/split.h"
#include "suite/stride.h"
#include "suite/sweeps.h"

namespace suite {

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

const std::vector<Program>& programs() {
    static const std::vector<Program> all = [] {
        const std::vector<std::vector<Program>> by_task = {
            erased(stride::kName, stride::programs()),
            erased(change::kName, change::programs()),
            erased(split::kName, split::programs()),
            erased(pairing::kName, pairing::programs()),
            erased(circle::kName, circle::programs()),
            erased(records::kName, records::programs()),
            erased(sweeps::kName, sweeps::programs()),
            erased(quotient::kName, quotient::programs()),
            erased(levels::kName, levels::programs()),
        };
        std::vector<Program> result;
        for (const auto& rows : by_task) result.insert(result.end(), rows.begin(), rows.end());
        return result;
    }();
    return all;
}

const std::vector<std::string>& tasks() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> result;
        for (const Program& p : programs()) {
            if (result.empty() || result.back() != p.task) result.push_back(p.task);
        }
        return result;
    }();
    return all;
}

}  // namespace suite
