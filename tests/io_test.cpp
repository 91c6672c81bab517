// Failures of the operating system's reads and writes, for every built program: an answer that
// never reached standard output and an input that could not be read end with one line and status
// 1, never with status 0. A reader that stops early ends a program by SIGPIPE, as any filter,
// and a count far beyond the input under a memory cap ends with an answer or one line.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run.h"
#include "suite/task.h"
#include "table.h"
#include "tables.h"

namespace {

namespace fs = std::filesystem;

// Whether the program reads nothing (its row's read width): closing or replacing its input
// changes nothing.
bool reads_nothing(const std::string& program) {
    for (const suite::Program& p : suite::programs()) {
        if (p.name == program) return p.reads == "nothing";
    }
    return false;
}

std::string task_of(const std::string& program) {
    return program.substr(0, program.find('-'));
}

// The first example of the program's task (in name order) with an input, to which it writes an
// answer.
std::string answered_example(const std::string& program) {
    for (const Example& e : examples_of(task_of(program))) {
        if (e.program == program && e.status == 0 && !e.out.empty() && !e.input.empty())
            return e.input;
    }
    return "";
}

enum class Fault { FullDevice, OutputClosed, InputClosed, InputDirectory };

struct Row {
    std::string program;
    Fault fault;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.program << " " << static_cast<int>(row.fault);
}

std::vector<Row> rows() {
    std::vector<Row> all;
    for (const std::string& program : built_programs()) {
        for (Fault f :
             {Fault::FullDevice, Fault::OutputClosed, Fault::InputClosed, Fault::InputDirectory}) {
            all.push_back({program, f});
        }
    }
    return all;
}

class ReadAndWriteErrors : public ::testing::TestWithParam<Row> {};

TEST_P(ReadAndWriteErrors, EndWithOneLineAndStatusOne) {
    const Row& row = GetParam();
    const std::string input = answered_example(row.program);
    ASSERT_FALSE(input.empty()) << "no example of " << row.program << " with an answer";
    RunOptions options;
    options.seconds = kSanitized ? 60 : 20;
    std::string expected_err;
    switch (row.fault) {
        case Fault::FullDevice:
            options.out = {process::Stream::File, "/dev/full"};
            expected_err = "cannot write the answer: No space left on device";
            break;
        case Fault::OutputClosed:
            options.out = {process::Stream::Closed, ""};
            expected_err = "cannot write the answer: Bad file descriptor";
            break;
        case Fault::InputClosed:
            options.in = {process::Stream::Closed, ""};
            expected_err = "cannot read the input: Bad file descriptor";
            break;
        case Fault::InputDirectory:
            options.in = {process::Stream::File, "/"};
            expected_err = "cannot read the input: Is a directory";
            break;
    }
    const Outcome r = run(row.program, input, options);
    const bool reads = !reads_nothing(row.program);
    const bool read_fault = row.fault == Fault::InputClosed || row.fault == Fault::InputDirectory;
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.signal, 0);
    if (read_fault && !reads) {
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_FALSE(r.out.empty());
        return;
    }
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, row.program + ": " + expected_err + "\n");
    EXPECT_EQ(r.out, "");
}

std::string row_name(const ::testing::TestParamInfo<Row>& param) {
    static const char* const kFaults[] = {"full_device", "output_closed", "input_closed",
                                          "input_directory"};
    std::string name = param.param.program + "_" + kFaults[static_cast<int>(param.param.fault)];
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Programs, ReadAndWriteErrors, ::testing::ValuesIn(rows()), row_name);

// Every built program has its task's examples to run on.
TEST(ReadAndWriteErrorsTable, EveryBuiltProgramHasAnAnsweredExample) {
    for (const std::string& program : built_programs()) {
        EXPECT_FALSE(answered_example(program).empty())
            << program << ": no example of " << task_of(program) << "/examples/ that it answers";
    }
}

// An instance with a long answer (each task's rows: tables::LongAnswer), and a reader that closes
// the pipe after the first bytes.
std::vector<tables::LongAnswer> long_answers() {
    return tables::every_row(&tables::TaskRows::long_answers);
}

TEST(ReaderStopsEarly, EndsBySigpipeOrStatusWithoutHanging) {
    for (const tables::LongAnswer& c : long_answers()) {
        RunOptions options;
        options.seconds = kSanitized ? 120 : 30;
        options.stop_reading_after = 1;
        const Outcome r = run(c.program, c.input(), options);
        EXPECT_FALSE(r.timed_out) << c.program;
        if (r.signal != 0) {
            EXPECT_EQ(r.signal, SIGPIPE) << c.program;
        } else {
            EXPECT_TRUE(r.status == 0 || r.status == 1) << c.program << " " << r.status;
        }
    }
}

// A count far beyond the numbers that follow, for every program that reads a count first (each
// task's rows: tables::HugeCount): the containers sized from it exceed the memory granted, or the
// missing numbers read as 0. A row marked `memory` sizes its containers from the count before it
// reads them, within the machine's physical memory but past the cap (1 GiB unless the row says
// otherwise): it ends with the memory line, as the programs do under an address-space limit
// (ulimit -v). The sanitizer build caps each single allocation instead; a row marked `piecewise`
// holds many small allocations, none past that cap, so there it is held to an answer or one line.
using tables::HugeCount;

std::vector<HugeCount> huge_counts() {
    return tables::every_row(&tables::TaskRows::huge_counts);
}

class HugeCountUnderMemoryCap : public ::testing::TestWithParam<HugeCount> {};

TEST_P(HugeCountUnderMemoryCap, EndsWithAnAnswerOrOneLine) {
    const HugeCount& c = GetParam();
    RunOptions options;
    options.seconds = kSanitized ? 120 : 30;
    options.memory_cap = c.cap;
    const Outcome r = run(c.program, c.input, options);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.signal, 0) << r.err;
    if (c.memory && !(kSanitized && c.piecewise)) {
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.program + ": not enough memory for this instance\n");
    } else if (r.status == 0) {
        EXPECT_EQ(r.err, "");
    } else {
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.rfind(c.program + ": ", 0), 0u) << r.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, HugeCountUnderMemoryCap, ::testing::ValuesIn(huge_counts()));

// Every program whose source checks an instance's memory before sizing its containers (room) has
// a row above that ends with the memory line.
TEST(HugeCountTable, EveryProgramThatSizesByACountHasAMemoryRow) {
    const std::vector<HugeCount> all = huge_counts();
    for (const std::string& program : built_programs()) {
        const std::string source = file_text(std::string(SUITE_SOURCE_DIR) + "/" +
                                             task_of(program) + "/" + program + ".cpp");
        ASSERT_FALSE(source.empty()) << program;
        if (source.find("void room(") == std::string::npos) continue;
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const HugeCount& c) {
            return c.program == program && c.memory;
        })) << program;
    }
}

// Every program that reads a count first has a row above.
TEST(HugeCountTable, EveryProgramWithACountHasARow) {
    const std::vector<std::string> no_count = tables::every_row(&tables::TaskRows::without_count);
    const std::vector<HugeCount> all = huge_counts();
    for (const std::string& program : built_programs()) {
        if (std::find(no_count.begin(), no_count.end(), program) != no_count.end()) continue;
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const HugeCount& c) {
            return c.program == program;
        })) << program;
    }
}

}  // namespace
