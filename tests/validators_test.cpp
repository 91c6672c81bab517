// The validators of the problem packages as algosuite package writes them, each one source file
// joined from the suite's sources (tools/package/validators.cpp, linked here): every row is one
// validator, built alone from its file with the judge's line, and checked by the compiler for
// gnu++20 as well, under -Wall -Wextra without a warning; then it judges the task's examples,
// junk and outputs exactly as the suite's strict reader, package bounds and checker do in this
// process: 42 or 43, the first broken rule on standard error, the checker's verdict in
// judgemessage.txt; stride's input validator also meets hostile streams within a memory ceiling.
// Each output validator gives algosuite check's verdict on every row of tests/verdicts.h, and
// each input validator algosuite validate's on the strict reader's rows and the bound edges that
// lie within the package's bounds. Then the joiner's order on a few small files, and its errors.
#include "package/validators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "parallel.h"
#include "process/process.h"
#include "run.h"
#include "suite/layout.h"
#include "suite/task.h"
#include "tables.h"
#include "verdicts.h"

namespace {

namespace fs = std::filesystem;

const std::string kSource = SUITE_SOURCE_DIR;
// The sources the validators are joined from: this checkout's, or the mutated copy that the
// mutation run of the toolkit (tools/mutate --toolkit) names, whose validators are judged here
// by this process's own unmutated checkers and readers.
const std::string kJoined = [] {
    const char* mutated = std::getenv("SUITE_JOIN_SOURCE_DIR");
    return mutated != nullptr && *mutated != '\0' ? std::string(mutated) : kSource;
}();
const std::string kTools = kJoined + "/tools";
// The line a judge builds a validator with, and the flags that show every warning; a second
// compiler run checks the file for gnu++20, the standard of another judge's line.
const std::vector<std::string> kJudgeBuild = {"-g", "-O2", "-std=gnu++23", "-static"};
const std::vector<std::string> kWarnings = {"-Wall", "-Wextra"};
const std::vector<std::string> kOlderStandard = {"-O2", "-std=gnu++20", "-fsyntax-only"};
constexpr int kValid = 42;
constexpr int kInvalid = 43;
constexpr int kFailed = 1;
constexpr double kBuildSeconds = 300;
constexpr double kValidatorSeconds = 60;

// One validator of a package: its task and its main in tools/suite/judge/.
struct Validator {
    std::string task, main;
};

std::vector<Validator> validators() {
    std::vector<Validator> rows;
    for (const suite::Task* task : suite::tasks()) {
        rows.push_back({task->name(), "input_validator.cpp"});
        if (!task->exact()) rows.push_back({task->name(), "output_validator.cpp"});
    }
    return rows;
}

std::string row_name(const Validator& v) {
    return v.task + (v.main == "input_validator.cpp" ? "_input" : "_output");
}

void write(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> files_in(const std::string& folder, const std::string& extension) {
    std::vector<std::string> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

process::Result compile(const std::vector<std::string>& flags, const std::string& file,
                        const std::vector<std::string>& after = {}) {
    process::Options options;
    options.args = flags;
    options.args.insert(options.args.end(), kWarnings.begin(), kWarnings.end());
    options.args.push_back(file);
    options.args.insert(options.args.end(), after.begin(), after.end());
    options.seconds = kBuildSeconds;
    return process::run(process::find_program("g++"), "", options);
}

// The joined file as the export writes it, built into `binary`; false after a failure.
bool build(const Validator& v, const std::string& folder, const std::string& binary) {
    std::string text, error;
    const bool joined =
        package::package_source(kTools + "/suite/judge/" + v.main, {kTools, kJoined + "/" + v.task},
                                v.task, "suite/" + v.task + ".h", text, error);
    EXPECT_TRUE(joined) << error;
    if (!joined) return false;
    const std::string what = v.main.substr(0, v.main.find('_'));
    const std::string head =
        "// The " + what + " validator of the problem package of task " + v.task + ", in one";
    EXPECT_EQ(text.rfind(head, 0), 0u) << text.substr(0, 200);
    EXPECT_EQ(text.find("#include \""), std::string::npos);
    EXPECT_EQ(text.find("#pragma once"), std::string::npos);
    const std::string file = folder + "/" + v.main;
    write(file, text);
    const process::Result older = compile(kOlderStandard, file);
    EXPECT_EQ(older.status, 0) << older.err.substr(0, 4000);
    EXPECT_EQ(older.err, "") << "-std=gnu++20";
    const process::Result judged = compile(kJudgeBuild, file, {"-o", binary});
    EXPECT_EQ(judged.status, 0) << judged.err.substr(0, 4000);
    EXPECT_EQ(judged.err, "") << "the judge's line";
    return judged.status == 0;
}

process::Result validate(const std::string& binary, const std::string& input,
                         const std::vector<std::string>& args = {}) {
    process::Options options;
    options.args = args;
    options.seconds = kValidatorSeconds;
    return process::run(binary, input, options);
}

// The inputs of a task's examples, every folder of them, and the hostile ones that every task
// shares; with each answered example's answers beside it (NAME.out, NAME.PROGRAM.out).
struct Example {
    std::string path, input;
    std::vector<std::string> answers;  // the reference's first
};

std::vector<Example> examples(const std::string& task) {
    std::vector<Example> found;
    for (const std::string folder : {"within", "outside", "hostile"}) {
        const std::string dir = kSource + "/" + task + "/examples/" + folder;
        const std::vector<std::string> outs = files_in(dir, ".out");
        for (const std::string& in : files_in(dir, ".in")) {
            Example e{in, file_text(in), {}};
            const std::string stem = in.substr(0, in.size() - 3), own = stem + ".out";
            if (folder == "within" && fs::exists(own)) {
                e.answers.push_back(file_text(own));
                for (const std::string& out : outs) {
                    if (out != own && out.rfind(stem + ".", 0) == 0 &&
                        out.find('.', stem.size() + 1) == out.size() - 4) {
                        e.answers.push_back(file_text(out));
                    }
                }
            }
            found.push_back(e);
        }
    }
    for (const std::string& in : files_in(kSource + "/tests/hostile/junk", ".in"))
        found.push_back({in, file_text(in), {}});
    return found;
}

// The input validator's status and standard error on `input`, as the suite judges it: the strict
// reader's error, the first package bound broken, or the first byte off the strict layout.
std::pair<int, std::string> expected_input(const suite::Task& task, const std::string& input) {
    std::string error;
    const auto instance = task.read(input, error);
    if (!instance) return {kInvalid, error + "\n"};
    const std::string broken = instance->package_violation();
    if (!broken.empty()) return {kInvalid, broken + "\n"};
    const std::string breach = suite::layout_breach(input, instance->input());
    if (!breach.empty()) return {kInvalid, breach + "\n"};
    return {kValid, ""};
}

// Each input from a pipe and from a file, as a judge gives it (the validator reads a file twice,
// a pipe once), in parallel.
void expect_input_validator(const suite::Task& task, const std::string& binary,
                            const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> inputs;  // what it is, the input
    for (const Example& e : examples(task.name())) {
        inputs.push_back({e.path, e.input});
        if (e.path.find("/within/") == std::string::npos) continue;
        inputs.push_back({e.path + " with junk appended", e.input + "junk\n"});
        inputs.push_back({e.path + " after a space", " " + e.input});
        inputs.push_back(
            {e.path + " without its last byte", e.input.substr(0, e.input.size() - 1)});
    }
    inputs.push_back({"an empty input", ""});
    std::vector<process::Result> piped(inputs.size()), filed(inputs.size());
    parallel(inputs.size(), [&](std::size_t i) {
        piped[i] = validate(binary, inputs[i].second);
        const std::string file = folder + "/input" + std::to_string(i);
        write(file, inputs[i].second);
        process::Options options;
        options.seconds = kValidatorSeconds;
        options.in = {process::Stream::File, file};
        filed[i] = process::run(binary, "", options);
    });
    std::map<int, int> statuses;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const auto& [what, input] = inputs[i];
        const auto [status, err] = expected_input(task, input);
        for (const auto& [how, r] :
             {std::pair{" from a pipe", piped[i]}, {" from a file", filed[i]}}) {
            EXPECT_EQ(r.status, status) << what << how << "\n" << r.err;
            EXPECT_EQ(r.err, err) << what << how;
            EXPECT_EQ(r.out, "") << what << how;
            ++statuses[r.status];
        }
    }
    EXPECT_GT(statuses[kValid], 0) << "no input accepted: no example in " << task.name()
                                   << "/examples/within/ lies within the package's bounds";
    EXPECT_GT(statuses[kInvalid], 0) << "no input rejected";
    // An input it cannot read is the judge's error, not a verdict.
    process::Options options;
    options.seconds = kValidatorSeconds;
    options.in = {process::Stream::File, folder};
    const process::Result r = process::run(binary, "", options);
    EXPECT_EQ(r.status, kFailed);
    EXPECT_EQ(r.err, "cannot read the input: the read failed: Is a directory\n");
}

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void expect_output_validator(const suite::Task& task, const std::string& binary,
                             const std::string& folder) {
    const std::string feedback = folder + "/feedback";
    std::map<int, int> statuses;
    std::vector<Example> answered;
    for (const Example& e : examples(task.name())) {
        std::string error;
        if (!e.answers.empty() && task.read(e.input, error)) answered.push_back(e);
    }
    for (std::size_t i = 0; i < answered.size(); ++i) {
        const Example& e = answered[i];
        std::string error;
        const auto instance = task.read(e.input, error);
        const std::string& answer = e.answers.front();
        write(folder + "/case.in", e.input);
        write(folder + "/case.ans", answer);
        // The answers of its programs, another example's answer, and answers made wrong or
        // malformed.
        std::vector<std::string> outputs = e.answers;
        outputs.insert(outputs.end(),
                       {answered[(i + 1) % answered.size()].answers.front(), lowered(answer), "",
                        "junk\n", answer.substr(0, answer.size() / 2), answer + answer});
        for (const std::string& output : outputs) {
            const suite::Judgement j = instance->check(output, answer);
            ASSERT_NE(j.verdict, suite::Verdict::Unchecked) << j.message;
            fs::remove_all(feedback);
            fs::create_directories(feedback);
            const process::Result r =
                validate(binary, output, {folder + "/case.in", folder + "/case.ans", feedback});
            EXPECT_EQ(r.status, j.verdict == suite::Verdict::Accepted ? kValid : kInvalid)
                << e.path << " output\n"
                << output << r.err;
            EXPECT_EQ(file_text(feedback + "/judgemessage.txt"), j.message + "\n")
                << e.path << " output\n"
                << output;
            EXPECT_EQ(r.err, "") << e.path;
            EXPECT_EQ(r.out, "") << e.path;
            ++statuses[r.status];
        }
    }
    EXPECT_FALSE(answered.empty()) << "no answered example";
    EXPECT_GT(statuses[kValid], 0) << "no output accepted";
    EXPECT_GT(statuses[kInvalid], 0) << "no output rejected";
    // An input that is no instance is the judge's error, not a verdict.
    write(folder + "/broken.in", "");
    const process::Result r =
        validate(binary, "", {folder + "/broken.in", folder + "/case.ans", feedback});
    std::string error;
    EXPECT_FALSE(task.read("", error));
    EXPECT_EQ(r.status, kFailed);
    EXPECT_EQ(r.err, folder + "/broken.in is not a valid instance: " + error + "\n");
}

// The output validator's own errors, which a judge reports as the validator's, not as a verdict:
// status 1 and one line, for too few arguments, an input or answer it cannot read (FOLDER stands
// for the test's folder, which holds case.in and case.ans from the rows before), an output it
// cannot read (standard input the folder itself), and a feedback folder it cannot write in
// (FOLDER/full/judgemessage.txt is /dev/full).
struct Invocation {
    std::string name;
    std::vector<std::string> args;
    std::string err;
    std::string in = "";  // the file on standard input, "" for an empty pipe
};

const std::string kUsage = "usage: output_validator INPUT ANSWER FEEDBACK_DIR [flags] < OUTPUT\n";

const std::vector<Invocation> kInvocations = {
    {"no argument", {}, kUsage},
    {"no feedback folder", {"FOLDER/case.in", "FOLDER/case.ans"}, kUsage},
    {"an input that is not there",
     {"FOLDER/gone.in", "FOLDER/case.ans", "FOLDER"},
     "cannot read FOLDER/gone.in\n"},
    {"an answer that is not there",
     {"FOLDER/case.in", "FOLDER/gone.ans", "FOLDER"},
     "cannot read FOLDER/gone.ans\n"},
    {"an output that cannot be read",
     {"FOLDER/case.in", "FOLDER/case.ans", "FOLDER"},
     "cannot read the output: the read failed: Is a directory\n",
     "FOLDER"},
    {"a feedback folder that is not there",
     {"FOLDER/case.in", "FOLDER/case.ans", "FOLDER/gone"},
     "cannot write FOLDER/gone/judgemessage.txt: No such file or directory\n"},
    {"a feedback file on a full device",
     {"FOLDER/case.in", "FOLDER/case.ans", "FOLDER/full"},
     "cannot write FOLDER/full/judgemessage.txt: No space left on device\n"},
};

void expect_invocation_errors(const std::string& binary, const std::string& folder) {
    const auto placed = [&](std::string text) {
        for (std::size_t at = 0; (at = text.find("FOLDER", at)) != std::string::npos;) {
            text.replace(at, 6, folder);
            at += folder.size();
        }
        return text;
    };
    fs::create_directories(folder + "/full");
    fs::create_symlink("/dev/full", folder + "/full/judgemessage.txt");
    for (const Invocation& i : kInvocations) {
        process::Options options;
        for (const std::string& a : i.args) options.args.push_back(placed(a));
        options.seconds = kValidatorSeconds;
        if (!i.in.empty()) options.in = {process::Stream::File, placed(i.in)};
        const process::Result r = process::run(binary, "", options);
        EXPECT_EQ(r.status, kFailed) << i.name;
        EXPECT_EQ(r.err, placed(i.err)) << i.name;
        EXPECT_EQ(r.out, "") << i.name;
    }
}

// The rows of tests/verdicts.h of the task on its output validator, each in its own folder, in
// parallel: algosuite check's status and line, 42 with the line in judgemessage.txt for an
// accepted output, 43 for a wrong or malformed one, and the validator's error (status 1) for an
// input that is no instance. The answer file is empty, as check's reference answer is for a task
// with many answers. A row whose instance the reader takes but the reference's limits refuse
// (status 3) is check's alone: no package holds such a case.
void expect_verdict_rows(const suite::Task& task, const std::string& binary,
                         const std::string& folder) {
    std::vector<CheckRow> rows;
    for (const CheckRow& c : check_rows()) {
        std::string error;
        if (c.task == task.name() && (c.status != 3 || !task.read(c.input, error)))
            rows.push_back(c);
    }
    ASSERT_FALSE(rows.empty()) << task.name() << ": no verdict row";
    std::vector<process::Result> results(rows.size());
    std::vector<std::string> messages(rows.size());
    const auto at = [&](std::size_t i) { return folder + "/row" + std::to_string(i); };
    parallel(rows.size(), [&](std::size_t i) {
        write(at(i) + "/case.in", rows[i].input);
        write(at(i) + "/case.ans", "");
        fs::create_directories(at(i) + "/feedback");
        results[i] = validate(binary, output_of(rows[i]),
                              {at(i) + "/case.in", at(i) + "/case.ans", at(i) + "/feedback"});
        messages[i] = file_text(at(i) + "/feedback/judgemessage.txt");
    });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CheckRow& c = rows[i];
        const process::Result& r = results[i];
        EXPECT_EQ(r.out, "") << c.name;
        if (c.status == 3) {
            std::string message = c.message;
            message.replace(0, std::string("INPUT").size(), at(i) + "/case.in");
            EXPECT_EQ(r.status, kFailed) << c.name;
            EXPECT_EQ(r.err, message + "\n") << c.name;
            continue;
        }
        EXPECT_EQ(r.status, c.status == 0 ? kValid : kInvalid) << c.name << "\n" << r.err;
        EXPECT_EQ(messages[i], c.message + "\n") << c.name;
        EXPECT_EQ(r.err, "") << c.name;
    }
}

// The rows of the strict reader and the bound edges of the task (test-validate's) that lie within
// its package's bounds, on its input validator: a row that the reader refuses is refused with
// the line algosuite validate writes, one that it takes as validate does unless it breaks the
// strict layout.
void expect_reader_rows(const suite::Task& task, const std::string& binary) {
    std::vector<std::pair<std::string, std::string>> rows;  // name, input
    std::vector<std::string> refusals;                      // validate's line, "" where it reads
    for (const tables::Reading& g : tables::every_row(&tables::TaskRows::readings)) {
        if (g.task != task.name()) continue;
        std::string error;
        const auto instance = task.read(g.input, error);
        if (instance && !instance->package_violation().empty()) continue;
        EXPECT_EQ(!instance, g.status != 0) << g.name << ": " << g.out;
        rows.push_back({g.name, g.input});
        refusals.push_back(instance ? "" : g.out);
    }
    for (const tables::Edge& e : tables::every_row(&tables::TaskRows::edges)) {
        std::string error;
        const auto instance = e.task == task.name() ? task.read(e.input, error) : nullptr;
        if (!instance || !instance->package_violation().empty()) continue;
        rows.push_back({e.name, e.input});
        refusals.push_back("");
    }
    std::vector<process::Result> results(rows.size());
    parallel(rows.size(), [&](std::size_t i) { results[i] = validate(binary, rows[i].second); });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto [status, err] = expected_input(task, rows[i].second);
        const process::Result& r = results[i];
        EXPECT_EQ(r.status, refusals[i].empty() ? status : kInvalid) << rows[i].first;
        EXPECT_EQ(r.err, refusals[i].empty() ? err : refusals[i]) << rows[i].first;
        EXPECT_EQ(r.out, "") << rows[i].first;
    }
}

