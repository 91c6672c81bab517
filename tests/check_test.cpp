// algosuite check, run as a process: the reference's answers accepted on random instances of
// every task, damaged answers rejected with the status of what is wrong, and the checks that
// cannot be made.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "process/process.h"
#include "run.h"
#include "tables.h"
#include "verdicts.h"

namespace {

namespace fs = std::filesystem;

const std::string kAlgosuite = tool_path("algosuite");

// A folder for the input and output files of the checks, removed at the end.
class Files {
  public:
    // Each object makes a folder of its own, so tests that run side by side can all use the names
    // "in" and "out" without meeting.
    Files() {
        // An array and not a pointer to a literal, because mkdtemp writes the random letters over
        // the six X's in place.
        char name[] = "/tmp/check-test-XXXXXX";
        path_ = mkdtemp(name);
    }
    // The paths that `write` gave out die with the object: a test must keep its Files alive until
    // the process that reads them has ended.
    ~Files() { fs::remove_all(path_); }
    // Returns the full path, ready to be used as a command-line argument. A second call with the
    // same name replaces the earlier text, so the two files of one check need different names.
    std::string write(const std::string& name, const std::string& text) const {
        const std::string file = path_ + "/" + name;
        // The stream is a temporary that is destroyed at the end of this statement. That flushes
        // and closes the file, so the text is on disk before the path is returned and a process is
        // started on it.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

  private:
    // The folder without a slash at the end; `write` adds the one before the file name.
    std::string path_;
};

// `args` starts with the subcommand, not with the program's name, and `input` is what the process
// gets on standard input. The exit status is left to the caller, because many tests here expect
// one other than 0.
process::Result algosuite(const std::vector<std::string>& args, const std::string& input = "") {
    process::Options options;
    options.args = args;
    options.seconds = 120;
    return process::run(kAlgosuite, input, options);
}

// Takes the texts of the two files, not their paths. The folder is gone when this returns, so a
// test that needs a path, for example to find it again in a message, makes its own Files and calls
// `algosuite` directly.
process::Result check(const std::string& task, const std::string& input,
                      const std::string& output) {
    const Files files;
    return algosuite({"check", task, files.write("in", input), files.write("out", output)});
}

TEST(Check, ReferenceAnswersAreAccepted) {
    constexpr int kInstances = 25;
    std::mt19937_64 rng(12);
    for (const tables::Drawn& d : tables::every_row(&tables::TaskRows::drawn)) {
        for (int i = 0; i < kInstances; ++i) {
            const std::string input = d.draw(rng);
            const Outcome answer = run(d.reference, input);
            ASSERT_EQ(answer.status, 0) << d.task << "\n" << input;
            const process::Result r = check(d.task, input, answer.out);
            EXPECT_EQ(r.status, 0) << d.task << "\n" << input << answer.out << r.out;
            EXPECT_EQ(r.out, "accepted\n") << d.task << "\n" << input;
        }
    }
}

// A task whose drawn instances cost too much a run (a search that runs its whole budget) has its
// chosen instances instead (answered), and says why.
TEST(Check, EveryTaskHasADrawnRow) {
    std::set<std::string> except;
    for (const suite::Task* t : suite::tasks()) {
        if (!tables::rows_of(t->name()).no_drawn_row.empty()) except.insert(t->name());
    }
    tables::expect_every_task_has(&tables::TaskRows::drawn, "drawn", except);
    for (const std::string& task : except) {
        EXPECT_FALSE(tables::rows_of(task).answered.empty())
            << task << ": no drawn and no answered row";
    }
}

TEST(Check, AnswersOnChosenInstancesAreAccepted) {
    for (const tables::Answered& a : tables::every_row(&tables::TaskRows::answered)) {
        for (const std::string& input : a.inputs) {
            const Outcome answer = run(a.program, input);
            ASSERT_EQ(answer.status, 0) << input;
            const process::Result r = check(a.task, input, answer.out);
            EXPECT_EQ(r.status, 0) << input << answer.out << r.out;
        }
    }
}

// Verdicts on outputs: the rows of tests/verdicts.h, which the package's output validator reads
// as well. INPUT in a message stands for the input file's path.
class Verdicts : public testing::TestWithParam<CheckRow> {};

TEST_P(Verdicts, Line) {
    const CheckRow& c = GetParam();
    const Files files;
    const std::string input = files.write("in", c.input);
    const process::Result r = algosuite({"check", c.task, input, files.write("out", output_of(c))});
    std::string message = c.message;
    if (message.rfind("INPUT ", 0) == 0) message.replace(0, 5, input);
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    EXPECT_EQ(r.out, message + "\n");
}

INSTANTIATE_TEST_SUITE_P(Check, Verdicts, testing::ValuesIn(check_rows()), tables::RowName());

TEST(Check, StandardInputServesOneFile) {
    const Files files;
    const tables::Sample& s = tables::sample();
    const process::Result r =
        algosuite({"check", s.task, "-", files.write("out", s.answer)}, s.input);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "accepted\n");
}

// Large instances with long answers, read as they come.
TEST(Check, LargeAnswersAreChecked) {
    for (const tables::Large& l : tables::every_row(&tables::TaskRows::large)) {
        const process::Result r = check(l.task, l.input(), l.output());
        EXPECT_EQ(r.status, l.status) << l.name << "\n" << r.out;
    }
}

struct Unchecked {
    // The arguments after the program's name, so "check" comes first in every row.
    std::vector<std::string> args;
    int status;           // 2 for a usage error, 3 when the check cannot be made
    std::string where;    // "out" or "err"
    // Only the start is compared, so a row may leave out what follows. A newline at the end of a
    // row pins the end of the line: "unknown task nosuchtask\n" also shows that no similar name is
    // suggested there, unlike for "strid".
    std::string message;  // the start of the text
};

TEST(Check, ChecksThatCannotBeMade) {
    const Files files;
    const tables::Sample& s = tables::sample();
    const std::string& task = s.task;
    const std::string in = files.write("in", s.input), out = files.write("out", s.answer);
    const std::vector<Unchecked> cases = {
        {{"check"},
         2,
         "err",
         "algosuite check: needs TASK, INPUT and OUTPUT\nTry 'algosuite check --help' for its "
         "usage.\n"},
        {{"check", task, in}, 2, "err", "algosuite check: needs TASK, INPUT and OUTPUT"},
        {{"check", task, in, out, out}, 2, "err", "algosuite check: needs TASK, INPUT and OUTPUT"},
        {{"check", "--fast", task, in, out}, 2, "err", "algosuite check: unknown option --fast"},
        {{"check", "nosuchtask", in, out}, 2, "err", "algosuite check: unknown task nosuchtask\n"},
        {{"check", tables::misspelt(task), in, out},
         2,
         "err",
         "algosuite check: unknown task " + tables::misspelt(task) + "; did you mean " + task +
             "?\n"},
        {{"check", task, in, "/nonexistent/out"},
         3,
         "out",
         "cannot read /nonexistent/out: No such file or directory"},
        {{"check", task, "/tmp", out},
         3,
         "out",
         "cannot read /tmp: the read failed: Is a directory\n"},
        {{"check", task, in, out, "--bin", "/nonexistent"},
         3,
         "out",
         "cannot run the reference /nonexistent/" + suite::task(task)->programs().front().name},
        {{"check", task, "-", "-"},
         2,
         "err",
         "algosuite check: only one of INPUT and OUTPUT can be standard input"},
    };
    for (const Unchecked& u : cases) {
        const process::Result r = algosuite(u.args);
        EXPECT_EQ(r.status, u.status) << u.message << "\n" << r.out << r.err;
        EXPECT_EQ((u.where == "out" ? r.out : r.err).rfind(u.message, 0), 0u) << u.message << "\n"
                                                                              << r.out << r.err;
    }
}

// Files and streams that other people hand the checker and the validator: endless, binary, silent
// or huge. Each row (tables::HostileFile, from its task's rows) is a shell command (A the algosuite
// command, IN a file of the row's valid instance, FIFO a named pipe nobody writes), the status it
// must end with, the start of its standard output, and a ceiling on the peak memory of the whole
// command, several times what it needs, far below what holding the stream would take.
using tables::HostileFile;

// 65536 KiB. The streams of 100 million bytes are about 97656 KiB, so a command that held one of
// them whole would go over this.
constexpr long kMemoryCeilingKib = 64 * 1024;

class HostileFiles : public testing::TestWithParam<HostileFile> {};

TEST_P(HostileFiles, EndInTimeWithinMemory) {
    const HostileFile& h = GetParam();
    const Files files;
    const std::string in = files.write("in", h.in);
    const std::string fifo = in + ".fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string command = h.command;
    for (const auto& [word, value] :
         {std::pair<std::string, std::string>{"FIFO", fifo}, {"IN", in}, {"A", kAlgosuite}}) {
        for (size_t at = 0; (at = command.find(word, at)) != std::string::npos;) {
            const bool alone =
                (at == 0 || command[at - 1] == ' ' || command[at - 1] == '|') &&
                (at + word.size() == command.size() || command[at + word.size()] == ' ');
            if (alone) {
                command.replace(at, word.size(), value);
                at += value.size();
            } else {
                at += word.size();
            }
        }
    }
    process::Options options;
    options.seconds = 60;
    options.args = {"-c", command};
    const process::Result r = process::run("/bin/sh", "", options);
    std::string out = h.out;
    for (size_t at; (at = out.find("FIFO")) != std::string::npos;) out.replace(at, 4, fifo);
    EXPECT_EQ(r.status, h.status) << r.out << r.err;
    EXPECT_EQ(r.out.rfind(out, 0), 0u) << r.out;
    EXPECT_FALSE(r.timed_out);
    EXPECT_LT(r.peak_kib, kMemoryCeilingKib);
    unlink(fifo.c_str());
}

INSTANTIATE_TEST_SUITE_P(Check, HostileFiles,
                         testing::ValuesIn(tables::every_row(&tables::TaskRows::hostile_files)),
                         tables::RowName());

// A closed standard input is not mistaken for the first file opened.
TEST(Check, ClosedStandardInputIsNamed) {
    const Files files;
    process::Options options;
    const tables::Sample& s = tables::sample();
    options.args = {"check", s.task, files.write("in", s.input), "-"};
    options.in = {process::Stream::Closed, ""};
    const process::Result r = process::run(kAlgosuite, "", options);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "cannot read standard input: standard input is closed\n");
}

TEST(Check, HelpIsUsage) {
    const process::Result r = algosuite({"check", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("usage: algosuite check TASK INPUT OUTPUT", 0), 0u) << r.out;
    // The one rule for every number of an answer.
    EXPECT_NE(r.out.find("is a 64-bit integer in its shortest decimal form"), std::string::npos)
        << r.out;
}

TEST(Check, WriteErrorIsReported) {
    const Files files;
    process::Options options;
    const tables::Sample& s = tables::sample();
    options.args = {"check", s.task, files.write("in", s.input), files.write("out", s.answer)};
    options.out = {process::Stream::File, "/dev/full"};
    const process::Result r = process::run(kAlgosuite, "", options);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err.rfind("algosuite check: cannot write the verdict:", 0), 0u) << r.err;
}

}  // namespace
