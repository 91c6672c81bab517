// The export of one task, stage by stage: the cases, the programs built with the judge's line,
// the reference's answers, every program's verdicts found as the format's verifier finds them
// (runs with the package's limits until the time limit that follows from them stops moving),
// checked against the verdicts the program's row predicts, and the package's files written by
// the format's writer into a folder of its own beside the package, which takes the package's
// place at the end. Each run's output is judged as it is read and removed at once; a stop
// requested (process::request_stop) ends every build and run and leaves no file behind.
#include "package/export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "package/card.h"
#include "package/cases.h"
#include "package/files.h"
#include "package/judge.h"
#include "package/probes.h"
#include "package/render.h"
#include "package/validators.h"
#include "package/writer.h"
#include "process/process.h"
#include "suite/source.h"

namespace package {

namespace {

// Processor time of the reference on one case before the export gives up.
constexpr double kReferenceSeconds = 60;
// The longest a time limit may grow to before the export gives up.
constexpr double kMostTimeLimit = 60;
constexpr std::uint64_t kMiB = 1 << 20;
// The output limit in MiB: at least twice the longest answer, a power of two, at least this.
constexpr std::uint64_t kLeastOutput = 8;
// The largest file of a package (a verifier warns about files over 100 MB): the output limit of
// the reference's runs too, whose answers are not known before them.
constexpr std::uint64_t kLargestFile = 100 * 1000 * 1000;
// The reference's answers up to this size are kept in memory; longer ones are read back from
// the package when a run is judged.
constexpr std::size_t kKeptAnswer = 1 << 20;
// The longest a run's output file may hold no new byte while the checker reads it.
constexpr double kReadIdle = 60;
// An accepted output that differs from the answer is kept as a valid output up to this size.
constexpr std::size_t kLongestOther = 4096;

std::string seconds_text(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", s);
    return text;
}

std::uint64_t power_of_two_at_least(std::uint64_t v) {
    std::uint64_t p = 1;
    while (p < v) p *= 2;
    return p;
}

// Calls each(0 .. count - 1) on up to `jobs` threads. An exception of an item, or a thread that
// cannot start, stops the items not yet begun and is thrown once every thread has ended.
void parallel(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& each) {
    std::atomic<std::size_t> next{0};
    std::mutex lock;
    std::exception_ptr failure;
    const auto stop = [&](std::exception_ptr why) {
        std::lock_guard<std::mutex> hold(lock);
        if (!failure) failure = why;
        next = count;
    };
    const auto work = [&] {
        try {
            for (std::size_t i; (i = next++) < count;) each(i);
        } catch (...) {
            stop(std::current_exception());
        }
    };
    std::vector<std::thread> workers;
    try {
        for (std::size_t k = 1; k < std::min<std::size_t>(jobs, count); ++k)
            workers.emplace_back(work);
    } catch (const std::system_error& e) {
        stop(std::make_exception_ptr(
            std::runtime_error(std::string("cannot start a thread: ") + e.code().message())));
    }
    work();
    for (std::thread& w : workers) w.join();
    if (failure) std::rethrow_exception(failure);
}

// How a run that did not end well ended, as a judge reports it, with the first line of its
// standard error escaped and cut.
std::string ending(const Run& r, const Limits& limits) {
    if (!r.started) return "cannot start: " + r.failure;
    if (r.stalled) {
        return "made no progress for " + std::to_string(static_cast<int>(kStallSeconds)) + " s";
    }
    if (r.guarded) {
        return "still running at the wall-clock guard, after " + seconds_text(r.seconds) +
               " of processor time";
    }
    if (r.timed_out) return "over " + seconds_text(limits.seconds) + " of processor time";
    std::string how = r.output_exceeded
                          ? "more output than " + std::to_string(limits.output) + " bytes"
                      : r.signal != 0 ? "ended by signal " + std::to_string(r.signal)
                                      : "exit status " + std::to_string(r.status);
    return r.error.empty() ? how : how + ": " + suite::flat(r.error);
}

// A run of a program on a case, judged with the cap it ran with.
struct Outcome {
    bool known = false;
    double cap = 0;
    Run run;
    Code code = Code::AC;  // AC also for a correct run slower than the time limit, below the cap
    std::string seen;      // what the judge saw where it is not accepted
};

class Exporter {
  public:
    Exporter(const suite::Task& task, const Options& o,
             const std::function<void(const std::string&)>& progress, Report& report)
        : task_(task), o_(o), say_(progress), report_(report), name_(task.name()) {
        report_.format = o.format;
    }