// Streams that other people hand the input validator: huge, from a pipe or from a file. Each row
// is a shell command (V the input validator of stride, FILE a file in the test's folder) run under
// a 256 MiB address-space limit, the validator's status and the start of its standard error; the
// command's peak memory stays far below what holding the stream would take: a file is read in
// blocks, twice, and a pipe's bytes are read in blocks too, copied to an unnamed file that the
// second pass reads. A `heavy` row, which moves a gigabyte, runs in the release build only.
struct HostileInput {
    std::string name, command;
    int status;
    std::string err;
    bool heavy = false;
};

constexpr long kInputMemoryKib = 64 * 1024;

const std::vector<HostileInput> kHostileInputs = {
    {"1.2 GB of zeros on a pipe", "head -c 1200000000 /dev/zero | V", kInvalid, "token 1, \"\\x00"},
    {"1.2 GB of zeros in a file", "truncate -s 1200000000 FILE && V < FILE", kInvalid,
     "token 1, \"\\x00"},
    {"a file past the limit",
     "{ printf '2 0\\n1 1\\n'; yes ''; } | head -c 1100000000 > FILE && V < FILE", kInvalid,
     "the input is longer than 1073741824 bytes\n"},
    {"a pipe past the limit", "{ printf '2 0\\n1 1\\n'; yes ''; } | head -c 1100000000 | V",
     kInvalid, "the input is longer than 1073741824 bytes\n", true},
    {"a pipe whose copy cannot be written",
     "{ printf '2 0\\n1 1\\n'; yes ''; } | head -c 4000000 | (ulimit -f 1024 && V)", kFailed,
     "cannot read the input: its copy cannot be written: File too large\n"},
    {"a pipe with no folder for its copy", "printf '2 0\\n1 1\\n' | TMPDIR=/proc/missing V", kValid,
     ""},
};

