// Runs every program of a task on the same random instances and shows how each one's answers
// relate to the task's reference program: those that must agree never differ, those that answer
// differently on purpose differ at least once, and the reference matches the brute force.
// The first difference of each program is shrunk to a small instance and shown.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "compare/task.h"
#include "process.h"

namespace {

// A candidate costs up to two program runs, the reference and the program itself, so one shrink
// can start about 6000 processes.
constexpr int kShrinkBudget = 3000;  // candidate instances tried per shrink
// Applies to the table cell alone; the list of differences below the table prints the instance in
// full.
constexpr size_t kShownWidth = 48;   // instance text shown in the table

// The ranges of the numeric options: a size below 2 cannot show how the programs that answer
// differently on purpose differ, and the upper ends keep a run within memory and time.
constexpr long long kMostInstances = 1000000;
constexpr long long kLeastSize = 2, kMostSize = 100000;
// Also caps the default taken from the number of processors in parse().
constexpr long long kMostJobs = 256;
constexpr long long kMostTimeout = 3600;

const char* const kUsage =
    "usage: compare [options] TASK... | --all\n"
    "Runs every program of each task on the same random instances and checks its stated\n"
    "relation to the task's reference program.\n"
    "  --all            every task\n"
    "  --instances N    random instances per task, 1 to 1000000 (default 200)\n"
    "  --size N         largest instance size, in elements, 2 to 100000 (default 30)\n"
    "  --seed S         seed of the instances, 0 to 18446744073709551615 (default 1)\n"
    "  --bin DIR        folder holding the programs (default: the folder of compare)\n"
    "  --markdown       write the tables in Markdown\n"
    "  --jobs N         programs run at once, 1 to 256 (default: the number of processors)\n"
    "  --timeout S      seconds before a run is killed, 1 to 3600 (default 10)\n"
    "  --list           list the tasks, their programs and relations, and stop\n"
    "Exit status: 0 when every program shows its stated relation, 1 otherwise or when the run\n"
    "cannot be made (memory, a failed write), 2 on a usage error.\n";

// The numbers here are written out by hand in kUsage as well, so a changed default must be changed
// in both places. jobs and bin get their real defaults in parse().
struct Options {
    int instances = 200;
    int size = 30;
    unsigned long long seed = 1;
    std::string bin;
    bool markdown = false;
    int jobs = 1;
    double timeout = 10;
    bool all = false;
    bool list = false;
    std::vector<std::string> names;
};

// One program's run on one instance.
struct Result {
    std::string answer;  // standard output, with a note when the run did not end normally
    double seconds = 0;
};

// One program's counts over a task's instances, and its smallest differing instance.
struct Tally {
    // For the reference, run can exceed agree + differ, since an instance whose check was skipped
    // enters neither. For the other programs the two always add up to run.
    int run = 0, agree = 0, differ = 0;
    std::vector<double> seconds;
    int first = -1;  // the first instance on which it differs, -1 when none
    // Filled by shrink() and meaningful only when first is not -1. theirs is the reference's
    // answer, or the expected answer when the program is the reference itself.
    std::string input, mine, theirs;
    int steps = 0;  // shrinking steps taken from the first differing instance
};

// On Linux this link names the running executable, so the default folder does not depend on the
// working directory. readlink adds no terminating zero, hence the string is built from the length.
// "/opt/x/compare" gives "/opt/x"; a failure gives ".".
std::string self_folder() {
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return ".";
    const std::string full(path.data(), length);
    return full.substr(0, full.rfind('/'));
}

// It ends the process, so code after a failed check can rely on the check having passed.
[[noreturn]] void usage_error(const std::string& message) {
    std::cerr << "compare: " << message << "\n" << kUsage;
    std::exit(2);
}

// The whole number `text` as the value of `option`, within lo .. hi; anything else, a number
// beyond 64 bits included, is a usage error.
unsigned long long number(const std::string& option, const std::string& text, unsigned long long lo,
                          unsigned long long hi) {
    // The largest 64-bit value has 20 digits, so longer text is refused before any arithmetic.
    // Signs, spaces and an empty text fail here too.
    const bool digits = !text.empty() && text.size() <= 20 &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    unsigned long long value = 0;
    bool fits = digits;
    for (const char c : text) {
        const unsigned digit = static_cast<unsigned>(c - '0');
        // Tests for overflow before it happens: value * 10 + digit fits exactly when value <= (max
        // - digit) / 10. For digit 6 that bound is 1844674407370955160, so 18446744073709551616 is
        // refused at its last digit, while the same number ending in 5 passes.
        if (!fits || value > (~0ULL - digit) / 10) {
            fits = false;
            break;
        }
        value = value * 10 + digit;
    }
    if (!fits || value < lo || value > hi) {
        usage_error(option + " needs a whole number from " + std::to_string(lo) + " to " +
                    std::to_string(hi));
    }
    return value;
}

// Neither cast loses anything as long as lo is not negative and hi fits an int, which holds for
// the constants passed by parse().
int bounded(const std::string& option, const std::string& text, long long lo, long long hi) {
    return static_cast<int>(number(option, text, static_cast<unsigned long long>(lo),
                                   static_cast<unsigned long long>(hi)));
}

// Options take their value as "--size 5" or "--size=5", and of a repeated option the last one
// counts. Task names are only collected here; run() checks them.
Options parse(int argc, char** argv) {
    Options o;
    // hardware_concurrency() may return 0 when the number is unknown; the clamp turns that into
    // one job, so parallel() always has a thread to work with.
    o.jobs = static_cast<int>(std::clamp<unsigned>(std::thread::hardware_concurrency(), 1,
                                                   static_cast<unsigned>(kMostJobs)));
    o.bin = self_folder();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i], value;
        const size_t eq = arg.find('=');
        // Only an argument that starts with "--" is split, at its first "=", so "--bin=a=b" gives
        // the value "a=b". has_value is kept separately because "--bin=" has a value that is
        // empty.
        const bool has_value = arg.rfind("--", 0) == 0 && eq != std::string::npos;
        if (has_value) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        // Moves i past a value given as its own argument, so an option must call it exactly once,
        // and a flag without a value must not call it.
        auto take = [&]() {
            if (has_value) return value;
            if (i + 1 >= argc) usage_error(arg + " needs a value");
            return std::string(argv[++i]);
        };
        if (arg == "--all") {
            o.all = true;
        } else if (arg == "--markdown") {
            o.markdown = true;
        } else if (arg == "--list") {
            o.list = true;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            std::exit(0);
        } else if (arg == "--instances") {
            o.instances = bounded(arg, take(), 1, kMostInstances);
        } else if (arg == "--size") {
            o.size = bounded(arg, take(), kLeastSize, kMostSize);
        } else if (arg == "--seed") {
            o.seed = number(arg, take(), 0, ~0ULL);
        } else if (arg == "--jobs") {
            o.jobs = bounded(arg, take(), 1, kMostJobs);
        } else if (arg == "--timeout") {
            o.timeout = bounded(arg, take(), 1, kMostTimeout);
        } else if (arg == "--bin") {
            o.bin = take();
        } else if (arg.rfind("-", 0) == 0) {
            // Known options were matched above, so whatever still starts with a dash is unknown
            // and cannot be taken for a task name.
            usage_error("unknown option " + arg);
        } else {
            o.names.push_back(arg);
        }
    }
    return o;
}

