// Runs a built program of the suite as a child process: feeds it standard input, collects its
// exact standard output and standard error, and reports how it ended. A program that outlives
// its time limit is killed, so a hang fails its test instead of blocking the suite.
#pragma once

#include <stdlib.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "process/process.h"

// True in the sanitizer build, where programs run several times slower: a test may use smaller
// sizes there, but every test runs in both builds.
constexpr bool kSanitized = SUITE_SANITIZED;

// How a run ended: exact standard output and error, exit status or signal, time-out.
using Outcome = process::Result;

struct RunOptions {
    double seconds = 20;      // time limit of the run
    bool keep_stdin = false;  // leave standard input open after the input is written
    double idle_seconds = 0;  // stop the run once its processor time stops growing this long
    // Memory granted to the child in bytes, 0 for no cap, so that a request beyond it fails
    // inside the program instead of taking memory from the machine. The plain build caps the
    // address space; the sanitizer build, whose shadow memory alone needs terabytes of address
    // space, caps each single allocation instead (ASAN_OPTIONS max_allocation_size_mb).
    std::size_t memory_cap = 0;
    process::Stream in = {}, out = {};   // standard input and output: the runner's pipes unless set
    std::size_t stop_reading_after = 0;  // bytes of standard output read before its pipe closes
};

// The programs CMake builds, in its order.
std::vector<std::string> built_programs();

// The whole text of a file, or "" when it cannot be read.
std::string file_text(const std::string& path);

// Full path of a program built by the suite.
std::string program_path(const std::string& program);

// Full path of a test's own build of a program's source (`built`, not a program of the suite),
// or of the mutated build the mutation run put beside the programs under the same name.
std::string variant_path(const std::string& name, const std::string& built);

// Full path of a tool the suite builds beside its programs (algosuite): the one the mutation
// run of the toolkit put in SUITE_PROGRAM_DIR, built from a mutated source, where it holds one.
std::string tool_path(const std::string& name);

// Runs `program` (a name of the suite, or a path containing '/') with `input` on its standard
// input and waits for it to end.
Outcome run(const std::string& program, const std::string& input, RunOptions options = {});

// Fails once for each task of the registry that a table keyed by task lacks, naming the table:
// `named` holds the task of each of its rows, `except` the tasks it leaves out on purpose.
void expect_every_task(const std::vector<std::string>& named, const std::string& table,
                       const std::set<std::string>& except = {});

// A fresh folder under /tmp named PREFIX-XXXXXX, removed with everything in it at the end of its
// scope; its path is empty when it could not be made.
class TempFolder {
  public:
    explicit TempFolder(const std::string& prefix) {
        std::string name = "/tmp/" + prefix + "-XXXXXX";
        const char* made = mkdtemp(name.data());
        path_ = made ? made : "";
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// A cgroup of its own under which a command runs with at most `most` processes and threads
// (pids.max), where this machine lets the test make one: cgroup v1's pids hierarchy, or cgroup
// v2 with the pids controller enabled, as root. Removed at the end of its scope, once empty.
// Where none can be made, a stand-in whose fork fails alike: the command runs with RLIMIT_NPROC
// at `most` (util-linux's prlimit), which counts the processes and threads of a user, as a user
// of its own that no process has (setpriv) where the test is root, whom the limit does not bind,
// else in a user namespace of its own (unshare), where the count starts at the command.
class ProcessLimit {
  public:
    explicit ProcessLimit(int most);
    ~ProcessLimit();
    ProcessLimit(const ProcessLimit&) = delete;
    ProcessLimit& operator=(const ProcessLimit&) = delete;

    // "" once made, else why not (for the line of a skipped row).
    const std::string& why_not() const { return why_not_; }
    // "" with a cgroup, else the stand-in's name (for a line of the row).
    const std::string& stand_in() const { return stand_in_; }
    // Runs `program` with `args` under the limit: inside the cgroup, a shell joins it and
    // becomes the program; under the stand-in, its commands become the program.
    process::Result run(const std::string& program, const std::vector<std::string>& args,
                        const std::vector<std::string>& environment = {}) const;
    // Gives the folder `path` and everything in it to the user the command runs as, where that
    // is a user of its own, so that the command may write there.
    void hand(const std::string& path) const;
    // The processes still under the limit, after a few seconds' grace for those being reaped.
    std::vector<std::string> left() const;

  private:
    bool make_stand_in(int most);

    std::string path_, why_not_, stand_in_;
    std::vector<std::string> wrapper_;  // the stand-in's commands before the program
    uid_t user_ = 0;                    // the stand-in's user of its own, 0 for none
    std::string marker_;                // NAME=VALUE in the environment of every run's process
};

// Fails for each process id listed in the file `pids` (one a line) that is still running (a
// zombie counts as gone), after a few seconds' grace; returns how many the file lists.
int expect_gone(const std::string& pids, const std::string& what);
