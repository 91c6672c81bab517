// Running and tallying: every program of a task on the same instances.
#include "runs/run.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "process/process.h"

namespace runs {

namespace {

// The ending becomes part of the answer, so programs that print the same but end differently count
// as differing: "3\n" with exit status 2 gives "3\n[exit status 2]\n". At most one note is added,
// a timeout before a signal before a status.
std::string answer_of(const process::Result& r) {
    if (!r.started) return "[cannot start]\n";
    std::string a = r.out;
    if (r.timed_out) {
        a += "[timed out]\n";
    } else if (r.signal != 0) {
        a += "[killed by signal " + std::to_string(r.signal) + "]\n";
    } else if (r.status != 0) {
        a += "[exit status " + std::to_string(r.status) + "]\n";
    }
    return a;
}

}  // namespace

Result Runner::execute(const std::string& program, const std::string& input) const {
    process::Options options;
    options.seconds = seconds_;
    const process::Result r = process::run(path(program), input, options);
    return {answer_of(r), r.seconds};
}

void parallel(int count, int jobs, const std::function<void(int)>& work,
              const std::function<void(int)>& progress) {
    // Workers take items from the shared counter `next`, so each index goes to one thread and a
    // slow item holds up only its own. `lock` guards `failure` and the progress calls, not the
    // work, which must bear being called for different items at once.
    std::atomic<int> next{0}, done{0};
    std::mutex lock;
    std::exception_ptr failure;
    // A failed item (a process the machine refused, a lack of memory) stops the others from
    // starting; the items under way end, and the failure goes on once every thread is joined.
    const auto stop = [&](std::exception_ptr why) {
        std::lock_guard<std::mutex> guard(lock);
        if (!failure) failure = why;
        // Every later fetch now yields at least `count`, which ends each worker's loop.
        next = count;
    };
    auto worker = [&]() {
        for (int i = next++; i < count; i = next++) {
            try {
                work(i);
                // Counted before the lock is taken, so progress calls never overlap but may arrive
                // out of order. The guard is released before the handler below runs, which lets
                // stop() take the same mutex when `progress` itself throws.
                const int finished = ++done;
                if (progress) {
                    std::lock_guard<std::mutex> guard(lock);
                    progress(finished);
                }
            } catch (...) {
                stop(std::current_exception());
            }
        }
    };
    std::vector<std::thread> threads;
    try {
        // `jobs` must be at least 1, or no thread starts and no item is run.
        for (int k = 0; k < std::min(jobs, count); ++k) threads.emplace_back(worker);
    } catch (const std::system_error& e) {
        stop(std::make_exception_ptr(
            std::runtime_error(std::string("cannot start a thread: ") + e.code().message())));
    }
    // Also needed after a failed start: destroying a thread that is still joinable terminates the
    // process. Once all are joined, `failure` can be read without the lock.
    for (std::thread& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
}

Progress::Progress() : terminal_(isatty(2)) {}

void Progress::show(const std::string& text, bool stage) {
    const auto now = std::chrono::steady_clock::now();
    if (terminal_) {
        // A stage is shown at once; other texts redraw the line at most every 100 ms, so some
        // counts are skipped.
        if (!stage && now - last_ < std::chrono::milliseconds(100)) return;
        last_ = now;
        std::cerr << "\r\033[K" << text << std::flush;
    } else if (stage || now - last_ >= kQuietSeconds) {
        last_ = now;
        std::cerr << text << "\n";
    }
}

void Progress::clear() {
    if (terminal_) std::cerr << "\r\033[K" << std::flush;
}

std::vector<std::unique_ptr<suite::Case>> instances(const SharedOptions& o,
                                                    const suite::Task& task) {
    if (o.exhaustive) return task.every(exhaustive_size(o, task));
    const int count = task.count(o.instances);
    // Each task draws from its own stream, fixed by the seed and the task's name.
    unsigned stream = 2166136261u;
    // The cast keeps bytes above 127 from being sign-extended, and the unsigned product wraps, so
    // a name gives the same number everywhere.
    for (char c : task.name()) stream = (stream ^ static_cast<unsigned char>(c)) * 16777619u;
    // seed_seq keeps 32 bits of each value, so the 64-bit seed goes in as two halves.
    std::seed_seq seq{static_cast<unsigned>(o.seed), static_cast<unsigned>(o.seed >> 32), stream};
    std::mt19937_64 rng(seq);
    std::vector<std::unique_ptr<suite::Case>> cases;
    // All cases share one generator, so each depends on the draws before it. Drawing them here,
    // before any thread starts, keeps them independent of the number of jobs.
    for (int i = 0; i < count; ++i) cases.push_back(task.draw(rng, i, o.size));
    return cases;
}

Outcome run(const SharedOptions& o, const Runner& runner, Progress& progress,
            const suite::Task& task) {
    Outcome out;
    out.programs = task.programs();
    const std::vector<suite::Program>& programs = out.programs;
    std::vector<std::unique_ptr<suite::Case>>& cases = out.cases;
    cases = instances(o, task);
    const int count = static_cast<int>(cases.size());

    // Sized in full beforehand, so each worker writes only to its own instance's row and needs no
    // lock. An empty entry is a program that was not run on that instance.
    std::vector<std::vector<std::optional<Result>>> results(
        count, std::vector<std::optional<Result>>(programs.size()));
    std::vector<suite::Agreement> judgements(count);
    const std::string label = "compare: " + task.name();
    progress.show(label + ": running " + std::to_string(count) + " instances", true);
    parallel(
        count, o.jobs,
        [&](int i) {
            for (size_t p = 0; p < programs.size(); ++p) {
                // The reference runs on every instance, because the oracle below and the later
                // comparison both read its answer.
                if (p == 0 || cases[i]->runs(p)) {
                    results[i][p] = runner.execute(programs[p].name, cases[i]->input());
                }
            }
            judgements[i] = cases[i]->oracle(results[i][0]->answer);
        },
        [&](int done) {
            progress.show(
                label + ": " + std::to_string(done) + "/" + std::to_string(count) + " instances",
                false);
        });

    out.tallies.resize(programs.size());
    // Tallied after the threads are joined and in index order, so `first` is the lowest differing
    // instance whatever order the runs finished in.
    for (int i = 0; i < count; ++i) {
        for (size_t p = 0; p < programs.size(); ++p) {
            if (!results[i][p]) continue;
            Tally& t = out.tallies[p];
            ++t.run;
            t.seconds.push_back(results[i][p]->seconds);
            bool differs = false;
            if (p == 0) {
                // A skipped instance still counts as run and timed, but neither agrees nor
                // differs. With 200 runs, 50 skipped and 3 differing, failure() reports 3 of 150
                // checked instances.
                if (judgements[i].oracle == suite::Oracle::Skipped) continue;
                differs = judgements[i].oracle == suite::Oracle::Differs;
            } else {
                differs = results[i][p]->answer != results[i][0]->answer;
            }
            ++(differs ? t.differ : t.agree);
            if (differs && t.first < 0) t.first = i;
        }
    }
    return out;
}

// Gives the reason a program broke its declared relation, or nothing if it held. With no runs at
// all, a program that must agree passes, while one that must differ fails, as no difference was
// seen.
std::optional<std::string> failure(const suite::Program& p, const Tally& t,
                                   const std::string& reference) {
    switch (p.relation) {
        case suite::Relation::Reference:
            if (t.differ == 0) return std::nullopt;
            return "differs from the expected answer on " + std::to_string(t.differ) + " of " +
                   std::to_string(t.agree + t.differ) + " checked instances";
        case suite::Relation::Agrees:
            if (t.differ == 0) return std::nullopt;
            return "must agree with " + reference + " but differs on " + std::to_string(t.differ) +
                   " of " + std::to_string(t.run) + " instances";
        case suite::Relation::Differs:
            if (t.differ > 0) return std::nullopt;
            return "must differ from " + reference + " on some instance but agrees on all " +
                   std::to_string(t.run);
    }
    return std::nullopt;
}

}  // namespace runs