// The size of an instance for shrinking: how many numbers its input holds, then their total
// magnitude. Every step of the shrinking lowers it, so the shrinking ends.
std::pair<size_t, long double> measure(const std::string& input) {
    std::istringstream words(input);
    size_t count = 0;
    long double total = 0;
    for (std::string word; words >> word;) {
        ++count;
        total += std::fabs(std::strtold(word.c_str(), nullptr));
    }
    return {count, total};
}

// The notes become part of the answer that is compared, so a crash or timeout in one program alone
// shows up as a difference even if the output before it was right.
std::string answer_of(const process::Result& r) {
    if (!r.started) return "[cannot start]\n";
    std::string a = r.out;
    // Tested before the signal because a run killed at its time limit may carry a signal as well,
    // and the limit is the more useful reason.
    if (r.timed_out) {
        a += "[timed out]\n";
    } else if (r.signal != 0) {
        a += "[killed by signal " + std::to_string(r.signal) + "]\n";
    } else if (r.status != 0) {
        a += "[exit status " + std::to_string(r.status) + "]\n";
    }
    return a;
}

// Calls work(0) … work(count - 1) on `jobs` threads; progress(done) after each finishes.
void parallel(int count, int jobs, const std::function<void(int)>& work,
              const std::function<void(int)>& progress = {}) {
    // The atomic increment hands each index to exactly one thread, so the threads share the work
    // without a lock. Work on different indices overlaps in time, so work(i) must write only to
    // places that belong to i.
    std::atomic<int> next{0}, done{0};
    std::mutex lock;
    auto worker = [&]() {
        for (int i = next++; i < count; i = next++) {
            work(i);
            const int finished = ++done;
            if (progress) {
                // Keeps two progress calls from overlapping, which Progress needs because it has
                // no lock of its own. The count was taken before the lock, so a higher number can
                // be shown shortly before a lower one.
                std::lock_guard<std::mutex> guard(lock);
                progress(finished);
            }
        }
    };
    std::vector<std::thread> threads;
    // No more threads than items are started, and a count of 0 starts none. The calling thread
    // only waits, so all results are complete when parallel() returns.
    for (int k = 0; k < std::min(jobs, count); ++k) threads.emplace_back(worker);
    for (std::thread& t : threads) t.join();
}

