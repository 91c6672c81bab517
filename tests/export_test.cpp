// The export judged from outside: `algosuite package --source` on doctored checkouts, each
// holding one more sample (first in the judge's order) and stand-ins of some programs that act on
// it: the program's own source included under another `main`, which first spends a set user and
// system time there (in every run, or in its first run only), reaches a set peak of address
// space, or crashes. Each row states its outcome as worked out here from the formats' rules,
// never from the export's own code: the limits printed and written (.timelimit, problem.yaml's
// limits.time_limit and limits.memory), which run they follow from and where a program goes, or
// the failure naming the program and case. The tables: the time limit of each format just below
// and above each rounding point (a slowest run of 0.5 s and of 1.0 s) and from user and system
// time together; the memory limit against twice the largest peak; a crash inside a program's
// range, a run between the two limits, and time-outs run again once the limit grows. The rows
// that turn on processor time, and those of a task whose export is not among the quickest, run
// in the plain build only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "checkout.h"
#include "process/process.h"
#include "run.h"
#include "suite/layout.h"
#include "suite/task.h"
#include "tables.h"

namespace {

namespace fs = std::filesystem;

const std::string kAlgosuite = tool_path("algosuite");
constexpr double kExportSeconds = 600;

// The sample the doctored card names, first in the judge's order (digits sort before letters),
// and a secret example the card does not name, first of the secret examples.
const std::string kCase = "0-stand-in", kSecret = "0-slow";
const std::string kRefusal = ": not enough memory for this instance";

// The task of a row, from the registry: LONE the quickest export (as the tasks' rows say) with
// the fewest programs; PAIRED the quickest with a second program; AGREEING the first task with a
// program that agrees with the reference on every instance, TWO_AGREEING with two of them.
enum class Pick { Lone, Paired, Agreeing, TwoAgreeing };

// The programs of the task that agree with the reference on every instance, by index.
std::vector<std::size_t> agreeing(const suite::Task& task) {
    std::vector<std::size_t> found;
    for (std::size_t p = 1; p < task.programs().size(); ++p) {
        const suite::Program& row = task.programs()[p];
        if (row.relation == suite::Relation::Agrees && row.range.empty()) found.push_back(p);
    }
    return found;
}

const suite::Task* picked(Pick pick) {
    const suite::Task* best = nullptr;
    for (const suite::Task* task : suite::tasks()) {
        const std::size_t programs = task->programs().size();
        if (pick == Pick::Agreeing || pick == Pick::TwoAgreeing) {
            if (agreeing(*task).size() >= (pick == Pick::Agreeing ? 1u : 2u)) return task;
            continue;
        }
        if (!tables::rows_of(task->name()).quick_export) continue;
        if (pick == Pick::Paired && programs >= 2) return task;
        if (pick == Pick::Lone && (best == nullptr || programs < best->programs().size()))
            best = task;
    }
    return best;
}

// A program of the task by its slot: REFERENCE, SECOND, AGREES and AGREES2 (the first and second
// program that agrees on every instance); -1 where the task has none.
long program_in(const suite::Task& task, const std::string& slot) {
    const std::vector<std::size_t> agree = agreeing(task);
    if (slot == "REFERENCE") return 0;
    if (slot == "SECOND") return task.programs().size() > 1 ? 1 : -1;
    if (slot == "AGREES") return !agree.empty() ? static_cast<long>(agree[0]) : -1;
    if (slot == "AGREES2") return agree.size() > 1 ? static_cast<long>(agree[1]) : -1;
    return -1;
}

// What a stand-in does on the sample kCase: spends `user` seconds of user time and then `system`
// seconds of system time, in its first run there user time up to `first`; reaches a peak of
// `peak` MiB of address space (refusing for memory where it cannot); ends by SIGSEGV where it
// `crashes`. On the secret example kSecret it spends `secret` seconds of user time. Then it
// answers as the source it includes (the program's own, or the reference's), except on the
// other cases where it `refuses`: there it refuses for memory at once, as a program of the
// suite does when memory runs out.
struct Doing {
    std::string slot;
    double user = 0, system = 0, first = 0, secret = 0;
    unsigned long peak = 0;
    bool crashes = false, refuses = false, as_reference = false;

