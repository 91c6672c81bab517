// algosuite validate: reads an instance of a task strictly in its layout and names, for each
// program of the task, the first bound of its limits that the instance breaks.
#include <cerrno>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "suite/registry.h"

namespace {

constexpr const char* kUsage =
    "usage: algosuite validate TASK [--program P] < INSTANCE\n"
    "Reads one instance of TASK from standard input strictly in the task's layout: every token\n"
    "an integer, nothing after the last number. Prints `PROGRAM: within its limits` or\n"
    "`PROGRAM: NAME = VALUE breaks BOUND` (the first bound broken, in input order) for every\n"
    "program of the task. Status 0 when the instance lies within the limits of the task's\n"
    "reference (or of program P), 1 when it does not or cannot be read, 2 for a usage error.\n"
    "`algosuite tasks TASK` lists each program's bounds.\n";

int usage_error(const std::string& message) {
    std::cerr << "algosuite validate: " << message << "\n" << kUsage;
    return 2;
}

}  // namespace

int run_validate(const std::vector<std::string>& args) {
    std::string task, program;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::cout << kUsage;
            return std::cout.flush() ? 0 : 1;
        }
        if (args[i] == "--program") {
            if (i + 1 == args.size()) return usage_error("--program needs a program name");
            if (!program.empty()) return usage_error("--program given twice");
            program = args[++i];
        } else if (args[i].rfind("-", 0) == 0) {
            return usage_error("unknown option " + args[i]);
        } else if (task.empty()) {
            task = args[i];
        } else {
            return usage_error("unexpected argument " + args[i]);
        }
    }
    if (task.empty()) return usage_error("no task given");
    const suite::Statement* statement = suite::statement(task);
    if (!statement) return usage_error("unknown task " + task);
    size_t judged = statement->programs.size();
    for (size_t p = 0; p < statement->programs.size(); ++p) {
        if (statement->programs[p].name == program) judged = p;
    }
    if (program.empty()) judged = 0;  // the reference comes first
    if (judged == statement->programs.size()) {
        return usage_error("unknown program " + program + " of task " + task);
    }

    const std::string text{std::istreambuf_iterator<char>(std::cin),
                           std::istreambuf_iterator<char>()};
    if (std::cin.bad()) {
        std::cerr << "algosuite validate: cannot read the instance: " << std::strerror(errno)
                  << "\n";
        return 1;
    }
    std::string error;
    std::vector<std::string> verdicts;
    const bool read = statement->validate(text, error, verdicts);
    if (!read) {
        std::cout << error << "\n";
    } else {
        for (size_t p = 0; p < verdicts.size(); ++p) {
            const std::string& verdict = verdicts[p];
            std::cout << statement->programs[p].name << ": "
                      << (verdict.empty() ? "within its limits" : verdict) << "\n";
        }
    }
    if (!std::cout.flush()) {
        std::cerr << "algosuite: cannot write the output: " << std::strerror(errno) << "\n";
        return 1;
    }
    return read && verdicts[judged].empty() ? 0 : 1;
}
