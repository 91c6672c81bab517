// algosuite validate: reads an instance of a task strictly in its layout and names, for each
// program of the task, the first bound of its limits that the instance breaks.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "suite/task.h"

namespace {

constexpr const char* kUsage =
    "usage: algosuite validate TASK [--program P] < INSTANCE\n"
    "Reads one instance of TASK from standard input strictly in the task's layout: every token\n"
    "an integer, nothing after the last number. Prints `PROGRAM: within its limits` or\n"
    "`PROGRAM: NAME = VALUE breaks BOUND` (the first bound broken, in input order) for every\n"
    "program of the task. Status 0 when the instance lies within the limits of the task's\n"
    "reference (or of program P), 1 when it does not or cannot be read, 2 for a usage error.\n"
    "`algosuite tasks TASK` lists each program's bounds.\n";

// Reads the whole of standard input by the system's reads, so that a failed read (a directory,
// an I/O error) is told apart from the end of the input.
bool read_all(std::string& text) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got == 0) return true;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        text.append(buffer, static_cast<size_t>(got));
    }
}

int validate(const std::vector<std::string>& args) {
    std::string name, program;
    for (cli::Arguments a(args); a.next();) {
        const std::string& arg = a.name();
        if (arg == "--program") {
            if (!program.empty()) throw cli::UsageError{"--program given twice"};
            program = a.value();
            if (program.empty()) throw cli::UsageError{"--program needs a program name"};
        } else if (arg.rfind("-", 0) == 0) {
            throw cli::UsageError{"unknown option " + arg};
        } else if (name.empty()) {
            name = arg;
        } else {
            throw cli::UsageError{"unexpected argument " + arg};
        }
    }
    if (name.empty()) throw cli::UsageError{"no task given"};
    const suite::Task* task = suite::task(name);
    if (!task) throw cli::UsageError{"unknown task " + name};
    const std::vector<suite::Program>& programs = task->programs();
    size_t judged = 0;  // the reference comes first
    if (!program.empty()) {
        judged = programs.size();
        for (size_t p = 0; p < programs.size(); ++p) {
            if (programs[p].name == program) judged = p;
        }
        if (judged == programs.size()) {
            throw cli::UsageError{"unknown program " + program + " of task " + name};
        }
    }

    std::string text;
    if (!read_all(text)) {
        std::cerr << "algosuite validate: cannot read the instance: " << std::strerror(errno)
                  << "\n";
        return 1;
    }
    std::string error;
    const auto instance = task->read(text, error);
    bool within = false;
    if (!instance) {
        std::cout << error << "\n";
    } else {
        for (size_t p = 0; p < programs.size(); ++p) {
            const std::string verdict = instance->violation(p);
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
    return cli::command("validate", kUsage, 1, [&] { return validate(args); });
}