    Doing& spends(double u, double s = 0) {
        user = u;
        system = s;
        return *this;
    }
    Doing& first_run(double s) {
        first = s;
        return *this;
    }
    Doing& on_secret(double s) {
        secret = s;
        return *this;
    }
    Doing& reaches(unsigned long mib) {
        peak = mib;
        return *this;
    }
    Doing& crash() {
        crashes = true;
        return *this;
    }
    Doing& refuses_elsewhere() {
        refuses = true;
        return *this;
    }
    Doing& answers_as_reference() {
        as_reference = true;
        return *this;
    }
};

Doing as(const std::string& slot) {
    Doing d;
    d.slot = slot;
    return d;
}

// Where a program goes, as the export prints it: its line and, in the 2025-09 format, its
// verdicts per test group; what they start with, hold and do not hold ("" for no check).
struct Placed {
    std::string slot, starts, holds, lacks;
};

// One export of a doctored checkout and its outcome: the last line of a failed export (its parts
// in order, "..." between them), or the time limit and the cap, the memory limit stated (0 for
// none), the run the time limit follows from ("SLOT on CASE") and where programs go. In the
// outcome, TASK and the slots stand for the task and its programs.
struct Row {
    std::string name;
    Pick pick;
    std::string format;  // "legacy" or "2025-09"
    std::vector<Doing> doing;
    bool thin = false;  // every other program but the reference refuses every case at once
    std::vector<std::string> args = {};
    bool timed = true;  // its outcome turns on processor time: plain build only
    std::string fails = "";
    double limit = 0, cap = 0;
    unsigned memory = 0;
    std::string bounding = "";
    std::vector<Placed> placed = {};
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name << " (" << row.format << ")";
}

// ---- the time limit: the reference spends a set time on the sample kCase ----

// The formats' rules: legacy, limit = max(1, round(slowest * 3)) whole seconds and the higher
// limit max(limit + 1, round(slowest * 1.5)); 2025-09, limit = slowest * 2 rounded up to whole
// seconds (at least 1), too slow past limit * 1.5. Each slowest run far enough (50 ms) from a
// rounding point that no measuring noise crosses it.
struct Slowest {
    const char* name;
    double user, system;
    double legacy_limit, legacy_higher, current_limit, current_past;
};

// Each row: its name, the user and system seconds, the legacy limit and higher limit, the
// 2025-09 limit and the time past which a run is too slow.
const Slowest kSlowest[] = {
    {"0.45 s of user time", 0.45, 0, 1, 2, 1, 1.5},
    {"0.55 s of user time", 0.55, 0, 2, 3, 2, 3},
    {"0.95 s of user time", 0.95, 0, 3, 4, 2, 3},
    {"1.05 s of user time", 1.05, 0, 3, 4, 3, 4.5},
    {"0.3 s of user and 0.3 s of system time", 0.3, 0.3, 2, 3, 2, 3},
};

std::vector<Row> slowest_rows() {
    std::vector<Row> rows;
    for (const Slowest& s : kSlowest) {
        for (const bool legacy : {true, false}) {
            Row r{s.name,
                  Pick::Lone,
                  legacy ? "legacy" : "2025-09",
                  {as("REFERENCE").spends(s.user, s.system)}};
            r.limit = legacy ? s.legacy_limit : s.current_limit;
            r.cap = legacy ? s.legacy_higher : s.current_past;
            r.bounding = "REFERENCE on sample/" + kCase;
            rows.push_back(r);
        }
    }
    return rows;
}

// ---- the memory limit: the reference reaches a set peak on the sample kCase ----

// The stated limit (--memory, else a judge's typical 2048 MiB, which the runs get) must be at
// least twice the largest peak of the accepted runs, and a run gets no more address space.
struct Peak {
    const char* name;
    unsigned long mib;
    const char* format;
    unsigned memory;  // --memory, 0 for none
    const char* fails;
};

const Peak kPeaks[] = {
    {"twice 127 MiB within 256 MiB", 127, "legacy", 256, ""},
    {"twice 127 MiB within 256 MiB", 127, "2025-09", 256, ""},
    {"twice 129 MiB past 256 MiB", 129, "legacy", 256,
     "algosuite package: TASK: the memory limit 256 MiB is below twice the largest peak of the "
     "accepted runs (129 MiB, REFERENCE on sample/0-stand-in)"},
    {"twice 1030 MiB past a judge's 2048 MiB", 1030, "2025-09", 0,
     "algosuite package: TASK: the memory limit 2048 MiB is below twice the largest peak of the "
     "accepted runs (1030 MiB, REFERENCE on sample/0-stand-in); --memory sets a higher one"},
    {"300 MiB under a limit of 256 MiB", 300, "legacy", 256,
     "algosuite package: TASK: the reference REFERENCE fails on sample/0-stand-in: exit status 1: "
     "REFERENCE: not enough memory for this instance"},
};

std::vector<Row> peak_rows() {
    std::vector<Row> rows;
    for (const Peak& p : kPeaks) {
        Row r{p.name, Pick::Lone, p.format, {as("REFERENCE").reaches(p.mib)}};
        if (p.memory != 0) r.args = {"--memory", std::to_string(p.memory)};
        r.timed = false;
        r.fails = p.fails;
        r.limit = 1;
        r.cap = std::string(p.format) == "legacy" ? 2 : 1.5;
        r.memory = p.memory;
        rows.push_back(r);
    }
    return rows;
}

// ---- programs that crash, land between the limits, or time out only on their first run ----

std::vector<Row> stand_in_rows() {
    std::vector<Row> rows;
    // A program that agrees with the reference crashes on a case inside its range: the legacy
    // verifier reaches it first, the 2025-09 one judges every case; either way no package.
    for (const char* format : {"legacy", "2025-09"}) {
        Row r{"a crash inside the range",
              Pick::Agreeing,
              format,
              {as("AGREES").crash().refuses_elsewhere()},
              true};
        r.timed = false;
        r.fails =
            "algosuite package: TASK: AGREES agrees with the reference within its range, but on "
            "sample/0-stand-in it is judged RTE: ended by signal 11";
        rows.push_back(r);
    }
    // The second program spends 1.6 s on the sample in its first run and 1.2 s on the secret
    // example in each. Legacy: the limits stay 1 s and 2 s (the reference is quick and only
    // accepted programs count), so its first case lands between them. 2025-09: the first run is
    // a time-out past 1.5 s; the 1.2 s run lies in a group without one, so the limit grows to
    // 3 s (past 4.5 s) and the sample runs again, now quickly: no TLE is left.
    const Doing slow = as("SECOND").first_run(1.6).on_secret(1.2);
    {
        Row r{"a run between the limits", Pick::Paired, "legacy", {slow}};
        r.fails =
            "algosuite package: TASK: SECOND runs ... s on sample/0-stand-in, between the time "
            "limit 1.00 s and 2.00 s";
        rows.push_back(r);
    }
    {
        Row r{"a time-out run again once the limit grows", Pick::Paired, "2025-09", {slow}};
        r.limit = 3;
        r.cap = 4.5;
        r.bounding = "SECOND on secret/examples/" + kSecret;
        r.placed = {{"SECOND", "", "", "TLE"}};
        rows.push_back(r);
    }
    // Legacy: an accepted alternative spends 0.9 s on the sample, so the limits grow from 1 s
    // and 2 s to 3 s and 4 s once its runs are in; another, 3.1 s there in its first run, has
    // timed out at 2 s (or at 3 s, where the reference's own slowest run is past 0.5 s), runs
    // again with 4 s and is quick: its first failure is then its refusal on the next case. The
    // other programs refuse at once.
    {
        Row r{"a time-out run again once the limit grows",
              Pick::TwoAgreeing,
              "legacy",
              {as("AGREES").spends(0.9).answers_as_reference(),
               as("AGREES2").first_run(3.1).answers_as_reference().refuses_elsewhere()},
              true};
        r.limit = 3;
        r.cap = 4;
        r.bounding = "AGREES on sample/" + kCase;
        r.placed = {{"AGREES2", "run_time_error on ", "AGREES2" + kRefusal, kCase}};
        rows.push_back(r);
    }
    // 2025-09: a program that answers as the reference everywhere but on the sample, where it
    // spends 2 s (past the cap of 1.5 s) or crashes, goes to time_limit_exceeded or
    // run_time_error. The limits stay 1 s and 1.5 s.
    const struct {
        const char* name;
        Doing doing;
        const char* folder;
        bool timed;
    } kFolders[] = {
        {"a time-out on the sample alone", as("SECOND").answers_as_reference().spends(2.0),
         "time_limit_exceeded", true},
        {"a crash on the sample alone", as("SECOND").answers_as_reference().crash(),
         "run_time_error", false},
    };
    for (const auto& f : kFolders) {
        Row r{f.name, Pick::Paired, "2025-09", {f.doing}};
        r.timed = f.timed;
        r.limit = 1;
        r.cap = 1.5;
        r.placed = {{"SECOND", std::string(f.folder) + " on sample/" + kCase, "", ""}};
        rows.push_back(r);
    }
    return rows;
}

// ---- the doctored checkout ----

// TASK and the slots in a text replaced by the task's name and its programs'.
std::string placed_in(std::string text, const suite::Task& task) {
    for (const std::string slot : {"AGREES2", "AGREES", "REFERENCE", "SECOND", "TASK"}) {
        const long p = program_in(task, slot);
        const std::string value = slot == "TASK" ? task.name()
                                  : p >= 0       ? task.programs()[p].name
                                                 : "?";
        for (std::size_t at; (at = text.find(slot)) != std::string::npos;)
            text.replace(at, slot.size(), value);
    }
    return text;
}

// A C++ string literal of the text.
std::string quoted(const std::string& text) {
    std::string q = "\"";
    for (const char c : text) {
        q += c == '\n'               ? std::string("\\n")
             : c == '"' || c == '\\' ? std::string("\\") + c
                                     : std::string(1, c);
    }
    return q + "\"";
}

std::string number(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", x);
    return text;
}

// The stand-in's helpers, before the included program: its own clock, the spending, the peak.
const char* const kStandInHelpers = R"(#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace stand_in {

// The bytes of a file, "" where it cannot be read.
std::string bytes_of(const char* path) {
    std::string text;
    const int fd = open(path, O_RDONLY);
    char block[65536];
    for (ssize_t n; fd >= 0 && (n = read(fd, block, sizeof block)) > 0;)
        text.append(block, static_cast<std::size_t>(n));
    if (fd >= 0) close(fd);
    return text;
}

// Whether standard input, a file, holds the bytes of the file `path`: read with pread, so that
// the program still reads it from its start.
bool holds(const char* path) {
    const std::string want = bytes_of(path);
    struct stat st {};
    if (want.empty() || fstat(0, &st) != 0 || static_cast<std::size_t>(st.st_size) != want.size())
        return false;
    std::string got(want.size(), '\0');
    return pread(0, &got[0], got.size(), 0) == static_cast<ssize_t>(got.size()) && got == want;
}

double used(bool system) {
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    const timeval& t = system ? u.ru_stime : u.ru_utime;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// User time in a loop up to `user` seconds, then system time reading /dev/zero up to `system`.
void spend(double user, double system) {
    volatile unsigned long sink = 0;
    while (used(false) < user) {
        for (unsigned long i = 0; i < 1000000; ++i) sink = sink + i;
    }
    static char block[1 << 20];
    const int zero = open("/dev/zero", O_RDONLY);
    while (zero >= 0 && used(true) < system) {
        if (read(zero, block, sizeof block) < 0) break;
    }
    if (zero >= 0) close(zero);
}

// Address space mapped up to `mib` MiB in all, then freed: the peak virtual size becomes that.
bool reach(unsigned long mib) {
    const std::string status = bytes_of("/proc/self/status");
    const std::size_t at = status.find("VmSize:");
    if (at == std::string::npos) return false;
    const unsigned long size = std::strtoul(status.c_str() + at + 7, nullptr, 10) * 1024;
    const unsigned long want = mib << 20;
    if (want <= size) return true;
    void* p = mmap(nullptr, want - size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                   -1, 0);
    if (p == MAP_FAILED) return false;
    munmap(p, want - size);
    return true;
}

}  // namespace stand_in
)";

