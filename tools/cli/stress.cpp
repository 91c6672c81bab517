// algosuite stress: runs a user's programs on seeded (or every small) instance of a task within
// the limits of its reference, judges each output with the task's checker, and shows the first
// failure of each program shrunk to the smallest instance on which it still fails, with a
// command that reproduces it.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/reference.h"
#include "process/process.h"
#include "runs/run.h"
#include "runs/shrink.h"
#include "suite/task.h"

namespace {

constexpr double kReferenceSeconds = 60;  // the reference's own time limit for the checker
constexpr size_t kShownErrorLines = 3;    // of a failing run's standard error
// A program's output may be this many times as long as the longest correct answer, plus the
// allowance; past it the run is stopped.
constexpr std::uint64_t kLimitFactor = 4;
constexpr std::uint64_t kLimitAllowance = 1 << 20;
// After this long the progress line says how long the whole run will take at the rate so far.
constexpr std::chrono::seconds kEstimateAfter{2};

std::string usage_text() {
    return "usage: algosuite stress TASK PROGRAM... [options]\n"
           "Runs each PROGRAM on seeded instances of TASK within the limits of its reference, "
           "judges\n"
           "every output as algosuite check does, and shows the first failure of each program "
           "shrunk to\n"
           "the smallest instance on which it still fails, with the expected answer, the "
           "program's\n"
           "output, its standard error and a command that reproduces it. Time-outs, signals, "
           "non-zero\n"
           "exit statuses and outputs past the limit are failures of their own; a time-out is "
           "shown\n"
           "where it happened, unshrunk. A PROGRAM is a path, or a name looked up on PATH as a "
           "shell\n"
           "does; a program with arguments is given as --run 'COMMAND ARGS...'. A run that the "
           "machine\n"
           "refuses to start (a limit on processes) is its program's failure, named as such; a "
           "thread\n"
           "it refuses ends stress with one line and status 1.\n"
           "  --run 'COMMAND'  a program with its arguments, split at spaces (quotes group "
           "words);\n"
           "                   may be given more than once\n"
           "  --within P       only instances within the limits of the task's program P "
           "(default: the\n"
           "                   reference)\n"
           "  --output-limit BYTES  longest output kept from a run (default: " +
           std::to_string(kLimitFactor) +
           " times the\n"
           "                   longest correct answer, plus " +
           std::to_string(kLimitAllowance) +
           " bytes)\n"
           "  --all-failures   with --exhaustive, run every instance: without it a program stops "
           "at its\n"
           "                   first failure\n" +
           cli::run_options_help() + cli::supervisor_help() +
           "Progress goes to standard error. SIGINT or SIGTERM stops the runs and prints what was "
           "found\n"
           "so far. Exit status: 0 when every program passes, 1 when one fails or the run cannot "
           "be\n"
           "made, 2 on a usage error, 128 + the signal's number when stopped before any "
           "failure.\n";
}

// A program as the command line names it: what the report calls it, the file to run and its
// arguments.
struct Program {
    std::string label;
    std::string path;
    std::vector<std::string> args;
    std::string first;  // the command's first word as given: a path, or a name on PATH
};

struct StressOptions {
    cli::SharedOptions run;
    std::string task;
    std::vector<Program> programs;
    std::string within;
    std::optional<std::uint64_t> output_limit;
    bool all_failures = false;
};

// The words of a --run command: split at spaces and tabs, '...' and "..." grouping words.
std::vector<std::string> words_of(const std::string& command) {
    std::vector<std::string> words;
    std::string word;
    bool in_word = false;
    char quote = 0;
    for (char c : command) {
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            } else {
                word += c;
            }
        } else if (c == '\'' || c == '"') {
            quote = c;
            in_word = true;
        } else if (c == ' ' || c == '\t') {
            if (in_word) words.push_back(word);
            word.clear();
            in_word = false;
        } else {
            word += c;
            in_word = true;
        }
    }
    if (quote != 0) throw cli::UsageError{"--run " + command + ": a quote is not closed"};
    if (in_word) words.push_back(word);
    return words;
}