// The progress line on standard error: rewritten in place on a terminal, a line per stage else.
class Progress {
  public:
    // Off a terminal a step that is not a stage still shows a line this often.
    static constexpr std::chrono::seconds kQuietSeconds{10};

    // Descriptor 2 is standard error. It is tested apart from standard output, so the progress
    // line still works when the report goes to a file.
    Progress() : terminal_(isatty(2)) {}
    void show(const std::string& text, bool stage) {
        const auto now = std::chrono::steady_clock::now();
        if (terminal_) {
            // Steps within 100 ms of the last shown text are dropped so that fast runs do not
            // flood the terminal; a stage is always shown.
            if (!stage && now - last_ < std::chrono::milliseconds(100)) return;
            last_ = now;
            // The carriage return goes back to the start of the line and the escape sequence
            // erases to its end, so nothing of a longer earlier text remains.
            std::cerr << "\r\033[K" << text << std::flush;
        } else if (stage || now - last_ >= kQuietSeconds) {
            last_ = now;
            std::cerr << text << "\n";
        }
    }
    // Must run before a table is printed, or the table's first line would follow the progress text
    // on the same terminal line.
    void clear() {
        if (terminal_) std::cerr << "\r\033[K" << std::flush;
    }

  private:
    bool terminal_;
    std::chrono::steady_clock::time_point last_{};
};

// Puts a text of several lines on one: "3\n1 2\n" becomes "3 / 1 2". Newlines and spaces at the
// end go first, so no separator is left hanging, and a text made of nothing else shows as
// "(empty)".
std::string flat(const std::string& text) {
    std::string s = text;
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    std::string result;
    for (char c : s) result += c == '\n' ? std::string(" / ") : std::string(1, c);
    return result.empty() ? "(empty)" : result;
}

std::string shortened(const std::string& text) {
    if (text.size() <= kShownWidth) return text;
    // 45 bytes and three dots give exactly the 48 of kShownWidth.
    return text.substr(0, kShownWidth - 3) + "...";
}

// 1.5 gives "1.50 s" and 0.0123 gives "12.3 ms".
std::string duration(double seconds) {
    char buffer[32];
    if (seconds >= 1) {
        std::snprintf(buffer, sizeof buffer, "%.2f s", seconds);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.1f ms", seconds * 1000);
    }
    return buffer;
}

