// algosuite compare: runs every program of a task on the same random instances and shows how each
// one's answers relate to the task's reference program: those that must agree never differ, those
// that answer differently on purpose differ at least once, and the reference matches the brute
// force. The first difference of each program is shrunk to a small instance and shown. This file
// reads the options and runs the chosen tasks; the runs and tallies, the shrinking and the report
// are in tools/runs/ (which stress shares), the tasks in tools/suite/.
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "runs/report.h"
#include "runs/run.h"
#include "runs/shrink.h"
#include "suite/task.h"

namespace {

// Filled by parse and only read afterwards. The shared part, run, is handed on whole to the runner
// and the report. The names stay exactly as typed, duplicates and unknown ones included, until
// compare_tasks checks them.
struct CompareOptions {
    cli::SharedOptions run;
    bool markdown = false;
    bool all = false;
    bool list = false;
    std::vector<std::string> names;
};

std::string usage_text() {
    return "usage: algosuite compare [options] TASK... | --all\n"
           "Runs every program of each task on the same random instances and checks its stated\n"
           "relation to the task's reference program.\n"
           "  --all            every task\n"
           "  --markdown       write the tables in Markdown\n"
           "  --list           list every program and stop, a line each of six tab-separated "
           "fields:\n"
           "                   task, name, relation (reference, agrees or differs), range (- for\n"
           "                   every instance), cost, the benchmark floor's reading mode\n" +
           cli::run_options_help() + cli::supervisor_help() +
           "Exit status: 0 when every program shows its stated relation, 1 otherwise or when the "
           "run\n"
           "cannot be made (memory, a process or thread the machine refuses, a failed write), 2 on "
           "a "
           "usage\nerror.\n";
}

// Sorts arguments without judging their combination: whether a task was named at all is left to
// compare_tasks, since --list needs none.
CompareOptions parse(const std::vector<std::string>& args) {
    CompareOptions o;
    o.run = cli::run_defaults();
    for (cli::Arguments a(args); a.next();) {
        const std::string& arg = a.name();
        // The shared options get the first look at each argument, so only what they decline
        // reaches the tests below.
        if (cli::take_run_option(a, o.run)) continue;
        if (arg == "--all") {
            o.all = true;
        } else if (arg == "--markdown") {
            o.markdown = true;
        } else if (arg == "--list") {
            o.list = true;
        } else if (arg.rfind("-", 0) == 0) {
            // rfind with position 0 can match only at the start, so this catches whatever still
            // begins with a dash, a lone "-" included, before it could pass for a task name.
            throw cli::UsageError{"unknown option " + arg};
        } else {
            o.names.push_back(arg);
        }
    }
    return o;
}

// Whether a task's instances and every program's answers fit in the machine's physical memory,
// at a generous guess of the bytes an element takes in an instance and in an answer.
bool room(const cli::SharedOptions& o, const suite::Task& task) {
    // Floating-point constants keep the whole product in long double, so huge sizes and counts
    // cannot wrap around to a small estimate.
    constexpr long double kBytesPerElement = 64, kBytesPerInstance = 1024;
    const long double programs = static_cast<long double>(task.programs().size());
    // The + 1 is the instance itself, next to one answer per program. With size 1000 and 3
    // programs, an instance is taken as 1024 + 64 * 1000 * 4 = 257024 bytes.
    const long double bytes =
        task.count(o.instances) * (kBytesPerInstance + kBytesPerElement * o.size * (programs + 1));
    const long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 for a figure it cannot supply; the task is then let through rather than
    // refused.
    return pages <= 0 || page <= 0 || bytes < static_cast<long double>(pages) * page;
}

// Runs one task and writes its report; returns the failures, one line each.
std::vector<std::string> check(const CompareOptions& o, runs::Progress& progress,
                               const suite::Task& task) {
    const runs::Runner runner(o.run.bin, o.run.timeout);
    const std::vector<suite::Program>& programs = task.programs();
    std::vector<std::string> failures;
    // All missing programs are gathered before returning, so one attempt names every one of them,
    // and nothing is run for the task.
    for (const suite::Program& p : programs) {
        if (access(runner.path(p.name).c_str(), X_OK) != 0) {
            failures.push_back(p.name + ": not found in " + o.run.bin +
                               " (--bin DIR names the folder of the suite's programs)");
        }
    }
    if (!failures.empty()) return failures;

    runs::Outcome outcome = runs::run(o.run, runner, progress, task);
    for (size_t p = 0; p < programs.size(); ++p) {
        runs::Tally& t = outcome.tallies[p];
        // A negative first means there is no case to shrink; otherwise it is an index into
        // outcome.cases.
        if (t.first < 0) continue;
        progress.show("algosuite compare: " + task.name() + ": shrinking the difference of " +
                          programs[p].name,
                      true);
        runs::shrink(runner, progress, o.run.jobs, programs, p, *outcome.cases[t.first], t);
    }
    progress.clear();

    // The report is made after the shrinking loop, which works on the tallies inside this same
    // outcome through a reference.
    const runs::Report report = runs::report(o.run, task, outcome);
    std::cout << (o.markdown ? runs::markdown(report) : runs::text(report));
    for (size_t p = 0; p < programs.size(); ++p) {
        // The reference program is taken to be the task's first, so the order of programs()
        // matters here.
        if (auto why = runs::failure(programs[p], outcome.tallies[p], programs[0].name)) {
            failures.push_back(programs[p].name + ": " + *why);
        }
    }
    return failures;
}

// Every check on names, counts and memory comes before the first run, so a bad last task is
// reported before time is spent on the others.
int compare_tasks(const CompareOptions& o) {
    if (o.list) {
        for (const suite::Program& p : suite::programs()) {
            // An empty range is written as "-", which keeps six filled fields on each line.
            std::cout << p.task << '\t' << p.name << '\t' << suite::relation_name(p.relation)
                      << '\t' << (p.range.empty() ? "-" : p.range) << '\t' << p.cost << '\t'
                      << p.floor << "\n";
        }
        return 0;
    }
    if (!o.all && o.names.empty()) throw cli::UsageError{"name a task or give --all"};
    // Names are checked even when --all makes them redundant.
    for (const std::string& name : o.names) {
        if (!suite::task(name))
            throw cli::UsageError{cli::unknown("task", name, cli::task_names())};
    }
    // Walking the registry rather than the names gives registry order and drops repeats: naming a
    // task twice runs it once.
    std::vector<const suite::Task*> chosen;
    for (const suite::Task* t : suite::tasks()) {
        if (o.all || std::find(o.names.begin(), o.names.end(), t->name()) != o.names.end()) {
            chosen.push_back(t);
        }
    }
    for (const suite::Task* t : chosen) {
        if (!o.run.exhaustive) continue;
        const int size = runs::exhaustive_size(o.run, *t);
        const long double count = t->exhaustive().count(size);
        if (count > suite::kMostExhaustive) {
            // The count is capped at 1e18 before the cast, because converting a value beyond the
            // range of long long is undefined; a larger count is therefore printed as
            // 1000000000000000000.
            throw cli::UsageError{
                "--exhaustive " + std::to_string(size) + " gives " +
                std::to_string(static_cast<long long>(std::min<long double>(count, 1e18L))) +
                " instances of " + t->name() + ", more than " +
                std::to_string(static_cast<long long>(suite::kMostExhaustive))};
        }
    }
    for (const suite::Task* t : chosen) {
        // Each task is measured alone, not summed, because its outcome is local to check and gone
        // before the next task starts. Exhaustive runs skip this estimate, having been bounded by
        // count above.
        if (!o.run.exhaustive && !room(o.run, *t)) {
            std::cerr << "algosuite compare: not enough memory for " << o.run.instances
                      << " instances of size " << o.run.size << "\n";
            return 1;
        }
    }

    runs::Progress progress;
    std::vector<std::string> failures;
    size_t shown = 0;
    for (const suite::Task* t : chosen) {
        // A failing task does not stop the later ones; their failures pile up in one list.
        for (std::string& f : check(o, progress, *t)) failures.push_back(std::move(f));
        shown += t->programs().size();
    }
    for (const std::string& f : failures) std::cerr << "algosuite compare: " << f << "\n";
    if (failures.empty()) {
        std::cout << "Every program of " << chosen.size() << " task"
                  << (chosen.size() == 1 ? "" : "s") << " (" << shown << " program"
                  << (shown == 1 ? "" : "s") << ") shows its stated relation.\n";
        return 0;
    }
    std::cout << "Failed: ";
    for (size_t k = 0; k < failures.size(); ++k) {
        // Relies on each failure line starting with the program's name and a colon: "p: not found
        // in d" is cut to "p". The full lines have already gone to standard error.
        std::cout << (k ? ", " : "") << failures[k].substr(0, failures[k].find(':'));
    }
    std::cout << ".\n";
    return 1;
}

}  // namespace

// Help is answered before parse sees the arguments. A UsageError from parse or compare_tasks is
// not caught here but passes up to cli::command, which turns it into status 2.
int run_compare(const std::vector<std::string>& args) {
    const std::string usage = usage_text();
    if (cli::wants_help(args)) {
        std::cout << usage;
        return 0;
    }
    return compare_tasks(parse(args));
}
