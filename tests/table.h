// The worked examples of a task and the one reading of their files, which the task tests, the
// hostile sweep and (through the task tests) the mutation run share. A task's examples lie in
// TASK/examples/within/ (instances within the reference's limits: their outputs fix the task's
// answer) and TASK/examples/outside/ (they fix the stated behaviour past those limits or past the
// strict layout). Every program of the task runs on every NAME.in of both folders. Its expected
// standard output is NAME.PROGRAM.out where the program answers differently on purpose, else
// NAME.out (empty when absent); NAME.PROGRAM.err, where present, is its exact standard error line
// for an input it rejects, with status 1 (else nothing on standard error, status 0).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "run.h"

// The example folders of a task, within the reference's limits first.
inline const std::vector<std::string> kExampleFolders = {"within", "outside"};

// TASK/examples/FOLDER.
inline std::filesystem::path example_folder(const std::string& task, const std::string& folder) {
    return std::filesystem::path(SUITE_SOURCE_DIR) / task / "examples" / folder;
}

// Every example input of a task, TASK/examples/FOLDER/NAME.in of both folders, in name order.
inline std::vector<std::filesystem::path> example_inputs(const std::string& task) {
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (const std::string& folder : kExampleFolders) {
        const fs::path dir = example_folder(task, folder);
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.is_regular_file() && entry.path().extension() == ".in")
                inputs.push_back(entry.path());
        }
    }
    std::sort(inputs.begin(), inputs.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return inputs;
}

struct Example {
    std::string task;
    std::string folder;  // within or outside
    std::string name;    // NAME of the files
    std::string program;
    std::string input;
    std::string out;
    std::string err;
    int status = 0;
};

// The built programs of a task, in the order CMake lists them.
inline std::vector<std::string> task_programs(const std::string& task) {
    std::vector<std::string> names;
    for (const std::string& name : built_programs()) {
        if (name.compare(0, task.size() + 1, task + "-") == 0) names.push_back(name);
    }
    return names;
}

// One row per example and program of the task, examples in name order.
inline std::vector<Example> examples_of(const std::string& task) {
    namespace fs = std::filesystem;
    std::vector<Example> rows;
    for (const fs::path& input : example_inputs(task)) {
        const fs::path dir = input.parent_path();
        const std::string name = input.stem().string();
        for (const std::string& program : task_programs(task)) {
            Example e{task, dir.filename().string(), name, program, file_text(input), "", "", 0};
            const fs::path own = dir / (name + "." + program + ".out");
            e.out = file_text(fs::exists(own) ? own : dir / (name + ".out"));
            const fs::path err = dir / (name + "." + program + ".err");
            if (fs::exists(err)) {
                e.err = file_text(err);
                e.status = 1;
            }
            rows.push_back(e);
        }
    }
    return rows;
}

inline void PrintTo(const Example& e, std::ostream* out) {
    *out << e.program << " on " << e.task << "/examples/" << e.folder << "/" << e.name << ".in";
}

// A test name for the row: folder, example and program, in the characters GoogleTest allows
// (FOLDER__NAME__PROGRAM; the mutation run selects a program's rows by the suffix __PROGRAM).
inline std::string example_name(const ::testing::TestParamInfo<Example>& param) {
    std::string name = param.param.folder + "__" + param.param.name + "__" + param.param.program;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

// The options of a run whose standard input may stay open after the input is written: a run
// whose processor time stops growing (a program waiting on the silent pipe) is stopped.
inline RunOptions open_input_options(bool keep_stdin) {
    RunOptions options;
    options.seconds = kSanitized ? 60 : 20;
    options.keep_stdin = keep_stdin;
    options.idle_seconds = kSanitized ? 20 : 10;
    return options;
}

// Runs the program on the example and compares the whole outcome.
inline void expect_example(const Example& e) {
    // An instance within the limits holds every number the program reads: its standard input
    // stays open after them, so that a program reading one byte more than it needs waits there
    // and fails by the time-out instead of passing on the end of the input.
    const Outcome r = run(e.program, e.input, open_input_options(e.folder == "within"));
    EXPECT_EQ(r.status, e.status);
    EXPECT_EQ(r.out, e.out);
    EXPECT_EQ(r.err, e.err);
}

// An input and the exact output of a program that stops reading at a point of it: where its card
// says it stops (no number at all, the code where it answers NO, a count that leaves nothing to
// read), or at the end of the input.
struct OpenInput {
    std::string program;
    std::string input;
    std::string out;
};

// Runs each program with its standard input kept open after the input: it must answer and exit
// with status 0 on its own, where a program reading one byte more waits and is stopped. The
// first row that waits ends the test, as every later one would wait as long.
inline void expect_stops_reading(const std::vector<OpenInput>& rows) {
    for (const OpenInput& row : rows) {
        const Outcome r = run(row.program, row.input, open_input_options(true));
        ASSERT_FALSE(r.stalled || r.timed_out) << row.program << " waits on: " << row.input;
        EXPECT_EQ(r.status, 0) << row.program << " on: " << row.input;
        EXPECT_EQ(r.out, row.out) << row.program << " on: " << row.input;
        EXPECT_EQ(r.err, "") << row.program << " on: " << row.input;
    }
}

// Runs each program on an input that ends long before the counts it states are used up: it must
// stop at the end of the input with its exact output, status 0 and nothing on standard error,
// within 1 s of processor time and a memory cap of 1 GiB. Reading on through a count of 2^31
// takes some 6 s in failed reads alone, and keeping what they give passes the cap.
inline void expect_stops_at_the_end(const std::vector<OpenInput>& rows) {
    RunOptions options;
    options.seconds = 1;
    options.memory_cap = std::size_t{1} << 30;
    for (const OpenInput& row : rows) {
        const Outcome r = run(row.program, row.input, options);
        EXPECT_FALSE(r.timed_out) << row.program << " reads on past the end of: " << row.input;
        EXPECT_EQ(r.status, 0) << row.program << " on: " << row.input;
        EXPECT_EQ(r.out, row.out) << row.program << " on: " << row.input;
        EXPECT_EQ(r.err, "") << row.program << " on: " << row.input;
    }
}

// The examples of a task as one parameterised test,
// Examples/TASKExamples.Output/FOLDER__NAME__PROGRAM. Its rows, and only they, carry the CTest
// label `examples` (tests/CMakeLists.txt), which the examples workflow runs.
#define SUITE_EXAMPLES(Suite, task)                            \
    class Suite : public ::testing::TestWithParam<Example> {}; \
    TEST_P(Suite, Output) {                                    \
        expect_example(GetParam());                            \
    }                                                          \
    INSTANTIATE_TEST_SUITE_P(Examples, Suite, ::testing::ValuesIn(examples_of(task)), example_name)