// Takes a copy because it sorts, which leaves the tally's times in instance order. With an even
// count it picks the upper of the two middle values: of four times, the third. A program that ran
// on no instance shows "-".
std::string median(std::vector<double> v) {
    if (v.empty()) return "-";
    std::sort(v.begin(), v.end());
    return duration(v[v.size() / 2]);
}

std::string largest(const std::vector<double>& v) {
    if (v.empty()) return "-";
    return duration(*std::max_element(v.begin(), v.end()));
}

std::string relation_text(const compare::Task& task, const compare::Program& p,
                          const std::string& reference) {
    switch (p.relation) {
        case compare::Relation::Reference:
            return "reference, " + task.checked_by();
        case compare::Relation::Agrees:
            return "same as " + reference + (p.range.empty() ? "" : " where " + p.range);
        case compare::Relation::Differs:
            return "differs from " + reference + " on some";
    }
    return "";
}

// Whether the program shows its stated relation; the reason when it does not.
std::optional<std::string> failure(const compare::Program& p, const Tally& t,
                                   const std::string& reference) {
    // An empty result means that the relation holds. One difference is enough to fail Agrees and
    // one is enough to satisfy Differs, so a program that ran on no instance passes the first and
    // fails the second.
    switch (p.relation) {
        case compare::Relation::Reference:
            if (t.differ == 0) return std::nullopt;
            return "differs from the expected answer on " + std::to_string(t.differ) + " of " +
                   std::to_string(t.agree + t.differ) + " checked instances";
        case compare::Relation::Agrees:
            if (t.differ == 0) return std::nullopt;
            return "must agree with " + reference + " but differs on " + std::to_string(t.differ) +
                   " of " + std::to_string(t.run) + " instances";
        case compare::Relation::Differs:
            if (t.differ > 0) return std::nullopt;
            return "must differ from " + reference + " on some instance but agrees on all " +
                   std::to_string(t.run);
    }
    return std::nullopt;
}

// Whether a task's instances and every program's answers fit in the machine's physical memory,
// at a generous guess of the bytes an element takes in an instance and in an answer.
bool room(const Options& o, const compare::Task& task) {
    // The sum is done in long double, so large counts and sizes cannot overflow it. The extra 1
    // beside the programs is the instance itself. For 200 instances of size 30 and three programs
    // it is 200 * (1024 + 64 * 30 * 4) = 1740800 bytes.
    constexpr long double kBytesPerElement = 64, kBytesPerInstance = 1024;
    const long double programs = static_cast<long double>(task.programs().size());
    const long double bytes =
        task.count(o.instances) * (kBytesPerInstance + kBytesPerElement * o.size * (programs + 1));
    const long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGE_SIZE);
    // Where the system does not tell its memory, sysconf gives no positive number and the run is
    // allowed.
    return pages <= 0 || page <= 0 || bytes < static_cast<long double>(pages) * page;
}

// Keeps references to the options and the progress line, so both must outlive it; run() creates
// them first.
class Comparison {
  public:
    Comparison(const Options& options, Progress& progress) : o_(options), progress_(progress) {}