// The program a word names, found as a shell finds it and checked before any instance runs.
Program program_of(const std::string& label, const std::vector<std::string>& words) {
    if (words.empty()) throw cli::UsageError{"--run needs a command"};
    const std::string path = process::find_program(words[0]);
    if (path.empty()) throw cli::UsageError{"cannot run " + words[0] + ": not found on PATH"};
    const std::string why = process::cannot_start(path);
    if (!why.empty()) throw cli::UsageError{"cannot run " + label + ": " + why};
    return {label, path, std::vector<std::string>(words.begin() + 1, words.end()), words[0]};
}

StressOptions parse(const std::vector<std::string>& args) {
    StressOptions o;
    o.run = cli::run_defaults();
    std::vector<std::string> words;
    std::vector<std::string> commands;
    for (cli::Arguments a(args); a.next();) {
        const std::string& arg = a.name();
        if (cli::take_run_option(a, o.run)) continue;
        if (arg == "--within") {
            o.within = a.value();
        } else if (arg == "--run") {
            commands.push_back(a.value());
        } else if (arg == "--output-limit") {
            o.output_limit = cli::number(arg, a.value(), 1, ~0ULL);
        } else if (arg == "--all-failures") {
            o.all_failures = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw cli::UsageError{"unknown option " + arg};
        } else {
            words.push_back(arg);
        }
    }
    if (words.empty()) throw cli::UsageError{"name a task and at least one program"};
    o.task = words[0];
    if (words.size() == 1 && commands.empty()) {
        throw cli::UsageError{"name at least one program to stress"};
    }
    for (size_t k = 1; k < words.size(); ++k)
        o.programs.push_back(program_of(words[k], {words[k]}));
    for (const std::string& c : commands) o.programs.push_back(program_of(c, words_of(c)));
    return o;
}

// How one run of a program ended, as judged; NotRun for an instance skipped after the program's
// first failure or a stop.
// NoProcess is a run the machine refused to start (a limit on the number of processes reached).
enum class Kind {
    NotRun,
    Passed,
    Rejected,
    TimedOut,
    Signal,
    Exit,
    CannotStart,
    Overflowed,
    NoProcess
};

struct Run {
    Kind kind = Kind::Passed;
    std::string verdict;  // one line
    std::string output;
    std::string errors;  // standard error
};

