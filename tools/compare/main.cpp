// Runs every program of a task on the same random instances and shows how each one's answers
// relate to the task's reference program: those that must agree never differ, those that answer
// differently on purpose differ at least once, and the reference matches the brute force.
// The first difference of each program is shrunk to a small instance and shown.
// This file reads the options and runs the chosen tasks; the tasks' adapters (compare/TASK.cpp),
// the runs and tallies (run), the shrinking (shrink) and the report (report) are beside it.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "compare/exhaustive.h"
#include "compare/options.h"
#include "compare/report.h"
#include "compare/run.h"
#include "compare/shrink.h"
#include "compare/task.h"

namespace {

using compare::Options;

// The %EXHAUSTIVE% line carries no newline of its own, so the text put in its place must end its
// last line itself. The ranges and defaults are typed out here by hand: changing a limit in
// compare/options.cpp, a default in Options or kMostInstances means changing this text too.
const char* const kUsageText =
    "usage: algosuite compare [options] TASK... | --all\n"
    "Runs every program of each task on the same random instances and checks its stated\n"
    "relation to the task's reference program.\n"
    "  --all            every task\n"
    "  --instances N    random instances per task, 1 to 1000000 (default 200)\n"
    "  --size N         largest instance size, in elements, 2 to 100000 (default 30)\n"
    "  --seed S         seed of the instances, 0 to 18446744073709551615 (default 1)\n"
    "  --bin DIR        folder holding the programs (default: the folder of algosuite)\n"
    "  --markdown       write the tables in Markdown\n"
    "  --jobs N         programs run at once, 1 to 256 (default: the number of processors)\n"
    "  --timeout S      seconds before a run is killed, 1 to 3600 (default 10)\n"
    "  --list           list every program and stop, a line each of six tab-separated fields:\n"
    "                   task, name, relation (reference, agrees or differs), range (- for\n"
    "                   every instance), cost, the benchmark floor's reading mode\n"
    "  --exhaustive [N] every instance up to size N, 1 to 99, in size order, in place of\n"
    "                   random ones (default N: each task's own, below); at most 10000000:\n"
    "%EXHAUSTIVE%"
    "Exit status: 0 when every program shows its stated relation, 1 otherwise or when the run\n"
    "cannot be made (memory, a failed write), 2 on a usage error.\n";

// The usage text with the exhaustive instances of every task.
std::string usage_text() {
    std::string text = kUsageText;
    // 12 is the length of the marker, ten letters and two percent signs. With the marker gone from
    // the text, find would return npos and replace would throw std::out_of_range.
    text.replace(text.find("%EXHAUSTIVE%"), 12, compare::exhaustive::usage_lines());
    return text;
}

// std::exit does not destroy the callers' local objects, so this is called only while nothing
// needs unwinding: in run(), each call comes before the Progress is created and the first program
// is started.
[[noreturn]] void usage_error(const std::string& message) {
    std::cerr << "compare: " << message << "\n" << usage_text();
    std::exit(2);
}

// Reports errors in two ways: an unknown option exits here through usage_error, while a missing or
// out-of-range value throws UsageError out of the reader, which run_compare turns into the same
// exit.
Options parse(const std::vector<std::string>& args) {
    Options o = compare::run_defaults();
    // The loop has no increment because next() does the moving, and value() may step once more to
    // consume an option's separate value. "--size 5" thus takes one round, as "--size=5" does.
    for (compare::Arguments a(args); a.next();) {
        const std::string& arg = a.name();
        if (compare::take_run_option(a, o)) continue;
        if (arg == "--all") {
            o.all = true;
        } else if (arg == "--markdown") {
            o.markdown = true;
        } else if (arg == "--list") {
            o.list = true;
        } else if (arg == "--help" || arg == "-h") {
            // Acts at once: arguments after it are not read, but a bad one before it has already
            // ended the command with status 2.
            std::cout << usage_text();
            std::exit(0);
        } else if (arg.rfind("-", 0) == 0) {
            usage_error("unknown option " + arg);
        } else {
            // Names are only collected here; run() checks them against the task list.
            o.names.push_back(arg);
        }
    }
    return o;
}

// Whether a task's instances and every program's answers fit in the machine's physical memory,
// at a generous guess of the bytes an element takes in an instance and in an answer.
bool room(const Options& o, const compare::Task& task) {
    // With 4 programs, 200 instances of size 30 come to 200 * (1024 + 64 * 30 * 5) = 2124800
    // bytes. The 5 is the answers of the 4 programs plus the instance itself.
    constexpr long double kBytesPerElement = 64, kBytesPerInstance = 1024;
    const long double programs = static_cast<long double>(task.programs().size());
    const long double bytes =
        task.count(o.instances) * (kBytesPerInstance + kBytesPerElement * o.size * (programs + 1));
    const long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 for a value it cannot tell; the run then goes ahead rather than being
    // refused.
    return pages <= 0 || page <= 0 || bytes < static_cast<long double>(pages) * page;
}

// Runs one task and writes its report; returns the failures, one line each.
std::vector<std::string> check(const Options& o, compare::Progress& progress,
                               const compare::Task& task) {
    const compare::Runner runner(o.bin, o.timeout);
    const std::vector<suite::Program> programs = task.programs();
    std::vector<std::string> failures;
    for (const suite::Program& p : programs) {
        // All programs are looked up before any is run, so one pass names each missing one and no
        // time goes into a comparison that cannot be finished.
        if (access(runner.path(p.name).c_str(), X_OK) != 0) {
            failures.push_back(p.name + ": not found in " + o.bin);
        }
    }
    if (!failures.empty()) return failures;

    compare::Outcome outcome = compare::run(o, runner, progress, task);
    for (size_t p = 0; p < programs.size(); ++p) {
        compare::Tally& t = outcome.tallies[p];
        // A negative first means no difference was recorded; otherwise it indexes outcome.cases.
        // Tallies and programs share the index p, with the reference at 0.
        if (t.first < 0) continue;
        progress.show(
            "compare: " + task.name() + ": shrinking the difference of " + programs[p].name, true);
        // Writes the small instance and both answers into the tally through t, so it has to come
        // before the report is built from outcome.
        compare::shrink(runner, progress, o.jobs, programs, p, *outcome.cases[t.first], t);
    }
    progress.clear();

    const compare::Report report = compare::report(o, task, outcome);
    std::cout << (o.markdown ? compare::markdown(report) : compare::text(report));
    for (size_t p = 0; p < programs.size(); ++p) {
        if (auto why = compare::failure(programs[p], outcome.tallies[p], programs[0].name)) {
            failures.push_back(programs[p].name + ": " + *why);
        }
    }
    return failures;
}

}  // namespace

