// The texts of a package that differ between the two formats: problem.yaml, the legacy format's
// .timelimit, and the 2025-09 format's test group settings and submissions.yaml, each made from
// the export's report.
#pragma once

#include <string>
#include <vector>

#include "package/export.h"
#include "suite/task.h"

namespace package {

// problem.yaml of the report's format, the card's title as the problem's name.
std::string problem_yaml(const suite::Task& task, const std::string& title, const Report& report);

// The legacy format's .timelimit: the time limit in whole seconds and a newline.
std::string timelimit_file(const Report& report);

// The settings of each 2025-09 test group: the output is compared case-sensitively, which tells
// the tools that validate a package not to feed a validator answers in another case as valid.
std::string test_group_yaml();

// submissions/submissions.yaml: the reference as the model solution, and every program that is
// not accepted everywhere with its verdicts on each test group.
std::string submissions_yaml(const Report& report);

// A case of a 2025-09 package as generators.yaml lists it: its folder under data/ ("sample",
// "secret/families", "invalid_input"), its name, and the arguments of the generator that write
// its input ("" for one copied from generators/manual/FOLDER/NAME).
struct Listed {
    std::string folder, name, generate;
};

// generators/generators.yaml in the form of the common preparation tool: the reference as the
// solution that writes the answers of the generated cases, every case of data/ in its folder,
// and each folder's test_group.yaml.
std::string generators_yaml(const std::string& solution, const std::vector<Listed>& cases);

// generators/README.txt: how the cases are made and how to make them again.
std::string generators_readme(const std::string& task);

// The problem's UUID: a name-based one (version 5) of the task's name, the same for every export.
std::string problem_uuid(const std::string& task);

// The limits a reader of the rendered statement needs: "Time limit: 1 second", and the memory
// limit where the package states one.
std::vector<std::string> limit_facts(const Report& report);

}  // namespace package