    // The work folder, and the stage with the package made (or, once it took its place, the
    // old one).
    ~Exporter() {
        remove_folder(work_);
        remove_folder(stage_);
    }

    bool make(std::string& error) {
        for (bool (Exporter::*stage)() :
             {&Exporter::prepare, &Exporter::gather, &Exporter::build_all, &Exporter::answer,
              &Exporter::judge_all, &Exporter::predicted, &Exporter::place, &Exporter::write_all,
              &Exporter::finish}) {
            if (process::stop_requested()) failed("stopped");
            if (stopped_ || !(this->*stage)()) {
                error = error_;
                return false;
            }
        }
        return true;
    }

  private:
    bool failed(const std::string& why) {
        std::lock_guard<std::mutex> hold(lock_);
        if (!stopped_) error_ = why;
        stopped_ = true;
        return false;
    }
    bool wrote(const std::string& why) { return why.empty() || failed(why); }

    bool grouped() const { return o_.format == Format::Current; }
    std::string path(std::size_t c) const { return cases_[c].path(grouped()); }
    std::string input(std::size_t c) const { return made_ + "/data/" + path(c) + ".in"; }
    std::string output(std::size_t p, std::size_t c) const {
        return work_ + "/" + std::to_string(p) + "-" + std::to_string(c) + ".out";
    }
    const std::string& program(std::size_t p) const { return task_.programs()[p].name; }
    std::size_t programs() const { return task_.programs().size(); }

    // The work folder in the system's temporary folder, the folder of the packages, and the
    // stage beside the package where it is made; what stands in the package's place refused
    // early unless --force may replace it.
    bool prepare() {
        const char* tmpdir = std::getenv("TMPDIR");
        const bool named = tmpdir != nullptr && *tmpdir != '\0';
        const std::string temporary = named ? tmpdir : "/tmp";
        const std::string which =
            named ? "TMPDIR names " + temporary + ", which" : "the temporary folder " + temporary;
        struct stat st {};
        if (stat(temporary.c_str(), &st) != 0) {
            return failed(which + " cannot be used: " + std::strerror(errno));
        }
        if (!S_ISDIR(st.st_mode)) return failed(which + " is not a folder");
        std::string why;
        work_ = temporary_folder(temporary + "/algosuite-" + name_, why);
        if (work_.empty()) return failed(why);
        target_ = o_.out + "/" + name_;
        if (!wrote(folder_at(o_.out))) return false;
        for (const Entry& e : entries()) {
            if (e.made || o_.force) {
                if (!wrote(replaceable(o_.out + "/" + e.name, e.folder, o_.force))) return false;
            }
        }
        stage_ = temporary_folder(o_.out + "/." + name_, why);
        if (stage_.empty()) return failed(why);
        made_ = stage_ + "/" + name_;
        return wrote(make_folder(made_));
    }

    // What the export puts in the folder of the packages: the zip and the rendered statement
    // where it makes them, then the package, each where --force may replace an old one (an old
    // zip or PDF that the export does not make would not match the new package).
    std::vector<Entry> entries() const {
        return {{name_ + ".zip", !o_.zip.empty(), false},
                {name_ + ".pdf", !o_.pdflatex.empty(), false},
                {name_, true, true}};
    }

    // The card and the statement made from it, the cases in the judge's order and their inputs.
    bool gather() {
        const std::string card_path = o_.source + "/" + name_ + "/README.md";
        std::string markdown, why;
        if (!read_file(card_path, markdown)) {
            return failed("cannot read " + card_path + " (--source names the suite's checkout)");
        }
        if (!read_card(markdown, card_, why) ||
            !statement(card_, task_.package_bounds(), task_.words(), statement_, why)) {
            return failed(card_path + ": " + why);
        }
        Sources from;
        from.examples = o_.source + "/" + name_ + "/examples/within";
        from.worked = card_.worked;
        from.seed = o_.seed;
        if (!collect(task_, from, cases_, why)) return failed(why);
        report_.reached = reached(task_, cases_);
        const std::vector<std::string> short_of = unreached(report_.reached);
        if (!short_of.empty()) return failed(short_of.front());
        std::stable_sort(cases_.begin(), cases_.end(), [&](const Case& a, const Case& b) {
            return a.path(grouped()) < b.path(grouped());
        });
        for (std::size_t c = 0; c < cases_.size(); ++c) {
            if (!wrote(make_folder(made_ + "/data/" + cases_[c].data_group(grouped()))) ||
                !wrote(write_file(input(c), cases_[c].input))) {
                return false;
            }
            if (cases_[c].input.size() > kLargestFile) {
                return failed(path(c) + " holds a file over 100 MB");
            }
        }
        say_(std::to_string(cases_.size()) + " cases written");
        return true;
    }

