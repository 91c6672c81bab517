// algosuite stress: runs a user's programs on seeded (or every small) instance of a task within
// the limits of its reference, judges each output with the task's checker, and shows the first
// failure of each program shrunk to the smallest instance on which it still fails, with a
// command that reproduces it.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/reference.h"
#include "compare/run.h"
#include "compare/shrink.h"
#include "process.h"
#include "suite/task.h"

namespace {

constexpr double kReferenceSeconds = 60;  // the reference's own time limit for the checker
constexpr size_t kShownCharacters = 300;  // of an answer in the report

std::string usage_text() {
    return "usage: algosuite stress TASK PROGRAM... [options]\n"
           "Runs each PROGRAM (a path) on seeded instances of TASK within the limits of its "
           "reference,\n"
           "judges every output as algosuite check does, and shows the first failure of each "
           "program\n"
           "shrunk to the smallest instance on which it still fails, with the expected answer, "
           "the\n"
           "program's output and a command that reproduces it. Time-outs, signals and non-zero "
           "exit\n"
           "statuses are failures of their own; a time-out is shown where it happened, "
           "unshrunk.\n"
           "  --within P       only instances within the limits of the task's program P "
           "(default: the\n"
           "                   reference)\n" +
           cli::run_options_help() +
           "Progress goes to standard error. Exit status: 0 when every program passes, 1 when "
           "one\n"
           "fails or the run cannot be made, 2 on a usage error.\n";
}

struct StressOptions {
    cli::SharedOptions run;
    std::string task;
    std::vector<std::string> programs;
    std::string within;
};

StressOptions parse(const std::vector<std::string>& args) {
    StressOptions o;
    o.run = cli::run_defaults();
    std::vector<std::string> words;
    for (cli::Arguments a(args); a.next();) {
        const std::string& arg = a.name();
        if (cli::take_run_option(a, o.run)) continue;
        if (arg == "--within") {
            o.within = a.value();
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw cli::UsageError{"unknown option " + arg};
        } else {
            words.push_back(arg);
        }
    }
    if (words.empty()) throw cli::UsageError{"name a task and at least one program"};
    o.task = words[0];
    o.programs.assign(words.begin() + 1, words.end());
    if (o.programs.empty()) throw cli::UsageError{"name at least one program to stress"};
    return o;
}

// How one run of a program ended, as judged.
enum class Kind { Passed, Rejected, TimedOut, Signal, Exit, CannotStart };

struct Run {
    Kind kind = Kind::Passed;
    std::string verdict;  // one line
    std::string output;
};

// One program's run on an instance, judged by the task's checker against `reference` (the
// reference's answer where the task has one).
Run judged(const std::string& program, const suite::Case& c, const std::string& reference,
           double seconds) {
    process::Options options;
    options.seconds = seconds;
    const process::Result r = process::run(program, c.input(), options);
    Run run{Kind::Passed, "accepted", r.out};
    if (!r.started) return {Kind::CannotStart, "cannot start " + program, ""};
    if (r.timed_out) {
        run.kind = Kind::TimedOut;
        run.verdict = "timed out after " + std::to_string(static_cast<long long>(seconds)) + " s";
    } else if (r.signal != 0) {
        run.kind = Kind::Signal;
        run.verdict = "killed by signal " + std::to_string(r.signal);
    } else if (r.status != 0) {
        run.kind = Kind::Exit;
        run.verdict = "exit status " + std::to_string(r.status);
    } else {
        const suite::Judgement j = c.check(r.out, reference);
        if (j.verdict != suite::Verdict::Accepted) run.kind = Kind::Rejected;
        run.verdict = j.message;
    }
    return run;
}

// The text on one line: its lines joined by " / ", cut when long.
std::string flat(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string(" / ") : std::string(1, c);
    while (out.size() >= 3 && out.compare(out.size() - 3, 3, " / ") == 0)
        out.resize(out.size() - 3);
    if (out.size() > kShownCharacters) out = out.substr(0, kShownCharacters) + " ...";
    return out.empty() ? "(nothing)" : out;
}

// A shell command that feeds `input` to `program`.
std::string reproduce(const std::string& program, const std::string& input) {
    std::string text;
    for (char c : input) {
        if (c == '\n') {
            text += "\\n";
        } else if (c == '\\') {
            text += "\\\\";
        } else if (c == '%') {
            text += "%%";
        } else if (c == '\'') {
            text += "'\\''";
        } else {
            text += c;
        }
    }
    const bool plain = program.find_first_not_of(
                           "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                           "0123456789._/-+") == std::string::npos;
    std::string shown = program;
    if (!plain) {
        shown = "'";
        for (char c : program) shown += c == '\'' ? std::string("'\\''") : std::string(1, c);
        shown += "'";
    }
    if (program.find('/') == std::string::npos) shown = "./" + shown;
    return "printf '" + text + "' | " + shown;
}

// What a failure shows: the program's output, the expected answer, the verdict.
struct Failure {
    int first = -1;  // the instance it was found on, -1 when the program passed
    Kind kind = Kind::Passed;
    std::string input, output, expected, verdict;
    int steps = 0;
};

// Everything one run of stress works on: the task, the row whose limits the instances keep to,
// the instances, and per program how it ended on each and its shrunk failure.
struct Stress {
    const StressOptions& o;
    const suite::Task& task;
    size_t within = 0;
    cli::Reference reference;
    std::vector<std::unique_ptr<suite::Case>> cases;
    std::vector<std::vector<Kind>> kinds;  // per program, per instance
    std::vector<Failure> failures;         // per program

    // Within the limits of the program: its row's predicate and every bound of its limits.
    bool inside(const suite::Case& c) const {
        return c.runs(within) && c.violation(within).empty();
    }
};

// The task, the row of --within and the programs, each checked before any instance runs.
size_t resolve(const StressOptions& o, const suite::Task& task) {
    const std::vector<suite::Program>& rows = task.programs();
    size_t within = 0;
    if (!o.within.empty()) {
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const suite::Program& p) { return p.name == o.within; });
        if (row == rows.end()) throw cli::UsageError{o.within + " is not a program of " + o.task};
        within = static_cast<size_t>(row - rows.begin());
    }
    for (const std::string& p : o.programs) {
        if (access(p.c_str(), X_OK) != 0) {
            throw cli::UsageError{"cannot run " + p + ": " + std::strerror(errno)};
        }
    }
    if (o.run.exhaustive) {
        const int size = cli::exhaustive_size(o.run, task);
        if (task.exhaustive().count(size) > suite::kMostExhaustive) {
            throw cli::UsageError{"--exhaustive " + std::to_string(size) + " gives more than " +
                                  std::to_string(static_cast<long long>(suite::kMostExhaustive)) +
                                  " instances of " + task.name()};
        }
    }
    return within;
}

