// Hostile inputs for every program: what a careless user or a broken generator could send, and
// deterministic mutants of the shipped examples. Every run must end within its time limit,
// either with status 0, nothing on standard error and output of the program's own format, or
// with status 1 and exactly one line on standard error naming the program; never with a signal,
// a sanitizer report or a timeout.
//
// The table holds one row per program of the suite, each task's rows in TASK/tests/hostile.cpp
// (registered under the task's name, taken in the registry's order), and every row's program must
// be built (a TASK/TASK-METHOD.cpp that CMake builds). EveryTaskHasARowFile fails for a task
// without a row file, EveryBuiltProgramHasARow for a built program without a row: a new program
// needs one new row. The hand-written inputs are files under TASK/examples/hostile/ and
// tests/hostile/junk/ (tests/hostile/engine.h says which go where).
//
// Kept out on purpose: inputs that are slow only because the program's stated cost is large for
// them (a huge table or matrix for the change counters, many full sweeps, a long quadratic scan,
// the quotient search's whole time budget per run, a count of 2^31 elements that must really be
// allocated), and numbers that only make a sum of values leave the 64-bit range, which the
// programs need not guard. Each row's replacement sets say which numbers a mutant may put where.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "hostile/engine.h"
#include "hostile/rows.h"
#include "run.h"
#include "suite/task.h"

namespace hostile {

std::map<std::string, RowsOf>& registered() {
    static std::map<std::string, RowsOf> all;
    return all;
}

bool register_rows(const std::string& task, RowsOf rows) {
    return registered().emplace(task, rows).second;
}

namespace {

constexpr int kShownFaults = 20;

// Every task's rows in the registry's order; a task without a row file adds none, and
// EveryTaskHasARowFile names it.
std::vector<Sweep> table() {
    std::vector<Sweep> rows;
    for (const suite::Task* task : suite::tasks()) {
        const auto it = registered().find(task->name());
        if (it == registered().end()) continue;
        const std::vector<Sweep> some = it->second();
        rows.insert(rows.end(), some.begin(), some.end());
    }
    return rows;
}

std::string shown(const std::string& input) {
    std::string s;
    for (char c : input.substr(0, 160)) s += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "\"" + s + (input.size() > 160 ? "...\"" : "\"");
}

class Hostile : public ::testing::TestWithParam<Sweep> {};

TEST_P(Hostile, EndsInTimeWithAnswerOrOneErrorLine) {
    const Sweep& row = GetParam();
    const std::vector<std::string> built = built_programs();
    ASSERT_EQ(std::count(built.begin(), built.end(), row.program), 1)
        << "CMake builds no " << row.program;
    ASSERT_TRUE(std::filesystem::exists(program_path(row.program))) << row.program;
    const Examples ex = load_examples(row);
    ASSERT_FALSE(ex.tokens.empty()) << "no " << row.task << "/examples/*/*.in to mutate";
    const Strings written = written_inputs(row);
    ASSERT_FALSE(written.empty()) << "no hand-written inputs for " << row.program;
    const Strings mutated = mutants(row, ex);
    const Strings inputs = written + mutated;

    const Strings found = faults(row, inputs);
    int total = 0;
    for (size_t i = 0; i < inputs.size(); ++i) {
        if (found[i].empty()) continue;
        if (++total <= kShownFaults)
            ADD_FAILURE() << row.program << " on " << shown(inputs[i]) << ": " << found[i];
    }
    EXPECT_EQ(total, 0) << "faulty runs of " << row.program << " (at most " << kShownFaults
                        << " shown above)";
    std::cout << row.program << ": " << inputs.size() << " hostile inputs (" << written.size()
              << " written, " << mutated.size() << " mutants), " << total << " faulty\n";
    RecordProperty("inputs", static_cast<int>(inputs.size()));
}

INSTANTIATE_TEST_SUITE_P(Programs, Hostile, ::testing::ValuesIn(table()),
                         [](const ::testing::TestParamInfo<Sweep>& param) {
                             std::string name = param.param.program;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(HostileTable, EveryTaskHasARowFile) {
    for (const suite::Task* task : suite::tasks()) {
        EXPECT_EQ(registered().count(task->name()), 1u)
            << task->name() << ": no rows registered; " << task->name()
            << "/tests/hostile.cpp must call register_rows(\"" << task->name() << "\", ...)";
    }
    for (const auto& [name, rows] : registered()) {
        EXPECT_NE(suite::task(name), nullptr) << name << ": hostile rows of no registered task";
    }
}

TEST(HostileTable, EveryBuiltProgramHasARow) {
    std::set<std::string> rows;
    for (const Sweep& row : table()) rows.insert(row.program);
    for (const std::string& program : built_programs())
        EXPECT_EQ(rows.count(program), 1u) << program << " has no row in the hostile table";
}

}  // namespace

}  // namespace hostile
