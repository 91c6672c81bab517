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
#include "tables.h"

namespace {

namespace fs = std::filesystem;

const std::string kBin = SUITE_BIN_DIR;
// The comparison is a subcommand of the suite's one command.
const std::string kAlgosuite = tool_path("algosuite");

// Puts the subcommand name first and the caller's arguments after it in their order, so callers
// pass only what follows `compare`. An empty list runs the bare subcommand, which kUsageErrors
// relies on.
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
        // mkdtemp overwrites the six X's in place, so this has to be a writable array and not a
        // pointer to a literal.
        char name[] = "/tmp/compare-test-XXXXXX";
        path_ = mkdtemp(name);
        for (const auto& entry : fs::directory_iterator(kBin)) {
            // The link stores the path under kBin as it stands, so kBin has to be absolute for the
            // links to resolve from /tmp.
            fs::create_symlink(entry.path(), fs::path(path_) / entry.path().filename());
        }
    }
    // remove_all deletes symbolic links without following them, so the built programs they point
    // to stay in place.
    ~Folder() { fs::remove_all(path_); }
    const std::string& path() const { return path_; }

    // Replaces `program` by a shell script; REAL in `body` names the real program, BINDIR the
    // folder of the built programs.
    void replace(const std::string& program, std::string body) {
        body =
            tables::replaced(tables::replaced(body, "REAL", kBin + "/" + program), "BINDIR", kBin);
        const std::string script = path_ + "/" + program;
        fs::remove(script);
        std::ofstream(script) << "#!/bin/sh\n" << body;
        chmod(script.c_str(), 0755);
    }

  private:
    std::string path_;
};

