/*
 * Finds the programs under test, runs them as child processes within time and memory limits, and
 * checks that the processes they started are gone. An ordinary run turns a name into a path,
 * translates the caller's options and hands both to process::run. ProcessLimit tries a cgroup
 * first and then a prefix of util-linux commands; its constructor settles which, and run() and
 * left() follow that choice, so why_not() must be empty before they are used. Processes are
 * watched through /proc, with repeated looks because a killed one takes time to vanish.
 */
#include "run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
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
            // The old entry is held back instead of copied, so the child gets a single
            // ASAN_OPTIONS; the colon separates its options from those added below.
            asan = entry + ":";
        } else {
            env.push_back(entry);
        }
    }
    // Whole mebibytes, rounded down: 1 << 30 bytes give 1024. The floor of 1 matters because the
    // sanitizer takes 0 as no cap at all.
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
    // Copying the stream buffer reads to the end without asking for a size, which files under
    // /proc report as 0. Callers cannot tell a missing file from an empty one.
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
    // Without a mutation folder `own` is "/" + name, a path at the root, so the folder is tested
    // before the existence of that file can count.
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
    // The kernel judges a value when it is written, not when it is buffered: without the flush, a
    // limit refused by a cgroup file would still look like success.
    out.flush();
    return static_cast<bool>(out);
}

bool gone(long pid) {
    const std::string stat = file_text("/proc/" + std::to_string(pid) + "/stat");
    // The state letter follows the command name, which stands in parentheses and may itself hold
    // spaces or a ')'. Hence the search from the right: in "12 (a) b) Z 1" it finds the last ')',
    // and two places further stands Z.
    const size_t state = stat.rfind(')');
    return stat.empty() ||
           (state != std::string::npos && state + 2 < stat.size() && stat[state + 2] == 'Z');
}

}  // namespace

ProcessLimit::ProcessLimit(int most) {
    const std::string base = pids_hierarchy();
    if (base.empty()) {
        why_not_ = "no cgroup hierarchy with a pids controller under /sys/fs/cgroup";
    } else {
        std::string name = base + "/algosuite-test-XXXXXX";
        // Making a directory inside a cgroup hierarchy creates the cgroup. mkdtemp fills in the
        // X's in place, so `name` then holds the real path.
        if (mkdtemp(name.data()) == nullptr) {
            why_not_ = "cannot make a cgroup under " + base + ": " + std::strerror(errno);
        } else {
            path_ = name;
            if (!write_line(path_ + "/pids.max", std::to_string(most))) {
                why_not_ = "cannot set " + path_ + "/pids.max";
                rmdir(path_.c_str());
                path_.clear();
            }
        }
    }
    // A reason at this point means there is no cgroup. make_stand_in() appends its own reason when
    // it fails too; when it succeeds the text is cleared, as an empty one means ready.
    if (!why_not_.empty() && make_stand_in(most)) why_not_.clear();
}

namespace {

// The real user of a process, from /proc; -1 when it is gone.
long user_of(const std::string& pid) {
    std::istringstream status(file_text("/proc/" + pid + "/status"));
    for (std::string line; std::getline(status, line);) {
        // The line lists several ids, the real one first. stol skips the tab after the colon and
        // stops at the next, so "Uid:\t1000\t0" gives 1000.
        if (line.rfind("Uid:", 0) == 0) return std::stol(line.substr(4));
    }
    return -1;
}

// The ids of every process, from /proc.
std::vector<std::string> every_process() {
    std::vector<std::string> pids;
    std::error_code failed;
    for (auto it = std::filesystem::directory_iterator("/proc", failed);
         !failed && it != std::filesystem::directory_iterator(); it.increment(failed)) {
        const std::string pid = it->path().filename().string();
        if (pid.find_first_not_of("0123456789") == std::string::npos) pids.push_back(pid);
    }
    return pids;
}

}  // namespace

bool ProcessLimit::make_stand_in(int most) {
    const std::string prlimit = process::find_program("prlimit");
    const std::string entry = geteuid() == 0 ? "setpriv" : "unshare";
    const std::string first = process::find_program(entry);
    if (prlimit.empty() || first.empty()) {
        why_not_ += "; no stand-in: util-linux's prlimit or " + entry + " is missing";
        return false;
    }
    static int made = 0;
    // The process id tells test processes apart and the counter tells apart the limits made within
    // one; left() searches for this entry.
    marker_ = "SUITE_PROCESS_LIMIT=" + std::to_string(getpid()) + "-" + std::to_string(++made);
    if (geteuid() == 0) {
        // A user no process has: counted from the command alone.
        const std::vector<std::string> pids = every_process();
        std::set<long> users;
        for (const std::string& pid : pids) users.insert(user_of(pid));
        // The start varies with the process id: 1234 gives 2000001234. Even the largest start,
        // 2099999999, fits a signed 32-bit integer.
        user_ = static_cast<uid_t>(2000000000 + getpid() % 100000000);
        while (users.count(static_cast<long>(user_)) != 0) ++user_;
        const std::string id = std::to_string(user_);
        wrapper_ = {first, "--reuid", id, "--regid", id, "--clear-groups"};
        stand_in_ = "RLIMIT_NPROC as the user " + id;
    } else {
        wrapper_ = {first, "--user", "--map-current-user"};
        stand_in_ = "RLIMIT_NPROC in a user namespace of its own";
    }
    wrapper_.insert(wrapper_.end(), {prlimit, "--nproc=" + std::to_string(most)});
    // The stand-in must itself start where the machine lets it.
    process::Options options;
    options.args.assign(wrapper_.begin() + 1, wrapper_.end());
    options.args.push_back("true");
    // The tools may be installed and still be refused, for example where user namespaces are
    // disabled, so the whole prefix is tried on a command that does nothing.
    const process::Result tried = process::run(wrapper_.front(), "", options);
    if (tried.status != 0) {
        why_not_ += "; no stand-in: " + wrapper_.front() + " fails: " + tried.err;
        wrapper_.clear();
        return false;
    }
    return true;
}

