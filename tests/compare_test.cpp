#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "process/process.h"
#include "run.h"

namespace {

namespace fs = std::filesystem;

const std::string kBin = SUITE_BIN_DIR;
// The comparison is a subcommand of the suite's one command.
const std::string kAlgosuite = kBin + "/algosuite";

process::Result compare_with(const std::vector<std::string>& args) {
    process::Options options;
    options.args = {"compare"};
    options.args.insert(options.args.end(), args.begin(), args.end());
    options.seconds = 300;
    return process::run(kAlgosuite, "", options);
}

// A folder of links to the built programs, where one program can be replaced by a stand-in.
class Folder {
  public:
    Folder() {
        char name[] = "/tmp/compare-test-XXXXXX";
        path_ = mkdtemp(name);
        for (const auto& entry : fs::directory_iterator(kBin)) {
            fs::create_symlink(entry.path(), fs::path(path_) / entry.path().filename());
        }
    }
    ~Folder() { fs::remove_all(path_); }
    const std::string& path() const { return path_; }

    // Replaces `program` by a shell script; REAL in `body` names the real program.
    void replace(const std::string& program, std::string body) {
        const std::string real = kBin + "/" + program;
        for (size_t at; (at = body.find("REAL")) != std::string::npos;) body.replace(at, 4, real);
        const std::string script = path_ + "/" + program;
        fs::remove(script);
        std::ofstream(script) << "#!/bin/sh\n" << body;
        chmod(script.c_str(), 0755);
    }

