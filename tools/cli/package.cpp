// algosuite package: writes tasks as problem packages that contest judges load (tools/package/),
// each stage of each task a line on standard error, and each task's limits and each program's
// verdict with the case that shows it on standard output.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "package/export.h"
#include "package/judge.h"
#include "process/process.h"
#include "suite/task.h"

namespace {

constexpr unsigned long long kMostJobs = 256;
// The largest memory limit --memory states, in MiB: a terabyte.
constexpr unsigned long long kMostMemory = 1 << 20;

// The memory and job limits are put in from the constants that parse() checks against, so those
// cannot drift apart. The seed's range, the default folder and the option names are plain text and
// must be edited together with parse().
std::string usage_text() {
    return "usage: algosuite package TASK... | --all [--out DIR] [--format legacy|2025-09]\n"
           "                         [--statement tex|pdf] [--memory MiB] [--zip] [--force]\n"
           "                         [--seed S] [--source DIR] [--jobs N]\n"
           "Writes each task as a problem package in DIR/TASK, in the problem package format's\n"
           "legacy version (which most judges import) or its version 2025-09: problem.yaml with\n"
           "the time limit, the statement made from the task's card, data/sample (the card's\n"
           "worked examples) and data/secret (the other examples, every generator family, cases\n"
           "at the bounds' ends and random cases, within the package's bounds) with the\n"
           "reference's answers, the input validator and, where the default comparison cannot\n"
           "judge the task, the output validator (each one C++ file), and every program of the\n"
           "task under submissions/ by the verdicts it gets, each built with\n"
           "`" +
           package::build_line() +
           "` and run as a judge runs it. A 2025-09 package also\n"
           "states each program's verdicts per test group (submissions/submissions.yaml) and\n"
           "holds data/invalid_input, data/invalid_output and data/valid_output. The statement\n"
           "rendered as a PDF with the limits and the samples goes beside the package as\n"
           "DIR/TASK.pdf (made with pdflatex, where it is installed). The same seed gives the\n"
           "same files, but for the answers of the timed quotient search; the time limit is\n"
           "measured on this machine.\n"
           "  --all           every task\n"
           "  --out DIR       folder of the packages (default: packages)\n"
           "  --format F      legacy (default) or 2025-09\n"
           "  --statement S   tex (default): the statement as LaTeX, which judges render; pdf:\n"
           "                  the rendered PDF in its place, for a judge that shows only PDFs\n"
           "                  (needs pdflatex)\n"
           "  --memory MiB    state a memory limit, " +
           std::to_string(package::kLeastMemory) + " to " + std::to_string(kMostMemory) +
           " and at least twice the largest\n"
           "                  peak of the accepted runs (default: none, the judge's own, "
           "typically\n"
           "                  " +
           std::to_string(package::kJudgeMemory) +
           " MiB)\n"
           "  --zip           also DIR/TASK.zip, the package's files at its top level (needs zip)\n"
           "  --force         replace an existing package (its old files removed)\n"
           "  --seed S        seed of the generated cases, 0 to 18446744073709551615 (default 1)\n"
           "  --source DIR    the suite's checkout: each task's folder and tools/\n"
           "                  (default: the checkout algosuite was built from)\n"
           "  --jobs N        builds and runs at once, 1 to " +
           std::to_string(kMostJobs) +
           " (default: the processors this process\n"
           "                  may use)\n"
           "Builds, the runs of the built programs, the generator, rendering and zip run as\n"
           "stress runs programs:\n" +
           cli::supervisor_help() +
           "The runs of the built programs are traced besides, as a judge's (for their peak "
           "memory).\n"
           "Prints each task's limits and each program's folder with the first case that shows\n"
           "it (and in the 2025-09 format its verdicts on each test group). The package, its zip\n"
           "and its PDF are made beside their places and put there together at the end, each\n"
           "exchanged with the old one in one step; --force replaces only a package (a folder\n"
           "holding problem.yaml) and its own zip and PDF. SIGINT or SIGTERM stops every build\n"
           "and run and removes what the export had made. Exit status 0 when every package is\n"
           "written, 1 when one cannot be (nothing half written is left, an old package stays as\n"
           "it was; a process or thread the machine refuses among the reasons), 2 for a usage\n"
           "error, 128 + the signal's number when stopped.\n";
}

// %g drops trailing zeros and keeps six significant digits: 2.0 becomes "2 s" and 0.25 becomes
// "0.25 s". The longest such number and the unit fit well within 32 bytes.
std::string seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", s);
    return text;
}

