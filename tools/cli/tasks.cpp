// algosuite tasks: the suite's tasks with their programs, or one task in full: its layouts and
// each program's relation, range, cost, read width and bounds, from the task's statement.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "suite/task.h"

namespace {

// Prints to standard output either a short listing of the tasks or the full description of one.
// run_tasks answers a help request first; otherwise list checks the arguments, looks the task up
// and hands over to one of two printers. Misuse leaves as a cli::UsageError thrown before either
// printer starts, so a wrong call prints no partial listing.
constexpr const char* kUsage =
    "usage: algosuite tasks [TASK]\n"
    "Without TASK: every task with a one-line description and its programs. With TASK: its\n"
    "input and output layouts and each program's relation to the reference, range, cost, read\n"
    "width and the bounds of its limits, as `algosuite validate` names them.\n";

// Each line of a layout, indented.
std::string indented(const std::string& layout) {
    std::istringstream lines(layout);
    // getline drops the newline and the loop puts one back, so a layout prints the same with or
    // without a final newline: "a\nb" becomes "  a\n  b\n". An empty layout adds no line.
    std::string line, result;
    while (std::getline(lines, line)) result += "  " + line + "\n";
    return result;
}

void overview(std::ostream& out) {
    for (const suite::Task* t : suite::tasks()) {
        out << t->name() << ": " << t->summary() << "\n  programs:";
        for (size_t p = 0; p < t->programs().size(); ++p) {
            out << (p ? ", " : " ") << t->programs()[p].name;
        }
        out << "\n";
    }
}

void details(const suite::Task& t, std::ostream& out) {
    out << t.name() << ": " << t.summary() << "\n\ninput:\n"
        << indented(t.input_layout()) << "output:\n"
        << indented(t.output_layout()) << "\nprograms:\n";
    for (const suite::Program& p : t.programs()) {
        out << "  " << p.name << " (" << suite::relation_name(p.relation) << ")\n"
            << "    range:  " << (p.range.empty() ? "every instance" : p.range) << "\n"
            << "    cost:   " << p.cost << "\n"
            << "    reads:  " << p.reads << "\n"
            << "    limits:";
        for (size_t b = 0; b < p.bounds.size(); ++b) out << (b ? "; " : " ") << p.bounds[b];
        // With no bounds the loop above prints nothing, and this phrase completes the line.
        out << (p.bounds.empty() ? " none beside its reads" : "") << "\n";
    }
}

int list(const std::vector<std::string>& args) {
    if (args.size() > 1) throw cli::UsageError{"unexpected argument " + args[1]};
    // Tests only the start of the argument, so a lone "-" is refused here as well.
    if (!args.empty() && args[0].rfind("-", 0) == 0) {
        throw cli::UsageError{"unknown option " + args[0]};
    }
    if (args.empty()) {
        overview(std::cout);
        return 0;
    }
    const suite::Task* t = suite::task(args[0]);
    if (!t) throw cli::UsageError{cli::unknown("task", args[0], cli::task_names())};
    details(*t, std::cout);
    return 0;
}

}  // namespace

int run_tasks(const std::vector<std::string>& args) {
    if (cli::wants_help(args)) {
        std::cout << kUsage;
        return 0;
    }
    return list(args);
}
