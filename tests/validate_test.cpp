// algosuite validate and algosuite tasks, run as processes: a table that breaks every named bound
// of every program once, the strict reader's messages on malformed, trailing and missing tokens,
// every generator's instances within the reference's limits, the example folders (within/ and
// outside/ the reference's limits), the usage errors, and the bound labels against the task
// cards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "process/process.h"
#include "run.h"
#include "table.h"
#include "tables.h"

namespace {

using tables::Broken;
using tables::Edge;
using tables::Generated;
using tables::Reading;
using tables::Side;
using tables::Valid;

const std::string kAlgosuite = tool_path("algosuite");

// Runs the binary to its end with `input` as standard input and the other options left at their
// defaults. The result carries the exit status and both output streams as text. Tests that
// redirect a stream to a file or device fill in process::Options themselves and call process::run
// directly.
process::Result algosuite(const std::vector<std::string>& args, const std::string& input = "") {
    process::Options options;
    options.args = args;
    return process::run(kAlgosuite, input, options);
}

// Every broken bound of every task (TASK/tests/rows.cpp), one row each.
const std::vector<Broken>& broken_rows() {
    static const std::vector<Broken> all = tables::every_row(&tables::TaskRows::broken);
    return all;
}

// Every task as the registry gives it, the reference first.
const std::vector<const suite::Task*>& tasks() {
    return suite::tasks();
}

// Throws on an unknown name, so that a misspelt task in one of the tables fails its test with that
// name in the message instead of dereferencing a null pointer.
const suite::Task& task(const std::string& name) {
    const suite::Task* t = suite::task(name);
    if (t == nullptr) throw std::runtime_error("no task " + name);
    return *t;
}

// The lines of an output.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream s(text);
    // The newline that ends the text opens no further line: "a\nb\n" gives two lines and an empty
    // text none, so the count can be compared with the number of programs. Blank lines in between
    // are kept.
    for (std::string line; std::getline(s, line);) result.push_back(line);
    return result;
}

// gtest registers the parameterized tests as Table/BrokenBound, a suite apart from the plain
// TEST(BrokenBound, ...) cases below. A filter of BrokenBound.* selects only the plain ones;
// *BrokenBound.* takes both.
class BrokenBound : public testing::TestWithParam<Broken> {};

// The program's line names the bound and the status, judged for that program, is 1; a bound the
// reader checks is the whole output, for any program.
TEST_P(BrokenBound, IsNamed) {
    const Broken& b = GetParam();
    const suite::Task& t = task(b.task);
    const std::string program = !b.program.empty() ? b.program : t.programs().front().name;
    const process::Result r = algosuite({"validate", b.task, "--program", program}, b.input);
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_EQ(r.err, "");
    if (b.program.empty()) {
        EXPECT_EQ(r.out, b.message + "\n");
        return;
    }
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), t.programs().size()) << r.out;
    const auto at = std::find_if(t.programs().begin(), t.programs().end(),
                                 [&](const suite::Program& p) { return p.name == program; });
    ASSERT_NE(at, t.programs().end());
    EXPECT_EQ(out[at - t.programs().begin()], program + ": " + b.message);
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenBound, testing::ValuesIn(broken_rows()), tables::RowName());

// The bounds that no instance can break before the memory of a machine runs out, as each task's
// rows name them.
bool unreachable(const std::string& program, const std::string& label) {
    for (const tables::Unreachable& u : tables::every_row(&tables::TaskRows::unreachable)) {
        if (u.program == program && u.label == label) return true;
    }
    return false;
}

// Every bound label of every program is broken by a row of the table (a reader's row counts for
// every program of its task), so that no bound goes untested.
TEST(BrokenBound, TableBreaksEveryLabel) {
    for (const suite::Task* t : tasks()) {
        for (const suite::Program& p : t->programs()) {
            const std::string& program = p.name;
            for (const std::string& label : p.bounds) {
                if (unreachable(program, label)) continue;
                const bool broken =
                    std::any_of(broken_rows().begin(), broken_rows().end(), [&](const Broken& b) {
                        const std::string message = b.message;
                        const bool ours =
                            b.task == t->name() && (b.program.empty() || b.program == program);
                        return ours && message.find(" breaks " + label) != std::string::npos;
                    });
                EXPECT_TRUE(broken) << program << ": no row breaks " << label;
            }
        }
    }
}