// Called only for a package that was written. The counts per group, the validation data and the
// verdicts per group are printed for the 2025-09 format alone; the other lines appear in both.
void report(const std::string& task, const package::Report& r) {
    const bool current = r.format == package::Format::Current;
    std::cout << task << ": " << package::format_name(r.format) << ", " << r.samples + r.secrets
              << " cases (" << r.samples << " sample, " << r.secrets << " secret";
    if (current) {
        for (const auto& [group, count] : r.groups) std::cout << "; " << group << " " << count;
    }
    std::cout << ") in " << r.folder << (r.zip.empty() ? "" : " and " + r.zip) << "; time limit "
              << seconds(r.time.limit) << " (" << (current ? "too slow past " : "higher ")
              << seconds(r.time.cap) << "), memory "
              << (r.memory == 0 ? std::string("not stated") : std::to_string(r.memory) + " MiB")
              << ", output " << r.output << " MiB\n";
    std::cout << "  bounds reached:";
    for (std::size_t b = 0; b < r.reached.size(); ++b) {
        const package::Reached& x = r.reached[b];
        // least and most are printed only when `held` is set; otherwise the bound reads "none".
        std::cout << (b ? ";" : "") << " " << x.bound.label << ": "
                  << (x.held ? suite::to_text(x.least) + " to " + suite::to_text(x.most) : "none");
    }
    std::cout << "\n";
    if (current) {
        std::cout << "  validation data: " << r.invalid_inputs << " invalid inputs, "
                  << r.invalid_outputs << " invalid outputs, " << r.valid_outputs
                  << " valid outputs\n";
    }
    // A first pass finds the longest program name, so that the second can line up the categories.
    // With a longest name of 8 letters, a name of 5 is followed by 8 + 2 - 5 = 5 spaces. The
    // subtraction cannot go below zero, because width is at least the size of each name.
    std::size_t width = 0;
    for (const package::Placed& p : r.programs) width = std::max(width, p.program.size());
    for (const package::Placed& p : r.programs) {
        std::cout << "  " << p.program << std::string(width + 2 - p.program.size(), ' ')
                  << p.category;
        if (!p.first_case.empty()) std::cout << " on " << p.first_case << ": " << p.seen;
        std::cout << "\n";
        // An accepted program gets no line of verdicts per group, and the legacy format has none
        // at all.
        if (!current || p.category == "accepted") continue;
        // Two spaces and then width + 2 more put the groups under the category column of the line
        // above.
        std::cout << "  " << std::string(width + 2, ' ');
        for (std::size_t g = 0; g < p.groups.size(); ++g) {
            std::cout << (g ? "; " : "") << p.groups[g].group << " "
                      << package::codes_text(p.groups[g].codes);
        }
        std::cout << "\n";
    }
    // Shows this task's report before the next task's export begins, which matters when standard
    // output is a file or a pipe and would otherwise be held back.
    std::cout.flush();
}

// The signal that stopped the export, 0 while none has; the handler only records it and asks the
// builds and runs to stop, and the export ends itself, removing what it made.
volatile std::sig_atomic_t stopped_by = 0;

extern "C" void stop_export(int signal) {
    // The number is stored before the stop is requested, so code that notices the request finds
    // stopped_by already set. A second signal of the other kind replaces the number.
    stopped_by = signal;
    process::request_stop();
}