// The rows, run by the input validator of stride, built by its JoinedValidator row.
void expect_hostile_streams(const std::string& binary, const std::string& folder) {
    for (const HostileInput& h : kHostileInputs) {
        if (h.heavy && kSanitized) continue;
        std::string command = "ulimit -v 262144 && " + h.command;
        for (const auto& [word, value] : std::vector<std::pair<std::string, std::string>>{
                 {"FILE", folder + "/input"}, {"V", binary}}) {
            for (std::size_t at; (at = command.find(" " + word)) != std::string::npos;)
                command.replace(at + 1, word.size(), value);
        }
        process::Options options;
        options.seconds = 60;
        options.args = {"-c", command};
        const process::Result r = process::run("/bin/sh", "", options);
        EXPECT_EQ(r.status, h.status) << h.name << "\n" << r.err;
        if (h.err.empty()) {
            EXPECT_EQ(r.err, "") << h.name;
        } else {
            EXPECT_EQ(r.err.rfind(h.err, 0), 0u) << h.name << "\n" << r.err;
        }
        EXPECT_FALSE(r.timed_out) << h.name;
        EXPECT_LT(r.peak_kib, kInputMemoryKib) << h.name;
        fs::remove(folder + "/input");
    }
}

class JoinedValidator : public testing::TestWithParam<Validator> {};