    // Runs one task and writes its table; returns the failures, one line each.
    std::vector<std::string> task(const compare::Task& task) {
        const std::vector<compare::Program> programs = task.programs();
        std::vector<std::string> failures;
        // All missing programs are collected before giving up, so one run names them all. The task
        // then returns without drawing instances or writing a table.
        for (const compare::Program& p : programs) {
            if (access(path(p.name).c_str(), X_OK) != 0) {
                failures.push_back(p.name + ": not found in " + o_.bin);
            }
        }
        if (!failures.empty()) return failures;

        // The task has the last word on the number of instances; write() tells a differing count
        // apart in the table's heading.
        const int count = task.count(o_.instances);
        // Each task draws from its own stream, fixed by the seed and the task's name.
        unsigned stream = 2166136261u;
        // Unsigned arithmetic wraps around by definition, and the cast to unsigned char gives the
        // same stream whether plain char is signed or not. Because only the name enters, a task
        // gets the same instances alone as under --all.
        for (char c : task.name()) stream = (stream ^ static_cast<unsigned char>(c)) * 16777619u;
        // seed_seq works on 32-bit values, so the 64-bit seed goes in as two halves; passing it
        // whole would lose the upper one.
        std::seed_seq seq{static_cast<unsigned>(o_.seed), static_cast<unsigned>(o_.seed >> 32),
                          stream};
        std::mt19937_64 rng(seq);
        std::vector<std::unique_ptr<compare::Case>> cases;
        // Drawn one after another on this thread since all draws share one generator. Drawing
        // inside parallel() would race on it and make the instances depend on thread timing.
        for (int i = 0; i < count; ++i) cases.push_back(task.draw(rng, i, o_.size));

        // Both tables get their full size before the threads start, so no vector grows while
        // workers write, and each worker touches only row i. An empty optional marks a program
        // that was not run on that instance.
        std::vector<std::vector<std::optional<Result>>> results(
            count, std::vector<std::optional<Result>>(programs.size()));
        std::vector<compare::Judgement> judgements(count);
        const std::string label = "compare: " + task.name();
        progress_.show(label + ": running " + std::to_string(count) + " instances", true);
        parallel(
            count, o_.jobs,
            [&](int i) {
                for (size_t p = 0; p < programs.size(); ++p) {
                    // The reference runs on every instance, whatever runs() says, because the
                    // judgement and the comparison with the other programs need its answer.
                    if (p == 0 || cases[i]->runs(p)) {
                        results[i][p] = execute(programs[p].name, cases[i]->input());
                    }
                }
                judgements[i] = cases[i]->judge(results[i][0]->answer);
            },
            [&](int done) {
                progress_.show(label + ": " + std::to_string(done) + "/" + std::to_string(count) +
                                   " instances",
                               false);
            });

        std::vector<Tally> tallies(programs.size());
        // Counting waits until all workers are done and goes in instance order, so first is the
        // lowest differing index regardless of which run finished first.
        for (int i = 0; i < count; ++i) {
            for (size_t p = 0; p < programs.size(); ++p) {
                if (!results[i][p]) continue;
                Tally& t = tallies[p];
                ++t.run;
                t.seconds.push_back(results[i][p]->seconds);
                bool differs = false;
                if (p == 0) {
                    // A skipped check leaves the run and its time in the tally but says nothing
                    // about right or wrong.
                    if (judgements[i].check == compare::Check::Skipped) continue;
                    differs = judgements[i].check == compare::Check::Differs;
                } else {
                    // The answers are compared byte for byte, so a different spacing counts as a
                    // difference too.
                    differs = results[i][p]->answer != results[i][0]->answer;
                }
                ++(differs ? t.differ : t.agree);
                if (differs && t.first < 0) t.first = i;
            }
        }
        for (size_t p = 0; p < programs.size(); ++p) {
            // A difference is shrunk even where the program is meant to differ, so the report
            // shows a small example for those programs as well.
            if (tallies[p].first < 0) continue;
            progress_.show(label + ": shrinking the difference of " + programs[p].name, true);
            shrink(programs, p, *cases[tallies[p].first], tallies[p]);
        }
        progress_.clear();

        // Written before the verdicts are gathered, so a failing task still shows its full table.
        write(task, programs, tallies, count);
        for (size_t p = 0; p < programs.size(); ++p) {
            if (auto why = failure(programs[p], tallies[p], programs[0].name)) {
                failures.push_back(programs[p].name + ": " + *why);
            }
        }
        return failures;
    }

  private:
    std::string path(const std::string& program) const { return o_.bin + "/" + program; }

    Result execute(const std::string& program, const std::string& input) const {
        process::Options options;
        options.seconds = o_.timeout;
        const process::Result r = process::run(path(program), input, options);
        return {answer_of(r), r.seconds};
    }

