// The suite's order of the tasks, the one place it is written, and each task's statement erased.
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

namespace {

// The erased statement of one task from its reader, its bounds and its rows.
template <class Instance>
Statement statement_of(const char* name, const char* summary, const char* input, const char* output,
                       Reading<Instance> (*read)(const std::string&),
                       std::string (*violation)(const Instance&, const std::string&),
                       std::vector<std::string> (*bounds)(const std::string&),
                       std::string (*reads)(const std::string&),
                       const std::vector<Row<Instance>>& (*rows)()) {
    const auto validate = [read, violation, rows](const std::string& text, std::string& error,
                                                  std::vector<std::string>& verdicts) {
        const Reading<Instance> reading = read(text);
        error = reading.error;
        if (!reading.ok) return false;
        verdicts.clear();
        for (const Row<Instance>& row : rows()) {
            verdicts.push_back(violation(reading.instance, row.name));
        }
        return true;
    };
    return {name, summary, input, output, validate, bounds, reads, erased(name, rows())};
}

#define SUITE_STATEMENT(task)                                                                      \
    statement_of(task::kName, task::kSummary, task::kInputLayout, task::kOutputLayout, task::read, \
                 task::violation, task::bounds, task::reads, task::programs)

}  // namespace

const std::vector<Statement>& statements() {
    static const std::vector<Statement> all = {
        SUITE_STATEMENT(stride),  SUITE_STATEMENT(change),   SUITE_STATEMENT(split),
        SUITE_STATEMENT(pairing), SUITE_STATEMENT(circle),   SUITE_STATEMENT(records),
        SUITE_STATEMENT(sweeps),  SUITE_STATEMENT(quotient), SUITE_STATEMENT(levels),
    };
    return all;
}

const std::vector<Program>& programs() {
    static const std::vector<Program> all = [] {
        std::vector<Program> result;
        for (const Statement& s : statements()) {
            result.insert(result.end(), s.programs.begin(), s.programs.end());
        }
        return result;
    }();
    return all;
}

const Statement* statement(const std::string& task) {
    for (const Statement& s : statements()) {
        if (s.name == task) return &s;
    }
    return nullptr;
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
