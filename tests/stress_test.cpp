// algosuite stress, run as a process on stand-ins of a user's programs (shell scripts wrapping
// the suite's real programs with a planted fault): each fault found and shrunk to the exact
// expected instance, the reference passing, crashes, time-outs and exit statuses named, and the
// exhaustive runs counting exactly the instances their definitions give.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "process/process.h"
#include "run.h"
#include "suite/task.h"
#include "tables.h"

namespace {

namespace fs = std::filesystem;

const std::string kBin = SUITE_BIN_DIR;
const std::string kAlgosuite = tool_path("algosuite");

// Calls process::run directly because RunOptions has no field for arguments. The limit is far
// above the default 20 seconds of run(), since one call of algosuite starts many programs in turn.
process::Result algosuite(const std::vector<std::string>& args) {
    process::Options options;
    options.args = args;
    options.seconds = 300;
    return process::run(kAlgosuite, "", options);
}

// A folder of stand-in scripts, removed at the end.
class Scripts {
  public:
    Scripts() {
        // mkdtemp overwrites the six X characters in place, so the name has to be a writable array
        // and not a string literal.
        char name[] = "/tmp/stress-test-XXXXXX";
        path_ = mkdtemp(name);
    }
    ~Scripts() { fs::remove_all(path_); }

    // The path of a plain file `name` in the folder.
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // A shell script named `name`; REAL in `body` is replaced by the folder of the real programs.
    std::string write(const std::string& name, std::string body) const {
        // The body is a copy, edited in place until no REAL is left, so a script may name several
        // real programs.
        for (size_t at; (at = body.find("REAL")) != std::string::npos;) body.replace(at, 4, kBin);
        const std::string script = path_ + "/" + name;
        // The temporary stream is closed at the end of this statement. The script is therefore
        // fully written before it is run, and no open write handle makes the system refuse to
        // execute it.
        std::ofstream(script) << "#!/bin/sh\n" << body;
        chmod(script.c_str(), 0755);
        return script;
    }