    // Whether the instance still shows program p's difference; fills in both answers if so.
    bool still_differs(const std::vector<compare::Program>& programs, size_t p,
                       const compare::Case& c, std::string& mine, std::string& theirs) const {
        // A candidate the program is not run on proves nothing about it, so shrinking cannot leave
        // the instances that runs() admits.
        if (!c.runs(p)) return false;
        // The reference is run anew for each candidate, since its answer belongs to one instance
        // only.
        const std::string reference = execute(programs[0].name, c.input()).answer;
        // The reference has no other program to be held against, so the task's own check decides.
        // A skipped check counts as no difference, so shrinking does not move there.
        if (p == 0) {
            const compare::Judgement j = c.judge(reference);
            mine = reference;
            theirs = j.expected;
            return j.check == compare::Check::Differs;
        }
        mine = execute(programs[p].name, c.input()).answer;
        theirs = reference;
        return mine != theirs;
    }

    // Greedy shrinking: move to the first smaller instance that still differs, until none does.
    // Candidates are tried in parallel batches, and the first one of a batch in order wins, so
    // the result does not depend on the timing of the runs.
    void shrink(const std::vector<compare::Program>& programs, size_t p, const compare::Case& start,
                Tally& t) const {
        std::unique_ptr<compare::Case> current;
        // Points at the instance reached so far: the caller's start until the first step,
        // afterwards the case that current owns.
        const compare::Case* at = &start;
        // Besides confirming the difference, this call fills in both answers, which stay as they
        // are if no smaller instance is found.
        if (!still_differs(programs, p, start, t.mine, t.theirs)) {
            // A difference that does not come back (a timing-dependent run): show it as it was.
            t.input = start.input();
            t.mine = "(did not repeat)";
            return;
        }
        int budget = kShrinkBudget;
        bool moved = true;
        while (moved && budget > 0) {
            moved = false;
            progress_.show("compare: shrinking the difference of " + programs[p].name + ": " +
                               std::to_string(t.steps) + " steps, " +
                               std::to_string(kShrinkBudget - budget) + " candidates tried",
                           false);
            std::vector<std::unique_ptr<compare::Case>> candidates;
            // The filter compares with the instance in hand, so a candidate of equal measure is
            // dropped. Without it two instances that offer each other could alternate until the
            // budget is spent.
            const auto size = measure(at->input());
            for (auto& c : at->smaller()) {
                if (measure(c->input()) < size) candidates.push_back(std::move(c));
            }
            for (size_t from = 0; from < candidates.size() && !moved && budget > 0;) {
                // The smallest of three limits: with 10 candidates left, 8 jobs and a budget of 5,
                // the batch is 5. The budget therefore never goes below zero.
                const size_t batch =
                    std::min<size_t>({candidates.size() - from, static_cast<size_t>(o_.jobs),
                                      static_cast<size_t>(budget)});
                // char and not bool, because vector<bool> packs several elements into one byte and
                // threads writing neighbouring elements would race.
                std::vector<char> hit(batch, 0);
                std::vector<std::string> mine(batch), theirs(batch);
                parallel(static_cast<int>(batch), o_.jobs, [&](int k) {
                    hit[k] = still_differs(programs, p, *candidates[from + k], mine[k], theirs[k]);
                });
                // The whole batch is charged, even the candidates after the winning one, because
                // they were all run. A different --jobs can thus use up the budget at another
                // point.
                budget -= static_cast<int>(batch);
                for (size_t k = 0; k < batch; ++k) {
                    if (!hit[k]) continue;
                    // This frees the case that at pointed to, so at must be moved to the new one
                    // before it is used again.
                    current = std::move(candidates[from + k]);
                    at = current.get();
                    t.mine = mine[k];
                    t.theirs = theirs[k];
                    ++t.steps;
                    // Ends the loop over the batches; the outer loop then asks the new instance
                    // for its own smaller ones.
                    moved = true;
                    break;
                }
                from += batch;
            }
        }
        // Reached when no candidate differs any more or the budget is spent. In the second case
        // the instance is the smallest one found, though a smaller one may exist.
        t.input = at->input();
    }

