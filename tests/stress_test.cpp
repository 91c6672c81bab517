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

namespace {

namespace fs = std::filesystem;

const std::string kBin = SUITE_BIN_DIR;
const std::string kAlgosuite = kBin + "/algosuite";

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
        char name[] = "/tmp/stress-test-XXXXXX";
        path_ = mkdtemp(name);
    }
    ~Scripts() { fs::remove_all(path_); }

    // The path of a plain file `name` in the folder.
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // A shell script named `name`; REAL in `body` is replaced by the folder of the real programs.
    std::string write(const std::string& name, std::string body) const {
        for (size_t at; (at = body.find("REAL")) != std::string::npos;) body.replace(at, 4, kBin);
        const std::string script = path_ + "/" + name;
        std::ofstream(script) << "#!/bin/sh\n" << body;
        chmod(script.c_str(), 0755);
        return script;
    }

  private:
    std::string path_;
};

// A stand-in that writes one more line when the number at word `word` of the input is odd.
std::string extra_line_when_odd(const std::string& program, int word) {
    return "input=$(cat)\nset -- $input\nprintf '%s\\n' \"$input\" | REAL/" + program +
           "\nif [ $(( ${" + std::to_string(word) + ":-0} % 2 )) -eq 1 ]; then echo 0; fi\n";
}

struct StandIn {
    std::string name, task, script;
    std::string shrunk;  // the lines of the report that show the smallest failing instance
};