    bool build_all() {
        binaries_.resize(programs());
        parallel(programs(), o_.jobs, [&](std::size_t p) {
            if (stopped_) return;
            const std::string source = o_.source + "/" + name_ + "/" + program(p) + ".cpp";
            binaries_[p] = work_ + "/" + program(p);
            const std::string why = build(o_.compiler, {source}, binaries_[p], work_);
            if (!why.empty()) failed("cannot build " + source + ": " + why);
        });
        if (stopped_) return false;
        say_(std::to_string(programs()) + (programs() == 1 ? " program" : " programs") +
             " built with " + build_line());
        return true;
    }

    // The limits of every run but the reference's first ones: the package's memory, or a judge's
    // typical default where it states none, and its output limit.
    Limits judge_limits(double seconds) const {
        Limits l;
        l.seconds = seconds;
        l.memory = (o_.memory != 0 ? o_.memory : kJudgeMemory) * kMiB;
        l.output = report_.output * kMiB;
        return l;
    }

    // The reference's answers, the .ans files (an empty answer is a valid one), and the output
    // limit that follows from the longest. The runs stop at the reference's first failure; each
    // answer is written to the package as its run ends, and kept in memory only when short.
    bool answer() {
        outcomes_.assign(programs(), std::vector<Outcome>(cases_.size()));
        answers_.assign(cases_.size(), "");
        kept_.assign(cases_.size(), false);
        others_.assign(cases_.size(), "");
        Limits first = judge_limits(kReferenceSeconds);
        first.output = kLargestFile;
        parallel(cases_.size(), o_.jobs, [&](std::size_t c) {
            if (stopped_) return;
            Outcome& o = outcomes_[0][c];
            o.known = true;
            o.cap = kReferenceSeconds;
            o.run = run(binaries_[0], input(c), output(0, c), first, &stopped_);
            std::string a;
            const bool read = o.run.ended() && read_file(output(0, c), a);
            remove_file(output(0, c));
            if (o.run.stopped) {
                failed("stopped");
            } else if (!read) {
                failed("the reference " + program(0) + " fails on " + path(c) + ": " +
                       ending(o.run, first));
            } else if (wrote(write_file(made_ + "/data/" + path(c) + ".ans", a))) {
                kept_[c] = a.size() <= kKeptAnswer;
                if (kept_[c]) answers_[c] = std::move(a);
            }
        });
        if (stopped_) return false;
        std::uint64_t longest = 0;
        double slowest = 0;
        for (std::size_t c = 0; c < cases_.size(); ++c) {
            const std::string a = answer_text(c);
            const suite::Judgement own = cases_[c].instance->check(a, a);
            if (own.verdict != suite::Verdict::Accepted) {
                return failed("the reference's answer on " + path(c) +
                              " is not accepted: " + own.message);
            }
            if ((!a.empty() && a.back() != '\n') || a.find('\r') != std::string::npos) {
                return failed("the reference's answer on " + path(c) +
                              " does not end with a newline or holds a carriage return");
            }
            if (a.size() > kLargestFile) return failed(path(c) + " holds a file over 100 MB");
            longest = std::max<std::uint64_t>(longest, a.size());
            slowest = std::max(slowest, outcomes_[0][c].run.seconds);
            (cases_[c].group == "sample" ? report_.samples : report_.secrets) += 1;
        }
        report_.output =
            std::max(kLeastOutput, power_of_two_at_least((2 * longest + kMiB - 1) / kMiB));
        say_("answers of the reference " + program(0) + " on " + std::to_string(cases_.size()) +
             " cases (" + std::to_string(report_.samples) + " sample, " +
             std::to_string(report_.secrets) + " secret), slowest " + seconds_text(slowest));
        return true;
    }