// Every program that reads numbers has a row breaking its read width.
TEST(BrokenBound, TableBreaksEveryReadWidth) {
    for (const suite::Task* t : tasks()) {
        for (const suite::Program& p : t->programs()) {
            const std::string& program = p.name;
            if (p.reads == "nothing") continue;
            const bool broken =
                std::any_of(broken_rows().begin(), broken_rows().end(), [&](const Broken& b) {
                    return b.program == program &&
                           b.message.find("-bit read of " + program) != std::string::npos;
                });
            EXPECT_TRUE(broken) << program << ": no row breaks its read width";
        }
    }
}

// Reads a task's README.md whole. A file that cannot be opened gives an empty string rather than
// an error, which is why the caller asserts that the text is not empty.
std::string card(const std::string& task) {
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/" + task + "/README.md");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Splits at whitespace and forgets the line breaks. The tokens stay text, so that a number put
// back into an input keeps its spelling.
std::vector<std::string> tokens(const std::string& text) {
    std::istringstream s(text);
    std::vector<std::string> result;
    for (std::string token; s >> token;) result.push_back(token);
    return result;
}

TEST(BrokenBound, EveryTaskHasRows) {
    tables::expect_every_task_has(&tables::TaskRows::valid, "valid");
    tables::expect_every_task_has(&tables::TaskRows::broken, "broken");
}

TEST(BrokenBound, EveryNumberBreaksEveryReadWidth) {
    for (const Valid& v : tables::every_row(&tables::TaskRows::valid)) {
        const suite::Task& t = task(v.task);
        ASSERT_EQ(algosuite({"validate", v.task}, v.input).status, 0) << v.task;
        const std::vector<std::string> numbers = tokens(v.input);
        for (size_t k = 1; k <= numbers.size(); ++k) {
            if (v.counts.count(k)) continue;
            for (const std::string wide : {"9223372036854775808", "-9223372036854775809"}) {
                std::string input;
                for (size_t i = 1; i <= numbers.size(); ++i) {
                    input += (i == k ? wide : numbers[i - 1]) + "\n";
                }
                const process::Result r = algosuite({"validate", v.task}, input);
                EXPECT_EQ(r.status, 1) << input;
                const std::vector<std::string> out = lines(r.out);
                ASSERT_EQ(out.size(), t.programs().size()) << input << r.out;
                for (size_t p = 0; p < out.size(); ++p) {
                    const std::string& program = t.programs()[p].name;
                    if (t.programs()[p].reads == "nothing") {
                        EXPECT_EQ(out[p], program + ": within its limits");
                        continue;
                    }
                    const bool low = wide[0] == '-';
                    const std::string side32 = low ? " >= -2147483648" : " <= 2147483647";
                    const std::string side64 =
                        low ? " >= -9223372036854775808" : " <= 9223372036854775807";
                    const auto ends = [&](const std::string& tail) {
                        return out[p].size() >= tail.size() &&
                               out[p].compare(out[p].size() - tail.size(), tail.size(), tail) == 0;
                    };
                    EXPECT_EQ(out[p].rfind(program + ": ", 0), 0u) << out[p];
                    EXPECT_NE(out[p].find(" = " + wide + " breaks "), std::string::npos) << out[p];
                    EXPECT_TRUE(ends(side32 + ", the 32-bit read of " + program) ||
                                ends(side64 + ", the 64-bit read of " + program))
                        << input << out[p];
                }
            }
        }
    }
}

// Every bound label appears in the task's card, and the card states each program's read width,
// so that the statement and the cards cannot drift apart.
TEST(Cards, StateEveryBound) {
    for (const suite::Task* t : tasks()) {
        const std::string text = card(t->name());
        ASSERT_FALSE(text.empty()) << t->name();
        for (const suite::Program& p : t->programs()) {
            const std::string& program = p.name;
            for (std::string label : p.bounds) {
                for (const tables::Restated& r : tables::every_row(&tables::TaskRows::restated)) {
                    if (label == r.label) label = r.words;
                }
                EXPECT_NE(text.find(label), std::string::npos) << program << ": " << label;
            }
            const std::string& reads = p.reads;
            for (const char* bits : {"32", "64"}) {
                if (reads.find(std::string(bits) + " bits") == std::string::npos) continue;
                const bool stated = text.find(std::string(bits) + "-bit") != std::string::npos ||
                                    text.find(std::string(bits) + " bits") != std::string::npos;
                EXPECT_TRUE(stated) << program << " reads " << bits << " bits";
            }
        }
    }
}

// The strict reader: malformed tokens named with their position, tokens after the last number,
// input that ends early, and numbers written in any whitespace, with leading zeros or a
// negative zero.
const std::vector<Reading>& readings() {
    static const std::vector<Reading> all = tables::every_row(&tables::TaskRows::readings);
    return all;
}

class StrictReader : public testing::TestWithParam<Reading> {};

TEST_P(StrictReader, Message) {
    const Reading& c = GetParam();
    // No --program is given, so the status of the rows that read well is the reference's. The
    // comparison covers the whole output, so a message printed twice or a verdict after an error
    // would fail too.
    const process::Result r = algosuite({"validate", c.task}, c.input);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Table, StrictReader, testing::ValuesIn(readings()), tables::RowName());

// Every bound on a product or a sum of the numbers tried at its limit, one below it and one above
// it, judged for the program that --program names: within its limits at and below, the bound
// named above.
const std::vector<Edge>& edges() {
    static const std::vector<Edge> all = tables::every_row(&tables::TaskRows::edges);
    return all;
}

class BoundEdge : public testing::TestWithParam<Edge> {};

TEST_P(BoundEdge, IsJudged) {
    const Edge& e = GetParam();
    const suite::Task& t = task(e.task);
    const process::Result r = algosuite({"validate", e.task, "--program", e.program}, e.input);
    EXPECT_EQ(r.status, e.side == Side::Above ? 1 : 0) << r.out << r.err;
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), t.programs().size()) << r.out;
    const auto at = std::find_if(t.programs().begin(), t.programs().end(),
                                 [&](const suite::Program& p) { return p.name == e.program; });
    ASSERT_NE(at, t.programs().end());
    EXPECT_EQ(out[at - t.programs().begin()],
              e.program + ": " +
                  (e.side == Side::Above ? e.broken + " breaks " + e.label : "within its limits"));
}

