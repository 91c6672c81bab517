#include "run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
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
        if (entry.compare(0, name.size(), name) == 0) {
            asan = entry + ":";
        } else {
            env.push_back(entry);
        }
    }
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
    return mutation_folder().empty() || !std::filesystem::exists(own) ? built : own;
}

std::string tool_path(const std::string& name) {
    const std::string own = mutation_folder() + "/" + name;
    return mutation_folder().empty() || !std::filesystem::exists(own)
               ? std::string(SUITE_BIN_DIR) + "/" + name
               : own;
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

namespace {

// Where cgroups with a pids controller are made: v1's own hierarchy, else v2's root where its
// pids controller is enabled for the children.
std::string pids_hierarchy() {
    const std::string v1 = "/sys/fs/cgroup/pids";
    if (std::filesystem::exists(v1 + "/cgroup.procs")) return v1;
    if (file_text("/sys/fs/cgroup/cgroup.subtree_control").find("pids") != std::string::npos)
        return "/sys/fs/cgroup";
    return "";
}

bool write_line(const std::string& path, const std::string& line) {
    std::ofstream out(path);
    out << line << "\n";
    out.flush();
    return static_cast<bool>(out);
}

bool gone(long pid) {
    const std::string stat = file_text("/proc/" + std::to_string(pid) + "/stat");
    const size_t state = stat.rfind(')');
    return stat.empty() ||
           (state != std::string::npos && state + 2 < stat.size() && stat[state + 2] == 'Z');
}

}  // namespace

ProcessLimit::ProcessLimit(int most) {
    const std::string base = pids_hierarchy();
    if (base.empty()) {
        why_not_ = "no cgroup hierarchy with a pids controller under /sys/fs/cgroup";
        return;
    }
    std::string name = base + "/algosuite-test-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) {
        why_not_ = "cannot make a cgroup under " + base + ": " + std::strerror(errno);
        return;
    }
    path_ = name;
    if (!write_line(path_ + "/pids.max", std::to_string(most))) {
        why_not_ = "cannot set " + path_ + "/pids.max";
    }
}

ProcessLimit::~ProcessLimit() {
    if (path_.empty()) return;
    for (int wait = 0; wait < 100 && rmdir(path_.c_str()) != 0 && errno == EBUSY; ++wait) {
        usleep(50000);
    }
}

process::Result ProcessLimit::run(const std::string& program, const std::vector<std::string>& args,
                                  const std::vector<std::string>& environment) const {
    process::Options options;
    options.seconds = 300;
    options.args = {"-c", "echo $$ > \"$0\" && exec \"$@\"", path_ + "/cgroup.procs", program};
    options.args.insert(options.args.end(), args.begin(), args.end());
    options.environment = environment;
    if (kSanitized) {
        // LeakSanitizer's check at the end starts a thread of its own, which the limit may refuse.
        if (options.environment.empty()) {
            for (char** v = environ; *v != nullptr; ++v) options.environment.push_back(*v);
        }
        std::string asan = "ASAN_OPTIONS=";
        const auto old = std::find_if(options.environment.begin(), options.environment.end(),
                                      [&](const std::string& e) { return e.rfind(asan, 0) == 0; });
        if (old != options.environment.end()) {
            asan = *old + ":";
            options.environment.erase(old);
        }
        options.environment.push_back(asan + "detect_leaks=0");
    }
    return process::run("/bin/sh", "", options);
}

std::vector<std::string> ProcessLimit::left() const {
    std::vector<std::string> pids;
    for (int wait = 0; wait < 100; ++wait) {
        std::istringstream in(file_text(path_ + "/cgroup.procs"));
        pids.clear();
        for (std::string pid; in >> pid;) {
            if (gone(std::stol(pid))) continue;
            std::string command = file_text("/proc/" + pid + "/cmdline");
            std::replace(command.begin(), command.end(), '\0', ' ');
            pids.push_back(pid + " " + command);
        }
        if (pids.empty()) break;
        usleep(50000);
    }
    return pids;
}

int expect_gone(const std::string& pids, const std::string& what) {
    std::istringstream recorded(file_text(pids));
    int count = 0;
    for (long pid; recorded >> pid;) {
        ++count;
        // A killed process may stay a while as a zombie, until whatever adopted it reaps it.
        bool ended = false;
        for (int wait = 0; wait < 100 && !(ended = gone(pid)); ++wait) usleep(50000);
        EXPECT_TRUE(ended) << "process " << pid << " of " << what << " is still running";
    }
    return count;
}