    // The reference's answer on case c: kept in memory, or read back from the package.
    std::string answer_text(std::size_t c) const {
        if (kept_[c]) return answers_[c];
        std::string a;
        read_file(made_ + "/data/" + path(c) + ".ans", a);
        return a;
    }

    // One run judged: too slow past the cap, a run-time error, or the checker's verdict on the
    // output read up to the limit `algosuite check` reads; the output is removed once judged.
    Outcome judged(std::size_t p, std::size_t c, double cap) {
        const Limits l = judge_limits(cap);
        Outcome o;
        o.known = true;
        o.cap = cap;
        o.run = run(binaries_[p], input(c), output(p, c), l, &stopped_);
        const Run& r = o.run;
        if (r.stopped) {
            failed("stopped");
            o.known = false;
        } else if (!r.started) {
            failed("cannot run " + binaries_[p] + ": " + r.failure);
            o.code = Code::RTE;
        } else if (r.timed_out) {
            o.code = Code::TLE;
            o.seen = ending(r, l);
        } else if (!r.ended()) {
            o.code = Code::RTE;
            o.seen = ending(r, l);
        } else {
            judge_output(p, c, o);
        }
        remove_file(output(p, c));
        return o;
    }

    // The checker's verdict on the output of program p on case c, read from its file up to the
    // limit `algosuite check` reads, one block at a time; an accepted output short enough and
    // other than the answer kept as a valid output.
    void judge_output(std::size_t p, std::size_t c, Outcome& o) {
        const int fd = open(output(p, c).c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd < 0 || fstat(fd, &st) != 0) {
            failed("cannot read " + output(p, c) + ": " + std::strerror(errno));
            if (fd >= 0) close(fd);
            return;
        }
        const std::string answer = answer_text(c);
        const suite::Case& instance = *cases_[c].instance;
        suite::Source out(fd, kReadIdle, suite::output_limit(instance.answer_bytes(answer)));
        const suite::Judgement j = instance.check(out, answer);
        close(fd);
        if (j.verdict == suite::Verdict::Unchecked) {
            failed(path(c) + ": the checker cannot judge " + program(p) + ": " + j.message);
        }
        o.code = j.verdict == suite::Verdict::Accepted ? Code::AC : Code::WA;
        o.seen = j.message;
        std::string text;
        if (o.code == Code::AC && static_cast<std::uint64_t>(st.st_size) <= kLongestOther &&
            read_file(output(p, c), text) && text != answer) {
            std::lock_guard<std::mutex> hold(lock_);
            if (others_[c].empty()) others_[c] = text;
        }
    }

    // The group of test cases that a case belongs to in the package's rules.
    std::string group(std::size_t c) const { return cases_[c].data_group(grouped()); }

    // The slowest run that bounds the time limit from below, with the current verdicts: the
    // legacy format takes the programs accepted on every case; the 2025-09 format every run of a
    // program on a group where its rule permits no TLE, that is where it gets none.
    double lower_bound(std::string& where) const {
        double slowest = 0;
        const auto take = [&](std::size_t p, std::size_t c) {
            if (outcomes_[p][c].run.seconds < slowest) return;
            slowest = outcomes_[p][c].run.seconds;
            where = program(p) + " on " + path(c);
        };
        for (std::size_t p = 0; p < programs(); ++p) {
            std::set<std::string> slow;  // groups where p gets a TLE or is not judged
            bool accepted = true;
            for (std::size_t c = 0; c < cases_.size(); ++c) {
                const Outcome& o = outcomes_[p][c];
                if (!o.known || o.code == Code::TLE) slow.insert(group(c));
                accepted = accepted && o.known && o.code == Code::AC;
            }
            for (std::size_t c = 0; c < cases_.size(); ++c) {
                if (o_.format == Format::Legacy ? accepted : slow.count(group(c)) == 0) take(p, c);
            }
        }
        return slowest;
    }