INSTANTIATE_TEST_SUITE_P(Table, BoundEdge, testing::ValuesIn(edges()), tables::RowName());

// Every bound of a program on a product or a sum (its label holds " * " or " + ", or names a sum)
// has its rows at the limit, one below and one above, but those no instance can reach.
TEST(BoundEdge, EveryProductAndSumBoundHasItsRows) {
    for (const suite::Task* t : tasks()) {
        for (const suite::Program& p : t->programs()) {
            for (const std::string& label : p.bounds) {
                const bool formed = label.find(" * ") != std::string::npos ||
                                    label.find(" + ") != std::string::npos ||
                                    label.find("sum") != std::string::npos;
                if (!formed || unreachable(p.name, label)) continue;
                for (Side side : {Side::At, Side::Below, Side::Above}) {
                    const bool row =
                        std::any_of(edges().begin(), edges().end(), [&](const Edge& e) {
                            return e.program == p.name && e.label == label && e.side == side;
                        });
                    EXPECT_TRUE(row)
                        << p.name << ": " << label << ", side " << static_cast<int>(side);
                }
            }
        }
    }
}

// Instances outside one program's limits but within the judged program's: the status follows the
// reference, or the program that --program names (before the task or after it).
TEST(Validate, StatusFollowsTheJudgedProgram) {
    for (const tables::JudgedStatus& j : tables::every_row(&tables::TaskRows::judged)) {
        std::vector<std::string> args = {"validate", j.task};
        if (!j.program.empty()) {
            args.insert(j.program_first ? args.begin() + 1 : args.end(), {"--program", j.program});
        }
        const process::Result r = algosuite(args, j.input);
        EXPECT_EQ(r.status, j.status) << j.task << " " << j.program << "\n" << j.input << r.out;
        if (!j.out.empty()) {
            EXPECT_EQ(r.out, j.out) << j.task << "\n" << j.input;
        }
    }
}

