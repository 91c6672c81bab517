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
#include "process.h"
#include "suite/task.h"

namespace {

// Works in two phases: the whole command line is read and checked first, then the chosen tasks are
// exported one after another. run_package answers --help itself and otherwise lets cli::command
// run package_tasks, so a thrown UsageError ends with status 2, while a missing tool or a failed
// export returns 1. One set of options, filled before the first export, serves every task. The
// first task that fails ends the run, and the tasks after it are not tried.
constexpr unsigned long long kMostJobs = 256;

// The build line and the upper end of --jobs come from the values the code uses, so the help
// follows them. The largest seed is written out by hand and has to match the range given to
// cli::number.
std::string usage_text() {
    return "usage: algosuite package TASK... | --all [--out DIR] [--zip] [--force] [--seed S]\n"
           "                         [--source DIR] [--jobs N]\n"
           "Writes each task as a problem package (the legacy problem package format that\n"
           "Kattis-style judges and DOMjudge import) in DIR/TASK: problem.yaml, the statement\n"
           "made from the task's card, data/sample (the card's worked examples) and data/secret\n"
           "(the other examples and every generator family, within the package's bounds) with\n"
           "the reference's answers, the input validator, the output validator where the\n"
           "default comparison cannot judge the task, and every program of the task under\n"
           "submissions/ by the verdict it earns, each built with `" +
           package::build_line() +
           "`\n"
           "and run as a judge runs it. The same seed gives the same files, but for the answers\n"
           "of the timed quotient search.\n"
           "  --all         every task\n"
           "  --out DIR     folder of the packages (default: packages)\n"
           "  --zip         also DIR/TASK.zip, the package's files at its top level (needs zip)\n"
           "  --force       replace an existing package (its old files removed)\n"
           "  --seed S      seed of the generated cases, 0 to 18446744073709551615 (default 1)\n"
           "  --source DIR  the suite's checkout: programs, cards, examples, tools/suite\n"
           "                (default: the checkout algosuite was built from)\n"
           "  --jobs N      builds and runs at once, 1 to " +
           std::to_string(kMostJobs) +
           " (default: the processors this process\n"
           "                may use)\n"
           "Prints each task's limits and each program's category with the first case that shows\n"
           "it. Exit status 0 when every package is written, 1 when one cannot be (nothing half\n"
           "written is left), 2 for a usage error.\n";
}

void report(const std::string& task, const package::Report& r) {
    std::cout << task << ": " << r.samples + r.secrets << " cases (" << r.samples << " sample, "
              << r.secrets << " secret) in " << r.folder << (r.zip.empty() ? "" : " and " + r.zip)
              << "; time limit " << r.time.limit << " s (higher " << r.time.higher << " s), memory "
              << r.memory << " MiB, output " << r.output << " MiB\n";
    // A first pass finds the longest name, so that width + 2 - size cannot wrap below zero and the
    // categories line up. With names of 6 and 9 characters the width is 9, and they are followed
    // by 5 and 2 spaces.
    std::size_t width = 0;
    for (const package::Placed& p : r.programs) width = std::max(width, p.program.size());
    for (const package::Placed& p : r.programs) {
        std::cout << "  " << p.program << std::string(width + 2 - p.program.size(), ' ')
                  << p.category;
        if (!p.first_case.empty()) std::cout << " on " << p.first_case << ": " << p.seen;
        std::cout << "\n";
    }
    std::cout.flush();
}

int package_tasks(const std::vector<std::string>& args) {
    package::Options o;
    o.source = SUITE_CHECKOUT;
    o.jobs = process::cores();
    bool all = false, zip = false;
    std::vector<std::string> names;
    for (cli::Arguments a(args); a.next();) {
        const std::string& arg = a.name();
        if (arg == "--all") {
            all = true;
        } else if (arg == "--out") {
            o.out = a.value();
            if (o.out.empty()) throw cli::UsageError{"--out needs a folder"};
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
            throw cli::UsageError{"unknown option " + arg};
        } else {
            // Checked while reading, so an unknown name stops the run before anything is exported,
            // and *suite::task(name) below does not dereference null for it. A lone "-" also lands
            // here, since an option needs more than one character.
            if (!suite::task(arg))
                throw cli::UsageError{cli::unknown("task", arg, cli::task_names())};
            names.push_back(arg);
        }
    }
    if (all && !names.empty()) throw cli::UsageError{"--all and task names given together"};
    if (all) names = cli::task_names();
    // Has to come after --all fills the list, or --all alone would be refused.
    if (names.empty()) throw cli::UsageError{"no task given (TASK... or --all)"};
    // insert().second is true only at a name's first appearance, which drops repeats and keeps the
    // order given: b a b becomes b, a. Each task is thus exported once.
    std::set<std::string> seen;
    std::vector<std::string> tasks;
    for (const std::string& n : names) {
        if (seen.insert(n).second) tasks.push_back(n);
    }
    // Returns a status instead of throwing, because these failures are not usage errors and must
    // not end with status 2.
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
    // The file name is fixed, so the generator is looked for as algosuite in the running
    // executable's folder, whatever that executable is called.
    o.generator = cli::self_folder() + "/algosuite";
    // A file size limit fails the write, which is reported, instead of ending algosuite.
    std::signal(SIGXFSZ, SIG_IGN);
    for (const std::string& name : tasks) {
        package::Report r;
        std::string error;
        // Stage lines go to standard error, which leaves standard output to the reports.
        const auto progress = [&](const std::string& line) {
            std::cerr << name << ": " << line << "\n";
        };
        if (!package::export_task(*suite::task(name), o, progress, r, error)) {
            return fail(name + ": " + error);
        }
        report(name, r);
    }
    return 0;
}

}  // namespace

int run_package(const std::vector<std::string>& args) {
    if (cli::wants_help(args)) {
        std::cout << usage_text();
        return 0;
    }
    return cli::command("package", 1, [&] { return package_tasks(args); });
}