    void write(const compare::Task& task, const std::vector<compare::Program>& programs,
               const std::vector<Tally>& tallies, int count) const {
        const std::string reference = programs[0].name;
        std::ostringstream head;
        head << count << " instance" << (count == 1 ? "" : "s");
        // Size and seed are named only when the task kept the requested number of instances. If
        // 200 were asked for and the task has 12, the heading reads "12 instances (its fixed
        // cases)".
        if (count == task.count(o_.instances) && count == o_.instances) {
            head << ", size up to " << o_.size << ", seed " << o_.seed;
        } else {
            head << " (its fixed cases)";
        }
        const std::vector<std::string> titles = {
            "program", "relation", "run",
            "agree",   "differ",   "median",
            "largest", "verdict",  "smallest differing instance"};
        std::vector<std::vector<std::string>> rows;
        for (size_t p = 0; p < programs.size(); ++p) {
            const Tally& t = tallies[p];
            const bool ok = !failure(programs[p], t, reference);
            // The cells must stay in the order of titles, since the code below picks columns by
            // number: 0 and 8 as code, 2 to 6 aligned to the right.
            rows.push_back({programs[p].name, relation_text(task, programs[p], reference),
                            std::to_string(t.run), std::to_string(t.agree),
                            std::to_string(t.differ), median(t.seconds), largest(t.seconds),
                            ok ? "ok" : "FAILS", t.first < 0 ? "-" : shortened(flat(t.input))});
        }
        if (o_.markdown) {
            std::cout << "### " << task.name() << "\n\n" << head.str() << ".\n\n|";
            for (const std::string& title : titles) std::cout << " " << title << " |";
            // One mark per title: the five columns with "--:" are the counts and times, aligned to
            // the right as in the plain table.
            std::cout << "\n|---|---|--:|--:|--:|--:|--:|---|---|\n";
            for (const auto& row : rows) {
                std::cout << "|";
                for (size_t c = 0; c < row.size(); ++c) {
                    // The dash that stands for no differing instance stays plain, so it does not
                    // look like an instance.
                    const bool code = (c == 0 || c == 8) && row[c] != "-";
                    std::cout << " " << (code ? "`" + row[c] + "`" : row[c]) << " |";
                }
                std::cout << "\n";
            }
        } else {
            std::cout << task.name() << ": " << head.str() << "\n";
            // Each column becomes as wide as its widest cell, title included, so all rows must
            // exist before the first line is printed.
            std::vector<size_t> width(titles.size());
            for (size_t c = 0; c < titles.size(); ++c) {
                width[c] = titles[c].size();
                for (const auto& row : rows) width[c] = std::max(width[c], row[c].size());
            }
            auto line = [&](const std::vector<std::string>& cells) {
                std::string text;
                for (size_t c = 0; c < cells.size(); ++c) {
                    const bool right = c >= 2 && c <= 6;
                    // The subtraction cannot wrap below zero because the width is the maximum over
                    // the very cells printed here.
                    const std::string pad(width[c] - cells[c].size(), ' ');
                    text += (c ? "  " : "") + (right ? pad + cells[c] : cells[c] + pad);
                }
                while (!text.empty() && text.back() == ' ') text.pop_back();
                std::cout << text << "\n";
            };
            line(titles);
            for (const auto& row : rows) line(row);
        }
        // Puts one blank line between the table and the first difference, and none when no program
        // differs.
        bool first = true;
        for (size_t p = 0; p < programs.size(); ++p) {
            const Tally& t = tallies[p];
            if (t.first < 0) continue;
            if (first) std::cout << "\n";
            first = false;
            // The reference was held against the task's check, so its counterpart is the expected
            // answer and not a program.
            const std::string other = p == 0 ? "expected" : reference;
            if (o_.markdown) {
                std::cout << "- `" << programs[p].name << "` differs from " << other
                          << " on instance " << t.first << ", shrunk in " << t.steps
                          << " steps to `" << flat(t.input) << "`: " << other << " `"
                          << flat(t.theirs) << "`, " << programs[p].name << " `" << flat(t.mine)
                          << "`\n";
            } else {
                std::cout << programs[p].name << " differs from " << other << " on instance "
                          << t.first << ", shrunk in " << t.steps << " steps to:\n";
                std::cout << "  input: " << flat(t.input) << "\n";
                std::cout << "  " << other << ": " << flat(t.theirs) << "\n";
                std::cout << "  " << programs[p].name << ": " << flat(t.mine) << "\n";
            }
        }
        std::cout << "\n";
    }