// The stand-in's source: the helpers, the program's source under the name real_main, and a main
// that does what the row says on the two doctored cases (whose files it compares standard input
// with) and then calls it. `mark` is the file whose making tells a first run.
std::string stand_in(const Doing& d, const std::string& program, const std::string& included,
                     const std::string& on_case, const std::string& on_secret,
                     const std::string& mark) {
    const std::string refuse =
        "std::fputs(" + quoted(program + kRefusal + "\n") + ", stderr);\n        return 1;\n";
    std::ostringstream s;
    s << "// A stand-in for " << program << ", made by the export test.\n"
      << kStandInHelpers << "\n#define main real_main\n#include " << quoted(included)
      << "\n#undef main\n\nint main() {\n"
      << "    if (stand_in::holds(" << quoted(on_case) << ")) {\n"
      << "        const bool first = open(" << quoted(mark)
      << ", O_CREAT | O_EXCL | O_WRONLY, 0600) >= 0;\n"
      << "        stand_in::spend(first && " << number(d.first) << " > " << number(d.user) << " ? "
      << number(d.first) << " : " << number(d.user) << ", " << number(d.system) << ");\n"
      << "        if (!stand_in::reach(" << d.peak << ")) {\n        " << refuse << "        }\n"
      << (d.crashes ? "        raise(SIGSEGV);\n" : "") << "    } else if (stand_in::holds("
      << quoted(on_secret) << ")) {\n"
      << "        stand_in::spend(" << number(d.secret) << ", 0);\n    }"
      << (d.refuses ? " else {\n        " + refuse + "    }" : "") << "\n"
      << "    return real_main();\n}\n";
    return s.str();
}