const std::vector<StandIn> kStandIns = {
    {"stride answer one too high when n is odd", "stride",
     "input=$(cat)\nset -- $input\nprintf '%s\\n' \"$input\" | REAL/stride-blocks | "
     "awk -v n=\"$1\" '{ if (n % 2) $1 = $1 + 1; print }'\n",
     "  input:     1 0 / 1\n  expected:  1\n  output:    2\n"
     "  verdict:   wrong answer: token 1 (line 1) is \"2\", expected \"1\"\n"},
    {"stride with a unit gap", "stride", "exec REAL/stride-unitgap\n",
     "  input:     2 0 / 1 1\n  expected:  2\n  output:    1\n"
     "  verdict:   wrong answer: token 1 (line 1) is \"1\", expected \"2\"\n"},
    {"change with an extra line when n is odd", "change", extra_line_when_odd("change-binomial", 2),
     "  input:     1 1 0 / 1\n  expected:  (nothing)\n  output:    0\n"
     "  verdict:   malformed output: token 1 (line 1), \"0\", follows the end of the answer\n"},
    {"split with an extra line when n is odd", "split", extra_line_when_odd("split-threshold", 1),
     "  input:     1 / 0 / 0\n  expected:  0 1\n  output:    0 1 / 0\n"
     "  verdict:   malformed output: token 3 (line 2), \"0\", follows the end of the answer\n"},
    {"split into halves", "split", "exec REAL/split-halves\n",
     "  input:     2 / 0 0 / 0 0\n  expected:  0 2\n  output:    0 1\n"
     "  verdict:   wrong answer: token 2 (line 1) is \"1\", expected \"2\"\n"},
    {"pairing that always says NO", "pairing", "cat >/dev/null\necho NO\n",
     "  input:     0\n  expected:  YES\n  output:    NO\n"
     "  verdict:   wrong answer: NO, but a valid pairing exists\n"},
    {"circle that never builds", "circle", "exec REAL/circle-constant\n",
     "  input:     1 1 2\n  expected:  YES and a string of 1 B and 1 G with 2 changes around the "
     "circle, such as / YES / BG\n  output:    NO\n"
     "  verdict:   wrong answer: NO, but the reference builds a circle here\n"},
    {"records with an extra line when n is odd", "records", extra_line_when_odd("records-stack", 1),
     "  input:     1 0 / 0\n  expected:  (nothing)\n  output:    0\n"
     "  verdict:   malformed output: token 1 (line 1), \"0\", follows the end of the answer\n"},
    {"sweeps by the formula", "sweeps", "exec REAL/sweeps-formula\n",
     "  input:     1 1 / 0 / 1 1\n  expected:  0\n  output:    1\n"
     "  verdict:   wrong answer: token 1 (line 1) is \"1\", expected \"0\"\n"},
    {"levels with an extra line when T is odd", "levels", extra_line_when_odd("levels-tally", 1),
     "  input:     1 / 0\n  expected:  Yes\n  output:    Yes / 0\n"
     "  verdict:   malformed output: token 2 (line 2), \"0\", follows the end of the answer\n"},
    // The task's checker judges every output, with its one rule for numbers.
    {"stride answer with a plus sign", "stride", "REAL/stride-blocks | sed 's/^/+/'\n",
     "  input:     0 0\n  expected:  0\n  output:    +0\n"
     "  verdict:   wrong answer: token 1 (line 1) is \"+0\", expected \"0\"\n"},
    {"stride answer of 2^63", "stride", "cat > /dev/null\necho 9223372036854775808\n",
     "  input:     0 0\n  expected:  0\n  output:    9223372036854775808\n"
     "  verdict:   malformed output: token 1 (line 1) is \"9223372036854775808\", an integer too "
     "wide for 64 bits\n"},
    {"pairs with leading zeros", "pairing",
     "REAL/pairing-nearest | sed 's/\\([0-9][0-9]*\\)/0\\1/g'\n",
     "  input:     2 / 0 1 / 1 0\n  expected:  YES / 1 2\n  output:    YES / 01 02\n"
     "  verdict:   wrong answer: token 2 (line 2) is \"01\", not the shortest form of 1\n"},
    {"quotient answer with a plus sign", "quotient", "cat > /dev/null\necho +2\n",
     "  input:     3 5\n  expected:  the candidate of the last qualifying block below some "
     "multiple of 100, such as 2 after 100 blocks\n  output:    +2\n"
     "  verdict:   wrong answer: token 1 (line 1) is \"+2\", not the shortest form of 2\n"},
    {"quotient answer -0", "quotient", "cat > /dev/null\necho -0\n",
     "  output:    -0\n"
     "  verdict:   wrong answer: token 1 (line 1) is \"-0\", not the shortest form of 0\n"},
    {"quotient answer of a lone minus", "quotient", "cat > /dev/null\necho -\n",
     "  output:    -\n  verdict:   malformed output: token 1 (line 1) is \"-\", not an integer\n"},
    {"change answer followed by a megabyte of newlines", "change",
     "REAL/change-binomial\nhead -c 1100000 /dev/zero | tr '\\0' '\\n'\n",
     "  input:     1 1 0 / 1\n  expected:  (nothing)\n  output:    (nothing)\n"
     "  verdict:   output limit exceeded: more than 1048576 bytes\n"},
};