  private:
    std::string path_;
};

TEST(Compare, RealProgramsShowTheirRelations) {
    const process::Result r = compare_with({"--instances", "40", "--seed", "7", "--all"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("shows its stated relation"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("FAILS"), std::string::npos) << r.out;
}

struct StandIn {
    std::string name;
    std::string task;
    std::string program;  // replaced by the script
    std::string script;
    std::string message;  // expected on standard error
    std::string shrunk;   // expected in the report of the smallest instance, empty for none
};

// Scripts read the whole input, then run the real program on it.
const std::string kOddN =
    "input=$(cat)\nset -- $input\n"
    "printf '%s\\n' \"$input\" | REAL | awk -v n=\"$1\" '{ if (n % 2) $1 = $1 + 1; print }'\n";

// A stand-in that writes one more line when the count at word `word` of the input is odd.
std::string extra_line_when_odd(int word) {
    return "input=$(cat)\nset -- $input\nprintf '%s\\n' \"$input\" | REAL\n"
           "if [ $(( ${" +
           std::to_string(word) + ":-0} % 2 )) -eq 1 ]; then echo 0; fi\n";
}

const std::vector<StandIn> kStandIns = {
    {"agreeing program off when n is odd", "stride", "stride-unionfind", kOddN,
     "algosuite compare: stride-unionfind: must agree with stride-blocks but differs",
     "  input: 1 0 / 1\n  stride-blocks: 1\n  stride-unionfind: 2\n"},
    {"reference off when n is odd", "stride", "stride-blocks", kOddN,
     "algosuite compare: stride-blocks: differs from the expected answer",
     "  input: 1 0 / 1\n  expected: 1\n  stride-blocks: 2\n"},
    {"different program that never differs", "stride", "stride-unitgap",
     "exec " + kBin + "/stride-blocks\n",
     "algosuite compare: stride-unitgap: must differ from stride-blocks on some instance but "
     "agrees",
     ""},
    {"program that crashes", "stride", "stride-setwalk", "kill -SEGV $$\n",
     "algosuite compare: stride-setwalk: must agree with stride-blocks but differs",
     "  stride-setwalk: [killed by signal 11]"},
    {"narrower program off when n is odd", "change", "change-matrix", extra_line_when_odd(2),
     "algosuite compare: change-matrix: must agree with change-binomial but differs",
     "  input: 1 1 0 / 1\n  change-binomial: (empty)\n  change-matrix: 0\n"},
    {"table program off when n is odd", "change", "change-table", extra_line_when_odd(2),
     "algosuite compare: change-table: must agree with change-binomial but differs",
     "  input: 1 1 0 / 1\n  change-binomial: (empty)\n  change-table: 0\n"},
    {"split program off when n is odd", "split", "split-threshold", extra_line_when_odd(1),
     "algosuite compare: split-threshold: differs from the expected answer",
     "  input: 1 / 0 / 0\n  expected: 0 1\n  split-threshold: 0 1 / 0\n"},
    {"pairing program off when n is odd", "pairing", "pairing-nearest", extra_line_when_odd(1),
     "algosuite compare: pairing-nearest: differs from the expected answer",
     "  input: 1 / 0 / 0\n  expected: NO\n  pairing-nearest: NO / 0\n"},
    {"circle program off when a is odd", "circle", "circle-blocks", extra_line_when_odd(1),
     "algosuite compare: circle-blocks: differs from the expected answer",
     "  input: 1 0 0\n  expected: NO\n  circle-blocks: NO / 0\n"},
    {"record counter off when n is odd", "records", "records-stack", extra_line_when_odd(1),
     "algosuite compare: records-stack: differs from the expected answer",
     "  input: 1 0 / 0\n  expected: (empty)\n  records-stack: 0\n"},
    {"sweep simulator off when n is odd", "sweeps", "sweeps-simulate", extra_line_when_odd(1),
     "algosuite compare: sweeps-simulate: differs from the expected answer",
     "  input: 1 0 / 0\n  expected: (empty)\n  sweeps-simulate: 0\n"},
    {"balance checker off when the number of cases is odd", "levels", "levels-tally",
     extra_line_when_odd(1), "algosuite compare: levels-tally: differs from the expected answer",
     "  input: 1 / 0\n  expected: Yes\n  levels-tally: Yes / 0\n"},
    {"quotient search off when x is odd", "quotient", "quotient-timed", extra_line_when_odd(1),
     "algosuite compare: quotient-timed: differs from the expected answer",
     "  input: 3 5\n  expected: 2\n  quotient-timed: 2 / 0\n"},
    // The reference's answers are judged by the task's checker, with its one rule for numbers.
    {"record counter with a leading zero", "records", "records-stack", "REAL | sed 's/^/0/'\n",
     "algosuite compare: records-stack: differs from the expected answer",
     "  input: 1 1 / 0 / 1 0\n  expected: 1\n  records-stack: 01\n"},
    {"pairs with plus signs", "pairing", "pairing-nearest",
     "REAL | sed 's/\\([0-9][0-9]*\\)/+\\1/g'\n",
     "algosuite compare: pairing-nearest: differs from the expected answer",
     "  input: 2 / 0 1 / 1 0\n  expected: YES and a valid pairing, not: wrong answer: token 2 "
     "(line 2) is \\x22+1\\x22, not the shortest form of 1\n  pairing-nearest: YES / +1 +2\n"},
};

TEST(Compare, BrokenProgramIsCaughtAndShrunk) {
    for (const StandIn& s : kStandIns) {
        Folder folder;
        folder.replace(s.program, s.script);
        const process::Result r =
            compare_with({"--bin", folder.path(), "--instances", "40", "--seed", "3", s.task});
        EXPECT_EQ(r.status, 1) << s.name << "\n" << r.out << r.err;
        EXPECT_NE(r.err.find(s.message), std::string::npos) << s.name << "\n" << r.err;
        EXPECT_NE(r.out.find(s.shrunk), std::string::npos) << s.name << "\n" << r.out;
        EXPECT_NE(r.out.find(s.program + "  "), std::string::npos) << s.name << "\n" << r.out;
    }
}

// A stand-in that differs on some instances only, neither the first nor most of them: it runs
// `real` and writes one more line where `condition` holds of the words of its input ($1 the
// first), and logs a line per run, 1 where it differs and 0 where it does not. With one job the
// runs come in instance order and the shrinking after them, so the log's first lines tell on
// which instances it differed: the table's counts, the failure line and the first differing
// instance are checked against them. Small instances keep the shrinking after them short.
struct Mixed {
    std::string name, task, program, real, condition;
    int instances;
    std::string seed;
    std::string relation;  // as the table writes it
    std::string other;     // what the report says it differs from
    std::string failure;   // the failure line, K and N standing for the counts; "" for none
};

const std::vector<Mixed> kMixed = {
    {"an agreeing program off on a few instances", "stride", "stride-unionfind", "stride-blocks",
     "$(( $1 % 4 )) = 3", 60, "3", "same as stride-blocks", "stride-blocks",
     "must agree with stride-blocks but differs on K of N instances"},
    {"the reference off on a few instances", "records", "records-stack", "records-stack",
     "$(( $1 % 7 )) = 2", 200, "2", "reference, checked by brute force", "expected",
     "differs from the expected answer on K of N checked instances"},
    {"a program that differs on purpose, on a few instances only", "split", "split-halves",
     "split-threshold", "$(( $1 % 5 )) = 2", 60, "3", "differs from split-threshold on some",
     "split-threshold", ""},
};

TEST(Compare, DifferenceOnSomeInstancesOnlyIsCounted) {
    for (const Mixed& m : kMixed) {
        Folder folder;
        const std::string log = folder.path() + "/log";
        folder.replace(m.program, "input=$(cat)\nset -- $input\nprintf '%s\\n' \"$input\" | " +
                                      kBin + "/" + m.real + "\nif [ " + m.condition +
                                      " ]; then echo 0; echo 1 >> " + log + "; else echo 0 >> " +
                                      log + "; fi\n");
        const process::Result r =
            compare_with({"--bin", folder.path(), "--instances", std::to_string(m.instances),
                          "--seed", m.seed, "--size", "8", "--jobs", "1", "--markdown", m.task});
        std::ifstream runs(log);
        std::string differs;
        for (std::string line;
             differs.size() < static_cast<size_t>(m.instances) && std::getline(runs, line);) {
            differs += line;
        }
        ASSERT_EQ(differs.size(), static_cast<size_t>(m.instances)) << m.name;
        const long k = std::count(differs.begin(), differs.end(), '1');
        const size_t first = differs.find('1');
        // Of use only while the difference is on some instances, neither on the first nor on
        // most: otherwise choose another seed.
        ASSERT_GT(k, 0) << m.name;
        ASSERT_LT(2 * k, m.instances) << m.name;
        ASSERT_GT(first, 0u) << m.name;
        const std::string n = std::to_string(m.instances), ks = std::to_string(k);
        EXPECT_EQ(r.status, m.failure.empty() ? 0 : 1) << m.name << "\n" << r.out << r.err;
        if (!m.failure.empty()) {
            std::string failure = m.failure;
            failure.replace(failure.find(" K "), 3, " " + ks + " ");
            failure.replace(failure.find(" N "), 3, " " + n + " ");
            EXPECT_NE(r.err.find("algosuite compare: " + m.program + ": " + failure + "\n"),
                      std::string::npos)
                << m.name << "\n"
                << r.err;
        }
        EXPECT_NE(r.out.find("| `" + m.program + "` | " + m.relation + " | " + n + " | " +
                             std::to_string(m.instances - k) + " | " + ks + " | "),
                  std::string::npos)
            << m.name << "\n"
            << r.out;
        EXPECT_NE(r.out.find("- `" + m.program + "` differs from " + m.other + " on instance " +
                             std::to_string(first) + ","),
                  std::string::npos)
            << m.name << "\n"
            << r.out;
    }
}

TEST(Compare, EveryTaskHasAStandIn) {
    std::vector<std::string> named;
    for (const StandIn& s : kStandIns) named.push_back(s.task);
    expect_every_task(named, "kStandIns");
}

TEST(Compare, MissingProgramIsNamed) {
    Folder folder;
    fs::remove(fs::path(folder.path()) / "stride-blocks");
    const process::Result r = compare_with({"--bin", folder.path(), "stride"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("algosuite compare: stride-blocks: not found in " + folder.path()),
              std::string::npos)
        << r.err;
}

TEST(Compare, MarkdownTable) {
    const process::Result r = compare_with({"--markdown", "--instances", "20", "split"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("### split\n\n20 instances, size up to 30, seed 1.\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("| program | relation | run | agree | differ | median | largest | "
                         "verdict | smallest differing instance |\n|---|"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("| `split-halves` | differs from split-threshold on some | 20 |"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("- `split-halves` differs from split-threshold on instance "),
              std::string::npos)
        << r.out;
}

// The list for scripts: one line per program, six tab-separated fields, the reference of each task
// first and a range only where a program runs on part of the instances.
TEST(Compare, ListIsOneTabSeparatedLinePerProgram) {
    const process::Result r = compare_with({"--list"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("stride\tstride-blocks\treference\t-\tO(n * 450 + D * n / 450)\t64\n", 0),
              0u)
        << r.out;
    EXPECT_NE(r.out.find("\nchange\tchange-matrix\tagrees\tn <= 10\t"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nchange\tchange-table\tagrees\tamounts <= 50000000\t"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\nsplit\tsplit-halves\tdiffers\t-\t"), std::string::npos) << r.out;
    size_t lines = 0;
    std::istringstream text(r.out);
    for (std::string line; std::getline(text, line); ++lines) {
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 5) << line;
    }
    EXPECT_EQ(lines, built_programs().size()) << r.out;
}

struct Usage {
    std::vector<std::string> args;
    std::string message;
};

const std::vector<Usage> kUsageErrors = {
    {{}, "algosuite compare: name a task or give --all"},
    {{"nosuchtask"}, "algosuite compare: unknown task nosuchtask"},
    {{"--instances", "0", "stride"},
     "algosuite compare: --instances needs a whole number from 1 to 1000000"},
    {{"--seed", "x", "stride"},
     "algosuite compare: --seed needs a whole number from 0 to 18446744073709551615"},
    {{"--size"}, "algosuite compare: --size needs a value"},
    {{"--fast", "stride"}, "algosuite compare: unknown option --fast"},
};

// Each numeric option at both edges of its range (accepted: --list stops after the options are
// read) and just outside them, beyond 32 and 64 bits, and not a number.
struct OptionRange {
    std::string option;
    std::string lo, hi;  // the edges of the range
    std::vector<std::string> outside;
};

const std::vector<OptionRange> kRanges = {
    {"--instances", "1", "1000000", {"0", "1000001", "4294967297", "99999999999999999999", "x"}},
    {"--size", "2", "100000", {"1", "100001", "4294967298", "-2", "30x"}},
    {"--seed",
     "0",
     "18446744073709551615",
     {"-1", "18446744073709551616", "99999999999999999999999", "1e3", ""}},
    {"--jobs", "1", "256", {"0", "257", "4294967296", "18446744073709551617", "four"}},
    {"--timeout", "1", "3600", {"0", "3601", "4294967306", "2.5", "+5"}},
};

TEST(Compare, OptionRanges) {
    for (const OptionRange& r : kRanges) {
        for (const std::string& edge : {r.lo, r.hi}) {
            const process::Result ok = compare_with({r.option, edge, "--list"});
            EXPECT_EQ(ok.status, 0) << r.option << " " << edge << "\n" << ok.err;
        }
        const std::string message = "algosuite compare: " + r.option +
                                    " needs a whole number from " + r.lo + " to " + r.hi +
                                    "\nTry 'algosuite compare --help' for its usage.\n";
        for (const std::string& value : r.outside) {
            const process::Result bad = compare_with({r.option, value, "stride"});
            EXPECT_EQ(bad.status, 2) << r.option << " " << value;
            EXPECT_EQ(bad.err, message) << r.option << " " << value;
            EXPECT_EQ(bad.out, "") << r.option << " " << value;
        }
    }
}

// A run the machine cannot hold ends with one line and status 1, before anything runs.
TEST(Compare, RunBeyondMemoryIsRefused) {
    const process::Result r =
        compare_with({"--instances", "1000000", "--size", "100000", "records"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "algosuite compare: not enough memory for 1000000 instances of size 100000\n");
    EXPECT_EQ(r.out, "");
}

// The report that cannot be written is a failure, not a success.
TEST(Compare, WriteErrorIsReported) {
    process::Options options;
    options.args = {"compare", "--instances", "5", "split"};
    options.out = {process::Stream::File, "/dev/full"};
    const process::Result r = process::run(kAlgosuite, "", options);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("algosuite compare: cannot write the report: No space left on device\n"),
              std::string::npos)
        << r.err;
}

TEST(Compare, UsageErrors) {
    for (const Usage& u : kUsageErrors) {
        const process::Result r = compare_with(u.args);
        EXPECT_EQ(r.status, 2) << u.message;
        EXPECT_EQ(r.err.rfind(u.message + "\n", 0), 0u) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// compare where the machine refuses a thread or a process (a cgroup's pids.max counts both): one
// line, status 1, and nothing left in the cgroup.
struct LimitedCompare {
    std::string name;
    int most;  // processes and threads
    std::string jobs;
    std::string said;
};

const std::vector<LimitedCompare> kLimitedCompare = {
    {"a thread", 1, "2",
     "algosuite compare: cannot start a thread: Resource temporarily unavailable\n"},
    {"a run", 2, "1",
     "algosuite compare: cannot start a process: Resource temporarily unavailable\n"},
};

void PrintTo(const LimitedCompare& l, std::ostream* out) {
    *out << l.name;
}

class UnderAProcessLimit : public testing::TestWithParam<LimitedCompare> {};

TEST_P(UnderAProcessLimit, CompareSaysSoAndLeavesNothing) {
    const LimitedCompare& l = GetParam();
    const ProcessLimit limit(l.most);
    if (!limit.why_not().empty()) GTEST_SKIP() << "no process limit: " << limit.why_not();
    const process::Result r =
        limit.run(kAlgosuite, {"compare", "stride", "--instances", "3", "--jobs", l.jobs});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE(r.err.find(l.said), std::string::npos) << r.err;
    EXPECT_EQ(limit.left(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Compare, UnderAProcessLimit, testing::ValuesIn(kLimitedCompare),
                         [](const testing::TestParamInfo<LimitedCompare>& row) {
                             std::string name = row.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

}  // namespace
