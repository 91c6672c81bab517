// A task's report: its table of programs and the shrunk differences, built once from the run and
// rendered as plain text or as Markdown.
#pragma once

#include <string>
#include <vector>

#include "runs/options.h"
#include "runs/run.h"
#include "suite/task.h"

namespace runs {

// A program's first difference, shrunk: the instance and both answers.
struct Difference {
    std::string program;
    std::string other;  // "expected" for the reference, else the reference's name
    int first = 0;      // the instance it was found on
    int steps = 0;
    std::string input, theirs, mine;  // flattened to one line each
};

struct Report {
    std::string task;
    std::string head;                            // the instances it ran, without a final period
    std::vector<std::vector<std::string>> rows;  // one per program, a cell per column
    std::vector<Difference> differences;
};

// What the report says a program is to the reference.
std::string relation_text(const suite::Task& task, const suite::Program& p,
                          const std::string& reference);

Report report(const SharedOptions& o, const suite::Task& task, const Outcome& outcome);

std::string text(const Report& r);
std::string markdown(const Report& r);

}  // namespace runs