    // Every program but the reference runs with the cap of the current limits; the legacy
    // format's verifier stops a program at its first failing case, the 2025-09 format's judges
    // every case. The time limit that follows may grow, and runs stopped at a lower cap run again,
    // until it stops moving.
    bool judge_all() {
        const bool stop = o_.format == Format::Legacy;
        for (;;) {
            report_.slowest = lower_bound(report_.slowest_run);
            const Timing t = timing(o_.format, report_.slowest);
            if (t.limit > kMostTimeLimit) {
                return failed("the time limit would be " + seconds_text(t.limit) + ", set by " +
                              report_.slowest_run);
            }
            const bool moved = t.limit != report_.time.limit || t.cap != report_.time.cap;
            report_.time = t;
            // The runs due: in the legacy format each program's in the judge's order, up to its
            // first failure known at this cap; in the 2025-09 format every one at once.
            std::vector<std::vector<std::size_t>> due(programs());
            std::vector<std::pair<std::size_t, std::size_t>> pairs;
            for (std::size_t p = 1; p < programs(); ++p) {
                for (std::size_t c = 0; c < cases_.size(); ++c) {
                    const Outcome& o = outcomes_[p][c];
                    const bool lower_cap = o.code == Code::TLE && o.cap < t.cap;
                    if (!o.known || lower_cap) {
                        due[p].push_back(c);
                        pairs.push_back({p, c});
                    } else if (stop && o.code != Code::AC) {
                        break;
                    }
                }
            }
            if (pairs.empty() && !moved) break;
            if (stop) {
                parallel(programs(), o_.jobs, [&](std::size_t p) {
                    for (std::size_t c : due[p]) {
                        outcomes_[p][c] = judged(p, c, t.cap);
                        if (stopped_ || outcomes_[p][c].code != Code::AC) break;
                    }
                });
            } else {
                parallel(pairs.size(), o_.jobs, [&](std::size_t k) {
                    if (stopped_) return;
                    const auto [p, c] = pairs[k];
                    outcomes_[p][c] = judged(p, c, t.cap);
                });
            }
            if (stopped_) return false;
        }
        return within_limits();
    }

    // In the legacy format no run before a program's first failure ends between the time limit
    // and the cap, where its folder would depend on which limit the judge applies. (In the
    // 2025-09 format such a run can only lie in a group where the program is also stopped at
    // the cap: its rule there permits both verdicts.) No accepted run needs more than half the
    // memory the package grants.
    bool within_limits() {
        const Timing& t = report_.time;
        char slowest[32];
        std::snprintf(slowest, sizeof slowest, "%.3f s", report_.slowest);
        say_("time limit " + seconds_text(t.limit) + " (slowest bounding run " + slowest + ", " +
             report_.slowest_run + "), too slow past " + seconds_text(t.cap) + "; output " +
             std::to_string(report_.output) + " MiB");
        for (std::size_t p = 1; o_.format == Format::Legacy && p < programs(); ++p) {
            for (std::size_t c = 0; c < cases_.size(); ++c) {
                const Outcome& o = outcomes_[p][c];
                if (!o.known || o.code == Code::TLE || o.run.seconds <= t.limit) continue;
                return failed(program(p) + " runs " + seconds_text(o.run.seconds) + " on " +
                              path(c) + ", between the time limit " + seconds_text(t.limit) +
                              " and " + seconds_text(t.cap));
            }
        }
        std::string where;
        for (std::size_t p = 0; p < programs(); ++p) {
            bool accepted = true;
            for (const Outcome& o : outcomes_[p]) accepted = accepted && o.code == Code::AC;
            for (std::size_t c = 0; accepted && c < cases_.size(); ++c) {
                if (outcomes_[p][c].run.peak < report_.peak) continue;
                report_.peak = outcomes_[p][c].run.peak;
                where = program(p) + " on " + path(c);
            }
        }
        if (report_.peak == 0) return failed("cannot measure the peak of the accepted runs");
        const std::uint64_t granted = o_.memory != 0 ? o_.memory : kJudgeMemory;
        const std::uint64_t needed = (2 * report_.peak + kMiB - 1) / kMiB;
        if (needed > granted) {
            return failed("the memory limit " + std::to_string(granted) +
                          " MiB is below twice the largest peak of the accepted runs (" +
                          std::to_string(report_.peak / kMiB) + " MiB, " + where + ")" +
                          (o_.memory != 0 ? "" : "; --memory sets a higher one"));
        }
        report_.memory = o_.memory;
        return true;
    }

    // Whether a run ended with the suite's line for an instance beyond the memory it may use: a
    // limit of resources, as a time-out is, not a wrong answer.
    static bool refused(const Outcome& o) {
        const std::string line = ": not enough memory for this instance";
        return o.code == Code::RTE && o.run.status == 1 && o.run.error.size() > line.size() &&
               o.run.error.compare(o.run.error.size() - line.size(), line.size(), line) == 0;
    }