// The first broken bound in input order is the one named: t before the values, the values in
// their order, a sum where it first leaves 64 bits.
TEST(Validate, FirstBrokenBoundInInputOrder) {
    for (const tables::FirstBroken& f : tables::every_row(&tables::TaskRows::first_broken)) {
        const process::Result r = algosuite({"validate", f.task}, f.input);
        EXPECT_EQ(r.out, f.out) << f.task << "\n" << f.input;
        EXPECT_EQ(r.status, 1) << f.task << "\n" << f.input;
    }
}

// Usage errors: status 2, the line that is wrong and a pointer to --help on standard error;
// --help prints the usage.
TEST(Validate, UsageErrors) {
    struct Usage {
        std::vector<std::string> args;
        std::string message;
    };
    const suite::Task& t = *tasks().front();
    const std::string task = t.name(), other = tables::other_task(task);
    const std::string foreign = suite::task(other)->programs().back().name;
    const std::vector<Usage> wrong = {
        {{"validate"}, "no task given"},
        {{"validate", "nope"}, "unknown task nope"},
        {{"validate", tables::misspelt(task)},
         "unknown task " + tables::misspelt(task) + "; did you mean " + task + "?"},
        {{"validate", task, "--program", foreign},
         "unknown program " + foreign + " of task " + task},
        {{"validate", task, "--program"}, "--program needs a value"},
        {{"validate", task, "--program", t.programs().front().name, "--program",
          t.programs().back().name},
         "--program given twice"},
        {{"validate", task, "--seed", "3"}, "unknown option --seed"},
        {{"validate", task, "in", other}, "unexpected argument " + other},
        {{"validate", task, "--idle", "0"}, "--idle needs a whole number from 1 to 86400"},
    };
    for (const Usage& u : wrong) {
        const process::Result r = algosuite(u.args, "1 0\n5\n");
        EXPECT_EQ(r.status, 2) << u.message;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "algosuite validate: " + u.message +
                             "\nTry 'algosuite validate --help' for its usage.\n");
    }
    const process::Result help = algosuite({"validate", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: algosuite validate TASK [FILE] [--program P] [--idle S]\n", 0),
              0u);
}

// A named file is read in place of standard input, and named in what is wrong with it.
TEST(Validate, FileIsNamed) {
    char folder[] = "/tmp/validate-test-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/row.in";
    const tables::Sample& s = tables::sample();
    const std::string input = s.input + "0\n";
    std::string error;
    ASSERT_EQ(task(s.task).read(input, error), nullptr) << input;
    std::ofstream(path) << input;
    const process::Result r = algosuite({"validate", s.task, path});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, path + ": " + error + "\n");
    EXPECT_NE(error.find("\"0\", follows the last number"), std::string::npos) << error;
    std::filesystem::remove_all(folder);
}

// A write error of the verdicts is reported with status 3.
TEST(Validate, WriteErrorIsReported) {
    process::Options options;
    options.args = {"validate", tables::sample().task};
    options.out = {process::Stream::File, "/dev/full"};
    const process::Result r = process::run(kAlgosuite, tables::sample().input, options);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "algosuite validate: cannot write the report: No space left on device\n");
}

// A failed read of the instance is reported, not taken for an empty input.
TEST(Validate, ReadErrorIsReported) {
    process::Options options;
    options.args = {"validate", tables::sample().task};
    options.in = {process::Stream::File, "/"};
    const process::Result r = process::run(kAlgosuite, "", options);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "algosuite validate: cannot read standard input: the read failed: Is a directory\n");
}

TEST(Tasks, WriteErrorIsReported) {
    process::Options options;
    options.args = {"tasks", tasks().front()->name()};
    options.out = {process::Stream::File, "/dev/full"};
    const process::Result r = process::run(kAlgosuite, "", options);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "algosuite tasks: cannot write the report: No space left on device\n");
}