TEST_P(JoinedValidator, BuildsAloneAndJudgesAsTheSuite) {
    const Validator& v = GetParam();
    TempFolder temp("joined-validator-test");
    ASSERT_FALSE(temp.path().empty());
    const std::string binary = temp.path() + "/validator";
    if (!build(v, temp.path(), binary)) return;
    const suite::Task& task = *suite::task(v.task);
    if (v.main == "input_validator.cpp") {
        expect_input_validator(task, binary, temp.path());
        expect_reader_rows(task, binary);
        // The hostile streams on one task's validator: every validator reads them alike.
        if (v.task == suite::tasks().front()->name()) expect_hostile_streams(binary, temp.path());
    } else {
        expect_output_validator(task, binary, temp.path());
        expect_verdict_rows(task, binary, temp.path());
        expect_invocation_errors(binary, temp.path());
    }
}

INSTANTIATE_TEST_SUITE_P(Packages, JoinedValidator, testing::ValuesIn(validators()),
                         [](const testing::TestParamInfo<Validator>& row) {
                             return row_name(row.param);
                         });

// Each included file once, after every file it includes; then the .cpp beside each included
// header (b.cpp, with the header c.h that only it includes), then the main. A generated file is
// found before the folders, a file beside the one that includes it before them too.
TEST(JoinSources, EachFileOnceAfterWhatItIncludes) {
    TempFolder temp("join-sources-test");
    const std::string inc = temp.path() + "/inc";
    write(inc + "/a.h", "// a\n#pragma once\n\n#include <vector>\n#include \"b.h\"\n\nint a();\n");
    write(inc + "/b.h", "#pragma once\nint b();\n");
    write(inc + "/b.cpp", "#include \"b.h\"\n\n#include \"c.h\"\n\nint b() { return c(); }\n");
    write(inc + "/c.h", "  # pragma  once\ninline int c() { return 1; }\n");
    write(temp.path() + "/main/main.cpp",
          "#include \"gen.h\"\n#include \"a.h\"\n\nint main() { return a() + b() + g; }\n");
    std::string text, error;
    ASSERT_TRUE(package::join_sources(temp.path() + "/main/main.cpp", {inc},
                                      {{"gen.h", "#include \"a.h\"\nint g;\n"}}, text, error))
        << error;
    EXPECT_EQ(text,
              "\n// ---- b.h ----\nint b();\n"
              "\n// ---- a.h ----\n// a\n\n#include <vector>\n\nint a();\n"
              "\n// ---- gen.h ----\nint g;\n"
              "\n// ---- c.h ----\ninline int c() { return 1; }\n"
              "\n// ---- b.cpp ----\nint b() { return c(); }\n"
              "\n// ---- main.cpp ----\nint main() { return a() + b() + g; }\n");
}