    // Each program's verdicts against those its row predicts: the programs that agree with the
    // reference get AC or TLE (or refuse for memory) wherever a case lies in their range, and
    // where one leaves its range
    // first the judge sees it fail; one that differs on purpose fails on some case.
    bool predicted() {
        for (std::size_t p = 1; p < programs(); ++p) {
            const suite::Program& row = task_.programs()[p];
            bool failing = false, outside_seen = false;
            for (std::size_t c = 0; c < cases_.size(); ++c) {
                const Outcome& o = outcomes_[p][c];
                if (!o.known) continue;
                failing = failing || o.code != Code::AC;
                if (row.relation == suite::Relation::Differs) continue;
                const suite::Case& in = *cases_[c].instance;
                const std::string why =
                    !in.runs(p) ? "outside its range " + row.range : in.violation(p);
                if (why.empty() && o.code != Code::AC && o.code != Code::TLE && !refused(o)) {
                    return failed(row.name +
                                  " agrees with the reference within its range, but on " + path(c) +
                                  " it is judged " + code_name(o.code) + ": " + o.seen);
                }
                if (!why.empty() && !outside_seen && o.code == Code::AC) {
                    return failed(row.name + " leaves its range on " + path(c) + " (" + why +
                                  "), but its answer there is accepted");
                }
                outside_seen = outside_seen || !why.empty();
            }
            if (row.relation == suite::Relation::Differs && !failing) {
                return failed(row.name +
                              " differs from the reference on purpose, but on no case of the "
                              "package: no case shows its category");
            }
        }
        return true;
    }

    // Each program's folder: in the legacy format the verdict of its first failing case, in the
    // 2025-09 format the one every verdict it gets allows, with its verdicts on each group.
    bool place() {
        std::vector<std::string> groups;
        for (std::size_t c = 0; c < cases_.size(); ++c) {
            if (groups.empty() || groups.back() != group(c)) groups.push_back(group(c));
        }
        for (const std::string& g : groups) {
            std::size_t count = 0;
            for (std::size_t c = 0; c < cases_.size(); ++c) count += group(c) == g;
            if (g != "sample") report_.groups.push_back({g, count});
        }
        for (std::size_t p = 0; p < programs(); ++p) {
            Placed placed{program(p), "accepted", "", "", {}};
            std::set<Code> all;
            for (const std::string& g : groups) placed.groups.push_back({g, {}});
            for (std::size_t c = 0; c < cases_.size(); ++c) {
                const Outcome& o = outcomes_[p][c];
                if (!o.known) continue;
                all.insert(o.code);
                for (GroupCodes& g : placed.groups) {
                    if (g.group == group(c)) g.codes.insert(o.code);
                }
                if (o.code == Code::AC || !placed.first_case.empty()) continue;
                placed.first_case = path(c);
                placed.seen = o.seen;
                if (o_.format == Format::Legacy) placed.category = legacy_folder(o.code);
            }
            if (o_.format == Format::Current) placed.category = current_folder(all);
            report_.programs.push_back(placed);
        }
        say_("verdicts found");
        return true;
    }

    static std::string legacy_folder(Code code) {
        switch (code) {
            case Code::AC:
                return "accepted";
            case Code::WA:
                return "wrong_answer";
            case Code::TLE:
                return "time_limit_exceeded";
            case Code::RTE:
                return "run_time_error";
        }
        return "";
    }

    // The validator `main` of tools/suite/judge/ as its folder's one source file, of that name.
    bool write_sources(const std::string& folder, const std::string& main) {
        std::string text, why;
        const std::string tools = o_.source + "/tools";
        if (!package_source(tools + "/suite/judge/" + main, {tools, o_.source + "/" + name_}, name_,
                            "suite/" + name_ + ".h", text, why)) {
            return failed(why);
        }
        return wrote(make_folder(folder)) && wrote(write_file(folder + "/" + main, text));
    }

