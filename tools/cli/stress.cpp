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

#include "cli/checkers.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "compare/exhaustive.h"
#include "compare/options.h"
#include "compare/run.h"
#include "compare/shrink.h"
#include "compare/task.h"
#include "process.h"

namespace {

constexpr double kReferenceSeconds = 60;  // the reference's own time limit for the checker
constexpr size_t kShownCharacters = 300;  // of an answer in the report

const char* const kUsageText =
    "usage: algosuite stress TASK PROGRAM... [options]\n"
    "Runs each PROGRAM (a path) on seeded instances of TASK within the limits of its reference,\n"
    "judges every output as algosuite check does, and shows the first failure of each program\n"
    "shrunk to the smallest instance on which it still fails, with the expected answer, the\n"
    "program's output and a command that reproduces it. Time-outs, signals and non-zero exit\n"
    "statuses are failures of their own; a time-out is shown where it happened, unshrunk.\n"
    "  --instances N    random instances, 1 to 1000000 (default 200)\n"
    "  --size N         largest instance size, in elements, 2 to 100000 (default 30)\n"
    "  --seed S         seed of the instances, 0 to 18446744073709551615 (default 1); the same\n"
    "                   seed gives the same instances as algosuite compare\n"
    "  --timeout S      seconds before a run of PROGRAM is killed, 1 to 3600 (default 10)\n"
    "  --within P       only instances within the limits of the task's program P (default: the\n"
    "                   reference)\n"
    "  --exhaustive [N] every instance up to size N, 1 to 99, in size order, in place of\n"
    "                   random ones (default N: the task's own, below); at most 10000000:\n"
    "%EXHAUSTIVE%"
    "  --jobs N         programs run at once, 1 to 256 (default: the number of processors)\n"
    "  --bin DIR        folder holding the task's programs (default: the folder of algosuite)\n"
    "Progress goes to standard error. Exit status: 0 when every program passes, 1 when one\n"
    "fails or the run cannot be made, 2 on a usage error.\n";

std::string usage_text() {
    std::string text = kUsageText;
    text.replace(text.find("%EXHAUSTIVE%"), 12, compare::exhaustive::usage_lines());
    return text;
}

using compare::UsageError;

struct Options {
    compare::Options run;  // instances, size, seed, jobs, timeout, exhaustive, bin
    std::string task;
    std::vector<std::string> programs;
    std::string within;
};

Options parse(const std::vector<std::string>& args) {
    Options o;
    o.run = compare::run_defaults();
    std::vector<std::string> words;
    for (compare::Arguments a(args); a.next();) {
        const std::string& arg = a.name();
        if (compare::take_run_option(a, o.run)) continue;
        if (arg == "--within") {
            o.within = a.value();
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError{"unknown option " + arg};
        } else {
            words.push_back(arg);
        }
    }
    if (words.empty()) throw UsageError{"name a task and at least one program"};
    o.task = words[0];
    o.programs.assign(words.begin() + 1, words.end());
    if (o.programs.empty()) throw UsageError{"name at least one program to stress"};
    return o;
}

// How one run of a program ended, as judged.
enum class Kind { Passed, Rejected, TimedOut, Signal, Exit, CannotStart };

struct Run {
    Kind kind = Kind::Passed;
    std::string verdict;  // one line
    std::string output;
};

Run judged(const std::string& program, const std::string& input, double seconds,
           const cli::Checker& checker) {
    process::Options options;
    options.seconds = seconds;
    const process::Result r = process::run(program, input, options);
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
        const cli::Judgement j = checker.judge(r.out);
        if (j.verdict != cli::Verdict::Accepted) run.kind = Kind::Rejected;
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

int stress(const Options& o) {
    const std::vector<std::unique_ptr<compare::Task>> all = compare::tasks();
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const auto& t) { return t->name() == o.task; });
    if (found == all.end()) throw UsageError{"unknown task " + o.task};
    const compare::Task& task = **found;
    const std::vector<suite::Program> rows = task.programs();
    size_t within = 0;
    if (!o.within.empty()) {
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const suite::Program& p) { return p.name == o.within; });
        if (row == rows.end()) throw UsageError{o.within + " is not a program of " + o.task};
        within = static_cast<size_t>(row - rows.begin());
    }
    for (const std::string& p : o.programs) {
        if (access(p.c_str(), X_OK) != 0) {
            throw UsageError{"cannot run " + p + ": " + std::strerror(errno)};
        }
    }
    if (o.run.exhaustive) {
        const compare::exhaustive::Definition* d = compare::exhaustive::definition(task.name());
        const int size = compare::exhaustive_size(o.run, task);
        if (d && d->count(size) > compare::exhaustive::kMostInstances) {
            throw UsageError{"--exhaustive " + std::to_string(size) + " gives more than 10000000 " +
                             "instances of " + d->task};
        }
    }
    const cli::Reference reference{o.run.bin, kReferenceSeconds};
    const std::string reference_path = o.run.bin + "/" + rows[0].name;
    if (o.task != "pairing" && o.task != "circle" && o.task != "quotient" &&
        access(reference_path.c_str(), X_OK) != 0) {
        std::cerr << "algosuite stress: the reference " << reference_path << " is not there\n";
        return 1;
    }

    std::vector<std::unique_ptr<compare::Case>> cases;
    // Within the limits of the program: its row's predicate and every bound of its limits.
    const auto inside = [&](const compare::Case& c) {
        return c.runs(within) && cli::outside(task.name(), c.input(), rows[within].name).empty();
    };
    for (auto& c : compare::instances(o.run, task)) {
        if (inside(*c)) cases.push_back(std::move(c));
    }
    const int count = static_cast<int>(cases.size());
    compare::Progress progress;
    const std::string label = "stress: " + task.name();
    progress.show(label + ": running " + std::to_string(count) + " instances", true);

    // kinds[p][i]: how program p ended on instance i.
    const size_t programs = o.programs.size();
    std::vector<std::vector<Kind>> kinds(programs, std::vector<Kind>(count, Kind::Passed));
    std::atomic<int> unchecked{-1};
    std::string unchecked_why;
    compare::parallel(
        count, o.run.jobs,
        [&](int i) {
            cli::Judgement why;
            const auto checker = cli::prepare(task.name(), cases[i]->input(), reference, why);
            if (!checker) {
                int none = -1;
                if (unchecked.compare_exchange_strong(none, i)) unchecked_why = why.message;
                return;
            }
            for (size_t p = 0; p < programs; ++p) {
                kinds[p][i] =
                    judged(o.programs[p], cases[i]->input(), o.run.timeout, *checker).kind;
            }
        },
        [&](int done) {
            progress.show(
                label + ": " + std::to_string(done) + "/" + std::to_string(count) + " instances",
                false);
        });
    if (unchecked >= 0) {
        progress.clear();
        std::cerr << "algosuite stress: instance " << unchecked
                  << " cannot be checked: " << unchecked_why << "\n";
        return 1;
    }

    std::vector<Failure> failures(programs);
    for (size_t p = 0; p < programs; ++p) {
        Failure& f = failures[p];
        const auto bad = std::find_if(kinds[p].begin(), kinds[p].end(),
                                      [](Kind k) { return k != Kind::Passed; });
        if (bad == kinds[p].end()) continue;
        f.first = static_cast<int>(bad - kinds[p].begin());
        f.kind = *bad;
        // Whether the program still fails in the same way on an instance within the limits.
        const compare::Probe probe = [&](const compare::Case& c, std::vector<std::string>& seen) {
            if (!inside(c)) return false;
            cli::Judgement why;
            const auto checker = cli::prepare(task.name(), c.input(), reference, why);
            if (!checker) return false;
            const Run r = judged(o.programs[p], c.input(), o.run.timeout, *checker);
            seen = {r.output, checker->expected(), r.verdict};
            return r.kind == f.kind;
        };
        const compare::Case& start = *cases[f.first];
        std::vector<std::string> seen;
        if (!probe(start, seen)) {
            // A failure that does not come back (a timing-dependent run): show it as it was.
            f.input = start.input();
            f.verdict = "(did not repeat)";
            continue;
        }
        compare::Shrunk s;
        if (f.kind == Kind::TimedOut || o.run.exhaustive) {
            // Exhaustive instances come in size order, so the first failure is the smallest;
            // a time-out would cost a time limit per candidate.
            s.at = &start;
            s.seen = seen;
        } else {
            progress.show(label + ": shrinking the failure of " + o.programs[p], true);
            s = compare::shrink_failure(progress, o.run.jobs,
                                        label + ": shrinking the failure of " + o.programs[p],
                                        start, seen, probe);
        }
        f.input = s.at->input();
        f.output = s.seen[0];
        f.expected = s.seen[1];
        f.verdict = s.seen[2];
        f.steps = s.steps;
    }
    progress.clear();

    std::ostringstream out;
    out << task.name() << ": " << count << " instance" << (count == 1 ? "" : "s");
    if (o.run.exhaustive) {
        const int size = compare::exhaustive_size(o.run, task);
        out << ", every instance up to size " << size;
        if (const auto* d = compare::exhaustive::definition(task.name())) {
            out << " (N = " << size << ": " << d->text << ")";
        }
    } else if (task.name() == "quotient") {
        out << " (its fixed cases)";
    } else {
        out << ", size up to " << o.run.size << ", seed " << o.run.seed;
    }
    out << ", within the limits of " << rows[within].name << "\n";
    std::vector<std::string> failed;
    for (size_t p = 0; p < programs; ++p) {
        const Failure& f = failures[p];
        if (f.first < 0) {
            out << o.programs[p] << ": passed on all " << count << " instances\n";
            continue;
        }
        failed.push_back(o.programs[p]);
        const int fails = static_cast<int>(std::count_if(kinds[p].begin(), kinds[p].end(),
                                                         [](Kind k) { return k != Kind::Passed; }));
        out << o.programs[p] << ": fails on " << fails << " of " << count
            << " instances; the first is instance " << f.first;
        if (f.steps > 0) {
            out << ", shrunk in " << f.steps << " step" << (f.steps == 1 ? "" : "s") << " to";
        }
        out << ":\n";
        out << "  input:     " << flat(f.input) << "\n";
        out << "  expected:  " << flat(f.expected) << "\n";
        out << "  output:    " << flat(f.output) << "\n";
        out << "  verdict:   " << f.verdict << "\n";
        out << "  reproduce: " << reproduce(o.programs[p], f.input) << "\n";
    }
    if (failed.empty()) {
        out << "Every program passed.\n";
    } else {
        out << "Failed: ";
        for (size_t k = 0; k < failed.size(); ++k) out << (k ? ", " : "") << failed[k];
        out << ".\n";
    }
    std::cout << out.str();
    return failed.empty() ? 0 : 1;
}

}  // namespace

int run_stress(const std::vector<std::string>& args) {
    if (std::find(args.begin(), args.end(), "--help") != args.end() ||
        std::find(args.begin(), args.end(), "-h") != args.end()) {
        std::cout << usage_text();
        return 0;
    }
    return cli::guarded("algosuite stress", "algosuite", [&]() {
        try {
            return stress(parse(args));
        } catch (const UsageError& e) {
            std::cerr << "algosuite stress: " << e.message << "\n" << usage_text();
            return 2;
        }
    });
}