// Each generator's instances, in the input text `format` writes, lie within the limits of the
// task's reference; the reader gives back the same text. Levels other than 1 .. 3, which the
// levels generator writes on purpose, are the one bound such an instance may break.
const std::vector<Generated>& generated() {
    static const std::vector<Generated> all = tables::every_row(&tables::TaskRows::generated);
    return all;
}

TEST(GeneratedInstances, EveryTaskHasAGenerator) {
    tables::expect_every_task_has(&tables::TaskRows::generated, "generated");
}

// Counted for each row of generated(), and each instance starts one process: ten rows make 3000
// runs of the binary.
constexpr int kGeneratedInstances = 300;

class GeneratedInstances : public testing::TestWithParam<Generated> {};

TEST_P(GeneratedInstances, LieWithinTheReferencesLimits) {
    const Generated& g = GetParam();
    std::mt19937_64 rng(20261220);
    int outside = 0;
    for (int i = 0; i < kGeneratedInstances; ++i) {
        const std::string text = g.instance(rng);
        ASSERT_EQ(g.reread(text), text);
        const process::Result r = algosuite({"validate", g.task}, text);
        const std::string& reference = task(g.task).programs().front().name;
        const std::vector<std::string> out = lines(r.out);
        ASSERT_FALSE(out.empty()) << text;
        if (!g.breaks.empty() && r.status == 1) {
            // Only the bound the generator breaks on purpose, at one of the values it writes.
            const std::string& line = out.front();
            const bool meant = line.find(g.breaks) != std::string::npos &&
                               std::any_of(g.at.begin(), g.at.end(), [&](const std::string& value) {
                                   return line.find(value) != std::string::npos;
                               });
            EXPECT_TRUE(meant) << text << r.out;
            ++outside;
            continue;
        }
        EXPECT_EQ(r.status, 0) << text << r.out;
        EXPECT_EQ(out.front(), reference + ": within its limits") << text;
    }
    if (!g.breaks.empty()) {
        EXPECT_GT(outside, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Generators, GeneratedInstances, testing::ValuesIn(generated()),
                         tables::RowName());

// algosuite tasks: one line per task and one for its programs; one task in full, with its layouts
// from the statement and every bound label of each program.
TEST(Tasks, ListsEveryTask) {
    const process::Result r = algosuite({"tasks"});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 2 * tasks().size()) << r.out;
    for (size_t i = 0; i < tasks().size(); ++i) {
        const suite::Task& t = *tasks()[i];
        EXPECT_EQ(out[2 * i].rfind(t.name() + ": ", 0), 0u) << out[2 * i];
        std::string programs = "  programs:";
        for (size_t p = 0; p < t.programs().size(); ++p) {
            // A single space goes before the first name and a comma with a space before the
            // others, giving "  programs: a, b, c".
            programs += (p ? ", " : " ") + t.programs()[p].name;
        }
        EXPECT_EQ(out[2 * i + 1], programs);
    }
}

TEST(Tasks, ShowsOneTaskInFull) {
    for (const suite::Task* t : tasks()) {
        const process::Result r = algosuite({"tasks", t->name()});
        EXPECT_EQ(r.status, 0) << r.err;
        for (const std::string& line : lines(t->input_layout())) {
            EXPECT_NE(r.out.find("\n  " + line + "\n"), std::string::npos) << t->name() << line;
        }
        for (const suite::Program& p : t->programs()) {
            const std::string& program = p.name;
            EXPECT_NE(r.out.find("\n  " + program + " ("), std::string::npos) << program;
            EXPECT_NE(r.out.find("    reads:  " + p.reads + "\n"), std::string::npos);
            for (const std::string& label : p.bounds) {
                EXPECT_NE(r.out.find(label), std::string::npos) << program << ": " << label;
            }
        }
    }
    for (const tables::Listing& l : tables::every_row(&tables::TaskRows::listing)) {
        const process::Result r = algosuite({"tasks", l.task});
        EXPECT_NE(r.out.find(l.text), std::string::npos) << r.out;
    }
}

TEST(Tasks, UsageErrors) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"tasks", "nope"},
             {"tasks", tasks().front()->name(), tables::other_task(tasks().front()->name())},
             {"tasks", "--all"}}) {
        const process::Result r = algosuite(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("\nTry 'algosuite tasks --help' for its usage.\n"), std::string::npos)
            << r.err;
    }
    const process::Result help = algosuite({"tasks", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: algosuite tasks [TASK]\n", 0), 0u);
}

// One example file of a task, from TASK/examples/within/ or TASK/examples/outside/.
struct ExampleFile {
    std::string task;
    std::string folder;
    std::string name;
    std::string text;
};

void PrintTo(const ExampleFile& e, std::ostream* out) {
    *out << e.task << "/examples/" << e.folder << "/" << e.name << ".in";
}

// Runs when the tests are registered, so a new example file becomes a test without any change to
// this source. The text is read at that time as well and the tests do not open the file again.
std::vector<ExampleFile> example_files() {
    std::vector<ExampleFile> files;
    for (const suite::Task* t : tasks()) {
        for (const std::filesystem::path& input : example_inputs(t->name())) {
            // The folder's own name, within or outside, is the last part of the parent path, and
            // the stem is the file name without its ".in".
            files.push_back({t->name(), input.parent_path().filename().string(),
                             input.stem().string(), file_text(input)});
        }
    }
    return files;
}

// An input and the line algosuite validate is to print on it: the strict reader's error, or the
// reference's line with its first broken bound.
struct Judged {
    std::string input;
    std::string line;
};

// The instance with number k (from 0) of `numbers` replaced by `value`, one number a line.
std::string replaced(const std::vector<std::string>& numbers, size_t k, suite::Wide value) {
    // Writes the number with suite::to_text because the values may lie far outside 64 bits, which
    // std::to_string does not cover.
    std::string input;
    for (size_t i = 0; i < numbers.size(); ++i)
        input += (i == k ? suite::to_text(value) : numbers[i]) + "\n";
    return input;
}

// Expects a token the reader has already accepted: not empty, digits with at most one minus in
// front, and small enough for suite::Wide. The digits are gathered first and the sign is applied
// at the end, so "-12" goes 1, 12, -12, and "-000" gives 0.
suite::Wide wide(const std::string& token) {
    suite::Wide value = 0;
    for (char c : token) {
        if (c != '-') value = value * 10 + (c - '0');
    }
    return token[0] == '-' ? -value : value;
}

// The magnitude past which a doubling stops: past every 64-bit read.
constexpr suite::Wide kFarPast = static_cast<suite::Wide>(1) << 70;

// A number doubled again and again, from its magnitude with the sign `sign` (from 1 where it is
// 0), until it lies past every read width.
std::vector<suite::Wide> doublings(suite::Wide value, int sign) {
    // The sign of the original is dropped and `sign` alone gives the direction: -5 with sign 1
    // gives 10, 20, 40 and so on, and with sign -1 it gives -10, -20, -40. Zero would stay zero
    // under doubling, so it starts from 1. The number itself is not in the result.
    suite::Wide v = (value == 0 ? 1 : value < 0 ? -value : value) * sign;
    std::vector<suite::Wide> out;
    // The test is made before the doubling, so the last entry is the first one beyond 2^70 in
    // magnitude, and it is at most 2^71. A read of 32 or 64 bits is thus sure to be left before
    // the list ends.
    while (v <= kFarPast && v >= -kFarPast) {
        v *= 2;
        out.push_back(v);
    }
    return out;
}

// How a number is put past a limit of the reference: past one of its named bounds, past the
// bound of a count (which the reader checks before it reads what the count counts), or past its
// read width.
enum class Past { Bound, Count, ReadWidth };

// The instance with one number doubled past the reference's bound for it: in input order, each
// number doubled upward, then each downward from its negation, until a named bound of the
// reference breaks, a count's bound only where no other bound breaks so (a count whose change
// leaves the input short is passed over); where no bound breaks so (circle and quotient have
// none), the first number doubled past the reference's read width. An empty input where no
// number can be put past any of them.
Judged past_bound(const suite::Task& t, const std::string& text) {
    const std::vector<std::string> numbers = tokens(text);
    const suite::Program& reference = t.programs().front();
    // Only labels of the reference count, and they must follow " breaks ". A message about the
    // read width words its limit differently, as "t <= 9223372036854775807" against "0 <= t <=
    // 9223372036854775807", and is therefore not taken for the named bound.
    const auto named = [&](const std::string& message) {
        return std::any_of(reference.bounds.begin(), reference.bounds.end(),
                           [&](const std::string& label) {
                               return message.find(" breaks " + label) != std::string::npos;
                           });
    };
    const auto read_width = [&](const std::string& message) {
        return message.find("-bit read of " + reference.name) != std::string::npos;
    };
    // A pass goes through both signs and all numbers before the next kind is tried, so a count's
    // bound or a read width is used only after every named bound of a value has been ruled out.
    for (Past past : {Past::Bound, Past::Count, Past::ReadWidth}) {
        for (int sign : {1, -1}) {
            for (size_t k = 0; k < numbers.size(); ++k) {
                // For "3 1\n5 1 4" the first pass leaves n at once, since n = 6 makes the input
                // too short. Doubling t breaks nothing until 2^63, which is a read width and not
                // wanted yet. Then a[1] goes 10, 20 and on to 671088640, still allowed, and
                // 1342177280, which breaks 1 <= a[i] <= 1000000228 and is returned.
                for (suite::Wide value : doublings(wide(numbers[k]), sign)) {
                    const std::string input = replaced(numbers, k, value);
                    std::string error;
                    const std::unique_ptr<suite::Case> c = t.read(input, error);
                    // The reader's error is returned without a program's name, because validate
                    // prints it as the only line. A split count of 2 doubled to 4 leaves the input
                    // short and is passed over; turned to -4 it breaks 0 <= n <= 1073741823 and
                    // ends the search.
                    if (c == nullptr && past == Past::Count && named(error)) return {input, error};
                    // The reader has refused the input for a reason this pass does not look for. A
                    // larger count would not help, so the search moves on to the next number.
                    if (c == nullptr) break;
                    // Program 0 is the reference, and an empty message means the instance is still
                    // within its limits, in which case the number is doubled once more.
                    const std::string message = c->violation(0);
                    if (message.empty()) continue;
                    if ((past == Past::Bound && named(message)) ||
                        (past == Past::ReadWidth && read_width(message))) {
                        return {input, reference.name + ": " + message};
                    }
                    // Some other limit was reached first. Further doublings would only go deeper
                    // past it, so this number is given up for the current pass and sign.
                    break;
                }
            }
        }
    }
    // Both strings are empty. The caller asserts on the input, so an example that offers nothing
    // to break fails its test instead of being skipped.
    return {};
}

// The text with a word after its last number.
Judged junk_appended(const suite::Task& t, const std::string& text) {
    // A missing last newline is added first. Without it the word would be glued to the last
    // number, and "4junk" would be refused as a malformed token instead of as one that follows the
    // last number.
    const std::string input = text + (text.empty() || text.back() == '\n' ? "" : "\n") + "junk\n";
    std::string error;
    EXPECT_EQ(t.read(input, error), nullptr) << input;
    return {input, error};
}

// The text without its last number.
Judged cut_short(const suite::Task& t, const std::string& text) {
    const std::string spaces = " \t\r\n";
    // Trailing whitespace goes first, so that the next step finds the gap in front of the last
    // number and not the newline after it.
    std::string input = text.substr(0, text.find_last_not_of(spaces) + 1);
    // Keeps everything up to and including the last gap: "3 1\n5 1 4" becomes "3 1\n5 1 ". With a
    // single number no gap is found, and npos + 1 wraps to 0, which leaves an empty input.
    input = input.substr(0, input.find_last_of(spaces) + 1);
    std::string error;
    EXPECT_EQ(t.read(input, error), nullptr) << input;
    return {input, error};
}

class ExampleFolders : public testing::TestWithParam<ExampleFile> {};

// A within/ file lies within the reference's limits and leaves them with a word appended, with a
// number doubled past its bound, and with its last number dropped; an outside/ file lies outside.
TEST_P(ExampleFolders, ValidateSortsThem) {
    const ExampleFile& e = GetParam();
    const suite::Task& t = task(e.task);
    const process::Result r = algosuite({"validate", e.task}, e.text);
    // For these only the status is checked. They are already broken, so no further variants are
    // made from them.
    if (e.folder == "outside") {
        EXPECT_EQ(r.status, 1) << r.out;
        return;
    }
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(lines(r.out).front(), t.programs().front().name + ": within its limits");
    // The expected lines are computed in this process with the library's own read and violation,
    // then compared with what the binary prints for the same input. The two ways must agree,
    // whether the line is an error of the reader or a verdict on the reference.
    const Judged junk = junk_appended(t, e.text), past = past_bound(t, e.text),
                 cut = cut_short(t, e.text);
    ASSERT_FALSE(past.input.empty()) << "no number of the example can be put past a bound";
    EXPECT_NE(junk.line.find("\"junk\""), std::string::npos) << junk.line;
    for (const Judged& broken : {junk, past, cut}) {
        ASSERT_FALSE(broken.line.empty()) << broken.input;
        const process::Result b = algosuite({"validate", e.task}, broken.input);
        EXPECT_EQ(b.status, 1) << broken.input << b.out;
        // The first line suffices for both kinds: an error of the reader is the only line, and a
        // broken bound of the reference stands first because the reference is the first program.
        EXPECT_EQ(lines(b.out).front(), broken.line) << broken.input;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ExampleFolders, testing::ValuesIn(example_files()),
                         [](const testing::TestParamInfo<ExampleFile>& row) {
                             // The task and folder are part of the name because the same file name
                             // may occur in several tasks, and gtest refuses two equal names.
                             std::string name =
                                 row.param.folder + "__" + row.param.task + "__" + row.param.name;
                             for (char& c : name) {
                                 // Test names may hold only letters, digits and underscores, so a
                                 // dash in a file name turns into an underscore. The cast matters
                                 // because isalnum is undefined for a negative char.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

// Every file of TASK/examples/ lies in within/, outside/ or hostile/, and every file of the
// first two belongs to an example there: NAME.in, NAME.out, or NAME.PROGRAM.out or .err for a
// program of the task; no NAME stands in both folders, so that a NAME names one example.
TEST(ExampleFolders, HoldEveryExample) {
    namespace fs = std::filesystem;
    for (const suite::Task* t : tasks()) {
        const fs::path dir = fs::path(SUITE_SOURCE_DIR) / t->name() / "examples";
        if (!fs::is_directory(dir)) {
            ADD_FAILURE() << t->name() << ": no folder " << t->name() << "/examples";
            continue;
        }
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            const bool folder = std::find(kExampleFolders.begin(), kExampleFolders.end(), name) !=
                                kExampleFolders.end();
            EXPECT_TRUE(entry.is_directory() && (folder || name == "hostile")) << entry.path();
        }
        std::set<std::string> programs, names;
        for (const suite::Program& p : t->programs()) programs.insert(p.name);
        for (const std::string& folder : kExampleFolders) {
            const fs::path examples = example_folder(t->name(), folder);
            if (!fs::is_directory(examples)) continue;
            std::set<std::string> here;
            for (const auto& entry : fs::directory_iterator(examples)) {
                const std::string file = entry.path().filename().string();
                const std::string name = file.substr(0, file.find('.'));
                const std::string rest = file.substr(std::min(file.size(), name.size() + 1));
                const std::string program = rest.substr(0, rest.rfind('.'));
                const bool kind = rest == "in" || rest == "out" ||
                                  (programs.count(program) &&
                                   (rest == program + ".out" || rest == program + ".err"));
                EXPECT_TRUE(entry.is_regular_file() && kind) << entry.path();
                EXPECT_TRUE(fs::exists(examples / (name + ".in"))) << entry.path();
                if (rest == "in") here.insert(name);
            }
            for (const std::string& name : here) {
                EXPECT_TRUE(names.insert(name).second)
                    << t->name() << "/examples/*/" << name << ".in in both folders";
            }
        }
    }
}

}  // namespace
