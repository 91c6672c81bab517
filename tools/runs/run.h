// Running a task's programs on its instances and tallying how each one's answers relate to the
// reference's: the runs in parallel, the progress line, and the verdict on each program.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runs/options.h"
#include "suite/task.h"

namespace runs {

// One program's run on one instance.
struct Result {
    std::string answer;  // standard output, with a note when the run did not end normally
    double seconds = 0;
};

// One program's counts over a task's instances, and its smallest differing instance.
struct Tally {
    int run = 0, agree = 0, differ = 0;
    std::vector<double> seconds;
    int first = -1;  // the first instance on which it differs, -1 when none
    std::string input, mine, theirs;
    int steps = 0;  // shrinking steps taken from the first differing instance
};

// Runs the programs found in one folder, each with the same time limit.
class Runner {
  public:
    Runner(std::string bin, double seconds) : bin_(std::move(bin)), seconds_(seconds) {}
    std::string path(const std::string& program) const { return bin_ + "/" + program; }
    Result execute(const std::string& program, const std::string& input) const;

  private:
    std::string bin_;
    double seconds_;
};

// Calls work(0) … work(count - 1) on `jobs` threads; progress(done) after each finishes. An
// exception of an item, or a thread that cannot start, stops the items not yet begun and is
// thrown once every thread has ended ("cannot start a thread: REASON").
void parallel(int count, int jobs, const std::function<void(int)>& work,
              const std::function<void(int)>& progress = {});

// The progress line on standard error: rewritten in place on a terminal, a line per stage else.
class Progress {
  public:
    // Off a terminal a step that is not a stage still shows a line this often.
    static constexpr std::chrono::seconds kQuietSeconds{10};

    Progress();
    void show(const std::string& text, bool stage);
    void clear();

  private:
    bool terminal_;
    std::chrono::steady_clock::time_point last_{};
};

// A task's instances and every program's tally over them.
struct Outcome {
    std::vector<suite::Program> programs;  // the reference first
    std::vector<std::unique_ptr<suite::Case>> cases;
    std::vector<Tally> tallies;  // one per program
};

// The instances of a run: every one up to the exhaustive size, or the task's count of instances
// drawn from its own stream of the seed.
std::vector<std::unique_ptr<suite::Case>> instances(const SharedOptions& o,
                                                    const suite::Task& task);

// Draws the task's instances from its own stream of the seed, runs every program on those in its
// range and tallies the answers: the reference's against its check, every other program's
// against the reference's.
Outcome run(const SharedOptions& o, const Runner& runner, Progress& progress,
            const suite::Task& task);

// Whether the program shows its stated relation; the reason when it does not.
std::optional<std::string> failure(const suite::Program& p, const Tally& t,
                                   const std::string& reference);

}  // namespace runs