struct Broken {
    const char* name;
    std::map<std::string, std::string> files;  // under the folder; main.cpp is the main
    std::string error;                         // FOLDER stands for the folder
    int chain = 0;  // and as many files h0.h, h1.h, ... beside them, each including the next
};

TEST(JoinSources, NamesWhatCannotBeJoined) {
    const std::vector<Broken> rows = {
        {"missing",
         {{"main.cpp", "#include \"gone.h\"\n"}},
         "FOLDER/main.cpp: no file gone.h among the include folders"},
        {"includes in a ring",
         {{"main.cpp", "#include \"x.h\"\n"},
          {"x.h", "#pragma once\n#include \"y.h\"\n"},
          {"y.h", "#pragma once\n#include \"x.h\"\n"}},
         "FOLDER/x.h includes itself through the files it includes"},
        {"no main", {}, "cannot read FOLDER/main.cpp"},
        {"too deep",
         {{"main.cpp", "#include \"h0.h\"\n"}},
         "FOLDER/h200.h: includes nested deeper than 200",
         201},
    };
    for (const Broken& b : rows) {
        TempFolder temp("join-sources-test");
        for (const auto& [name, text] : b.files) write(temp.path() + "/" + name, text);
        for (int i = 0; i < b.chain; ++i) {
            write(temp.path() + "/h" + std::to_string(i) + ".h",
                  "#include \"h" + std::to_string(i + 1) + ".h\"\n");
        }
        std::string text, error;
        EXPECT_FALSE(
            package::join_sources(temp.path() + "/main.cpp", {temp.path()}, {}, text, error))
            << b.name;
        std::string expected = b.error;
        expected.replace(expected.find("FOLDER"), 6, temp.path());
        EXPECT_EQ(error, expected) << b.name;
    }
}

}  // namespace