TEST(Stress, PlantedFaultIsFoundAndShrunk) {
    for (const StandIn& s : kStandIns) {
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
// where n % 7 = 2, and a line in a log per run, 1 where it fails. With one job the runs come in
// instance order and the shrinking after them, so the log's first lines give the count of
// failures and the first failing instance. Small instances keep the shrinking short.
TEST(Stress, FailuresOnSomeInstancesOnlyAreCounted) {
    constexpr int kInstances = 200;
    const Scripts scripts;
    const std::string log = scripts.file("log");
    const std::string program =
        scripts.write("mine",
                      "input=$(cat)\nset -- $input\nprintf '%s\\n' \"$input\" | "
                      "REAL/records-stack\nif [ $(( $1 % 7 )) = 2 ]; then echo 0; echo 1 >> " +
                          log + "; else echo 0 >> " + log + "; fi\n");
    const process::Result r =
        algosuite({"stress", "records", program, "--instances", std::to_string(kInstances),
                   "--seed", "2", "--size", "8", "--jobs", "1"});
    std::ifstream runs(log);
    std::string fails;
    for (std::string line; fails.size() < kInstances && std::getline(runs, line);) fails += line;
    ASSERT_EQ(fails.size(), static_cast<size_t>(kInstances));
    const long k = std::count(fails.begin(), fails.end(), '1');
    const size_t first = fails.find('1');
    // Of use only while it fails on some instances, neither on the first nor on most.
    ASSERT_GT(k, 0);
    ASSERT_LT(2 * k, kInstances);
    ASSERT_GT(first, 0u);
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE(r.out.find(program + ": fails on " + std::to_string(k) + " of " +
                         std::to_string(kInstances) + " instances; the first is instance " +
                         std::to_string(first) + ", shrunk in "),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Failed: " + program + ".\n"), std::string::npos) << r.out;
}

TEST(Stress, ReproducingCommandFeedsTheShrunkInstance) {
    const Scripts scripts;
    const std::string program = scripts.write("mine", "exec REAL/stride-unitgap\n");
    const process::Result r = algosuite({"stress", "stride", program, "--instances", "20"});
    EXPECT_NE(r.out.find("  reproduce: printf '2 0\\n1 1\\n' | " + program + "\n"),
              std::string::npos)
        << r.out;
    process::Options options;
    options.args = {"-c", "printf '2 0\\n1 1\\n' | " + program};
    EXPECT_EQ(process::run("/bin/sh", "", options).out, "1\n");
}

TEST(Stress, EveryTaskHasAStandIn) {
    std::vector<std::string> named;
    for (const StandIn& s : kStandIns) named.push_back(s.task);
    expect_every_task(named, "kStandIns");
}

TEST(Stress, ReferencesPass) {
    for (const suite::Task* task : suite::tasks()) {
        if (task->fixed()) continue;  // its fixed cases run in ExhaustiveRunsCountEveryInstance
        const std::string reference = kBin + "/" + task->programs().front().name;
        const process::Result r =
            algosuite({"stress", task->name(), reference, "--instances", "30"});
        EXPECT_EQ(r.status, 0) << task->name() << "\n" << r.out << r.err;
        EXPECT_NE(r.out.find(reference + ": passed on all "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("Every program passed.\n"), std::string::npos) << r.out;
    }
}

TEST(Stress, RunsThatEndBadlyHaveTheirOwnVerdicts) {
    const Scripts scripts;
    const std::string crash = scripts.write("crash", "kill -SEGV $$\n");
    const std::string sleeps = scripts.write("sleeps", "exec sleep 30\n");
    const std::string spins = scripts.write("spins", "while :; do :; done\n");
    const std::string fails = scripts.write("fails", "cat >/dev/null\nexit 1\n");
    const std::string good = kBin + "/stride-setwalk";
    const process::Result r = algosuite({"stress", "stride", crash, sleeps, spins, fails, good,
                                         "--instances", "3", "--timeout", "1"});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("  verdict:   killed by signal 11\n  reproduce: printf '0 0\\n\\n' | " +
                         crash + "\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("  verdict:   timed out after 1 s\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  verdict:   exit status 1\n  reproduce: printf '0 0\\n\\n' | " + fails),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(good + ": passed on all 3 instances\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Failed: " + crash + ", " + sleeps + ", " + spins + ", " + fails + ".\n"),
              std::string::npos)
        << r.out;
}

// A run is judged by the processor time it uses: a program that spins is stopped at its limit;
// one that sleeps uses none and is stopped by the wall-clock guard, several times the limit.
TEST(Stress, RunnerJudgesProcessorTimeWithAWallClockGuard) {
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
    EXPECT_LT(sleeps.seconds, 0.5);
}

TEST(Stress, WithinANarrowerProgram) {
    // change-matrix takes at most 10 values: every instance stays within them.
    const Scripts scripts;
    const std::string program =
        scripts.write("mine",
                      "input=$(cat)\nset -- $input\n[ \"$2\" -le 10 ] || exit 3\n"
                      "printf '%s\\n' \"$input\" | REAL/change-binomial\n");
    const process::Result narrow =
        algosuite({"stress", "change", program, "--within", "change-matrix", "--size", "40"});
    EXPECT_EQ(narrow.status, 0) << narrow.out << narrow.err;
    EXPECT_NE(narrow.out.find("within the limits of change-matrix"), std::string::npos)
        << narrow.out;
    const process::Result wide = algosuite({"stress", "change", program, "--size", "40"});
    EXPECT_EQ(wide.status, 1) << wide.out << wide.err;
    EXPECT_NE(wide.out.find("  verdict:   exit status 3\n"), std::string::npos) << wide.out;
}

// The instances every exhaustive run counts, from the definitions in the usage text.
long double stride_total(int N) {
    long double total = 0;
    for (int n = 0; n <= N; ++n) total += (n + 1) * std::pow(static_cast<long double>(N), n);
    return total;
}

struct Exhaustive {
    std::string task, program;
    int size;
    long long total;
    bool stressed = true;  // stress runs the row as well as compare
    // compare's failure line where a program that differs on purpose does not differ yet at the
    // size, "" where every program shows its relation.
    std::string unshown = "";
};

// compare runs every program of the task on each instance, at the two smallest sizes of each
// task below; stress runs its reference at every size but the second of quotient, whose runs
// take 0.9 s each and are the same in both.
const std::vector<Exhaustive> kExhaustive = {
    {"stride", "stride-blocks", 2, static_cast<long long>(stride_total(2))},  // 17
    {"stride", "stride-blocks", 3, static_cast<long long>(stride_total(3))},  // 142
    {"stride", "stride-blocks", 4, static_cast<long long>(stride_total(4))},  // 1593
    // 1 <= n <= N values, divisors of A in 1..N, one amount in 0..N: A = 1 with the value 1 and
    // 2 amounts at N = 1; (1 + 2 + 1 + 4) * 3 at N = 2.
    {"change", "change-binomial", 1, 2},
    {"change", "change-binomial", 2, 24},
    {"split", "split-threshold", 1, 1 + 4, true,  // (N + 1)^(2n), n <= 1
     "split-halves: must differ from split-threshold on some instance but agrees on all 5"},
    {"split", "split-threshold", 2, 1 + 9 + 81},         // (N + 1)^(2n), n <= 2
    {"pairing", "pairing-nearest", 2, 1 + 4 + 16, true,  // (2N)^n, n <= 2
     "pairing-smallest: must differ from pairing-nearest on some instance but agrees on all 21"},
    {"pairing", "pairing-nearest", 3, 1 + 6 + 36 + 216},  // (2N)^n, n <= 3
    {"circle", "circle-blocks", 2, 3 * 3 * 5},            // (N + 1)^2 (2N + 1)
    {"circle", "circle-blocks", 3, 4 * 4 * 7},            // (N + 1)^2 (2N + 1)
    {"records", "records-stack", 2, 2 + 4},               // N^n, 1 <= n <= 2
    {"records", "records-stack", 3, 3 + 9 + 27},          // N^n, 1 <= n <= 3
    {"sweeps", "sweeps-simulate", 2, 2 + 4},              // N^n, 1 <= n <= 2
    {"sweeps", "sweeps-simulate", 3, 3 + 9 + 27},         // N^n, 1 <= n <= 3
    {"levels", "levels-tally", 1, 1 + 9},                 // (3 (2N + 1))^n, n <= 1
    {"levels", "levels-tally", 2, 1 + 15 + 225},          // (3 (2N + 1))^n, n <= 2
    // x, y in -N..N where the answer is settled: x = 0 (2N + 1), x = 1 and 1 <= y <= N (N), x = -k
    // and -k <= y <= N (N + k + 1 for each k from 1 to N); none with 2 <= x < y <= N.
    {"quotient", "quotient-timed", 1, 3 + 1 + 3},
    {"quotient", "quotient-timed", 2, 5 + 2 + (4 + 5), false},
};

TEST(Stress, EveryTaskHasAnExhaustiveRow) {
    std::vector<std::string> named;
    for (const Exhaustive& e : kExhaustive) named.push_back(e.task);
    expect_every_task(named, "kExhaustive");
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
    for (const Exhaustive& row : kExhaustive) smaller += row.task == e.task && row.size < e.size;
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
        for (const Exhaustive& row : kExhaustive) {
            if (row.task == task->name()) sizes.insert(row.size);
        }
        EXPECT_GE(sizes.size(), 2u) << task->name() << ": kExhaustive";
    }
}

INSTANTIATE_TEST_SUITE_P(Stress, ExhaustiveRows, testing::ValuesIn(kExhaustive),
                         [](const testing::TestParamInfo<Exhaustive>& row) {
                             return row.param.task + "_" + std::to_string(row.param.size);
                         });

TEST(Stress, ExhaustiveRunFindsTheOneFailingInstance) {
    // Wrong on exactly one instance of size 3: n = 3, t = 1, values 3 1 2.
    const Scripts scripts;
    const std::string program =
        scripts.write("mine",
                      "input=$(cat)\nif [ \"$input\" = \"$(printf '3 1\\n3 1 2')\" ]; then echo 0; "
                      "else printf '%s\\n' \"$input\" | REAL/stride-blocks; fi\n");
    const process::Result r = algosuite({"stress", "stride", program, "--exhaustive", "3"});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE(r.out.find(program +
                         ": fails on instance 111 (it stops at its first failure; --all-failures "
                         "runs every instance):\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("  input:     3 1 / 3 1 2\n  expected:  5\n  output:    0\n"),
              std::string::npos)
        << r.out;
    const process::Result all =
        algosuite({"stress", "stride", program, "--exhaustive", "3", "--all-failures"});
    EXPECT_EQ(all.status, 1) << all.out << all.err;
    EXPECT_NE(all.out.find(program + ": fails on 1 of 142 instances; the first is instance 111"),
              std::string::npos)
        << all.out;
}

TEST(Stress, CompareExhaustiveShowsTheSmallestWitness) {
    const process::Result r = algosuite({"compare", "--exhaustive", "3", "circle"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("circle-constant differs from circle-blocks on instance "),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("  input: 1 1 2\n"), std::string::npos) << r.out;
}

TEST(Stress, CompareExhaustiveBeyondItsRangeIsAUsageError) {
    for (const std::string size : {"0", "100", "x9"}) {
        const process::Result r = algosuite({"compare", "--exhaustive=" + size, "stride"});
        EXPECT_EQ(r.status, 2) << size;
        EXPECT_EQ(
            r.err.rfind("algosuite compare: --exhaustive needs a whole number from 1 to 99\n", 0),
            0u)
            << r.err;
    }
    const process::Result many = algosuite({"compare", "--exhaustive", "9", "stride"});
    EXPECT_EQ(many.status, 2);
    EXPECT_EQ(many.err.rfind(
                  "algosuite compare: --exhaustive 9 gives 4303999495 instances of stride, more "
                  "than 10000000\n",
                  0),
              0u)
        << many.err;
    EXPECT_EQ(many.out, "");
}

// Programs that misbehave toward their runner. Each script writes the process ids it starts to
// PIDS; once stress has ended, none of them is left, in whatever group or session it runs.
struct HostileProgram {
    std::string name, script;
    int status;
    std::string line;  // a line of the report
};

void PrintTo(const HostileProgram& h, std::ostream* out) {
    *out << h.name;
}

const std::vector<HostileProgram> kHostilePrograms = {
    {"hangs in a child", "echo $$ >> PIDS\nsleep 1000\n", 1, "  verdict:   timed out after 1 s\n"},
    {"leaves a child behind",
     "echo $$ >> PIDS\nsleep 1000 > /dev/null 2>&1 &\necho $! >> PIDS\nexec REAL/stride-blocks\n",
     0, ": passed on all 3 instances\n"},
    {"a child keeps its output open",
     "echo $$ >> PIDS\nsleep 1000 &\necho $! >> PIDS\nexec REAL/stride-blocks\n", 0,
     ": passed on all 3 instances\n"},
    // perl (Debian's perl-base, always there) calls setpgid to give a child a group of its own.
    {"children in groups of their own",
     "echo $$ >> PIDS\nperl -e 'setpgrp(0, 0); exec @ARGV' sleep 1000 > /dev/null 2>&1 &\n"
     "echo $! >> PIDS\nperl -e 'setpgrp(0, 0); exec @ARGV' sh -c 'sleep 1000 & echo $! >> PIDS; "
     "wait' > /dev/null 2>&1 &\necho $! >> PIDS\nexec REAL/stride-blocks\n",
     0, ": passed on all 3 instances\n"},
    {"a daemon in a session of its own, its parent gone",
     "echo $$ >> PIDS\n(setsid sleep 1000 > /dev/null 2>&1 < /dev/null & echo $! >> PIDS)\n"
     "exec REAL/stride-blocks\n",
     0, ": passed on all 3 instances\n"},
    {"forks hundreds of children",
     "echo $$ >> PIDS\nfor i in $(seq 300); do sleep 1000 > /dev/null 2>&1 & echo $! >> PIDS; "
     "done\nexec REAL/stride-blocks\n",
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
    for (size_t at; (at = body.find("PIDS")) != std::string::npos;) body.replace(at, 4, pids);
    const std::string program = scripts.write("mine", body);
    const process::Result r = algosuite({"stress", "stride", program, "--instances", "3",
                                         "--timeout", "1", "--output-limit", "1000"});
    EXPECT_EQ(r.status, h.status) << r.out << r.err;
    EXPECT_NE(r.out.find(h.line), std::string::npos) << r.out;
    EXPECT_GT(expect_gone(pids, h.name), 0) << h.name;
}

INSTANTIATE_TEST_SUITE_P(Stress, HostilePrograms, testing::ValuesIn(kHostilePrograms),
                         [](const testing::TestParamInfo<HostileProgram>& row) {
                             std::string name = row.param.name;
                             for (char& c : name) {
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
    options.args = {"-c", kAlgosuite + " stress stride " + program +
                              " --instances 20 --jobs 4 & pid=$!; while [ $(wc -l < " + pids +
                              " 2>/dev/null || echo 0) -lt 8 ]; do sleep 0.05; done; kill -KILL "
                              "$pid; wait $pid; echo \"status $?\""};
    const process::Result r = process::run("/bin/sh", "", options);
    EXPECT_NE(r.out.find("status 137\n"), std::string::npos) << r.out << r.err;
    EXPECT_GE(expect_gone(pids, "the killed stress"), 8);
}

// stress where the machine refuses a thread or a process (a cgroup's pids.max counts both): an
// error line, or the run that could not start as its program's failure, and nothing left in the
// cgroup. pairing has no reference run: its program's run is the first to need a process.
struct LimitedStress {
    std::string name;
    int most;  // processes and threads
    std::vector<std::string> args;
    std::string said;  // a line of standard output or error
};

const std::string kRefused = "Resource temporarily unavailable";

const std::vector<LimitedStress> kLimitedStress = {
    {"a thread",
     1,
     {"stride", kBin + "/stride-blocks", "--jobs", "2"},
     "algosuite stress: cannot start a thread: " + kRefused + "\n"},
    {"the reference's run",
     3,
     {"stride", kBin + "/stride-blocks", "--jobs", "1"},
     "algosuite stress: instance 0 cannot be checked: cannot run the reference stride-blocks: "
     "cannot start a process: " +
         kRefused + "\n"},
    {"the program's run",
     3,
     {"pairing", kBin + "/pairing-nearest", "--jobs", "1"},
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
    std::vector<std::string> args = {"stress"};
    args.insert(args.end(), l.args.begin(), l.args.end());
    args.insert(args.end(), {"--instances", "3"});
    const process::Result r = limit.run(kAlgosuite, args);
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE((r.out + r.err).find(l.said), std::string::npos) << r.out << r.err;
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
    const process::Result r = algosuite({"stress", "stride", program});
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
    process::Options options;
    options.seconds = 300;
    options.args = {"stress", "stride", "stride-blocks", "--instances", "10"};
    options.environment = {"PATH=" + kBin + ":/usr/bin:/bin"};
    const process::Result named = process::run(kAlgosuite, "", options);
    EXPECT_EQ(named.status, 0) << named.out << named.err;
    EXPECT_NE(named.out.find("stride-blocks: passed on all 10 instances\n"), std::string::npos)
        << named.out;
    const Scripts scripts;
    const std::string script = scripts.write("mine", "exec REAL/stride-unitgap\n");
    chmod(script.c_str(), 0644);
    const process::Result run = algosuite({"stress", "stride", "--run", "sh " + script});
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.out.find("  reproduce: printf '2 0\\n1 1\\n' | sh " + script + "\n"),
              std::string::npos)
        << run.out;
}

// SIGTERM stops the runs; the report says what was found so far, status 143 without a failure.
TEST(Stress, InterruptedRunReportsWhatItFound) {
    const Scripts scripts;
    const std::string program = scripts.write("mine", "sleep 0.2\nexec REAL/stride-blocks\n");
    process::Options options;
    options.seconds = 300;
    options.args = {"-c", kAlgosuite + " stress stride " + program +
                              " --instances 500 --jobs 2 & pid=$!; sleep 2; kill -TERM $pid; "
                              "wait $pid; echo \"status $?\""};
    const process::Result r = process::run("/bin/sh", "", options);
    EXPECT_NE(r.out.find("Stopped by SIGTERM after "), std::string::npos) << r.out << r.err;
    EXPECT_NE(r.out.find("No failure so far.\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("status 143\n"), std::string::npos) << r.out;
}

struct Usage {
    std::vector<std::string> args;
    std::string message;
};

TEST(Stress, UsageErrors) {
    const std::string good = kBin + "/stride-blocks";
    const std::vector<Usage> cases = {
        {{"stress"}, "algosuite stress: name a task and at least one program"},
        {{"stress", "stride"}, "algosuite stress: name at least one program to stress"},
        {{"stress", "nosuchtask", good}, "algosuite stress: unknown task nosuchtask"},
        {{"stress", "stride", "/nonexistent/program"},
         "algosuite stress: cannot run /nonexistent/program: No such file or directory"},
        {{"stress", "stride", good, "--within", "change-matrix"},
         "algosuite stress: unknown program change-matrix of stride"},
        {{"stress", "stride", good, "--instances", "0"},
         "algosuite stress: --instances needs a whole number from 1 to 1000000"},
        {{"stress", "stride", good, "--size", "1"},
         "algosuite stress: --size needs a whole number from 2 to 100000"},
        {{"stress", "stride", good, "--seed", "18446744073709551616"},
         "algosuite stress: --seed needs a whole number from 0 to 18446744073709551615"},
        {{"stress", "stride", good, "--timeout", "3601"},
         "algosuite stress: --timeout needs a whole number from 1 to 3600"},
        {{"stress", "stride", good, "--jobs", "257"},
         "algosuite stress: --jobs needs a whole number from 1 to 256"},
        {{"stress", "stride", good, "--exhaustive", "100"},
         "algosuite stress: --exhaustive needs a whole number from 1 to 99"},
        {{"stress", "stride", good, "--exhaustive", "9"},
         "algosuite stress: --exhaustive 9 gives more than 10000000 instances of stride"},
        {{"stress", "stride", good, "--timeout"}, "algosuite stress: --timeout needs a value"},
        {{"stress", "stride", good, "--fast"}, "algosuite stress: unknown option --fast"},
        {{"stress", "stride", "no-such-program-anywhere"},
         "algosuite stress: cannot run no-such-program-anywhere: not found on PATH"},
        {{"stress", "stride", "/tmp"}, "algosuite stress: cannot run /tmp: it is a directory"},
        {{"stress", "stride", "--run", "sh 'unclosed"},
         "algosuite stress: --run sh 'unclosed: a quote is not closed"},
        {{"stress", "strid", good}, "algosuite stress: unknown task strid; did you mean stride?"},
    };
    for (const Usage& u : cases) {
        const process::Result r = algosuite(u.args);
        EXPECT_EQ(r.status, 2) << u.message << "\n" << r.err;
        EXPECT_EQ(r.err, u.message + "\nTry 'algosuite stress --help' for its usage.\n");
        EXPECT_EQ(r.out, "") << u.message;
    }
    const process::Result help = algosuite({"stress", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("stride: n <= N, values 1..N, t in 0..n; default 5\n"),
              std::string::npos)
        << help.out;
}

}  // namespace