  private:
    std::string path_;
};

// The first task and its reference, which the tests of the runner's own behaviour stress.
const suite::Task& first_task() {
    return *suite::tasks().front();
}

std::string reference_of(const std::string& task) {
    return suite::task(task)->programs().front().name;
}

using tables::StressStandIn;

TEST(Stress, PlantedFaultIsFoundAndShrunk) {
    for (const StressStandIn& s : tables::every_row(&tables::TaskRows::stress_stand_ins)) {
        const Scripts scripts;
        const std::string program = scripts.write("mine", s.script);
        const process::Result r =
            algosuite({"stress", s.task, program, "--instances", "40", "--seed", "3"});
        EXPECT_EQ(r.status, 1) << s.name << "\n" << r.out << r.err;
        EXPECT_NE(r.out.find(s.shrunk), std::string::npos) << s.name << "\n" << r.out;
        EXPECT_NE(r.out.find("Failed: " + program + ".\n"), std::string::npos) << s.name;
    }
}

// A stand-in that fails on some instances only, neither the first nor most of them: an extra line
// where its row's condition holds, and a line in a log per run, 1 where it fails. With one job
// the runs come in instance order and the shrinking after them, so the log's first lines give
// the count of failures and the first failing instance. Small instances keep the shrinking short.
TEST(Stress, FailuresOnSomeInstancesOnlyAreCounted) {
    for (const tables::PartialFailure& f : tables::every_row(&tables::TaskRows::partial_failures)) {
        const Scripts scripts;
        const std::string log = scripts.file("log");
        const std::string program = scripts.write(
            "mine", "input=$(cat)\nset -- $input\nprintf '%s\\n' \"$input\" | REAL/" + f.real +
                        "\nif [ " + f.condition + " ]; then echo 0; echo 1 >> " + log +
                        "; else echo 0 >> " + log + "; fi\n");
        const process::Result r =
            algosuite({"stress", f.task, program, "--instances", std::to_string(f.instances),
                       "--seed", f.seed, "--size", f.size, "--jobs", "1"});
        std::ifstream runs(log);
        std::string fails;
        for (std::string line;
             fails.size() < static_cast<size_t>(f.instances) && std::getline(runs, line);) {
            fails += line;
        }
        ASSERT_EQ(fails.size(), static_cast<size_t>(f.instances));
        const long k = std::count(fails.begin(), fails.end(), '1');
        const size_t first = fails.find('1');
        // Of use only while it fails on some instances, neither on the first nor on most.
        ASSERT_GT(k, 0);
        ASSERT_LT(2 * k, f.instances);
        ASSERT_GT(first, 0u);
        EXPECT_EQ(r.status, 1) << r.out << r.err;
        EXPECT_NE(r.out.find(program + ": fails on " + std::to_string(k) + " of " +
                             std::to_string(f.instances) + " instances; the first is instance " +
                             std::to_string(first) + ", shrunk in "),
                  std::string::npos)
            << r.out;
        EXPECT_NE(r.out.find("Failed: " + program + ".\n"), std::string::npos) << r.out;
    }
}

TEST(Stress, ReproducingCommandFeedsTheShrunkInstance) {
    for (const tables::Reproduced& p : tables::every_row(&tables::TaskRows::reproduced)) {
        const Scripts scripts;
        const std::string program = scripts.write("mine", p.script);
        const process::Result r = algosuite({"stress", p.task, program, "--instances", "20"});
        EXPECT_NE(r.out.find("  reproduce: " + p.printed + " | " + program + "\n"),
                  std::string::npos)
            << r.out;
        process::Options options;
        options.args = {"-c", p.printed + " | " + program};
        EXPECT_EQ(process::run("/bin/sh", "", options).out, p.output);
    }
}

TEST(Stress, EveryTaskHasAStandIn) {
    tables::expect_every_task_has(&tables::TaskRows::stress_stand_ins, "stress_stand_ins");
}

TEST(Stress, ReferencesPass) {
    for (const suite::Task* task : suite::tasks()) {
        if (task->fixed()) continue;  // its fixed cases run in ExhaustiveRunsCountEveryInstance
        // The first program a task lists is the one taken as its reference, so the order of that
        // list matters here.
        const std::string reference = kBin + "/" + task->programs().front().name;
        const process::Result r =
            algosuite({"stress", task->name(), reference, "--instances", "30"});
        EXPECT_EQ(r.status, 0) << task->name() << "\n" << r.out << r.err;
        EXPECT_NE(r.out.find(reference + ": passed on all "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("Every program passed.\n"), std::string::npos) << r.out;
    }
}

TEST(Stress, RunsThatEndBadlyHaveTheirOwnVerdicts) {
    for (const tables::BadRuns& b : tables::every_row(&tables::TaskRows::bad_runs)) {
        const Scripts scripts;
        const std::string crash = scripts.write("crash", "kill -SEGV $$\n");
        const std::string sleeps = scripts.write("sleeps", "exec sleep 30\n");
        const std::string spins = scripts.write("spins", "while :; do :; done\n");
        const std::string fails = scripts.write("fails", "cat >/dev/null\nexit 1\n");
        const std::string good = kBin + "/" + b.good;
        const process::Result r = algosuite({"stress", b.task, crash, sleeps, spins, fails, good,
                                             "--instances", "3", "--timeout", "1"});
        EXPECT_EQ(r.status, 1) << r.out << r.err;
        EXPECT_NE(r.out.find("  verdict:   killed by signal 11\n  reproduce: " + b.printed + " | " +
                             crash + "\n"),
                  std::string::npos)
            << r.out;
        EXPECT_NE(r.out.find("  verdict:   timed out after 1 s\n"), std::string::npos) << r.out;
        EXPECT_NE(
            r.out.find("  verdict:   exit status 1\n  reproduce: " + b.printed + " | " + fails),
            std::string::npos)
            << r.out;
        EXPECT_NE(r.out.find(good + ": passed on all 3 instances\n"), std::string::npos) << r.out;
        EXPECT_NE(
            r.out.find("Failed: " + crash + ", " + sleeps + ", " + spins + ", " + fails + ".\n"),
            std::string::npos)
            << r.out;
    }
}

// A run is judged by the processor time it uses: a program that spins is stopped at its limit;
// one that sleeps uses none and is stopped by the wall-clock guard, several times the limit.
TEST(Stress, RunnerJudgesProcessorTimeWithAWallClockGuard) {
    // The same options serve both runs; only the shell command changes. `seconds` in the result is
    // processor time, and `stalled` tells that the wall-clock guard ended the run.
    process::Options options;
    options.seconds = 0.5;
    options.args = {"-c", "while :; do :; done"};
    const process::Result spins = process::run("/bin/sh", "", options);
    EXPECT_TRUE(spins.timed_out);
    // On a machine so busy that the loop gets less than a fifth of a processor, the guard stops
    // it first; either way it is timed out.
    if (!spins.stalled) {
        EXPECT_GE(spins.seconds, 0.5);
    }
    options.args = {"-c", "exec sleep 30"};
    const process::Result sleeps = process::run("/bin/sh", "", options);
    EXPECT_TRUE(sleeps.timed_out);
    EXPECT_TRUE(sleeps.stalled);
    // Sleeping uses next to no processor time, so the figure stays below the limit although the
    // run was timed out.
    EXPECT_LT(sleeps.seconds, 0.5);
}

TEST(Stress, WithinANarrowerProgram) {
    for (const tables::Narrower& n : tables::every_row(&tables::TaskRows::narrower)) {
        const Scripts scripts;
        const std::string program = scripts.write("mine", n.script);
        const process::Result narrow =
            algosuite({"stress", n.task, program, "--within", n.within, "--size", n.size});
        EXPECT_EQ(narrow.status, 0) << narrow.out << narrow.err;
        EXPECT_NE(narrow.out.find("within the limits of " + n.within), std::string::npos)
            << narrow.out;
        const process::Result wide = algosuite({"stress", n.task, program, "--size", n.size});
        EXPECT_EQ(wide.status, 1) << wide.out << wide.err;
        EXPECT_NE(wide.out.find(n.verdict), std::string::npos) << wide.out;
    }
}

// The instances every exhaustive run counts, from the definitions in the usage text, each task's
// from its rows (tables::Exhaustive). compare runs every program of the task on each instance, at
// the two smallest sizes of each task; stress runs its reference at every size the row marks
// stressed (not where its runs are the same as at a smaller size and cost much).
using tables::Exhaustive;

const std::vector<Exhaustive>& exhaustive_rows() {
    static const std::vector<Exhaustive> all = tables::every_row(&tables::TaskRows::exhaustive);
    return all;
}

TEST(Stress, EveryTaskHasAnExhaustiveRow) {
    tables::expect_every_task_has(&tables::TaskRows::exhaustive, "exhaustive");
}

// Each row is a test of its own. compare enumerates the same instances as stress; it runs at the
// two smallest sizes of each task, so that a fault that shows first at the second size fails.
class ExhaustiveRows : public testing::TestWithParam<Exhaustive> {};

TEST_P(ExhaustiveRows, CountEveryInstance) {
    const Exhaustive& e = GetParam();
    const std::string size = std::to_string(e.size);
    if (e.stressed) {
        const process::Result s =
            algosuite({"stress", e.task, kBin + "/" + e.program, "--exhaustive", size});
        EXPECT_EQ(s.status, 0) << e.task << "\n" << s.out << s.err;
        const std::string head = e.task + ": " + std::to_string(e.total) +
                                 " instances, every instance up to size " + size + " (N = " + size +
                                 ": ";
        EXPECT_EQ(s.out.rfind(head, 0), 0u) << head << "\n" << s.out;
    }
    int smaller = 0;
    for (const Exhaustive& row : exhaustive_rows()) {
        smaller += row.task == e.task && row.size < e.size;
    }
    if (smaller >= 2) return;
    const process::Result c = algosuite({"compare", "--exhaustive", size, e.task});
    EXPECT_EQ(c.status, e.unshown.empty() ? 0 : 1) << c.out << c.err;
    if (!e.unshown.empty()) {
        EXPECT_NE(c.err.find("algosuite compare: " + e.unshown + "\n"), std::string::npos) << c.err;
    }
    const std::string compare_head =
        e.task + ": " + std::to_string(e.total) + " instances: every instance up to size " + size;
    EXPECT_EQ(c.out.rfind(compare_head, 0), 0u) << compare_head << "\n" << c.out << c.err;
}

TEST(Stress, EveryTaskIsComparedAtTwoSizes) {
    for (const suite::Task* task : suite::tasks()) {
        std::set<int> sizes;
        for (const Exhaustive& row : exhaustive_rows()) {
            if (row.task == task->name()) sizes.insert(row.size);
        }
        EXPECT_GE(sizes.size(), 2u) << task->name() << ": kExhaustive";
    }
}

INSTANTIATE_TEST_SUITE_P(Stress, ExhaustiveRows, testing::ValuesIn(exhaustive_rows()),
                         [](const testing::TestParamInfo<Exhaustive>& row) {
                             return row.param.task + "_" + std::to_string(row.param.size);
                         });

TEST(Stress, ExhaustiveRunFindsTheOneFailingInstance) {
    for (const tables::OneFailing& f : tables::every_row(&tables::TaskRows::one_failing)) {
        const Scripts scripts;
        const std::string program = scripts.write("mine", f.script);
        const std::string instance = std::to_string(f.instance);
        const process::Result r = algosuite({"stress", f.task, program, "--exhaustive", f.size});
        EXPECT_EQ(r.status, 1) << r.out << r.err;
        EXPECT_NE(r.out.find(program + ": fails on instance " + instance +
                             " (it stops at its first failure; --all-failures "
                             "runs every instance):\n"),
                  std::string::npos)
            << r.out;
        EXPECT_NE(r.out.find(f.shown), std::string::npos) << r.out;
        const process::Result all =
            algosuite({"stress", f.task, program, "--exhaustive", f.size, "--all-failures"});
        EXPECT_EQ(all.status, 1) << all.out << all.err;
        EXPECT_NE(all.out.find(program + ": fails on 1 of " + std::to_string(f.total) +
                               " instances; the first is instance " + instance),
                  std::string::npos)
            << all.out;
    }
}

TEST(Stress, CompareExhaustiveShowsTheSmallestWitness) {
    for (const tables::Witness& w : tables::every_row(&tables::TaskRows::witnesses)) {
        const process::Result r = algosuite({"compare", "--exhaustive", w.size, w.task});
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_NE(r.out.find(w.line), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(w.input), std::string::npos) << r.out;
    }
}

TEST(Stress, CompareExhaustiveBeyondItsRangeIsAUsageError) {
    for (const std::string size : {"0", "100", "x9"}) {
        const process::Result r =
            algosuite({"compare", "--exhaustive=" + size, first_task().name()});
        EXPECT_EQ(r.status, 2) << size;
        EXPECT_EQ(
            r.err.rfind("algosuite compare: --exhaustive needs a whole number from 1 to 99\n", 0),
            0u)
            << r.err;
    }
    for (const tables::TooMany& m : tables::every_row(&tables::TaskRows::too_many)) {
        const process::Result many = algosuite({"compare", "--exhaustive", m.size, m.task});
        EXPECT_EQ(many.status, 2);
        EXPECT_EQ(many.err.rfind("algosuite compare: --exhaustive " + m.size + " gives " + m.count +
                                     " instances of " + m.task + ", more than 10000000\n",
                                 0),
                  0u)
            << many.err;
        EXPECT_EQ(many.out, "");
    }
}

// Programs that misbehave toward their runner, stressed on the first task (REFERENCE its
// reference). Each script writes the process ids it starts to PIDS; once stress has ended, none of
// them is left, in whatever group or session it runs.
struct HostileProgram {
    // `script` may hold PIDS, replaced by the test itself, and REAL, replaced by Scripts::write.
    std::string name, script;
    // The exit status expected of algosuite stress, not of the script: leaving a child behind
    // still counts as a pass, with status 0.
    int status;
    std::string line;  // a line of the report
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing row would be shown as raw bytes.
void PrintTo(const HostileProgram& h, std::ostream* out) {
    *out << h.name;
}

const std::vector<HostileProgram> kHostilePrograms = {
    {"hangs in a child", "echo $$ >> PIDS\nsleep 1000\n", 1, "  verdict:   timed out after 1 s\n"},
    {"leaves a child behind",
     "echo $$ >> PIDS\nsleep 1000 > /dev/null 2>&1 &\necho $! >> PIDS\nexec REAL/REFERENCE\n", 0,
     ": passed on all 3 instances\n"},
    {"a child keeps its output open",
     "echo $$ >> PIDS\nsleep 1000 &\necho $! >> PIDS\nexec REAL/REFERENCE\n", 0,
     ": passed on all 3 instances\n"},
    // perl (Debian's perl-base, always there) calls setpgid to give a child a group of its own.
    {"children in groups of their own",
     "echo $$ >> PIDS\nperl -e 'setpgrp(0, 0); exec @ARGV' sleep 1000 > /dev/null 2>&1 &\n"
     "echo $! >> PIDS\nperl -e 'setpgrp(0, 0); exec @ARGV' sh -c 'sleep 1000 & echo $! >> PIDS; "
     "wait' > /dev/null 2>&1 &\necho $! >> PIDS\nexec REAL/REFERENCE\n",
     0, ": passed on all 3 instances\n"},
    {"a daemon in a session of its own, its parent gone",
     "echo $$ >> PIDS\n(setsid sleep 1000 > /dev/null 2>&1 < /dev/null & echo $! >> PIDS)\n"
     "exec REAL/REFERENCE\n",
     0, ": passed on all 3 instances\n"},
    {"forks hundreds of children",
     "echo $$ >> PIDS\nfor i in $(seq 300); do sleep 1000 > /dev/null 2>&1 & echo $! >> PIDS; "
     "done\nexec REAL/REFERENCE\n",
     0, ": passed on all 3 instances\n"},
    {"writes past the output limit", "echo $$ >> PIDS\ncat > /dev/null\nexec yes 1\n", 1,
     "  verdict:   output limit exceeded: more than 1000 bytes\n"},
    {"says why it fails", "echo $$ >> PIDS\necho 'no memory\033[2J' >&2\nexit 3\n", 1,
     "  stderr:    no memory\\x1B[2J\n  verdict:   exit status 3\n"},
};

class HostilePrograms : public testing::TestWithParam<HostileProgram> {};

TEST_P(HostilePrograms, AreJudgedAndLeaveNothingRunning) {
    const HostileProgram& h = GetParam();
    const Scripts scripts;
    std::string body = h.script;
    const std::string pids = scripts.file("pids");
    body = tables::replaced(tables::replaced(body, "PIDS", pids), "REFERENCE",
                            reference_of(first_task().name()));
    const std::string program = scripts.write("mine", body);
    const process::Result r = algosuite({"stress", first_task().name(), program, "--instances", "3",
                                         "--timeout", "1", "--output-limit", "1000"});
    EXPECT_EQ(r.status, h.status) << r.out << r.err;
    EXPECT_NE(r.out.find(h.line), std::string::npos) << r.out;
    EXPECT_GT(expect_gone(pids, h.name), 0) << h.name;
}

INSTANTIATE_TEST_SUITE_P(Stress, HostilePrograms, testing::ValuesIn(kHostilePrograms),
                         [](const testing::TestParamInfo<HostileProgram>& row) {
                             std::string name = row.param.name;
                             for (char& c : name) {
                                 // Turns "hangs in a child" into "hangs_in_a_child", a form that
                                 // GoogleTest accepts. The cast is needed because isalnum is
                                 // undefined for negative char values.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

// SIGKILL to stress in the middle of its runs, which nothing can catch: each run's supervisor
// outlives it long enough to kill the run's program and everything the program started.
TEST(Stress, KilledMidRunLeavesNothingRunning) {
    const Scripts scripts;
    const std::string pids = scripts.file("pids");
    const std::string program = scripts.write(
        "mine", "echo $$ >> " + pids + "\nset -m\nsleep 1000 > /dev/null 2>&1 &\necho $! >> " +
                    pids + "\nsleep 1000\n");
    process::Options options;
    options.seconds = 60;
    options.args = {"-c", kAlgosuite + " stress " + first_task().name() + " " + program +
                              " --instances 20 --jobs 4 & pid=$!; while [ $(wc -l < " + pids +
                              " 2>/dev/null || echo 0) -lt 8 ]; do sleep 0.05; done; kill -KILL "
                              "$pid; wait $pid; echo \"status $?\""};
    const process::Result r = process::run("/bin/sh", "", options);
    EXPECT_NE(r.out.find("status 137\n"), std::string::npos) << r.out << r.err;
    EXPECT_GE(expect_gone(pids, "the killed stress"), 8);
}

// stress where the machine refuses a thread or a process (a cgroup's pids.max counts both): an
// error line, or the run that could not start as its program's failure, and nothing left in the
// cgroup. TASK is the first task, or with `unanswered` the first whose checker needs no answer of
// the reference (no reference run: its program's run is the first to need a process); REFERENCE
// its reference.
struct LimitedStress {
    std::string name;
    int most;  // processes and threads
    bool unanswered;
    std::vector<std::string> args;
    std::string said;  // a line of standard output or error
};

const suite::Task& first_unanswered_task() {
    for (const suite::Task* t : suite::tasks()) {
        if (!t->exact()) return *t;
    }
    return first_task();
}

const std::string kRefused = "Resource temporarily unavailable";

const std::vector<LimitedStress> kLimitedStress = {
    {"a thread",
     1,
     false,
     {"TASK", kBin + "/REFERENCE", "--jobs", "2"},
     "algosuite stress: cannot start a thread: " + kRefused + "\n"},
    {"the reference's run",
     3,
     false,
     {"TASK", kBin + "/REFERENCE", "--jobs", "1"},
     "algosuite stress: instance 0 cannot be checked: cannot run the reference REFERENCE: "
     "cannot start a process: " +
         kRefused + "\n"},
    {"the program's run",
     3,
     true,
     {"TASK", kBin + "/REFERENCE", "--jobs", "1"},
     "  verdict:   not run: cannot start a process: " + kRefused + "\n"},
};

void PrintTo(const LimitedStress& l, std::ostream* out) {
    *out << l.name;
}

class UnderAProcessLimit : public testing::TestWithParam<LimitedStress> {};

TEST_P(UnderAProcessLimit, StressSaysSoAndLeavesNothing) {
    const LimitedStress& l = GetParam();
    const ProcessLimit limit(l.most);
    if (!limit.why_not().empty()) GTEST_SKIP() << "no process limit: " << limit.why_not();
    if (!limit.stand_in().empty()) std::cout << "no cgroup: " << limit.stand_in() << "\n";
    const suite::Task& task = l.unanswered ? first_unanswered_task() : first_task();
    const auto named = [&](const std::string& text) {
        return tables::replaced(tables::replaced(text, "TASK", task.name()), "REFERENCE",
                                reference_of(task.name()));
    };
    std::vector<std::string> args = {"stress"};
    for (const std::string& a : l.args) args.push_back(named(a));
    args.insert(args.end(), {"--instances", "3"});
    const process::Result r = limit.run(kAlgosuite, args);
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE((r.out + r.err).find(named(l.said)), std::string::npos) << r.out << r.err;
    EXPECT_EQ(limit.left(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Stress, UnderAProcessLimit, testing::ValuesIn(kLimitedStress),
                         [](const testing::TestParamInfo<LimitedStress>& row) {
                             std::string name = row.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

// A script whose interpreter is missing is refused before any instance runs, with the reason.
TEST(Stress, ProgramThatCannotStartIsAUsageError) {
    const Scripts scripts;
    const std::string program = scripts.write("mine", "");
    std::ofstream(program) << "#!/nonexistent/sh\necho 1\n";
    const process::Result r = algosuite({"stress", first_task().name(), program});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("algosuite stress: cannot run " + program +
                              ": its interpreter /nonexistent/sh cannot run: No such file or "
                              "directory\n",
                          0),
              0u)
        << r.err;
}

// A bare name is looked up on PATH, and a program with arguments is given with --run.
TEST(Stress, ProgramsByNameAndWithArguments) {
    const std::string task = first_task().name(), reference = reference_of(task);
    process::Options options;
    options.seconds = 300;
    options.args = {"stress", task, reference, "--instances", "10"};
    options.environment = {"PATH=" + kBin + ":/usr/bin:/bin"};
    const process::Result named = process::run(kAlgosuite, "", options);
    EXPECT_EQ(named.status, 0) << named.out << named.err;
    EXPECT_NE(named.out.find(reference + ": passed on all 10 instances\n"), std::string::npos)
        << named.out;
    for (const tables::Reproduced& p : tables::every_row(&tables::TaskRows::reproduced)) {
        const Scripts scripts;
        const std::string script = scripts.write("mine", p.script);
        chmod(script.c_str(), 0644);
        const process::Result run = algosuite({"stress", p.task, "--run", "sh " + script});
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        EXPECT_NE(run.out.find("  reproduce: " + p.printed + " | sh " + script + "\n"),
                  std::string::npos)
            << run.out;
    }
}

// SIGTERM stops the runs; the report says what was found so far, status 143 without a failure.
TEST(Stress, InterruptedRunReportsWhatItFound) {
    const Scripts scripts;
    const std::string program =
        scripts.write("mine", "sleep 0.2\nexec REAL/" + reference_of(first_task().name()) + "\n");
    process::Options options;
    options.seconds = 300;
    options.args = {"-c", kAlgosuite + " stress " + first_task().name() + " " + program +
                              " --instances 500 --jobs 2 & pid=$!; sleep 2; kill -TERM $pid; "
                              "wait $pid; echo \"status $?\""};
    const process::Result r = process::run("/bin/sh", "", options);
    EXPECT_NE(r.out.find("Stopped by SIGTERM after "), std::string::npos) << r.out << r.err;
    EXPECT_NE(r.out.find("No failure so far.\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("status 143\n"), std::string::npos) << r.out;
}

struct Usage {
    // The arguments and the first line of the error output, without its newline and without the
    // usage hint that the loop adds.
    std::vector<std::string> args;
    std::string message;
};

TEST(Stress, UsageErrors) {
    const suite::Task& t = first_task();
    const std::string task = t.name(), other = tables::other_task(task);
    const std::string good = kBin + "/" + reference_of(task);
    const std::string foreign = suite::task(other)->programs().back().name;
    std::vector<Usage> cases = {
        {{"stress"}, "algosuite stress: name a task and at least one program"},
        {{"stress", task}, "algosuite stress: name at least one program to stress"},
        {{"stress", "nosuchtask", good}, "algosuite stress: unknown task nosuchtask"},
        {{"stress", task, "/nonexistent/program"},
         "algosuite stress: cannot run /nonexistent/program: No such file or directory"},
        {{"stress", task, good, "--within", foreign},
         "algosuite stress: unknown program " + foreign + " of " + task},
        {{"stress", task, good, "--instances", "0"},
         "algosuite stress: --instances needs a whole number from 1 to 1000000"},
        {{"stress", task, good, "--size", "1"},
         "algosuite stress: --size needs a whole number from 2 to 100000"},
        {{"stress", task, good, "--seed", "18446744073709551616"},
         "algosuite stress: --seed needs a whole number from 0 to 18446744073709551615"},
        {{"stress", task, good, "--timeout", "3601"},
         "algosuite stress: --timeout needs a whole number from 1 to 3600"},
        {{"stress", task, good, "--jobs", "257"},
         "algosuite stress: --jobs needs a whole number from 1 to 256"},
        {{"stress", task, good, "--exhaustive", "100"},
         "algosuite stress: --exhaustive needs a whole number from 1 to 99"},
        {{"stress", task, good, "--timeout"}, "algosuite stress: --timeout needs a value"},
        {{"stress", task, good, "--fast"}, "algosuite stress: unknown option --fast"},
        {{"stress", task, "no-such-program-anywhere"},
         "algosuite stress: cannot run no-such-program-anywhere: not found on PATH"},
        {{"stress", task, "/tmp"}, "algosuite stress: cannot run /tmp: it is a directory"},
        {{"stress", task, "--run", "sh 'unclosed"},
         "algosuite stress: --run sh 'unclosed: a quote is not closed"},
        {{"stress", tables::misspelt(task), good},
         "algosuite stress: unknown task " + tables::misspelt(task) + "; did you mean " + task +
             "?"},
    };
    for (const tables::TooMany& m : tables::every_row(&tables::TaskRows::too_many)) {
        cases.push_back(
            {{"stress", m.task, kBin + "/" + reference_of(m.task), "--exhaustive", m.size},
             "algosuite stress: --exhaustive " + m.size +
                 " gives more than 10000000 instances of " + m.task});
    }
    for (const Usage& u : cases) {
        const process::Result r = algosuite(u.args);
        EXPECT_EQ(r.status, 2) << u.message << "\n" << r.err;
        EXPECT_EQ(r.err, u.message + "\nTry 'algosuite stress --help' for its usage.\n");
        EXPECT_EQ(r.out, "") << u.message;
    }
    // The help states each task's exhaustive instances and their default size.
    const process::Result help = algosuite({"stress", "--help"});
    EXPECT_EQ(help.status, 0);
    const std::string line = task + ": " + t.exhaustive().text + "; default " +
                             std::to_string(t.exhaustive().default_size) + "\n";
    EXPECT_NE(help.out.find(line), std::string::npos) << line << help.out;
}

}  // namespace