    // The statement and the rendered one beside the package, problem.yaml, the validators, the
    // submissions with the 2025-09 rules, and the 2025-09 validation data.
    bool write_all() {
        const bool current = o_.format == Format::Current;
        const std::string statements = made_ + (current ? "/statement" : "/problem_statement");
        if (!wrote(make_folder(statements)) || !render() ||
            !wrote(
                write_file(made_ + "/problem.yaml", problem_yaml(task_, card_.title, report_))) ||
            !write_sources(made_ + "/input_validators/" + name_, "input_validator.cpp")) {
            return false;
        }
        if (o_.statement == Statement::Tex &&
            !wrote(write_file(statements + "/problem.en.tex", statement_))) {
            return false;
        }
        if (!current && !wrote(write_file(made_ + "/.timelimit", timelimit_file(report_)))) {
            return false;
        }
        if (!task_.exact() &&
            !write_sources(made_ + (current ? "/output_validator" : "/output_validators/" + name_),
                           "output_validator.cpp")) {
            return false;
        }
        for (const Placed& p : report_.programs) {
            const std::string folder = made_ + "/submissions/" + p.category;
            std::string source;
            const std::string file = o_.source + "/" + name_ + "/" + p.program + ".cpp";
            if (!read_file(file, source)) return failed("cannot read " + file);
            if (!wrote(make_folder(folder)) ||
                !wrote(write_file(folder + "/" + p.program + ".cpp", source))) {
                return false;
            }
        }
        return !current || write_current();
    }

    // The 2025-09 package's own parts: the test groups' settings, submissions.yaml, and the
    // inputs and outputs that its validators must reject or accept.
    bool write_current() {
        // The output probes' folders too: tools read the comparison's arguments from there when
        // they make outputs of their own to validate.
        std::vector<std::string> groups = {"sample", "invalid_output", "valid_output"};
        for (const auto& [g, count] : report_.groups) groups.push_back(g);
        for (const std::string& g : groups) {
            if (!wrote(make_folder(made_ + "/data/" + g)) ||
                !wrote(write_file(made_ + "/data/" + g + "/test_group.yaml", test_group_yaml()))) {
                return false;
            }
        }
        if (!wrote(
                write_file(made_ + "/submissions/submissions.yaml", submissions_yaml(report_)))) {
            return false;
        }
        Probes probes;
        std::string why;
        // The answers kept in memory: the probes change short answers only.
        if (!make_probes(task_, cases_, answers_, others_,
                         o_.source + "/" + name_ + "/examples/outside", probes, why)) {
            return failed(why);
        }
        for (const auto& [folder, list] :
             {std::pair<std::string, const std::vector<Probe>*>{"invalid_input", &probes.inputs},
              {"invalid_output", &probes.invalid},
              {"valid_output", &probes.valid}}) {
            if (list->empty()) continue;
            const std::string base = made_ + "/data/" + folder + "/";
            if (!wrote(make_folder(base))) return false;
            for (const Probe& probe : *list) {
                if (!wrote(write_file(base + probe.name + ".in", probe.in))) return false;
                if (folder == "invalid_input") continue;
                if (!wrote(write_file(base + probe.name + ".ans", probe.ans)) ||
                    !wrote(write_file(base + probe.name + ".out", probe.out))) {
                    return false;
                }
            }
        }
        report_.invalid_inputs = probes.inputs.size();
        report_.invalid_outputs = probes.invalid.size();
        report_.valid_outputs = probes.valid.size();
        return write_generators(probes);
    }

    // generators/: the generator's one source file, its README.txt, and generators.yaml with
    // every case of data/, the inputs it does not generate copied from generators/manual/.
    bool write_generators(const Probes& probes) {
        const std::string folder = made_ + "/generators";
        std::string text, why;
        const std::string tools = o_.source + "/tools";
        if (!package_source(tools + "/suite/judge/generator.cpp",
                            {tools, o_.source + "/" + name_, o_.source + "/bench"}, name_,
                            "suite/" + name_ + ".h", text, why, "suite/families.h")) {
            return failed(why);
        }
        if (!wrote(make_folder(folder)) || !wrote(write_file(folder + "/gen.cpp", text)) ||
            !wrote(write_file(folder + "/README.txt", generators_readme(name_)))) {
            return false;
        }
        std::vector<Listed> listed;
        const auto copy = [&](const std::string& dir, const std::string& name,
                              const std::vector<std::pair<std::string, std::string>>& files) {
            listed.push_back({dir, name, ""});
            const std::string base = folder + "/manual/" + dir + "/";
            if (!wrote(make_folder(base))) return false;
            for (const auto& [extension, bytes] : files) {
                if (!wrote(write_file(base + name + extension, bytes))) return false;
            }
            return true;
        };
        for (std::size_t c = 0; c < cases_.size(); ++c) {
            const Case& k = cases_[c];
            if (!k.generate.empty()) {
                listed.push_back({group(c), k.name, k.generate});
            } else if (!copy(group(c), k.name, {{".in", k.input}, {".ans", answer_text(c)}})) {
                return false;
            }
        }
        for (const Probe& p : probes.inputs) {
            if (!copy("invalid_input", p.name, {{".in", p.in}})) return false;
        }
        for (const auto& [dir, list] :
             {std::pair<std::string, const std::vector<Probe>*>{"invalid_output", &probes.invalid},
              {"valid_output", &probes.valid}}) {
            for (const Probe& p : *list) {
                if (!copy(dir, p.name, {{".in", p.in}, {".ans", p.ans}, {".out", p.out}})) {
                    return false;
                }
            }
        }
        const std::string solution = "accepted/" + program(0) + ".cpp";
        return wrote(write_file(folder + "/generators.yaml", generators_yaml(solution, listed)));
    }