    const Options& o_;
    Progress& progress_;
};

}  // namespace

// Settles everything that can be refused, names and memory, before the first program runs. It
// returns 0 or 1; usage errors leave through usage_error() with status 2.
int run(const Options& o) {
    const std::vector<std::unique_ptr<compare::Task>> all = compare::tasks();
    if (o.list) {
        for (const auto& task : all) {
            const auto programs = task->programs();
            for (const auto& p : programs) {
                std::cout << task->name() << " " << p.name << " "
                          << relation_text(*task, p, programs[0].name) << "\n";
            }
        }
        return 0;
    }
    if (!o.all && o.names.empty()) usage_error("name a task or give --all");
    // Filled in the order of all, so the order of names on the command line has no effect and a
    // name given twice runs once.
    std::vector<size_t> chosen;
    for (size_t k = 0; k < all.size(); ++k) {
        if (o.all || std::find(o.names.begin(), o.names.end(), all[k]->name()) != o.names.end()) {
            chosen.push_back(k);
        }
    }
    // Also checked under --all, where an unknown name would otherwise go unnoticed.
    for (const std::string& name : o.names) {
        const bool known = std::any_of(all.begin(), all.end(),
                                       [&](const auto& task) { return task->name() == name; });
        if (!known) usage_error("unknown task " + name);
    }

    // All chosen tasks are checked before any of them runs, so a task that is too large does not
    // stop the report halfway.
    for (size_t k : chosen) {
        if (!room(o, *all[k])) {
            std::cerr << "compare: not enough memory for " << o.instances << " instances of size "
                      << o.size << "\n";
            return 1;
        }
    }

    Progress progress;
    Comparison comparison(o, progress);
    std::vector<std::string> failures;
    size_t shown = 0;
    for (size_t k : chosen) {
        // A failed task does not end the loop; its failures are kept and the next task still runs.
        for (std::string& f : comparison.task(*all[k])) failures.push_back(std::move(f));
        shown += all[k]->programs().size();
    }
    // The reasons go to standard error, while the report on standard output gets only the names
    // below.
    for (const std::string& f : failures) std::cerr << "compare: " << f << "\n";
    if (failures.empty()) {
        std::cout << "Every program of " << chosen.size() << " task"
                  << (chosen.size() == 1 ? "" : "s") << " (" << shown
                  << " programs) shows its stated relation.\n";
        return 0;
    }
    std::cout << "Failed: ";
    for (size_t k = 0; k < failures.size(); ++k) {
        // Each failure has the form "name: reason", so the text before the first colon is the
        // program's name.
        std::cout << (k ? ", " : "") << failures[k].substr(0, failures[k].find(':'));
    }
    std::cout << ".\n";
    return 1;
}

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    int status = 1;
    // The handler for bad_alloc has to come first: it derives from std::exception, whose handler
    // would otherwise catch it.
    try {
        status = run(o);
    } catch (const std::bad_alloc&) {
        std::cerr << "compare: not enough memory for this run\n";
        return 1;
    } catch (const std::exception& e) {  // the process runner's pipe, fork or poll failed
        std::cerr << "compare: " << e.what() << "\n";
        return 1;
    }
    // Output may still sit in the stream's buffer, where a full disk goes unnoticed. The flush
    // brings such a failure out in the stream's state, so that an incomplete report ends in status
    // 1.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "compare: cannot write the report: " << std::strerror(errno) << "\n";
        return 1;
    }
    return status;
}
