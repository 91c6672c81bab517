// The build that fuzz/run makes: Debian's clang with the sanitizers, under AFL++'s
// instrumentation, which fails on the resolver of a function built in clones for several
// instruction sets. Every program whose source asks for such clones (target_clones) leaves them
// out in a sanitizer build, as g++ does, and still answers its examples.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "process/process.h"
#include "run.h"
#include "table.h"

namespace {

std::string task_of(const std::string& program) {
    return program.substr(0, program.find('-'));
}

std::string source_of(const std::string& program) {
    return std::string(SUITE_SOURCE_DIR) + "/" + task_of(program) + "/" + program + ".cpp";
}

// The built programs whose source asks for target_clones.
std::vector<std::string> cloning_programs() {
    std::vector<std::string> programs;
    for (const std::string& program : built_programs()) {
        const std::string text = file_text(source_of(program));
        EXPECT_FALSE(text.empty()) << "no source " << source_of(program);
        if (text.find("target_clones") != std::string::npos) programs.push_back(program);
    }
    return programs;
}

// The first example of the program's task (in name order) to which it writes an answer.
const Example* answered_example(const std::vector<Example>& examples, const std::string& program) {
    for (const Example& e : examples) {
        if (e.program == program && e.status == 0 && !e.out.empty()) return &e;
    }
    return nullptr;
}

process::Result run_tool(const std::string& tool, const std::vector<std::string>& args) {
    process::Options options;
    options.args = args;
    options.seconds = 120;
    return process::run(tool, "", options);
}

// Each program with clones, built by clang++ with the flags of the sanitizer build: no indirect
// function (the clones' resolver, `i` in nm's list) is left, and its first answered example gets
// its stated answer.
TEST(Fuzz, ProgramsWithClonesBuildWithClangSanitizers) {
    const std::string clang = process::find_program("clang++");
    if (clang.empty()) {
        std::printf("Fuzz: no clang++ on PATH, so the clang sanitizer build is not tried\n");
        GTEST_SKIP() << "no clang++ on PATH";
    }
    const std::string nm = process::find_program("nm");
    ASSERT_FALSE(nm.empty()) << "no nm on PATH";
    const std::vector<std::string> programs = cloning_programs();
    if (programs.empty()) {
        std::printf("Fuzz: no program asks for target_clones\n");
        GTEST_SKIP() << "no program asks for target_clones";
    }
    TempFolder folder("algosuite-clang");
    ASSERT_FALSE(folder.path().empty());
    for (const std::string& program : programs) {
        const std::string binary = folder.path() + "/" + program;
        const process::Result built = run_tool(
            clang, {"-std=c++17", "-fsanitize=address,undefined", "-fno-sanitize-recover=all",
                    "-D_GLIBCXX_ASSERTIONS", "-g", "-O1", source_of(program), "-o", binary});
        ASSERT_EQ(built.status, 0) << program << ": clang++ failed\n" << built.err.substr(0, 4000);
        const process::Result symbols = run_tool(nm, {binary});
        ASSERT_EQ(symbols.status, 0) << symbols.err;
        EXPECT_EQ(symbols.out.find(" i "), std::string::npos)
            << program << ": clones left in the clang sanitizer build";
        const std::vector<Example> examples = examples_of(task_of(program));
        const Example* e = answered_example(examples, program);
        ASSERT_NE(e, nullptr) << "no example of " << program << " with an answer";
        const Outcome r = run(binary, e->input, {60});
        EXPECT_EQ(r.status, 0) << program << " on " << e->name << "\n" << r.err;
        EXPECT_EQ(r.out, e->out) << program << " on " << e->name;
    }
}

}  // namespace
