/*
 * Turns a program name and a set of run options into one call of process::run, whose result the
 * tests inspect. program_path resolves the name first and prefers the mutation run's folder to the
 * build's own, so the same tests serve both. A memory cap takes one of two routes: the address
 * space in the plain build, ASAN_OPTIONS in the sanitizer build. The remaining functions give the
 * tests program names, file text and a completeness check for their tables.
 */
#include "run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "suite/task.h"

extern char** environ;

namespace {

// This process's environment, with the sanitizer options extended by a cap on each single
// allocation (a later option overrides an earlier one of the same name).
std::vector<std::string> capped_environment(std::size_t bytes) {
    const std::string name = "ASAN_OPTIONS=";
    std::string asan = name;
    std::vector<std::string> env;
    for (char** v = environ; *v != nullptr; ++v) {
        const std::string entry = *v;
        // The compared name includes its equals sign, so a variable whose name merely starts the
        // same way is kept as it is. The matching entry is held back, so the list ends with a
        // single ASAN_OPTIONS.
        if (entry.compare(0, name.size(), name) == 0) {
            asan = entry + ":";
        } else {
            env.push_back(entry);
        }
    }
    // The shift rounds down to whole megabytes: 1 << 30 bytes gives 1024, but half a megabyte
    // would give 0, which sets no limit, hence the floor of 1.
    const std::size_t megabytes = std::max<std::size_t>(bytes >> 20, 1);
    env.push_back(
        asan + "allocator_may_return_null=1:max_allocation_size_mb=" + std::to_string(megabytes));
    return env;
}

}  // namespace

std::vector<std::string> built_programs() {
    std::istringstream in(SUITE_PROGRAM_NAMES);
    std::vector<std::string> names;
    for (std::string name; in >> name;) names.push_back(name);
    return names;
}

std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

// The folder the mutation run (tools/mutate) names, where one mutated program stands among links
// to the built ones, with the mutated builds of the tests' variants of its source; "" otherwise.
std::string mutation_folder() {
    const char* folder = std::getenv("SUITE_PROGRAM_DIR");
    return folder != nullptr ? folder : "";
}

}  // namespace

std::string program_path(const std::string& program) {
    if (program.find('/') != std::string::npos) return program;
    const std::string folder = mutation_folder();
    return (folder.empty() ? std::string(SUITE_BIN_DIR) : folder) + "/" + program;
}

std::string variant_path(const std::string& name, const std::string& built) {
    const std::string own = mutation_folder() + "/" + name;
    // The folder is tested too, because without one `own` would be a path directly under the root.
    return mutation_folder().empty() || !std::filesystem::exists(own) ? built : own;
}

Outcome run(const std::string& program, const std::string& input, RunOptions options) {
    process::Options o;
    o.seconds = options.seconds;
    o.keep_stdin = options.keep_stdin;
    o.idle_seconds = options.idle_seconds;
    o.in = options.in;
    o.out = options.out;
    o.stop_reading_after = options.stop_reading_after;
    if (options.memory_cap != 0) {
        if (kSanitized) {
            o.environment = capped_environment(options.memory_cap);
        } else {
            o.address_space = options.memory_cap;
        }
    }
    return process::run(program_path(program), input, o);
}

void expect_every_task(const std::vector<std::string>& named, const std::string& table,
                       const std::set<std::string>& except) {
    for (const suite::Task* task : suite::tasks()) {
        const bool has = std::find(named.begin(), named.end(), task->name()) != named.end();
        if (!has && except.count(task->name()) == 0) {
            ADD_FAILURE() << table << ": no row for the task " << task->name();
        }
    }
}