// Runs every program on every instance; false, with the reason on standard error, when an
// instance cannot be checked.
bool run_all(Stress& s, compare::Progress& progress, const std::string& label) {
    const int count = static_cast<int>(s.cases.size());
    progress.show(label + ": running " + std::to_string(count) + " instances", true);
    s.kinds.assign(s.o.programs.size(), std::vector<Kind>(count, Kind::Passed));
    std::atomic<int> unchecked{-1};
    std::string unchecked_why;
    compare::parallel(
        count, s.o.run.jobs,
        [&](int i) {
            suite::Judgement why;
            const auto answer = cli::reference_answer(s.task, *s.cases[i], s.reference, why);
            if (!answer) {
                int none = -1;
                if (unchecked.compare_exchange_strong(none, i)) unchecked_why = why.message;
                return;
            }
            for (size_t p = 0; p < s.o.programs.size(); ++p) {
                s.kinds[p][i] = judged(s.o.programs[p], *s.cases[i], *answer, s.o.run.timeout).kind;
            }
        },
        [&](int done) {
            progress.show(
                label + ": " + std::to_string(done) + "/" + std::to_string(count) + " instances",
                false);
        });
    if (unchecked < 0) return true;
    progress.clear();
    std::cerr << "algosuite stress: instance " << unchecked
              << " cannot be checked: " << unchecked_why << "\n";
    return false;
}

