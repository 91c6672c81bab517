// The export of one task, stage by stage: the cases, the programs built with the judge's line,
// the reference's answers, each program's verdict found as a verifier finds it (the time limit
// from the accepted programs' slowest run, the others run in the judge's order with the higher
// limit until their first failing case), checked against the verdict the program's row
// predicts, confirmed once more with the final limits, and the package's other files.
#include "package/export.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "package/card.h"
#include "package/cases.h"
#include "package/files.h"
#include "package/validators.h"

namespace package {

namespace {

namespace fs = std::filesystem;

// How the time limit follows from the slowest accepted run (problem.yaml's limits).
constexpr double kTimeMultiplier = 3;
constexpr double kSafetyMargin = 1.5;
// Processor time of the reference on one case before the export gives up.
constexpr double kReferenceSeconds = 60;
constexpr std::uint64_t kMiB = 1 << 20;
// The memory and output limits in MiB: at least twice what the package needs, a power of two
// so that small differences between machines give the same limit, and at least these.
constexpr std::uint64_t kLeastMemory = 64;
constexpr std::uint64_t kLeastOutput = 8;
// Output of a run before the limits are known; a verifier warns about files over 100 MB.
constexpr std::uint64_t kRunOutput = std::uint64_t{1} << 30;
constexpr std::uint64_t kLargestFile = 100 * 1000 * 1000;

// The licence of the problem text and data, and whom it names.
const char* const kLicense = "cc by";
const char* const kRightsOwner = "The algosuite developers";
const char* const kProblemSource = "algosuite";

enum class Category { Accepted, WrongAnswer, TimeLimit, RunTimeError };

const char* folder_name(Category c) {
    switch (c) {
        case Category::Accepted:
            return "accepted";
        case Category::WrongAnswer:
            return "wrong_answer";
        case Category::TimeLimit:
            return "time_limit_exceeded";
        case Category::RunTimeError:
            return "run_time_error";
    }
    return "";
}

// A run of a program on a case, judged.
struct Outcome {
    bool known = false;
    double cap = 0;  // the processor-time limit it ran with
    Run run;
    Category verdict = Category::Accepted;
    std::string seen;           // what the judge saw where it is not accepted
    std::uint64_t written = 0;  // bytes of standard output
};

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

// Calls each(0 .. count - 1) on up to `jobs` threads.
void parallel(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& each) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next++) < count;) each(i);
    };
    std::vector<std::thread> workers;
    for (std::size_t k = 1; k < std::min<std::size_t>(jobs, count); ++k) workers.emplace_back(work);
    work();
    for (std::thread& w : workers) w.join();
}

// How a run that did not end well ended, as a judge reports it.
std::string ending(const Run& r, const Limits& limits) {
    if (!r.started) return "cannot start: " + r.failure;
    if (r.timed_out) return "over " + seconds_text(limits.seconds) + " of processor time";
    std::string how = r.output_exceeded
                          ? "more output than " + std::to_string(limits.output) + " bytes"
                      : r.signal != 0 ? "ended by signal " + std::to_string(r.signal)
                                      : "exit status " + std::to_string(r.status);
    return r.error.empty() ? how : how + ": " + r.error;
}