// A program that refuses every case at once, as the suite's programs do when memory runs out.
std::string refuser(const std::string& program) {
    return "// A stand-in for " + program + " that refuses every case, made by the export test.\n" +
           "#include <cstdio>\n\nint main() {\n    std::fputs(" +
           quoted(program + kRefusal + "\n") + ", stderr);\n    return 1;\n}\n";
}

// The examples of the task that the package takes as cases (within its bounds, in the strict
// layout) and that lie within the range of each of `programs`, in file-name order: name and input
// in the strict layout.
std::vector<std::pair<std::string, std::string>> usable_examples(
    const suite::Task& task, const std::vector<std::size_t>& programs) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(std::string(SUITE_SOURCE_DIR) + "/" + task.name() +
                                                "/examples/within")) {
        if (e.path().extension() == ".in") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<std::pair<std::string, std::string>> found;
    for (const fs::path& f : files) {
        const std::string text = file_text(f.string());
        std::string why;
        const std::unique_ptr<suite::Case> c = task.read(text, why);
        if (!c || !c->package_violation().empty() ||
            !suite::layout_breach(text, c->input()).empty())
            continue;
        bool within = true;
        for (std::size_t p : programs) within = within && c->runs(p) && c->violation(p).empty();
        if (within) found.push_back({f.stem().string(), c->input()});
    }
    return found;
}