// rmdir answers EBUSY while the cgroup still holds processes, so it is retried every 50 ms for
// about 5 seconds; another error ends the wait at once.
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
    std::string command = "/bin/sh";
    if (wrapper_.empty()) {
        // In the script $0 is the cgroup's process list and "$@" the program with its arguments,
        // so no path needs quoting. The shell writes its own id there and exec then turns it into
        // the program, which adds no process to the count. Because of &&, a failed join ends the
        // run instead of starting the program outside the limit.
        options.args = {"-c", "echo $$ > \"$0\" && exec \"$@\"", path_ + "/cgroup.procs", program};
    } else {
        command = wrapper_.front();
        options.args.assign(wrapper_.begin() + 1, wrapper_.end());
        options.args.push_back(program);
    }
    options.args.insert(options.args.end(), args.begin(), args.end());
    options.environment = environment;
    if (options.environment.empty()) {
        for (char** v = environ; *v != nullptr; ++v) options.environment.push_back(*v);
    }
    if (!marker_.empty()) options.environment.push_back(marker_);
    if (kSanitized) {
        // LeakSanitizer's check at the end starts a thread of its own, which the limit may refuse.
        std::string asan = "ASAN_OPTIONS=";
        const auto old = std::find_if(options.environment.begin(), options.environment.end(),
                                      [&](const std::string& e) { return e.rfind(asan, 0) == 0; });
        if (old != options.environment.end()) {
            // Copied before erase() invalidates `old`. One ASAN_OPTIONS remains, with the earlier
            // options in front of the new one.
            asan = *old + ":";
            options.environment.erase(old);
        }
        options.environment.push_back(asan + "detect_leaks=0");
    }
    return process::run(command, "", options);
}

void ProcessLimit::hand(const std::string& path) const {
    if (user_ == 0) return;
    std::error_code failed;
    // lchown changes a symbolic link itself and not its target, so a link in the folder does not
    // hand over a file outside it.
    if (lchown(path.c_str(), user_, user_) != 0) ADD_FAILURE() << "cannot hand over " << path;
    for (auto it = std::filesystem::recursive_directory_iterator(path, failed);
         !failed && it != std::filesystem::recursive_directory_iterator(); it.increment(failed)) {
        if (lchown(it->path().c_str(), user_, user_) != 0)
            ADD_FAILURE() << "cannot hand over " << it->path();
    }
}

std::vector<std::string> ProcessLimit::left() const {
    std::vector<std::string> pids;
    // Decides whether a process belongs to this limit. The marker is what finds those in a user
    // namespace, where user_ is 0 and the user id is the caller's own.
    const auto listed = [&](const std::string& pid) {
        if (!path_.empty()) return true;  // read from the cgroup
        if (user_ != 0 && user_of(pid) == static_cast<long>(user_)) return true;
        std::string env = file_text("/proc/" + pid + "/environ");
        std::replace(env.begin(), env.end(), '\0', '\n');
        // Line breaks on both sides make the match cover a whole entry: a marker ending in 500-1
        // is not found in one ending in 500-12. The one put in front lets the first entry match
        // too.
        return ("\n" + env).find("\n" + marker_ + "\n") != std::string::npos;
    };
    for (int wait = 0; wait < 100; ++wait) {
        std::vector<std::string> under;
        if (!path_.empty()) {
            std::istringstream in(file_text(path_ + "/cgroup.procs"));
            for (std::string pid; in >> pid;) under.push_back(pid);
        } else {
            under = every_process();
        }
        // Each round starts afresh, so the result is what the last look found: nothing as soon as
        // one round is empty, else what remains after 100 rounds.
        pids.clear();
        for (const std::string& pid : under) {
            if (gone(std::stol(pid)) || !listed(pid)) continue;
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
        // Up to 100 looks, 50 ms apart, for each process; the assignment inside the condition
        // keeps the last answer for the check below.
        for (int wait = 0; wait < 100 && !(ended = gone(pid)); ++wait) usleep(50000);
        EXPECT_TRUE(ended) << "process " << pid << " of " << what << " is still running";
    }
    return count;
}