// The first failure of program p, shrunk where that is cheap to repeat.
Failure first_failure(const Stress& s, size_t p, compare::Progress& progress,
                      const std::string& label) {
    Failure f;
    const std::vector<Kind>& kinds = s.kinds[p];
    const auto bad =
        std::find_if(kinds.begin(), kinds.end(), [](Kind k) { return k != Kind::Passed; });
    if (bad == kinds.end()) return f;
    f.first = static_cast<int>(bad - kinds.begin());
    f.kind = *bad;
    // Whether the program still fails in the same way on an instance within the limits.
    const compare::Probe probe = [&](const suite::Case& c, compare::Seen& seen) {
        if (!s.inside(c)) return false;
        suite::Judgement why;
        const auto answer = cli::reference_answer(s.task, c, s.reference, why);
        if (!answer) return false;
        const Run r = judged(s.o.programs[p], c, *answer, s.o.run.timeout);
        seen = {r.output, c.expected(*answer), r.verdict};
        return r.kind == f.kind;
    };
    const suite::Case& start = *s.cases[f.first];
    compare::Seen seen;
    if (!probe(start, seen)) {
        // A failure that does not come back (a timing-dependent run): show it as it was.
        f.input = start.input();
        f.verdict = "(did not repeat)";
        return f;
    }
    compare::Shrunk shrunk;
    if (f.kind == Kind::TimedOut || s.o.run.exhaustive) {
        // Exhaustive instances come in size order, so the first failure is the smallest; a
        // time-out would cost a time limit per candidate.
        shrunk.at = &start;
        shrunk.seen = seen;
    } else {
        const std::string what = label + ": shrinking the failure of " + s.o.programs[p];
        progress.show(what, true);
        shrunk = compare::shrink_failure(progress, s.o.run.jobs, what, start, seen, probe);
    }
    f.input = shrunk.at->input();
    f.output = shrunk.seen.output;
    f.expected = shrunk.seen.expected;
    f.verdict = shrunk.seen.verdict;
    f.steps = shrunk.steps;
    return f;
}

std::string report(const Stress& s) {
    const int count = static_cast<int>(s.cases.size());
    std::ostringstream out;
    out << s.task.name() << ": " << count << " instance" << (count == 1 ? "" : "s");
    if (s.o.run.exhaustive) {
        const int size = cli::exhaustive_size(s.o.run, s.task);
        out << ", every instance up to size " << size << " (N = " << size << ": "
            << s.task.exhaustive().text << ")";
    } else if (s.task.fixed()) {
        out << " (its fixed cases)";
    } else {
        out << ", size up to " << s.o.run.size << ", seed " << s.o.run.seed;
    }
    out << ", within the limits of " << s.task.programs()[s.within].name << "\n";
    std::vector<std::string> failed;
    for (size_t p = 0; p < s.o.programs.size(); ++p) {
        const Failure& f = s.failures[p];
        const std::string& program = s.o.programs[p];
        if (f.first < 0) {
            out << program << ": passed on all " << count << " instances\n";
            continue;
        }
        failed.push_back(program);
        const int fails = static_cast<int>(std::count_if(s.kinds[p].begin(), s.kinds[p].end(),
                                                         [](Kind k) { return k != Kind::Passed; }));
        out << program << ": fails on " << fails << " of " << count
            << " instances; the first is instance " << f.first;
        if (f.steps > 0) {
            out << ", shrunk in " << f.steps << " step" << (f.steps == 1 ? "" : "s") << " to";
        }
        out << ":\n";
        out << "  input:     " << flat(f.input) << "\n";
        out << "  expected:  " << flat(f.expected) << "\n";
        out << "  output:    " << flat(f.output) << "\n";
        out << "  verdict:   " << f.verdict << "\n";
        out << "  reproduce: " << reproduce(program, f.input) << "\n";
    }
    if (failed.empty()) {
        out << "Every program passed.\n";
    } else {
        out << "Failed: ";
        for (size_t k = 0; k < failed.size(); ++k) out << (k ? ", " : "") << failed[k];
        out << ".\n";
    }
    return out.str();
}

int stress(const StressOptions& o) {
    const suite::Task* task = suite::task(o.task);
    if (!task) throw cli::UsageError{cli::unknown("task", o.task, cli::task_names())};
    Stress s{o, *task, resolve(o, *task), {o.run.bin, kReferenceSeconds}, {}, {}, {}};
    const std::string reference_path = o.run.bin + "/" + task->programs()[0].name;
    if (task->exact() && access(reference_path.c_str(), X_OK) != 0) {
        std::cerr << "algosuite stress: the reference " << reference_path << " is not there\n";
        return 1;
    }
    for (auto& c : compare::instances(o.run, *task)) {
        if (s.inside(*c)) s.cases.push_back(std::move(c));
    }
    compare::Progress progress;
    const std::string label = "algosuite stress: " + task->name();
    if (!run_all(s, progress, label)) return 1;
    for (size_t p = 0; p < o.programs.size(); ++p) {
        s.failures.push_back(first_failure(s, p, progress, label));
    }
    progress.clear();
    std::cout << report(s);
    const bool passed = std::all_of(s.failures.begin(), s.failures.end(),
                                    [](const Failure& f) { return f.first < 0; });
    return passed ? 0 : 1;
}

}  // namespace

int run_stress(const std::vector<std::string>& args) {
    const std::string usage = usage_text();
    if (cli::wants_help(args)) {
        std::cout << usage;
        return 0;
    }
    return cli::command("stress", 1, [&] { return stress(parse(args)); });
}
