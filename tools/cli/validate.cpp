// algosuite validate: reads an instance of a task strictly in its layout and names, for each
// program of the task, the first bound of its limits that the instance breaks.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "suite/source.h"
#include "suite/task.h"

namespace {

// Checks one instance against the limits of each program of a task and turns the outcome into an
// exit status. validate settles the arguments first, throwing cli::UsageError, so a usage error is
// raised before a file is opened. The task then reads the instance through a suite::Source, and a
// failed read, a wrong layout and the verdicts are handled in that order. Failed reads are
// reported on standard error, layout errors and verdicts on standard output.
constexpr unsigned long long kDefaultIdle = 60;
constexpr unsigned long long kMostIdle = 86400;

// Built at run time because it splices in the two constants above, which keeps the printed range
// and default equal to those used in parsing.
const std::string kUsage =
    "usage: algosuite validate TASK [FILE] [--program P] [--idle S]\n"
    "Reads one instance of TASK from FILE (default: standard input) strictly in the task's\n"
    "layout: every token an integer, nothing after the last number; it stops at the first byte\n"
    "that no instance can hold. Prints `PROGRAM: within its limits` or `PROGRAM: NAME = VALUE\n"
    "breaks BOUND` (the first bound broken, in input order) for every program of the task, or\n"
    "what is wrong with the layout (after `FILE: ` where a file is named).\n"
    "  --program P   judge the status by program P (default: the task's reference)\n"
    "  --idle S      seconds without a byte from a pipe or device before it gives up, 1 to " +
    std::to_string(kMostIdle) +
    "\n"
    "                (default " +
    std::to_string(kDefaultIdle) +
    ")\n"
    "Status 0 when the instance lies within the limits of the reference (or of program P), 1\n"
    "when it does not or is not in the layout, 2 for a usage error, 3 when the instance cannot\n"
    "be read (a failed read, no byte within --idle, not enough memory).\n"
    "`algosuite tasks TASK` lists each program's bounds.\n";

constexpr int kCannotRead = 3;

int validate(const std::vector<std::string>& args) {
    std::string name, program, path;
    double idle = kDefaultIdle;
    for (cli::Arguments a(args); a.next();) {
        const std::string& arg = a.name();
        if (arg == "--program") {
            // An empty string stands for "not given", so this test works only because an empty
            // value is refused below.
            if (!program.empty()) throw cli::UsageError{"--program given twice"};
            program = a.value();
            if (program.empty()) throw cli::UsageError{"--program needs a program name"};
        } else if (arg == "--idle") {
            // A repeated --idle is accepted, and the last one counts.
            idle = static_cast<double>(cli::number(arg, a.value(), 1, kMostIdle));
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw cli::UsageError{"unknown option " + arg};
        } else if (name.empty()) {
            name = arg;
        } else if (path.empty()) {
            path = arg;
        } else {
            throw cli::UsageError{"unexpected argument " + arg};
        }
    }
    if (name.empty()) throw cli::UsageError{"no task given"};
    const suite::Task* task = suite::task(name);
    if (!task) throw cli::UsageError{cli::unknown("task", name, cli::task_names())};
    const std::vector<suite::Program>& programs = task->programs();
    size_t judged = 0;  // the reference comes first
    if (!program.empty()) {
        std::vector<std::string> names;
        for (const suite::Program& p : programs) names.push_back(p.name);
        // One past the last index marks "not found" until a name matches.
        judged = programs.size();
        for (size_t p = 0; p < programs.size(); ++p) {
            if (programs[p].name == program) judged = p;
        }
        if (judged == programs.size()) {
            throw cli::UsageError{cli::unknown("program", program, names) + " of task " + name};
        }
    }

    // Used in messages only; the choice of descriptor tests path again.
    const std::string file = path.empty() || path == "-" ? "standard input" : path;
    int fd = 0;
    if (path.empty() || path == "-") {
        if (cli::standard_input_closed()) {
            std::cerr << "algosuite validate: cannot read standard input: it is closed\n";
            return kCannotRead;
        }
    } else {
        // With O_NONBLOCK, opening a FIFO that has no writer returns at once instead of blocking
        // before the source and its idle limit exist.
        fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            std::cerr << "algosuite validate: cannot read " << file << ": " << std::strerror(errno)
                      << "\n";
            return kCannotRead;
        }
    }
    suite::Source source(fd, idle);
    std::string error;
    const auto instance = task->read(source, error);
    // Must come before the test of instance: a read that broke off would otherwise be reported as
    // a layout error, with status 1 instead of 3.
    if (source.failure() != suite::Source::Failure::None) {
        std::cerr << "algosuite validate: cannot read " << file << ": " << source.why() << "\n";
        return kCannotRead;
    }
    // Stays false when there is no instance, so a wrong layout ends in status 1.
    bool within = false;
    if (!instance) {
        // Tests path, not file, so an explicit "-" gets the prefix "standard input: " while an
        // omitted FILE gets none.
        std::cout << (path.empty() ? "" : file + ": ") << error << "\n";
    } else {
        for (size_t p = 0; p < programs.size(); ++p) {
            const std::string verdict = instance->violation(p);
            // Each program's verdict is printed, but only the judged one sets the status: with
            // judged = 1, a broken bound in program 0 and an empty verdict for program 1 give
            // status 0.
            if (p == judged) within = verdict.empty();
            std::cout << programs[p].name << ": "
                      << (verdict.empty() ? "within its limits" : verdict) << "\n";
        }
    }
    return within ? 0 : 1;
}

}  // namespace

int run_validate(const std::vector<std::string>& args) {
    if (cli::wants_help(args)) {
        std::cout << kUsage;
        return 0;
    }
    return validate(args);
}