// A YAML scalar: plain where it can be, else double-quoted.
std::string yaml(const std::string& text) {
    if (text.find_first_not_of(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -.") ==
            std::string::npos &&
        !text.empty() && text.front() != ' ' && text.back() != ' ' && text.front() != '-') {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return quoted + "\"";
}

class Exporter {
  public:
    Exporter(const suite::Task& task, const Options& o,
             const std::function<void(const std::string&)>& progress, Report& report)
        : task_(task), o_(o), say_(progress), report_(report), name_(task.name()) {}

    ~Exporter() {
        remove_folder(work_);
        remove_folder(made_);
    }

    bool make(std::string& error) {
        const bool done = prepare() && gather() && build_all() && answer() && explore() &&
                          confirm() && write_rest() && finish();
        if (!done) error = error_;
        return done;
    }

  private:
    bool failed(const std::string& why) {
        std::lock_guard<std::mutex> hold(lock_);
        if (!stopped_) error_ = why;
        stopped_ = true;
        return false;
    }
    bool wrote(const std::string& why) { return why.empty() || failed(why); }

    std::string input(std::size_t c) const { return made_ + "/data/" + cases_[c].path() + ".in"; }
    std::string output(std::size_t p, std::size_t c) const {
        return work_ + "/" + std::to_string(p) + "-" + std::to_string(c) + ".out";
    }
    const std::string& program(std::size_t p) const { return task_.programs()[p].name; }

    // The package's folder and the work folder, made fresh; an existing package refused early.
    bool prepare() {
        target_ = o_.out + "/" + name_;
        if (!wrote(make_folder(o_.out))) return false;
        std::vector<std::string> made_by_us = {target_};
        if (!o_.zip.empty()) made_by_us.push_back(target_ + ".zip");
        for (const std::string& there : made_by_us) {
            std::error_code ignored;
            if (!o_.force && fs::exists(there, ignored)) {
                return failed(there + " exists (--force replaces it)");
            }
        }
        std::string why;
        made_ = temporary_folder(o_.out + "/." + name_, why);
        if (made_.empty()) return failed(why);
        work_ =
            temporary_folder((fs::temp_directory_path() / ("algosuite-" + name_)).string(), why);
        return !work_.empty() || failed(why);
    }

    // The card and the statement made from it, the cases and their inputs.
    bool gather() {
        const std::string card_path = o_.source + "/" + name_ + "/README.md";
        std::string markdown, why;
        if (!read_file(card_path, markdown)) {
            return failed("cannot read " + card_path + " (--source names the suite's checkout)");
        }
        if (!read_card(markdown, card_, why) ||
            !statement(card_, task_.package_bounds(), statement_, why)) {
            return failed(card_path + ": " + why);
        }
        Sources from;
        from.examples = o_.source + "/examples/" + name_ + "/within";
        from.worked = card_.worked;
        from.generator = o_.generator;
        from.seed = o_.seed;
        if (!collect(task_, from, cases_, why)) return failed(why);
        for (const char* group : {"/data/sample", "/data/secret"}) {
            if (!wrote(make_folder(made_ + group))) return false;
        }
        for (std::size_t c = 0; c < cases_.size(); ++c) {
            if (!wrote(write_file(input(c), cases_[c].input))) return false;
        }
        say_(std::to_string(cases_.size()) + " cases written");
        return true;
    }

    bool build_all() {
        const std::size_t count = task_.programs().size();
        binaries_.resize(count);
        parallel(count, o_.jobs, [&](std::size_t p) {
            const std::string source = o_.source + "/" + name_ + "/" + program(p) + ".cpp";
            binaries_[p] = work_ + "/" + program(p);
            const std::string why = build(o_.compiler, {source}, binaries_[p]);
            if (!why.empty()) failed("cannot build " + source + ": " + why);
        });
        if (stopped_) return false;
        say_(std::to_string(count) + " programs built with " + build_line());
        return true;
    }

    Outcome judged(std::size_t p, std::size_t c, double cap, const Limits& limits) {
        Limits l = limits;
        l.seconds = cap;
        Outcome o;
        o.known = true;
        o.cap = cap;
        o.run = run(binaries_[p], input(c), output(p, c), l);
        const Run& r = o.run;
        if (!r.started) {
            failed("cannot run " + binaries_[p] + ": " + r.failure);
            o.verdict = Category::RunTimeError;
        } else if (r.timed_out) {
            o.verdict = Category::TimeLimit;
            o.seen = ending(r, l);
        } else if (!r.ended()) {
            o.verdict = Category::RunTimeError;
            o.seen = ending(r, l);
        } else {
            std::string out;
            if (!read_file(output(p, c), out)) failed("cannot read " + output(p, c));
            o.written = out.size();
            const suite::Judgement j = cases_[c].instance->check(out, answers_[c]);
            if (j.verdict == suite::Verdict::Unchecked) {
                failed(cases_[c].path() + ": the checker cannot judge " + program(p) + ": " +
                       j.message);
            }
            o.verdict =
                j.verdict == suite::Verdict::Accepted ? Category::Accepted : Category::WrongAnswer;
            o.seen = j.message;
        }
        return o;
    }

    // The reference's answers, the .ans files; cases with an empty answer leave the package (a
    // judge's answer file ends with a newline).
    bool answer() {
        const std::size_t count = task_.programs().size();
        outcomes_.assign(count, std::vector<Outcome>(cases_.size()));
        answers_.assign(cases_.size(), "");
        Limits explore;
        explore.output = kRunOutput;
        parallel(cases_.size(), o_.jobs, [&](std::size_t c) {
            Outcome& o = outcomes_[0][c];
            o.known = true;
            o.cap = kReferenceSeconds;
            Limits l = explore;
            l.seconds = kReferenceSeconds;
            o.run = run(binaries_[0], input(c), output(0, c), l);
            if (!o.run.ended() || !read_file(output(0, c), answers_[c])) {
                failed("the reference " + program(0) + " fails on " + cases_[c].path() + ": " +
                       ending(o.run, l));
            }
        });
        if (stopped_) return false;
        std::vector<std::size_t> kept;
        for (std::size_t c = 0; c < cases_.size(); ++c) {
            if (answers_[c].empty()) {
                std::error_code ignored;
                fs::remove(input(c), ignored);
                continue;
            }
            const suite::Judgement own = cases_[c].instance->check(answers_[c], answers_[c]);
            if (own.verdict != suite::Verdict::Accepted) {
                return failed("the reference's answer on " + cases_[c].path() +
                              " is not accepted: " + own.message);
            }
            if (answers_[c].back() != '\n' || answers_[c].find('\r') != std::string::npos) {
                return failed("the reference's answer on " + cases_[c].path() +
                              " does not end with a newline or holds a carriage return");
            }
            kept.push_back(c);
        }
        std::vector<Case> cases;
        std::vector<std::string> answers;
        std::vector<Outcome> reference;
        for (std::size_t c : kept) {
            cases.push_back(std::move(cases_[c]));
            answers.push_back(std::move(answers_[c]));
            reference.push_back(std::move(outcomes_[0][c]));
        }
        cases_ = std::move(cases);
        answers_ = std::move(answers);
        outcomes_.assign(count, std::vector<Outcome>(cases_.size()));
        outcomes_[0] = std::move(reference);
        double slowest = 0;
        for (std::size_t c = 0; c < cases_.size(); ++c) {
            slowest = std::max(slowest, outcomes_[0][c].run.seconds);
            if (!wrote(write_file(made_ + "/data/" + cases_[c].path() + ".ans", answers_[c]))) {
                return false;
            }
            if (answers_[c].size() > kLargestFile || cases_[c].input.size() > kLargestFile) {
                return failed(cases_[c].path() + " holds a file over 100 MB");
            }
            (cases_[c].group == "sample" ? report_.samples : report_.secrets) += 1;
        }
        say_("answers of the reference " + program(0) + " on " + std::to_string(cases_.size()) +
             " cases (" + std::to_string(report_.samples) + " sample, " +
             std::to_string(report_.secrets) + " secret), slowest " + seconds_text(slowest));
        return true;
    }

    // The time limits of the accepted programs so far, and the slowest accepted run.
    TimeLimits limits(const std::vector<bool>& accepted) {
        double slowest = 0;
        for (std::size_t p = 0; p < accepted.size(); ++p) {
            for (std::size_t c = 0; accepted[p] && c < cases_.size(); ++c) {
                const double s = outcomes_[p][c].run.seconds;
                if (s < slowest) continue;
                slowest = s;
                report_.slowest_run = program(p) + " on " + cases_[c].path();
            }
        }
        report_.slowest = slowest;
        return time_limits(slowest, kTimeMultiplier, kSafetyMargin);
    }

    // Every program runs in the judge's order with the higher time limit of the programs
    // accepted so far until its first failing case; one that passes every case is accepted,
    // which may raise the limits, so that the others' time-outs run again with the new higher
    // limit until nothing changes.
    bool explore() {
        const std::size_t count = task_.programs().size();
        accepted_.assign(count, false);
        accepted_[0] = true;
        first_.assign(count, cases_.size());
        Limits explore;
        explore.output = kRunOutput;
        for (;;) {
            const TimeLimits t = limits(accepted_);
            std::vector<std::size_t> open;
            for (std::size_t p = 1; p < count; ++p) {
                if (!accepted_[p]) open.push_back(p);
            }
            parallel(open.size(), o_.jobs, [&](std::size_t i) {
                const std::size_t p = open[i];
                first_[p] = cases_.size();
                for (std::size_t c = 0; c < cases_.size() && !stopped_; ++c) {
                    Outcome& o = outcomes_[p][c];
                    if (!o.known || (o.verdict == Category::TimeLimit && o.cap < t.higher)) {
                        o = judged(p, c, t.higher, explore);
                    }
                    if (o.verdict != Category::Accepted) {
                        first_[p] = c;
                        break;
                    }
                }
            });
            if (stopped_) return false;
            bool grew = false;
            for (std::size_t p : open) {
                if (first_[p] != cases_.size()) continue;
                accepted_[p] = true;
                grew = true;
            }
            if (!grew) break;
        }
        report_.time = limits(accepted_);
        return predicted();
    }

    // Each program's verdict against the one its row predicts: the reference and the programs
    // that agree with it wherever the cases lie in their range are accepted, or too slow; one
    // that leaves its range fails on the first such case; one that differs on purpose fails on
    // some case.
    bool predicted() {
        for (std::size_t p = 1; p < task_.programs().size(); ++p) {
            const suite::Program& row = task_.programs()[p];
            std::size_t outside = cases_.size();
            std::string why;
            for (std::size_t c = 0; c < cases_.size() && outside == cases_.size(); ++c) {
                const suite::Case& in = *cases_[c].instance;
                why = !in.runs(p) ? "outside its range " + row.range : in.violation(p);
                if (!why.empty()) outside = c;
            }
            const std::size_t f = first_[p];
            const Category verdict =
                f < cases_.size() ? outcomes_[p][f].verdict : Category::Accepted;
            const std::string at = f < cases_.size() ? cases_[f].path() : "";
            if (row.relation == suite::Relation::Differs) {
                if (f == cases_.size()) {
                    return failed(row.name +
                                  " differs from the reference on purpose, but on no case "
                                  "of the package: no case shows its category");
                }
                continue;
            }
            if (outside < cases_.size() && f > outside) {
                return failed(row.name + " leaves its range on " + cases_[outside].path() + " (" +
                              why + "), but its answer there is accepted");
            }
            if (f < outside && f < cases_.size() && verdict != Category::TimeLimit) {
                return failed(row.name + " agrees with the reference within its range, but on " +
                              at + " it is judged " + folder_name(verdict) + ": " +
                              outcomes_[p][f].seen);
            }
        }
        return true;
    }

    // The memory and output limits, and the rejected programs' runs as the judge makes them, with
    // the higher limit and every final limit, each until its first failing case: a run whose
    // judge's limits could change it (a time-out at a lower limit, more memory or output than the
    // final limits) runs again with them and must give the same verdict; and no run ends between
    // the time limit and the higher one, where the verdict would depend on which the judge
    // applies.
    bool confirm() {
        std::uint64_t peak = 0, longest = 0;
        for (std::size_t p = 0; p < accepted_.size(); ++p) {
            for (std::size_t c = 0; accepted_[p] && c < cases_.size(); ++c) {
                peak = std::max(peak, outcomes_[p][c].run.peak);
            }
        }
        for (const std::string& a : answers_) longest = std::max<std::uint64_t>(longest, a.size());
        if (peak == 0) return failed("cannot measure the peak virtual size of the accepted runs");
        report_.memory =
            std::max(kLeastMemory, power_of_two_at_least((2 * peak + kMiB - 1) / kMiB));
        report_.output =
            std::max(kLeastOutput, power_of_two_at_least((2 * longest + kMiB - 1) / kMiB));
        const TimeLimits t = report_.time;
        say_("time limit " + std::to_string(t.limit) + " s, higher limit " +
             std::to_string(t.higher) + " s (slowest accepted run " +
             seconds_text(report_.slowest) + ", " + report_.slowest_run + "); memory " +
             std::to_string(report_.memory) + " MiB; output " + std::to_string(report_.output) +
             " MiB");
        Limits judge;
        judge.memory = report_.memory * kMiB;
        judge.output = report_.output * kMiB;
        std::vector<std::size_t> rejected;
        for (std::size_t p = 0; p < accepted_.size(); ++p) {
            if (!accepted_[p]) rejected.push_back(p);
        }
        std::vector<std::string> confirmed(rejected.size());  // what the judge saw
        parallel(rejected.size(), o_.jobs, [&](std::size_t i) {
            const std::size_t p = rejected[i];
            const Outcome& first = outcomes_[p][first_[p]];
            for (std::size_t c = 0; c <= first_[p] && !stopped_; ++c) {
                Outcome o = outcomes_[p][c];
                const bool limited = (o.verdict == Category::TimeLimit && o.cap < t.higher) ||
                                     o.run.peak > judge.memory || o.written > judge.output;
                if (limited) o = judged(p, c, t.higher, judge);
                if (o.verdict != Category::TimeLimit && o.run.seconds > t.limit) {
                    failed(program(p) + " runs " + seconds_text(o.run.seconds) + " on " +
                           cases_[c].path() + ", between the time limit and the higher limit");
                    return;
                }
                if (o.verdict == Category::Accepted) continue;
                if (c != first_[p] || o.verdict != first.verdict) break;
                confirmed[i] = o.seen;
                return;
            }
            failed(program(p) + " is not judged " + folder_name(first.verdict) + " on " +
                   cases_[first_[p]].path() + " with the judge's limits");
        });
        if (stopped_) return false;
        for (std::size_t p = 0; p < accepted_.size(); ++p) {
            const std::size_t f = first_[p];
            Placed placed{program(p), folder_name(Category::Accepted), "", ""};
            if (!accepted_[p]) {
                placed.category = folder_name(outcomes_[p][f].verdict);
                placed.first_case = cases_[f].path();
                const auto at = std::find(rejected.begin(), rejected.end(), p) - rejected.begin();
                placed.seen = confirmed[static_cast<std::size_t>(at)];
            }
            report_.programs.push_back(placed);
        }
        say_("verdicts confirmed with the judge's limits");
        return true;
    }

    // The validator `main` of tools/suite/judge/ as its folder's one source file, of that name.
    bool write_sources(const std::string& folder, const std::string& main) {
        std::string text, why;
        const std::string tools = o_.source + "/tools";
        if (!validator_source(tools + "/suite/judge/" + main, {tools}, name_,
                              "suite/" + name_ + ".h", text, why)) {
            return failed(why);
        }
        return wrote(make_folder(folder)) && wrote(write_file(folder + "/" + main, text));
    }

    // problem.yaml, the statement, the validators and the submissions.
    bool write_rest() {
        const bool custom = !task_.exact();
        std::string yaml_text = "name: " + yaml(card_.title) + "\nlicense: " + kLicense +
                                "\nrights_owner: " + yaml(kRightsOwner) +
                                "\nsource: " + yaml(kProblemSource) + "\n";
        yaml_text += custom ? "validation: custom\n"
                            : "validation: default\nvalidator_flags: case_sensitive\n";
        char margins[128];
        std::snprintf(margins, sizeof margins, "  time_multiplier: %g\n  time_safety_margin: %g\n",
                      kTimeMultiplier, kSafetyMargin);
        yaml_text += std::string("limits:\n") + margins +
                     "  memory: " + std::to_string(report_.memory) +
                     "\n  output: " + std::to_string(report_.output) + "\n";
        if (!wrote(write_file(made_ + "/problem.yaml", yaml_text))) return false;
        if (!wrote(make_folder(made_ + "/problem_statement")) ||
            !wrote(write_file(made_ + "/problem_statement/problem.en.tex", statement_))) {
            return false;
        }
        if (!write_sources(made_ + "/input_validators/" + name_, "input_validator.cpp")) {
            return false;
        }
        if (custom &&
            !write_sources(made_ + "/output_validators/" + name_, "output_validator.cpp")) {
            return false;
        }
        for (const Placed& p : report_.programs) {
            const std::string folder = made_ + "/submissions/" + p.category;
            std::string source;
            const std::string path = o_.source + "/" + name_ + "/" + p.program + ".cpp";
            if (!read_file(path, source)) return failed("cannot read " + path);
            if (!wrote(make_folder(folder)) ||
                !wrote(write_file(folder + "/" + p.program + ".cpp", source))) {
                return false;
            }
        }
        return true;
    }

    // The finished folder takes the package's name, and the zip its own beside it.
    bool finish() {
        if (!wrote(put_in_place(made_, target_, o_.force))) return false;
        made_.clear();
        report_.folder = target_;
        std::string line = target_ + " written";
        std::error_code ignored;
        // A zip of the package replaced would no longer hold its files.
        if (o_.zip.empty() && o_.force) fs::remove(target_ + ".zip", ignored);
        if (!o_.zip.empty()) {
            const std::string zip = target_ + ".zip";
            const std::string partial = o_.out + "/." + name_ + ".zip.partial";
            fs::remove(partial, ignored);
            const std::string why = write_zip(o_.zip, target_, partial);
            if (!why.empty() || std::rename(partial.c_str(), zip.c_str()) != 0) {
                fs::remove(partial, ignored);
                return failed(why.empty() ? "cannot write " + zip : why);
            }
            report_.zip = zip;
            line += ", and " + zip;
        }
        say_(line);
        return true;
    }

    const suite::Task& task_;
    const Options& o_;
    const std::function<void(const std::string&)>& say_;
    Report& report_;
    const std::string name_;
    std::string target_, made_, work_;
    Card card_;
    std::string statement_;  // problem_statement/problem.en.tex
    std::vector<Case> cases_;
    std::vector<std::string> answers_, binaries_;
    std::vector<std::vector<Outcome>> outcomes_;  // [program][case]
    std::vector<bool> accepted_;
    std::vector<std::size_t> first_;  // each program's first failing case, or the case count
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
