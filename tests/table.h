// The worked examples of a task, read from examples/TASK/: every program of the task runs on
// every NAME.in. Its expected standard output is NAME.PROGRAM.out where the program answers
// differently on purpose, else NAME.out; NAME.PROGRAM.err, where present, is its exact standard
// error line for an input it rejects, with status 1 (else nothing on standard error, status 0).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run.h"

struct Example {
    std::string name;  // NAME of the files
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
    const fs::path dir = fs::path(SUITE_SOURCE_DIR) / "examples" / task;
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".in") inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    std::vector<Example> rows;
    for (const fs::path& input : inputs) {
        const std::string name = input.stem().string();
        for (const std::string& program : task_programs(task)) {
            Example e{name, program, file_text(input), "", "", 0};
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
    *out << e.program << " on examples/" << e.program.substr(0, e.program.find('-')) << "/"
         << e.name << ".in";
}

// A test name for the row: the example and the program, in the characters GoogleTest allows.
inline std::string example_name(const ::testing::TestParamInfo<Example>& param) {
    std::string name = param.param.name + "__" + param.param.program;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

// Runs the program on the example and compares the whole outcome.
inline void expect_example(const Example& e) {
    RunOptions options;
    options.seconds = kSanitized ? 60 : 20;
    const Outcome r = run(e.program, e.input, options);
    EXPECT_EQ(r.status, e.status);
    EXPECT_EQ(r.out, e.out);
    EXPECT_EQ(r.err, e.err);
}

// The examples of a task as one parameterised test, TASK_Examples/Examples.Output/NAME__PROGRAM.
#define SUITE_EXAMPLES(Suite, task)                            \
    class Suite : public ::testing::TestWithParam<Example> {}; \
    TEST_P(Suite, Output) {                                    \
        expect_example(GetParam());                            \
    }                                                          \
    INSTANTIATE_TEST_SUITE_P(Examples, Suite, ::testing::ValuesIn(examples_of(task)), example_name)