// One program's run on an instance, judged by the task's checker against `reference` (the
// reference's answer where the task has one); its output is kept up to the limit.
Run judged(const Program& program, const suite::Case& c, const std::string& reference,
           const StressOptions& o) {
    process::Options options;
    options.seconds = o.run.timeout;
    options.args = program.args;
    const std::uint64_t limit = o.output_limit
                                    ? *o.output_limit
                                    : kLimitFactor * c.answer_bytes(reference) + kLimitAllowance;
    options.output_limit = static_cast<size_t>(limit);
    process::Result r;
    try {
        r = process::run(program.path, c.input(), options);
    } catch (const process::Fault& e) {
        return {Kind::NoProcess, std::string("not run: ") + e.what(), "", ""};
    }
    Run run{Kind::Passed, "accepted", r.out, r.err};
    if (!r.started) return {Kind::CannotStart, "cannot start: " + r.failure, "", ""};
    if (r.overflowed) {
        run.kind = Kind::Overflowed;
        run.verdict = "output limit exceeded: more than " + std::to_string(limit) + " bytes";
    } else if (r.interrupted) {
        run.kind = Kind::NotRun;
    } else if (r.timed_out) {
        run.kind = Kind::TimedOut;
        run.verdict =
            "timed out after " + std::to_string(static_cast<long long>(o.run.timeout)) + " s";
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

// A word as a shell reads it back: itself when plain, else in single quotes.
std::string shell_word(const std::string& word) {
    const bool plain = !word.empty() && word.find_first_not_of(
                                            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                            "0123456789._/-+=:,") == std::string::npos;
    if (plain) return word;
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A shell command that feeds `input` to `program`.
std::string reproduce(const Program& program, const std::string& input) {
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
    std::string shown = shell_word(program.first);
    for (const std::string& a : program.args) shown += " " + shell_word(a);
    return "printf '" + text + "' | " + shown;
}

// What a failure shows: the program's output and standard error, the expected answer, the
// verdict.
struct Failure {
    int first = -1;  // the instance it was found on, -1 when the program passed
    Kind kind = Kind::Passed;
    std::string input, output, errors, expected, verdict;
    int steps = 0;
};

// The signal that stopped the run, 0 while none has; the handler only records it and asks the
// runs to stop, and the work of stopping happens outside it.
volatile std::sig_atomic_t stopped_by = 0;

extern "C" void on_stop(int signal) {
    stopped_by = signal;
    process::request_stop();
}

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
    std::vector<std::string> refusals;     // per program, why a run could not start, if one did not
    std::mutex lock;                       // of refusals
    int ran = 0;                           // instances whose runs all ended

    // Within the limits of the program: its row's predicate and every bound of its limits.
    bool inside(const suite::Case& c) const {
        return c.runs(within) && c.violation(within).empty();
    }
    // A program stops at its first failure in an exhaustive run, unless --all-failures.
    bool stops_early() const { return o.run.exhaustive && !o.all_failures; }
};

// The row of --within, and the exhaustive size, each checked before any instance runs.
size_t resolve(const StressOptions& o, const suite::Task& task) {
    const std::vector<suite::Program>& rows = task.programs();
    size_t within = 0;
    if (!o.within.empty()) {
        std::vector<std::string> names;
        for (const suite::Program& p : rows) names.push_back(p.name);
        const auto row = std::find(names.begin(), names.end(), o.within);
        if (row == names.end()) {
            throw cli::UsageError{cli::unknown("program", o.within, names) + " of " + o.task};
        }
        within = static_cast<size_t>(row - names.begin());
    }
    if (o.run.exhaustive) {
        const int size = runs::exhaustive_size(o.run, task);
        if (task.exhaustive().count(size) > suite::kMostExhaustive) {
            throw cli::UsageError{"--exhaustive " + std::to_string(size) + " gives more than " +
                                  std::to_string(static_cast<long long>(suite::kMostExhaustive)) +
                                  " instances of " + task.name()};
        }
    }
    return within;
}

// Runs every program on every instance (a program that stops early only up to its first
// failure), until a stop is asked for; false, with the reason on standard error, when an
// instance cannot be checked.
bool run_all(Stress& s, runs::Progress& progress, const std::string& label) {
    const int count = static_cast<int>(s.cases.size());
    progress.show(label + ": running " + std::to_string(count) + " instances", true);
    const size_t programs = s.o.programs.size();
    s.kinds.assign(programs, std::vector<Kind>(count, Kind::NotRun));
    s.refusals.assign(programs, "");
    std::vector<std::atomic<int>> first(programs);
    for (auto& f : first) f = count;
    std::atomic<int> unchecked{-1}, ran{0};
    std::string unchecked_why;
    const auto begun = std::chrono::steady_clock::now();
    bool estimated = false;
    runs::parallel(
        count, s.o.run.jobs,
        [&](int i) {
            if (process::stop_requested() || unchecked >= 0) return;
            const auto wanted = [&](size_t p) { return !s.stops_early() || i < first[p]; };
            bool any = false;
            for (size_t p = 0; p < programs; ++p) any = any || wanted(p);
            if (!any) return;
            suite::Judgement why;
            const auto answer = cli::reference_answer(s.task, *s.cases[i], s.reference, why);
            if (!answer && process::stop_requested()) return;  // the reference was stopped too
            if (!answer) {
                int none = -1;
                if (unchecked.compare_exchange_strong(none, i)) unchecked_why = why.message;
                return;
            }
            for (size_t p = 0; p < programs; ++p) {
                if (!wanted(p)) continue;
                const Run r = judged(s.o.programs[p], *s.cases[i], *answer, s.o);
                const Kind k = r.kind;
                s.kinds[p][i] = k;
                if (k == Kind::NoProcess) {
                    std::lock_guard<std::mutex> hold(s.lock);
                    if (s.refusals[p].empty()) s.refusals[p] = r.verdict;
                }
                if (k == Kind::NotRun || k == Kind::Passed) continue;
                for (int seen = first[p]; i < seen && !first[p].compare_exchange_weak(seen, i);) {
                }
            }
            if (!process::stop_requested()) ++ran;
        },
        [&](int done) {
            const auto spent = std::chrono::steady_clock::now() - begun;
            if (!estimated && spent >= kEstimateAfter && done < count) {
                estimated = true;
                const double seconds = std::chrono::duration<double>(spent).count();
                progress.show(label + ": about " +
                                  std::to_string(static_cast<long long>(seconds * count / done)) +
                                  " s for all " + std::to_string(count) +
                                  " instances at the rate so far",
                              true);
            }
            progress.show(
                label + ": " + std::to_string(done) + "/" + std::to_string(count) + " instances",
                false);
        });
    s.ran = ran;
    if (unchecked < 0) return true;
    progress.clear();
    std::cerr << "algosuite stress: instance " << unchecked
              << " cannot be checked: " << unchecked_why << "\n";
    return false;
}

// The first failure of program p, shrunk where that is cheap to repeat and no stop was asked.
Failure first_failure(const Stress& s, size_t p, runs::Progress& progress,
                      const std::string& label) {
    Failure f;
    const std::vector<Kind>& kinds = s.kinds[p];
    const auto bad = std::find_if(kinds.begin(), kinds.end(),
                                  [](Kind k) { return k != Kind::Passed && k != Kind::NotRun; });
    if (bad == kinds.end()) return f;
    f.first = static_cast<int>(bad - kinds.begin());
    f.kind = *bad;
    const Program& program = s.o.programs[p];
    // Whether the program still fails in the same way on an instance within the limits.
    const runs::Probe probe = [&](const suite::Case& c, runs::Seen& seen) {
        if (!s.inside(c)) return false;
        suite::Judgement why;
        const auto answer = cli::reference_answer(s.task, c, s.reference, why);
        if (!answer) return false;
        const Run r = judged(program, c, *answer, s.o);
        seen = {r.output, c.expected(*answer), r.verdict, r.errors};
        return r.kind == f.kind;
    };
    const suite::Case& start = *s.cases[f.first];
    if (f.kind == Kind::NoProcess) {
        // The machine's limit, not the program: shown where it happened, not run again.
        f.input = start.input();
        f.verdict = s.refusals[p];
        return f;
    }
    runs::Seen seen;
    if (process::stop_requested() || !probe(start, seen)) {
        // A failure that does not come back (a timing-dependent run): show it as it was.
        f.input = start.input();
        f.verdict =
            process::stop_requested() ? "(not repeated: the run was stopped)" : "(did not repeat)";
        return f;
    }
    runs::Shrunk shrunk;
    if (f.kind == Kind::TimedOut || s.o.run.exhaustive) {
        // Exhaustive instances come in size order, so the first failure is the smallest; a
        // time-out would cost a time limit per candidate.
        shrunk.at = &start;
        shrunk.seen = seen;
    } else {
        const std::string what = label + ": shrinking the failure of " + program.label;
        progress.show(what, true);
        shrunk = runs::shrink_failure(progress, s.o.run.jobs, what, start, seen, probe);
    }
    f.input = shrunk.at->input();
    f.output = shrunk.seen.output;
    f.expected = shrunk.seen.expected;
    f.verdict = shrunk.seen.verdict;
    f.errors = shrunk.seen.errors;
    f.steps = shrunk.steps;
    return f;
}

std::string report(const Stress& s) {
    const int count = static_cast<int>(s.cases.size());
    std::ostringstream out;
    out << s.task.name() << ": " << count << " instance" << (count == 1 ? "" : "s");
    if (s.o.run.exhaustive) {
        const int size = runs::exhaustive_size(s.o.run, s.task);
        out << ", every instance up to size " << size << " (N = " << size << ": "
            << s.task.exhaustive().text << ")";
    } else if (s.task.fixed()) {
        out << " (its fixed cases)";
    } else {
        out << ", size up to " << s.o.run.size << ", seed " << s.o.run.seed;
    }
    out << ", within the limits of " << s.task.programs()[s.within].name << "\n";
    if (stopped_by != 0) {
        out << "Stopped by " << (stopped_by == SIGINT ? "SIGINT" : "SIGTERM") << " after " << s.ran
            << " of " << count << " instances; what was found so far:\n";
    }
    std::vector<std::string> failed;
    for (size_t p = 0; p < s.o.programs.size(); ++p) {
        const Failure& f = s.failures[p];
        const std::string& program = s.o.programs[p].label;
        const int runs = static_cast<int>(std::count_if(s.kinds[p].begin(), s.kinds[p].end(),
                                                        [](Kind k) { return k != Kind::NotRun; }));
        if (f.first < 0) {
            out << program << ": passed on all " << runs << " instances"
                << (runs < count ? " run" : "") << "\n";
            continue;
        }
        failed.push_back(program);
        const int fails =
            static_cast<int>(std::count_if(s.kinds[p].begin(), s.kinds[p].end(), [](Kind k) {
                return k != Kind::Passed && k != Kind::NotRun;
            }));
        if (s.stops_early()) {
            out << program << ": fails on instance " << f.first
                << " (it stops at its first failure; --all-failures runs every instance)";
        } else {
            out << program << ": fails on " << fails << " of " << runs
                << " instances; the first is instance " << f.first;
        }
        if (f.steps > 0) {
            out << ", shrunk in " << f.steps << " step" << (f.steps == 1 ? "" : "s") << " to";
        }
        out << ":\n";
        out << "  input:     " << suite::flat(f.input) << "\n";
        if (f.kind != Kind::NoProcess) {
            out << "  expected:  " << suite::flat(f.expected) << "\n";
            out << "  output:    " << suite::flat(f.output) << "\n";
        }
        if (!f.errors.empty())
            out << "  stderr:    " << suite::first_lines(f.errors, kShownErrorLines) << "\n";
        out << "  verdict:   " << f.verdict << "\n";
        out << "  reproduce: " << reproduce(s.o.programs[p], f.input) << "\n";
    }
    if (failed.empty()) {
        out << (stopped_by != 0 ? "No failure so far.\n" : "Every program passed.\n");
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
    Stress s{o, *task, resolve(o, *task), {o.run.bin, kReferenceSeconds}, {}, {}, {}, {}, {}};
    const std::string reference_path = o.run.bin + "/" + task->programs()[0].name;
    if (task->exact() && access(reference_path.c_str(), X_OK) != 0) {
        std::cerr << "algosuite stress: the reference " << reference_path
                  << " is not there; --bin DIR names the folder of the suite's programs\n";
        return 1;
    }
    for (auto& c : runs::instances(o.run, *task)) {
        if (s.inside(*c)) s.cases.push_back(std::move(c));
    }
    struct sigaction action {};
    action.sa_handler = on_stop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    runs::Progress progress;
    const std::string label = "algosuite stress: " + task->name();
    if (!run_all(s, progress, label)) return 1;
    for (size_t p = 0; p < o.programs.size(); ++p) {
        s.failures.push_back(first_failure(s, p, progress, label));
    }
    progress.clear();
    std::cout << report(s);
    const bool passed = std::all_of(s.failures.begin(), s.failures.end(),
                                    [](const Failure& f) { return f.first < 0; });
    if (!passed) return 1;
    return stopped_by != 0 ? 128 + stopped_by : 0;
}

}  // namespace

int run_stress(const std::vector<std::string>& args) {
    const std::string usage = usage_text();
    if (cli::wants_help(args)) {
        std::cout << usage;
        return 0;
    }
    return stress(parse(args));
}