    // The statement rendered with its limits: in place of the .tex where --statement pdf asks
    // for it (with the samples in the 2025-09 format, without them in the legacy one, as each
    // requires), and beside the package for the organisers, with the samples.
    bool render() {
        if (o_.pdflatex.empty()) {
            if (o_.statement == Statement::Pdf) return failed("--statement pdf needs pdflatex");
            say_("pdflatex is not installed: no PDF of the statement");
            return true;
        }
        std::vector<Sample> samples;
        for (std::size_t c = 0; c < cases_.size(); ++c) {
            if (cases_[c].group == "sample") samples.push_back({cases_[c].input, answer_text(c)});
        }
        const std::vector<std::string> facts = limit_facts(report_);
        std::string pdf, why;
        if (!render_pdf(o_.pdflatex, statement_, facts, samples, work_, pdf, why)) {
            return failed("cannot render the statement: " + why);
        }
        pdf_ = pdf;
        if (o_.statement == Statement::Tex) return true;
        const bool current = o_.format == Format::Current;
        std::string bare = pdf;
        if (!current && !render_pdf(o_.pdflatex, statement_, facts, {}, work_, bare, why)) {
            return failed("cannot render the statement: " + why);
        }
        return wrote(write_file(
            made_ + (current ? "/statement/problem.en.pdf" : "/problem_statement/problem.pdf"),
            bare));
    }

    // The rendered statement and the zip written beside the finished folder in the stage, then
    // all three put in their places in one step, each exchanged with the old one.
    bool finish() {
        std::string line = target_ + " written";
        if (!pdf_.empty()) {
            if (!wrote(write_file(stage_ + "/" + name_ + ".pdf", pdf_))) return false;
            report_.pdf = target_ + ".pdf";
            line += ", " + report_.pdf;
        }
        if (!o_.zip.empty()) {
            const std::string zip = target_ + ".zip";
            if (!wrote(write_zip(o_.zip, made_, stage_ + "/" + name_ + ".zip", zip))) return false;
            report_.zip = zip;
            line += ", " + zip;
        }
        std::vector<Entry> in_place = entries();
        in_place[1].made = !pdf_.empty();
        if (process::stop_requested() || !wrote(swap_in(stage_, o_.out, in_place, o_.force))) {
            return false;
        }
        report_.folder = target_;
        say_(line);
        return true;
    }

    const suite::Task& task_;
    const Options& o_;
    const std::function<void(const std::string&)>& say_;
    Report& report_;
    const std::string name_;
    // The package's place, the folder it is made in (inside the stage, beside its place) and the
    // work folder of the builds and runs.
    std::string target_, stage_, made_, work_;
    Card card_;
    std::string statement_;  // the .tex fragment
    std::string pdf_;        // the rendered statement with its samples
    std::vector<Case> cases_;
    std::vector<std::string> answers_, binaries_;  // the answers up to kKeptAnswer bytes
    std::vector<bool> kept_;                       // whether answers_ holds the answer
    std::vector<std::string> others_;              // an accepted output other than the answer
    std::vector<std::vector<Outcome>> outcomes_;   // [program][case]
    std::mutex lock_;
    std::atomic<bool> stopped_{false};  // a stage failed: the runs under way end theirs
    std::string error_;
};

}  // namespace

bool export_task(const suite::Task& task, const Options& options,
                 const std::function<void(const std::string&)>& progress, Report& report,
                 std::string& error) {
    report = Report();
    Exporter exporter(task, options, progress, report);
    return exporter.make(error);
}

}  // namespace package