// Runs `algosuite package` on the checkout: its status, standard output and error.
process::Result export_of(const std::vector<std::string>& args) {
    process::Options options;
    options.args = args;
    options.seconds = kExportSeconds;
    return process::run(kAlgosuite, "", options);
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
}

std::string seconds(double s, const char* form) {
    char text[32];
    std::snprintf(text, sizeof text, form, s);
    return text;
}

// What the export printed of a program: its line after the name and, where one follows, the line
// of its verdicts per test group.
std::string placement(const std::string& out, const std::string& program) {
    const std::vector<std::string> all = lines(out);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].rfind("  " + program + " ", 0) != 0) continue;
        std::string text = all[i].substr(all[i].find_first_not_of(' ', program.size() + 2));
        if (i + 1 < all.size() && all[i + 1].rfind("    ", 0) == 0 &&
            all[i + 1].find(" [") != std::string::npos) {
            text += "\n" + all[i + 1].substr(all[i + 1].find_first_not_of(' '));
        }
        return text;
    }
    return "";
}

class Export : public testing::TestWithParam<Row> {};

TEST_P(Export, JudgedFromOutside) {
    const Row& row = GetParam();
    if (row.timed && kSanitized) GTEST_SKIP() << "judged by processor time: plain build only";
    const suite::Task* task = picked(row.pick);
    ASSERT_NE(task, nullptr) << "no task in the registry fits the row";
    const std::string name = task->name();
    // The export's runs are of the judge's unsanitised builds: the sanitizer build exports only
    // the quickest tasks, as the package test's rows of faults do.
    if (kSanitized && !tables::rows_of(name).quick_export) {
        GTEST_SKIP() << name << " is not among the quickest exports: plain build only";
    }
    std::vector<std::size_t> replaced;
    for (const Doing& d : row.doing) {
        const long p = program_in(*task, d.slot);
        ASSERT_GE(p, 0) << name << " has no program " << d.slot;
        if (p > 0) replaced.push_back(static_cast<std::size_t>(p));
    }
    TempFolder temp("export-test");
    Checkout checkout("export-checkout");
    ASSERT_FALSE(temp.path().empty());
    ASSERT_FALSE(checkout.path().empty());
    const std::string within = checkout.path() + "/" + name + "/examples/within/";

    // The sample: the first usable example's input; the secret example: the next one with
    // another input whose name the card does not hold anywhere (so that it is no sample).
    const std::string card = file_text(std::string(SUITE_SOURCE_DIR) + "/" + name + "/README.md");
    const auto usable = usable_examples(*task, replaced);
    ASSERT_FALSE(usable.empty()) << name << ": no example fits the stand-ins' ranges";
    checkout.replace(name + "/examples/within/" + kCase + ".in", usable.front().second);
    const std::string heading = "## Worked example\n";
    const std::size_t at = card.find(heading);
    ASSERT_NE(at, std::string::npos) << name << "'s card has no worked example";
    std::string doctored = card;
    doctored.insert(at + heading.size(),
                    "\n`examples/within/" + kCase + ".in` is the stand-ins' case.\n");
    checkout.replace(name + "/README.md", doctored);
    std::string secret;
    for (const auto& [example, input] : usable) {
        if (input != usable.front().second && card.find(example) == std::string::npos) {
            checkout.replace(name + "/examples/within/" + kSecret + ".in", input);
            secret = within + kSecret + ".in";
            break;
        }
    }
    for (const Doing& d : row.doing) {
        if (d.secret > 0) {
            ASSERT_FALSE(secret.empty()) << name << ": no secret example to use";
        }
    }

    // The stand-ins, and in a thin checkout a refusing program in every other place.
    const auto& programs = task->programs();
    for (std::size_t p = 1; row.thin && p < programs.size(); ++p) {
        checkout.replace(name + "/" + programs[p].name + ".cpp", refuser(programs[p].name));
    }
    for (const Doing& d : row.doing) {
        const std::string& program = programs[program_in(*task, d.slot)].name;
        const std::string included = std::string(SUITE_SOURCE_DIR) + "/" + name + "/" +
                                     (d.as_reference ? programs[0].name : program) + ".cpp";
        checkout.replace(name + "/" + program + ".cpp",
                         stand_in(d, program, included, within + kCase + ".in", secret,
                                  temp.path() + "/first-" + program));
    }

    const std::string out = temp.path() + "/out";
    std::vector<std::string> args = {"package",       name,       "--out",   out, "--source",
                                     checkout.path(), "--format", row.format};
    args.insert(args.end(), row.args.begin(), row.args.end());
    const process::Result r = export_of(args);

    if (!row.fails.empty()) {
        EXPECT_EQ(r.status, 1) << r.out << r.err;
        const std::vector<std::string> said = lines(r.err);
        const std::string last = said.empty() ? "" : said.back();
        const std::string parts = placed_in(row.fails, *task);
        // Each part in order, the first at the start of the line and the last at its end.
        std::size_t from = 0, found = 0;
        while (from <= parts.size()) {
            const std::size_t to = std::min(parts.find("...", from), parts.size());
            const std::string part = parts.substr(from, to - from);
            found = last.find(part, found);
            ASSERT_NE(found, std::string::npos) << "the last line is: " << last;
            if (from == 0) {
                EXPECT_EQ(found, 0u) << "the last line is: " << last;
            }
            if (to == parts.size()) {
                EXPECT_EQ(found + part.size(), last.size()) << "the last line is: " << last;
            }
            found += part.size();
            from = to + 3;
        }
        EXPECT_FALSE(fs::exists(out + "/" + name)) << "a package was written";
        return;
    }
    ASSERT_EQ(r.status, 0) << r.err;
    const bool legacy = row.format == "legacy";
    const std::string summary = lines(r.out).empty() ? "" : lines(r.out).front();
    const std::string stated = row.memory == 0 ? "not stated" : std::to_string(row.memory) + " MiB";
    EXPECT_EQ(summary.rfind(name + ": " + row.format + ", ", 0), 0u) << summary;
    EXPECT_NE(summary.find("; time limit " + seconds(row.limit, "%g s") +
                           (legacy ? " (higher " : " (too slow past ") + seconds(row.cap, "%g s") +
                           "), memory " + stated + ","),
              std::string::npos)
        << summary;
    const std::string yaml = file_text(out + "/" + name + "/problem.yaml");
    if (legacy) {
        EXPECT_EQ(file_text(out + "/" + name + "/.timelimit"), seconds(row.limit, "%g\n"));
    } else {
        EXPECT_NE(yaml.find("\nlimits:\n  time_limit: " + seconds(row.limit, "%g\n")),
                  std::string::npos)
            << yaml;
    }
    const std::string memory_line = "\n  memory: " + std::to_string(row.memory) + "\n";
    if (row.memory != 0) {
        EXPECT_NE(yaml.find(memory_line), std::string::npos) << yaml;
    } else {
        EXPECT_EQ(yaml.find("\n  memory:"), std::string::npos) << yaml;
    }
    if (!row.bounding.empty()) {
        EXPECT_NE(r.err.find(", " + placed_in(row.bounding, *task) + "), too slow past " +
                             seconds(row.cap, "%.2f s") + ";"),
                  std::string::npos)
            << r.err;
    }
    for (const Placed& p : row.placed) {
        const std::string program = placed_in(p.slot, *task);
        const std::string shown = placement(r.out, program);
        EXPECT_EQ(shown.rfind(p.starts, 0), 0u) << program << ": " << shown;
        EXPECT_NE(shown.find(placed_in(p.holds, *task)), std::string::npos)
            << program << ": " << shown;
        if (!p.lacks.empty()) {
            EXPECT_EQ(shown.find(p.lacks), std::string::npos) << program << ": " << shown;
        }
    }
}

std::string row_name(const testing::TestParamInfo<Row>& info) {
    std::string name = info.param.format + "_" + info.param.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(SlowestRun, Export, testing::ValuesIn(slowest_rows()), row_name);
INSTANTIATE_TEST_SUITE_P(LargestPeak, Export, testing::ValuesIn(peak_rows()), row_name);
INSTANTIATE_TEST_SUITE_P(StandIn, Export, testing::ValuesIn(stand_in_rows()), row_name);

}  // namespace