// Everything that can refuse the request is checked for all chosen tasks before the first one
// runs, so a bad last task does not surface after a long run of the others.
int run(const Options& o) {
    const std::vector<std::unique_ptr<compare::Task>> all = compare::tasks();
    if (o.list) {
        for (const suite::Program& p : suite::programs()) {
            std::cout << p.task << '\t' << p.name << '\t' << suite::relation_name(p.relation)
                      << '\t' << (p.range.empty() ? "-" : p.range) << '\t' << p.cost << '\t'
                      << p.floor << "\n";
        }
        return 0;
    }
    if (!o.all && o.names.empty()) usage_error("name a task or give --all");
    // Indices are gathered in the order of tasks(), so neither the order of names on the command
    // line nor a repeated name matters: a task named twice runs once.
    std::vector<size_t> chosen;
    for (size_t k = 0; k < all.size(); ++k) {
        if (o.all || std::find(o.names.begin(), o.names.end(), all[k]->name()) != o.names.end()) {
            chosen.push_back(k);
        }
    }
    // Checked even with --all, so a misspelt name is not silently ignored.
    for (const std::string& name : o.names) {
        const bool known = std::any_of(all.begin(), all.end(),
                                       [&](const auto& task) { return task->name() == name; });
        if (!known) usage_error("unknown task " + name);
    }

    if (o.exhaustive) {
        for (size_t k : chosen) {
            const compare::exhaustive::Definition* d =
                compare::exhaustive::definition(all[k]->name());
            const int size = compare::exhaustive_size(o, *all[k]);
            if (d && d->count(size) > compare::exhaustive::kMostInstances) {
                // The count is capped at 1e18 before the cast, as converting a long double beyond
                // the range of long long is undefined.
                usage_error("--exhaustive " + std::to_string(size) + " gives " +
                            std::to_string(static_cast<long long>(
                                std::min<long double>(d->count(size), 1e18L))) +
                            " instances of " + d->task + ", more than 10000000");
            }
        }
    }
    for (size_t k : chosen) {
        // Exhaustive runs skip the memory estimate, which is built on o.instances and o.size; the
        // cap on their number stands in for it.
        if (!o.exhaustive && !room(o, *all[k])) {
            std::cerr << "compare: not enough memory for " << o.instances << " instances of size "
                      << o.size << "\n";
            return 1;
        }
    }

    compare::Progress progress;
    std::vector<std::string> failures;
    size_t shown = 0;
    for (size_t k : chosen) {
        for (std::string& f : check(o, progress, *all[k])) failures.push_back(std::move(f));
        shown += all[k]->programs().size();
    }
    for (const std::string& f : failures) std::cerr << "compare: " << f << "\n";
    if (failures.empty()) {
        std::cout << "Every program of " << chosen.size() << " task"
                  << (chosen.size() == 1 ? "" : "s") << " (" << shown
                  << " programs) shows its stated relation.\n";
        return 0;
    }
    std::cout << "Failed: ";
    for (size_t k = 0; k < failures.size(); ++k) {
        // Each failure reads "name: reason", so cutting at the first colon leaves the program's
        // name, even when the reason contains a colon, as a folder may.
        std::cout << (k ? ", " : "") << failures[k].substr(0, failures[k].find(':'));
    }
    std::cout << ".\n";
    return 1;
}

// Options are parsed outside cli::guarded, so that a UsageError reaches the handler here and ends
// with status 2.
int run_compare(const std::vector<std::string>& args) {
    Options o;
    try {
        o = parse(args);
    } catch (const compare::UsageError& e) {
        usage_error(e.message);
    }
    return cli::guarded("compare", "compare", [&]() { return run(o); });
}