// Exit status and text are both checked: status 0, at least one relation confirmed, and no FAILS
// anywhere in the report.
TEST(Compare, RealProgramsShowTheirRelations) {
    const process::Result r = compare_with({"--instances", "40", "--seed", "7", "--all"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("shows its stated relation"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("FAILS"), std::string::npos) << r.out;
}

// A stand-in of each task's with a planted fault, from its rows (tables::CompareStandIn).
using tables::CompareStandIn;

TEST(Compare, BrokenProgramIsCaughtAndShrunk) {
    for (const CompareStandIn& s : tables::every_row(&tables::TaskRows::compare_stand_ins)) {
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
using tables::Mixed;

TEST(Compare, DifferenceOnSomeInstancesOnlyIsCounted) {
    for (const Mixed& m : tables::every_row(&tables::TaskRows::mixed)) {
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
    tables::expect_every_task_has(&tables::TaskRows::compare_stand_ins, "compare_stand_ins");
}

TEST(Compare, MissingProgramIsNamed) {
    Folder folder;
    const suite::Task& t = *suite::tasks().front();
    const std::string& reference = t.programs().front().name;
    fs::remove(fs::path(folder.path()) / reference);
    const process::Result r = compare_with({"--bin", folder.path(), t.name()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("algosuite compare: " + reference + ": not found in " + folder.path()),
              std::string::npos)
        << r.err;
}

// The first task with a program that differs from its reference on purpose, and that program.
std::pair<std::string, const suite::Program*> differing() {
    for (const suite::Task* t : suite::tasks()) {
        for (const suite::Program& p : t->programs()) {
            if (p.relation == suite::Relation::Differs) return {t->name(), &p};
        }
    }
    return {"", nullptr};
}

TEST(Compare, MarkdownTable) {
    const auto [task, differs] = differing();
    ASSERT_NE(differs, nullptr) << "no program differs on purpose";
    const std::string& reference = suite::task(task)->programs().front().name;
    const process::Result r = compare_with({"--markdown", "--instances", "20", task});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("### " + task + "\n\n20 instances, size up to 30, seed 1.\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("| program | relation | run | agree | differ | median | largest | "
                         "verdict | smallest differing instance |\n|---|"),
              std::string::npos)
        << r.out;
    EXPECT_NE(
        r.out.find("| `" + differs->name + "` | differs from " + reference + " on some | 20 |"),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("- `" + differs->name + "` differs from " + reference + " on instance "),
              std::string::npos)
        << r.out;
}

// The list for scripts: one line per program, six tab-separated fields, the reference of each task
// first and a range only where a program runs on part of the instances.
TEST(Compare, ListIsOneTabSeparatedLinePerProgram) {
    const process::Result r = compare_with({"--list"});
    EXPECT_EQ(r.status, 0) << r.err;
    const suite::Task& first = *suite::tasks().front();
    EXPECT_EQ(r.out.rfind(first.name() + "\t" + first.programs().front().name + "\treference\t", 0),
              0u)
        << r.out;
    for (const tables::Listed& l : tables::every_row(&tables::TaskRows::listed)) {
        EXPECT_TRUE(r.out.rfind(l.line, 0) == 0 || r.out.find("\n" + l.line) != std::string::npos)
            << l.line << "\n"
            << r.out;
    }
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

// The usage errors, on the first task.
std::vector<Usage> usage_errors() {
    const std::string task = suite::tasks().front()->name();
    return {
        {{}, "algosuite compare: name a task or give --all"},
        {{"nosuchtask"}, "algosuite compare: unknown task nosuchtask"},
        {{"--instances", "0", task},
         "algosuite compare: --instances needs a whole number from 1 to 1000000"},
        {{"--seed", "x", task},
         "algosuite compare: --seed needs a whole number from 0 to 18446744073709551615"},
        {{"--size"}, "algosuite compare: --size needs a value"},
        {{"--fast", task}, "algosuite compare: unknown option --fast"},
    };
}

// Each numeric option at both edges of its range (accepted: --list stops after the options are
// read) and just outside them, beyond 32 and 64 bits, and not a number.
struct OptionRange {
    // The edges are kept as text because they are passed on the command line and quoted in the
    // error message as written.
    std::string option;
    std::string lo, hi;  // the edges of the range
    std::vector<std::string> outside;
};

// Several outside values would land back in range if cut to a narrower type: 4294967297 is 2^32 +
// 1 and would become 1, 4294967306 would become 10, and 18446744073709551617 is 2^64 + 1 and would
// become 1 even in 64 bits. Others, such as 30x, 2.5 and 1e3, begin with a valid number and catch
// a parser that stops at the first odd character.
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
            const process::Result bad =
                compare_with({r.option, value, suite::tasks().front()->name()});
            EXPECT_EQ(bad.status, 2) << r.option << " " << value;
            EXPECT_EQ(bad.err, message) << r.option << " " << value;
            EXPECT_EQ(bad.out, "") << r.option << " " << value;
        }
    }
}

// A run the machine cannot hold ends with one line and status 1, before anything runs.
TEST(Compare, RunBeyondMemoryIsRefused) {
    const process::Result r = compare_with(
        {"--instances", "1000000", "--size", "100000", suite::tasks().front()->name()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "algosuite compare: not enough memory for 1000000 instances of size 100000\n");
    EXPECT_EQ(r.out, "");
}

// The report that cannot be written is a failure, not a success.
TEST(Compare, WriteErrorIsReported) {
    process::Options options;
    options.args = {"compare", "--instances", "5", suite::tasks().front()->name()};
    options.out = {process::Stream::File, "/dev/full"};
    const process::Result r = process::run(kAlgosuite, "", options);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("algosuite compare: cannot write the report: No space left on device\n"),
              std::string::npos)
        << r.err;
}

TEST(Compare, UsageErrors) {
    for (const Usage& u : usage_errors()) {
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
    if (!limit.stand_in().empty()) std::cout << "no cgroup: " << limit.stand_in() << "\n";
    const process::Result r = limit.run(kAlgosuite, {"compare", suite::tasks().front()->name(),
                                                     "--instances", "3", "--jobs", l.jobs});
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