// The options of the command line, the tasks in the order first named; the tools' paths are
// found afterwards.
package::Options parse(const std::vector<std::string>& args, std::vector<std::string>& tasks,
                       bool& zip) {
    package::Options o;
    o.source = SUITE_CHECKOUT;
    o.jobs = process::cores();
    bool all = false;
    std::vector<std::string> names;
    // `arg` refers to the reader's own name, which a.value() leaves alone and a.next() replaces.
    // It can be used after the value has been taken, but not beyond its turn of the loop.
    for (cli::Arguments a(args); a.next();) {
        const std::string& arg = a.name();
        if (arg == "--all") {
            all = true;
        } else if (arg == "--out") {
            o.out = a.value();
            // Catches both "--out=" and an empty argument after --out.
            if (o.out.empty()) throw cli::UsageError{"--out needs a folder"};
        } else if (arg == "--format") {
            const std::string f = a.value();
            // The check has to come before the choice below, which treats everything other than
            // "legacy" as the 2025-09 format.
            if (f != "legacy" && f != "2025-09") {
                throw cli::UsageError{"--format needs legacy or 2025-09"};
            }
            o.format = f == "legacy" ? package::Format::Legacy : package::Format::Current;
        } else if (arg == "--statement") {
            const std::string f = a.value();
            if (f != "tex" && f != "pdf") throw cli::UsageError{"--statement needs tex or pdf"};
            o.statement = f == "tex" ? package::Statement::Tex : package::Statement::Pdf;
        } else if (arg == "--memory") {
            o.memory = cli::number(arg, a.value(), package::kLeastMemory, kMostMemory);
        } else if (arg == "--zip") {
            zip = true;
        } else if (arg == "--force") {
            o.force = true;
        } else if (arg == "--seed") {
            o.seed = cli::number(arg, a.value(), 0, ~0ULL);
        } else if (arg == "--source") {
            o.source = a.value();
            if (o.source.empty()) throw cli::UsageError{"--source needs a folder"};
        } else if (arg == "--jobs") {
            o.jobs = static_cast<unsigned>(cli::number(arg, a.value(), 1, kMostJobs));
        } else if (arg.size() > 1 && arg[0] == '-') {
            // Reached only after every known option has failed to match. A lone "-" is not taken
            // as an option and goes on to be looked up as a task name.
            throw cli::UsageError{"unknown option " + arg};
        } else {
            // Names are checked as they are read, so package_tasks() can later dereference
            // suite::task(name) without a test of its own.
            if (!suite::task(arg))
                throw cli::UsageError{cli::unknown("task", arg, cli::task_names())};
            names.push_back(arg);
        }
    }
    // This must precede the next line, which fills `names` for --all and would make the two look
    // given together every time.
    if (all && !names.empty()) throw cli::UsageError{"--all and task names given together"};
    if (all) names = cli::task_names();
    if (names.empty()) throw cli::UsageError{"no task given (TASK... or --all)"};
    // insert() reports true only for a name not seen before, so "a b a" gives a, b. A repeated
    // name would otherwise be exported twice in one run.
    std::set<std::string> seen;
    for (const std::string& n : names) {
        if (seen.insert(n).second) tasks.push_back(n);
    }
    return o;
}

// Every tool is looked up before the first export, so a missing one ends the command with status 1
// before any task is begun. Tasks are then exported one after another in the order of the list,
// and the first that fails or is stopped ends the run.
int package_tasks(const std::vector<std::string>& args) {
    std::vector<std::string> tasks;
    bool zip = false;
    package::Options o = parse(args, tasks, zip);
    // Prints the reason and returns status 1, so that a failing path is a single `return
    // fail(...)`.
    const auto fail = [](const std::string& why) {
        std::cerr << "algosuite package: " << why << "\n";
        return 1;
    };
    o.compiler = process::find_program("g++");
    if (o.compiler.empty()) return fail("g++ is not on the PATH; it builds the programs");
    if (zip) {
        o.zip = process::find_program("zip");
        if (o.zip.empty()) return fail("--zip needs the zip program, which is not on the PATH");
    }
    // Looked up whatever the options say, because the PDF beside the package is made wherever
    // pdflatex is installed. Its absence is an error only when the PDF has to replace the LaTeX
    // statement.
    o.pdflatex = process::find_program("pdflatex");
    if (o.pdflatex.empty() && o.statement == package::Statement::Pdf) {
        return fail("--statement pdf needs pdflatex, which is not on the PATH");
    }
    // A file size limit fails the write, which is reported, instead of ending algosuite.
    std::signal(SIGXFSZ, SIG_IGN);
    // The braces zero the flags, so SA_RESTART is not set and a blocking system call may return
    // early with EINTR when a signal arrives. Until the handlers are in place, SIGINT and SIGTERM
    // keep the action they had when the command started.
    struct sigaction action {};
    action.sa_handler = stop_export;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // Uses fail() only for its message and drops its 1: the status is 128 plus the signal's
    // number, 130 for SIGINT and 143 for SIGTERM.
    const auto stopped = [&](const std::string& name) {
        fail(name + ": stopped by " + (stopped_by == SIGINT ? "SIGINT" : "SIGTERM"));
        return 128 + stopped_by;
    };
    for (const std::string& name : tasks) {
        package::Report r;
        std::string error;
        const auto progress = [&](const std::string& line) {
            std::cerr << name << ": " << line << "\n";
        };
        const bool written = package::export_task(*suite::task(name), o, progress, r, error);
        // The order of these three tests matters. A package finished just as the signal came is
        // still reported; then the stop is looked at before the failure, so an export cut short by
        // a signal ends with the signal's status and not with 1 and an error of its own.
        if (written) report(name, r);
        if (stopped_by != 0) return stopped(name);
        if (!written) return fail(name + ": " + error);
    }
    return 0;
}

}  // namespace

int run_package(const std::vector<std::string>& args) {
    // Help is handled before parsing, so it works even beside arguments that parse() would refuse.
    // A UsageError from parse() is not caught here and passes to the caller.
    if (cli::wants_help(args)) {
        std::cout << usage_text();
        return 0;
    }
    return package_tasks(args);
}
