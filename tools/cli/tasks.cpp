// algosuite tasks: the suite's tasks with their programs, or one task in full: its layouts and
// each program's relation, range, cost, read width and bounds, from the task's statement.
#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "suite/registry.h"

namespace {

constexpr const char* kUsage =
    "usage: algosuite tasks [TASK]\n"
    "Without TASK: every task with a one-line description and its programs. With TASK: its\n"
    "input and output layouts and each program's relation to the reference, range, cost, read\n"
    "width and the bounds of its limits, as `algosuite validate` names them.\n";

int usage_error(const std::string& message) {
    std::cerr << "algosuite tasks: " << message << "\n" << kUsage;
    return 2;
}

// Each line of a layout, indented.
std::string indented(const std::string& layout) {
    std::istringstream lines(layout);
    std::string line, result;
    while (std::getline(lines, line)) result += "  " + line + "\n";
    return result;
}

void overview(std::ostream& out) {
    for (const suite::Statement& s : suite::statements()) {
        out << s.name << ": " << s.summary << "\n  programs:";
        for (size_t p = 0; p < s.programs.size(); ++p) {
            out << (p ? ", " : " ") << s.programs[p].name;
        }
        out << "\n";
    }
}

void details(const suite::Statement& s, std::ostream& out) {
    out << s.name << ": " << s.summary << "\n\ninput:\n"
        << indented(s.input_layout) << "output:\n"
        << indented(s.output_layout) << "\nprograms:\n";
    for (const suite::Program& p : s.programs) {
        out << "  " << p.name << " (" << suite::relation_name(p.relation) << ")\n"
            << "    range:  " << (p.range.empty() ? "every instance" : p.range) << "\n"
            << "    cost:   " << p.cost << "\n"
            << "    reads:  " << s.reads(p.name) << "\n"
            << "    limits:";
        const std::vector<std::string> bounds = s.bounds(p.name);
        for (size_t b = 0; b < bounds.size(); ++b) out << (b ? "; " : " ") << bounds[b];
        out << (bounds.empty() ? " none beside its reads" : "") << "\n";
    }
}

}  // namespace

int run_tasks(const std::vector<std::string>& args) {
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << kUsage;
        return std::cout.flush() ? 0 : 1;
    }
    if (args.size() > 1) return usage_error("unexpected argument " + args[1]);
    if (!args.empty() && args[0].rfind("-", 0) == 0)
        return usage_error("unknown option " + args[0]);
    if (args.empty()) {
        overview(std::cout);
    } else {
        const suite::Statement* s = suite::statement(args[0]);
        if (!s) return usage_error("unknown task " + args[0]);
        details(*s, std::cout);
    }
    if (!std::cout.flush()) {
        std::cerr << "algosuite: cannot write the output: " << std::strerror(errno) << "\n";
        return 1;
    }
    return 0;
}
