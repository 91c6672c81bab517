// algosuite package, run as a process, and the problem packages it writes checked as a judge
// checks them, through each package's own files alone: problem.yaml, the statement compiled in
// a stand-in of the format's template, the cases (a newline at the end of every file, no
// carriage return), the input validator built from its folder with the judge's line (every case
// accepted; junk, every case with extra spaces, extra newlines, zeros before every integer or
// junk appended, and a case with one bound broken rejected), every answer accepted and wrong
// ones rejected as `algosuite check` judges them (by the output validator or the default
// comparison), every submission built from its file and judged on processor time with the
// package's limits (outside the sanitizer build), and the zip. Then: the same seed gives the same
// files, an existing package needs --force, a failed write leaves nothing behind, the usage
// errors, and the input validator's sentences.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "process.h"
#include "run.h"
#include "suite/task.h"

namespace {

namespace fs = std::filesystem;

const std::string kAlgosuite = std::string(SUITE_BIN_DIR) + "/algosuite";
const std::vector<std::string> kJudgeBuild = {"-g", "-O2", "-std=gnu++23", "-static"};
constexpr int kValid = 42;
constexpr int kInvalid = 43;
constexpr double kExportSeconds = 1800;
constexpr double kBuildSeconds = 300;
constexpr double kValidatorSeconds = 60;  // a judge's limit for a validator
constexpr std::size_t kValidatorMemory = std::size_t{1} << 30;
constexpr double kAcceptedSeconds = 60;  // the verifier's first runs, before it has a limit
constexpr std::size_t kMiB = 1 << 20;
constexpr std::size_t kJunkBytes = 1 << 20;
constexpr std::size_t kLargestFile = 100 * 1000 * 1000;

const std::set<std::string> kLicenses = {"unknown",  "public domain", "cc0",       "cc by",
                                         "cc by-sa", "educational",   "permission"};
const std::set<std::string> kCategories = {"accepted", "wrong_answer", "time_limit_exceeded",
                                           "run_time_error"};

process::Result command(const std::string& program, const std::vector<std::string>& args,
                        double seconds = kExportSeconds, const std::string& input = "") {
    process::Options options;
    options.args = args;
    options.seconds = seconds;
    return process::run(program, input, options);
}

process::Result algosuite(const std::vector<std::string>& args) {
    return command(kAlgosuite, args);
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream s(text);
    for (std::string line; std::getline(s, line);) result.push_back(line);
    return result;
}

std::vector<std::string> tokens(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream s(text);
    for (std::string t; s >> t;) result.push_back(t);
    return result;
}

// Calls each(0 .. count - 1) on as many threads as this process may use processors.
void parallel(std::size_t count, const std::function<void(std::size_t)>& each) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next++) < count;) each(i);
    };
    std::vector<std::thread> workers;
    for (std::size_t k = 1; k < std::min<std::size_t>(process::cores(), count); ++k)
        workers.emplace_back(work);
    work();
    for (std::thread& w : workers) w.join();
}

// Every file under `folder`, relative to it, sorted.
std::vector<std::string> files_under(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Builds `sources` into `binary` with the judge's line: "" or the compiler's complaint.
std::string judge_build(const std::vector<std::string>& sources, const std::string& binary) {
    std::vector<std::string> args = kJudgeBuild;
    args.insert(args.end(), sources.begin(), sources.end());
    args.insert(args.end(), {"-o", binary});
    const process::Result r = command(process::find_program("g++"), args, kBuildSeconds);
    return r.status == 0 ? "" : "g++ failed: " + r.err.substr(0, 2000);
}

// The one source file of a validator's folder, which a judge builds alone.
std::vector<std::string> only_source(const std::string& folder) {
    const std::vector<std::string> files = files_under(folder);
    EXPECT_EQ(files.size(), 1u) << folder << " holds more than its one source file";
    if (files.empty() || fs::path(files.front()).extension() != ".cpp") return {};
    return {folder + "/" + files.front()};
}

// problem.yaml as "key" and "limits.key" to value.
std::map<std::string, std::string> yaml(const std::string& text) {
    std::map<std::string, std::string> keys;
    std::string section;
    for (const std::string& line : lines(text)) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const bool nested = line.rfind("  ", 0) == 0;
        const std::string key = line.substr(nested ? 2 : 0, colon - (nested ? 2 : 0));
        std::string value = colon + 2 <= line.size() ? line.substr(colon + 2) : "";
        if (!nested) section = value.empty() ? key : "";
        keys[nested ? section + "." + key : key] = value;
    }
    return keys;
}

// The programs of a package, each built with the judge's line from the package's own files, all
// at once: the validators from their folders, each submission from its file.
struct Built {
    std::string input_validator, output_validator;  // "" where the package has none
    struct Submission {
        std::string name, category, binary;
    };
    std::vector<Submission> submissions;
};

// One case of a package.
struct PackageCase {
    std::string path;  // "sample/NAME"
    std::string in, ans;
    std::string in_file, ans_file;
};

// A package as a judge reads it.
struct Package {
    std::string task, folder;
    std::map<std::string, std::string> config;
    std::vector<PackageCase> cases;  // the judge's order: sample, secret, names sorted
    bool custom = false;
    std::size_t memory = 0, output = 0;  // bytes
    double multiplier = 0, margin = 0;
};

Package read_package(const std::string& task, const std::string& folder) {
    Package p;
    p.task = task;
    p.folder = folder;
    p.config = yaml(file_text(folder + "/problem.yaml"));
    p.custom = p.config["validation"] == "custom";
    p.memory = std::stoull("0" + p.config["limits.memory"]) * kMiB;
    p.output = std::stoull("0" + p.config["limits.output"]) * kMiB;
    p.multiplier = std::stod("0" + p.config["limits.time_multiplier"]);
    p.margin = std::stod("0" + p.config["limits.time_safety_margin"]);
    for (const char* group : {"sample", "secret"}) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder + "/data/" + group)) {
            if (entry.path().extension() == ".in") names.push_back(entry.path().stem().string());
        }
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            const std::string base = folder + "/data/" + group + "/" + name;
            p.cases.push_back({std::string(group) + "/" + name, file_text(base + ".in"),
                               file_text(base + ".ans"), base + ".in", base + ".ans"});
        }
    }
    return p;
}

// problem.yaml, the folders and the cases' files.
void expect_layout(const Package& p) {
    std::set<std::string> top;
    for (const auto& [key, value] : p.config) top.insert(key.substr(0, key.find('.')));
    const std::set<std::string> expected_top = {"name",
                                                "license",
                                                "rights_owner",
                                                "source",
                                                "validation",
                                                "limits",
                                                p.custom ? "validation" : "validator_flags"};
    EXPECT_EQ(top, expected_top) << file_text(p.folder + "/problem.yaml");
    const std::string card = file_text(std::string(SUITE_SOURCE_DIR) + "/" + p.task + "/README.md");
    EXPECT_EQ("# " + p.config.at("name"), lines(card).front());
    EXPECT_EQ(kLicenses.count(p.config.at("license")), 1u) << p.config.at("license");
    EXPECT_FALSE(p.config.at("rights_owner").empty());
    EXPECT_TRUE(p.config.at("validation") == "default" || p.custom);
    if (!p.custom) {
        EXPECT_EQ(p.config.at("validator_flags"), "case_sensitive");
    }
    EXPECT_EQ(fs::is_directory(p.folder + "/output_validators/" + p.task), p.custom);
    EXPECT_TRUE(fs::is_directory(p.folder + "/input_validators/" + p.task));
    std::set<std::string> limits;
    for (const auto& [key, value] : p.config) {
        if (key.rfind("limits.", 0) == 0) limits.insert(key.substr(7));
    }
    EXPECT_EQ(limits,
              (std::set<std::string>{"time_multiplier", "time_safety_margin", "memory", "output"}));
    std::size_t samples = 0, longest = 0;
    std::set<std::string> inputs;
    for (const PackageCase& c : p.cases) {
        samples += c.path.rfind("sample/", 0) == 0;
        longest = std::max(longest, c.ans.size());
        EXPECT_TRUE(inputs.insert(c.in).second) << c.path << ": the input of another case";
        for (const std::string* text : {&c.in, &c.ans}) {
            EXPECT_FALSE(text->empty()) << c.path;
            EXPECT_TRUE(!text->empty() && text->back() == '\n') << c.path << ": no final newline";
            EXPECT_EQ(text->find('\r'), std::string::npos) << c.path;
            EXPECT_LT(text->size(), kLargestFile) << c.path;
        }
        const std::string name = c.path.substr(c.path.find('/') + 1);
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                         "0123456789-"),
                  std::string::npos)
            << c.path;
    }
    EXPECT_GT(samples, 0u) << p.task;
    EXPECT_GT(p.cases.size(), samples) << p.task << ": no secret case";
    EXPECT_GE(p.output, 2 * longest) << p.task;
    for (const std::string& f : files_under(p.folder + "/submissions")) {
        EXPECT_EQ(kCategories.count(f.substr(0, f.find('/'))), 1u) << f;
    }
}

// The statement in a stand-in of the format's template, compiled by pdflatex.
void expect_statement_compiles(const Package& p, const std::string& scratch) {
    const std::string tex = file_text(p.folder + "/problem_statement/problem.en.tex");
    ASSERT_EQ(tex.rfind("\\problemname{", 0), 0u) << tex.substr(0, 200);
    for (const char* absent :
         {"\\documentclass", "\\begin{document}", "\\tightlist", "\\hypertarget"}) {
        EXPECT_EQ(tex.find(absent), std::string::npos) << absent;
    }
    for (const char* section : {"\\section*{Input}", "\\section*{Output}"}) {
        EXPECT_NE(tex.find(section), std::string::npos) << section;
    }
    const std::string pdflatex = process::find_program("pdflatex");
    if (pdflatex.empty()) {
        std::cout << "pdflatex is not installed: the statement of " << p.task
                  << " is not compiled\n";
        return;
    }
    const std::string folder = scratch + "/statement";
    fs::create_directories(folder);
    fs::copy_file(p.folder + "/problem_statement/problem.en.tex", folder + "/problem.en.tex");
    std::ofstream(folder + "/wrapper.tex")
        << "\\documentclass{article}\n\\newcommand{\\problemname}[1]{\\section*{#1}}\n"
           "\\begin{document}\n\\input{problem.en.tex}\n\\end{document}\n";
    const process::Result r = command(
        "/bin/sh",
        {"-c", "cd \"$1\" && exec \"$2\" -interaction=nonstopmode -halt-on-error wrapper.tex", "sh",
         folder, pdflatex},
        kBuildSeconds);
    EXPECT_EQ(r.status, 0) << r.out.substr(r.out.size() > 3000 ? r.out.size() - 3000 : 0);
    EXPECT_TRUE(fs::exists(folder + "/wrapper.pdf"));
}

// The zip holds exactly the folder's files, with the same bytes.
void expect_zip(const Package& p, const std::string& zip) {
    const std::string unzip = process::find_program("unzip");
    if (unzip.empty()) {
        std::cout << "unzip is not installed: the zip of " << p.task << " is not read\n";
        return;
    }
    const process::Result list = command(unzip, {"-Z1", zip});
    ASSERT_EQ(list.status, 0) << list.err;
    const std::vector<std::string> names = lines(list.out);
    const std::vector<std::string> files = files_under(p.folder);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
              std::set<std::string>(files.begin(), files.end()));
    for (const std::string& f : {std::string("problem.yaml"), p.cases.front().path}) {
        const std::string name = f == "problem.yaml" ? f : "data/" + f + ".in";
        const process::Result bytes = command(unzip, {"-p", zip, name});
        EXPECT_EQ(bytes.out, file_text(p.folder + "/" + name)) << name;
    }
}

// The integer tokens of a text, each prefixed with ten zeros.
std::string zeros_before_integers(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts = !std::isspace(static_cast<unsigned char>(text[i])) &&
                            (i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1])));
        if (starts) out += "0000000000";
        out += text[i];
    }
    return out;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    std::string out;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(from, at);
        out += text.substr(at, next - at);
        if (next == std::string::npos) return out;
        out += to;
        at = next + from.size();
    }
}

std::string random_bytes(std::size_t count, bool printable, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
        bytes += static_cast<char>(printable ? ' ' + rng() % 95 : rng() % 256);
    }
    return bytes;
}

// An input with one number changed so that the instance breaks a bound of the package (the
// reader still reads it), and the violation the validator names; empty when none is found.
std::pair<std::string, std::string> one_bound_broken(const suite::Task& task,
                                                     const std::vector<PackageCase>& cases) {
    for (const PackageCase& c : cases) {
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i < c.in.size(); ++i) {
            if (!std::isspace(static_cast<unsigned char>(c.in[i])) &&
                (i == 0 || std::isspace(static_cast<unsigned char>(c.in[i - 1])))) {
                starts.push_back(i);
            }
        }
        for (std::size_t start : starts) {
            const std::size_t end = c.in.find_first_of(" \n", start);
            for (const char* value : {"-1", "3000000000", "99999999999999999999"}) {
                const std::string input = c.in.substr(0, start) + value + c.in.substr(end);
                std::string error;
                const auto broken = task.read(input, error);
                if (!broken) continue;
                const std::string why = broken->package_violation();
                if (!why.empty()) return {input, why};
            }
        }
    }
    return {};
}

process::Result validate(const std::string& validator, const std::string& input) {
    process::Options options;
    options.seconds = kValidatorSeconds;
    options.address_space = kSanitized ? 0 : kValidatorMemory;
    return process::run(validator, input, options);
}

Built build_package(const Package& p, const std::string& scratch) {
    Built b;
    std::vector<std::pair<std::vector<std::string>, std::string>> builds;  // sources, binary
    b.input_validator = scratch + "/input-validator";
    builds.push_back({only_source(p.folder + "/input_validators/" + p.task), b.input_validator});
    if (p.custom) {
        b.output_validator = scratch + "/output-validator";
        builds.push_back(
            {only_source(p.folder + "/output_validators/" + p.task), b.output_validator});
    }
    for (const std::string& f : files_under(p.folder + "/submissions")) {
        const std::string name = fs::path(f).stem().string();
        b.submissions.push_back({name, f.substr(0, f.find('/')), scratch + "/" + name});
        builds.push_back({{p.folder + "/submissions/" + f}, b.submissions.back().binary});
    }
    std::vector<std::string> failures(builds.size());
    parallel(builds.size(),
             [&](std::size_t i) { failures[i] = judge_build(builds[i].first, builds[i].second); });
    for (std::size_t i = 0; i < builds.size(); ++i) EXPECT_EQ(failures[i], "") << builds[i].second;
    return b;
}

void expect_input_validator(const Package& p, const std::string& validator) {
    // Every case, then junk and every case made loose in one way each.
    std::vector<std::pair<std::string, std::string>> inputs;  // what it is, the input
    for (const PackageCase& c : p.cases) inputs.push_back({c.path, c.in});
    const std::size_t valid = inputs.size();
    inputs.push_back({"an empty file", ""});
    inputs.push_back({"random bytes", random_bytes(1000, false, 1)});
    inputs.push_back({"printable junk", random_bytes(1000, true, 2)});
    for (const PackageCase& c : p.cases) {
        const std::string spaced =
            c.in.find(' ') != std::string::npos ? replaced(c.in, " ", "  ") : " " + c.in;
        inputs.push_back({c.path + " with extra spaces", spaced});
        inputs.push_back({c.path + " with extra newlines", replaced(c.in, "\n", "\n\n")});
        inputs.push_back(
            {c.path + " with zeros before every integer", zeros_before_integers(c.in)});
        inputs.push_back({c.path + " with junk appended", c.in + "junk\n"});
    }
    const auto [broken, why] = one_bound_broken(*suite::task(p.task), p.cases);
    ASSERT_FALSE(broken.empty()) << p.task << ": no case with a number that breaks a bound";
    inputs.push_back({"a case with one bound broken", broken});
    std::vector<process::Result> results(inputs.size());
    parallel(inputs.size(),
             [&](std::size_t i) { results[i] = validate(validator, inputs[i].second); });
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const process::Result& r = results[i];
        EXPECT_EQ(r.status, i < valid ? kValid : kInvalid)
            << p.task << ": " << inputs[i].first << "\n"
            << r.err;
        if (i >= valid) {
            EXPECT_EQ(lines(r.err).size(), 1u) << inputs[i].first << ": " << r.err;
        }
    }
    EXPECT_EQ(results.back().err, why + "\n");
}

// The default comparison with case_sensitive: the same tokens, whitespace aside.
bool default_comparison(const std::string& output, const std::string& answer) {
    return tokens(output) == tokens(answer);
}

// Runs the output validator: 42 or 43, and the feedback it wrote; anything else fails.
int output_validator(const std::string& validator, const PackageCase& c, const std::string& output,
                     const std::string& feedback, std::string& message) {
    fs::remove_all(feedback);
    fs::create_directories(feedback);
    process::Options options;
    options.args = {c.in_file, c.ans_file, feedback};
    options.seconds = kValidatorSeconds;
    options.address_space = kSanitized ? 0 : kValidatorMemory;
    const process::Result r = process::run(validator, output, options);
    message = file_text(feedback + "/judgemessage.txt");
    EXPECT_EQ(files_under(feedback), std::vector<std::string>{"judgemessage.txt"}) << c.path;
    EXPECT_TRUE(r.status == kValid || r.status == kInvalid)
        << c.path << ": status " << r.status << " signal " << r.signal << "\n"
        << r.err;
    return r.status;
}

// A judge of a package's outputs: its output validator or the default comparison.
class Judge {
  public:
    Judge(const Package& p, const std::string& validator, const std::string& scratch)
        : p_(p), scratch_(scratch), validator_(validator) {}
    bool accepts(std::size_t c, const std::string& output, std::string& message) const {
        if (!p_.custom) {
            message = default_comparison(output, p_.cases[c].ans) ? "accepted" : "wrong answer";
            return message == "accepted";
        }
        static std::atomic<int> count{0};
        const std::string feedback = scratch_ + "/feedback-" + std::to_string(count++);
        const int status = output_validator(validator_, p_.cases[c], output, feedback, message);
        fs::remove_all(feedback);
        return status == kValid;
    }

  private:
    const Package& p_;
    std::string scratch_, validator_;
};

// The answer with its first token changed: the other word, or another number.
std::string first_token_changed(const std::string& answer) {
    std::vector<std::string> t = tokens(answer);
    if (t.empty()) return "0\n";
    const std::map<std::string, std::string> other = {
        {"YES", "NO"}, {"NO", "YES"}, {"Yes", "No"}, {"No", "Yes"}};
    t[0] = other.count(t[0]) ? other.at(t[0]) : t[0] + "1";
    std::string out;
    for (const std::string& s : t) out += s + "\n";
    return out;
}

// Every answer, and outputs beside it, judged by the package as `algosuite check` judges them:
// the task's checker, in this process.
void expect_answers(const Package& p, const Judge& judge) {
    const suite::Task& task = *suite::task(p.task);
    std::vector<std::string> failures(p.cases.size());
    parallel(p.cases.size(), [&](std::size_t c) {
        const PackageCase& k = p.cases[c];
        std::string error;
        const auto instance = task.read(k.in, error);
        if (!instance) {
            failures[c] = k.path + ": " + error;
            return;
        }
        const std::vector<std::string> outputs = {k.ans, first_token_changed(k.ans), "",
                                                  random_bytes(kJunkBytes, false, 3)};
        for (std::size_t o = 0; o < outputs.size(); ++o) {
            std::string message;
            const bool ours = judge.accepts(c, outputs[o], message);
            const bool check =
                instance->check(outputs[o], k.ans).verdict == suite::Verdict::Accepted;
            if (ours != check || (o == 0 && !ours) || (o >= 2 && ours)) {
                failures[c] += k.path + " output " + std::to_string(o) + ": the package " +
                               (ours ? "accepts" : "rejects") + " it, algosuite check " +
                               (check ? "accepts" : "rejects") + " it (" + message + ")\n";
            }
        }
    });
    for (const std::string& f : failures) EXPECT_EQ(f, "");
}

std::string category_of(const process::Result& r, bool accepted) {
    if (r.timed_out) return "time_limit_exceeded";
    if (r.overflowed || r.signal != 0 || r.status != 0) return "run_time_error";
    return accepted ? "accepted" : "wrong_answer";
}

// The verifier's time limits: limit = max(1, round(slowest * multiplier)), and the higher one
// max(limit + 1, round(slowest * margin)).
std::pair<int, int> time_limits(double slowest, double multiplier, double margin) {
    const auto rounded = [](double x) { return static_cast<int>(x + 0.5); };
    const int limit = std::max(1, rounded(slowest * multiplier));
    return {limit, std::max(limit + 1, rounded(slowest * margin))};
}

// Every submission built from its file and run as the verifier runs it: the accepted ones on
// every case, whose slowest run gives the limits; every other one in the judge's order with the
// higher limit until its first failing case, whose verdict is its folder's. `report` is what
// algosuite package printed: each program's category and first case.
void expect_submissions(const Package& p, const Judge& judge,
                        const std::vector<Built::Submission>& subs, const std::string& report) {
    const auto run_case = [&](const Built::Submission& s, std::size_t c, double seconds,
                              std::string& seen) {
        process::Options options;
        options.seconds = seconds;
        options.address_space = p.memory;
        options.output_limit = p.output;
        options.in = {process::Stream::File, p.cases[c].in_file};
        const process::Result r = process::run(s.binary, "", options);
        std::string message;
        const bool ok = r.status == 0 && !r.timed_out && !r.overflowed && r.signal == 0 &&
                        judge.accepts(c, r.out, message);
        seen = message;
        return std::make_pair(category_of(r, ok), r.seconds);
    };
    // The accepted submissions on every case, before any limit is known.
    double slowest = 0;
    std::mutex lock;
    std::vector<std::pair<std::size_t, std::size_t>> accepted_runs;
    for (std::size_t i = 0; i < subs.size(); ++i) {
        for (std::size_t c = 0; subs[i].category == "accepted" && c < p.cases.size(); ++c)
            accepted_runs.push_back({i, c});
    }
    ASSERT_FALSE(accepted_runs.empty()) << p.task << ": no accepted submission";
    parallel(accepted_runs.size(), [&](std::size_t k) {
        const auto [i, c] = accepted_runs[k];
        std::string seen;
        const auto [category, seconds] = run_case(subs[i], c, kAcceptedSeconds, seen);
        std::lock_guard<std::mutex> hold(lock);
        slowest = std::max(slowest, seconds);
        EXPECT_EQ(category, "accepted")
            << subs[i].name << " on " << p.cases[c].path << ": " << seen;
    });
    const auto [limit, higher] = time_limits(slowest, p.multiplier, p.margin);
    std::cout << p.task << ": slowest accepted run " << slowest << " s, time limit " << limit
              << " s, higher limit " << higher << " s\n";
    std::vector<std::string> verdicts(subs.size());
    parallel(subs.size(), [&](std::size_t i) {
        if (subs[i].category == "accepted") return;
        for (std::size_t c = 0; c < p.cases.size(); ++c) {
            std::string seen;
            const auto [category, seconds] = run_case(subs[i], c, higher, seen);
            if (category == "accepted") {
                EXPECT_LE(seconds, limit) << subs[i].name << " on " << p.cases[c].path
                                          << ": its verdict depends on the limit";
                continue;
            }
            verdicts[i] = category + " on " + p.cases[c].path;
            return;
        }
        verdicts[i] = "accepted";
    });
    for (std::size_t i = 0; i < subs.size(); ++i) {
        if (subs[i].category == "accepted") continue;
        EXPECT_EQ(verdicts[i].substr(0, verdicts[i].find(' ')), subs[i].category) << subs[i].name;
        EXPECT_NE(report.find(subs[i].name + "  "), std::string::npos);
        bool reported = false;
        for (const std::string& line : lines(report)) {
            reported = reported || (line.find(" " + subs[i].name + " ") != std::string::npos &&
                                    line.find(verdicts[i] + ":") != std::string::npos);
        }
        EXPECT_TRUE(reported) << subs[i].name << ": " << verdicts[i] << " is not in\n" << report;
    }
}

// Inputs of a task and what its input validator says about them: nothing and 42, or the first
// layout rule or bound broken and 43, as algosuite validate names a broken bound and the strict
// reader a malformed input.
struct Sentence {
    std::string task, input;
    int status;
    std::string err;
};

const std::string kLayout = "breaks the strict layout: ";

const std::vector<Sentence> kSentences = {
    {"split", "2\n1 2\n3 4\n", kValid, ""},
    {"split", "0\n\n\n", kValid, ""},
    {"split", "", kInvalid, "the input ends before n"},
    {"split", "1\n1\nx\n", kInvalid, "token 3, \"x\", is not an integer"},
    {"split", "1\n1\n2 3\n", kInvalid, "token 4, \"3\", follows the last number"},
    {"split", "1\n1\n2147483648\n", kInvalid,
     "b[1] = 2147483648 breaks b[i] <= 2147483647, the 32-bit read of split-threshold"},
    {"split", "200001\n", kInvalid, "the input ends before a[1]"},
    {"split", "2\n1  2\n3 4\n", kInvalid,
     "line 2, column 3, \" \", " + kLayout +
         "one space between two numbers of a line, none at the start or end of a line"},
    {"split", "2\n1 2 \n3 4\n", kInvalid,
     "line 2, column 4, \" \", " + kLayout + "one newline at the end of each line"},
    {"split", "2\n1 02\n3 4\n", kInvalid,
     "token 3, \"02\", " + kLayout + "numbers have no +, no leading zeros and no -0"},
    {"split", "2\n1 -0\n3 4\n", kInvalid,
     "token 3, \"-0\", " + kLayout + "numbers have no +, no leading zeros and no -0"},
    {"split", "2\n1 2\n3 4", kInvalid, "the input ends before the newline after line 3"},
    {"split", "0\n\n", kInvalid, "the input ends before the newline after line 3"},
    {"split", "2\n1 2\n3 4\n\n", kInvalid, "line 4, column 1, \"\\x0A\", follows the last line"},
    {"split", "2\n1 2\r\n3 4\n", kInvalid,
     "line 2, column 4, \"\\x0D\", " + kLayout +
         "no tabs, vertical tabs, form feeds or carriage returns"},
    {"split", "2\n1\t2\n3 4\n", kInvalid,
     "line 2, column 2, \"\\x09\", " + kLayout +
         "no tabs, vertical tabs, form feeds or carriage returns"},
    {"split", "2\n1\n2\n3 4\n", kInvalid,
     "line 2, column 2, \"\\x0A\", " + kLayout + "a line break only where the layout ends a line"},
    {"stride", "3 1\n1 2 3\n", kValid, ""},
    {"stride", "1 0\n1000000229\n", kInvalid, "a[1] = 1000000229 breaks 1 <= a[i] <= 1000000228"},
    {"stride", "1 2147483648\n5\n", kInvalid, "t = 2147483648 breaks 0 <= t <= 2147483647"},
    {"change", "6 2 1\n4 3\n5\n", kInvalid, "v[1] = 4 breaks v[i] divides A = 6"},
    {"pairing", "1\n5\n1\n", kValid, ""},
    {"circle", "1000001 0 0\n", kInvalid, "a = 1000001 breaks 0 <= a <= 1000000"},
    {"records", "1 1\n5\n2 0\n", kInvalid, "x[1] = 2 breaks 1 <= x <= n = 1"},
    {"sweeps", "1 1\n5\n1 11\n", kInvalid, "k[1] = 11 breaks 0 <= k <= 10"},
    {"quotient", "134217728 5\n", kInvalid,
     "y = 5 breaks x = 0, x not a multiple of 2^27, or both x and y multiples of 2^41"},
    {"levels", "1\n1\n4\n5\n", kInvalid, "t[1] of case 1 = 4 breaks 1 <= t[i] <= 3"},
};

void expect_sentences(const Package& p, const std::string& validator) {
    for (const Sentence& s : kSentences) {
        if (s.task != p.task) continue;
        const process::Result v = validate(validator, s.input);
        EXPECT_EQ(v.status, s.status) << s.input;
        EXPECT_EQ(v.err, s.err.empty() ? "" : s.err + "\n") << s.input;
        EXPECT_EQ(v.out, "") << s.input;
    }
}

class Judged : public testing::TestWithParam<std::string> {};

TEST_P(Judged, AsTheJudgeVerifiesIt) {
    const std::string task = GetParam();
    TempFolder temp("problem-package-test");
    const std::string out = temp.path() + "/packages";
    const process::Result r = algosuite({"package", task, "--out", out, "--zip"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Package p = read_package(task, out + "/" + task);
    expect_layout(p);
    expect_statement_compiles(p, temp.path());
    expect_zip(p, out + "/" + task + ".zip");
    const Built built = build_package(p, temp.path());
    expect_input_validator(p, built.input_validator);
    expect_sentences(p, built.input_validator);
    const Judge judge(p, built.output_validator, temp.path());
    expect_answers(p, judge);
    // Judged by processor time: runs in the sanitizer build are too slow to mean anything.
    if (!kSanitized) expect_submissions(p, judge, built.submissions, r.out);
    // The progress: a line per stage, each naming the task.
    for (const std::string& line : lines(r.err)) EXPECT_EQ(line.rfind(task + ": ", 0), 0u) << line;
}

std::vector<std::string> task_names() {
    std::vector<std::string> names;
    for (const suite::Task* task : suite::tasks()) names.push_back(task->name());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Package, Judged, testing::ValuesIn(task_names()),
                         [](const testing::TestParamInfo<std::string>& row) { return row.param; });

// Two exports with the same seed hold the same bytes, zips included.
TEST(Package, SameSeedGivesTheSameFiles) {
    TempFolder temp("problem-package-test");
    std::map<std::string, std::vector<std::string>> made;
    for (const std::string seed : {"7", "7"}) {
        const std::string out = temp.path() + "/" + std::to_string(made.size());
        const process::Result r =
            algosuite({"package", "split", "levels", "--out", out, "--seed", seed, "--zip"});
        ASSERT_EQ(r.status, 0) << r.err;
        std::vector<std::string> bytes;
        for (const std::string& f : files_under(out))
            bytes.push_back(f + "\n" + file_text(out + "/" + f));
        made[std::to_string(made.size())] = bytes;
    }
    EXPECT_EQ(made["0"], made["1"]);
}

TEST(Package, ExistingPackageNeedsForce) {
    TempFolder temp("problem-package-test");
    const std::string out = temp.path() + "/packages";
    fs::create_directories(out + "/split/data/secret");
    std::ofstream(out + "/split/data/secret/stale.in") << "1\n1\n1\n";
    const process::Result refused = algosuite({"package", "split", "--out", out});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "algosuite package: split: " + out + "/split exists (--force replaces it)\n");
    EXPECT_TRUE(fs::exists(out + "/split/data/secret/stale.in"));
    const process::Result replaced = algosuite({"package", "split", "--out", out, "--force"});
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_FALSE(fs::exists(out + "/split/data/secret/stale.in"));
    EXPECT_TRUE(fs::exists(out + "/split/problem.yaml"));
    // Nothing is left beside the package but the package.
    std::vector<std::string> entries;
    for (const auto& e : fs::directory_iterator(out)) entries.push_back(e.path().filename());
    EXPECT_EQ(entries, std::vector<std::string>{"split"});
}

// A write that fails (here at a file size limit) ends the export with one line, and no folder
// that looks like a package is left.
TEST(Package, FailedWriteLeavesNoPackage) {
    TempFolder temp("problem-package-test");
    const std::string out = temp.path() + "/packages";
    const process::Result r = command(
        "/bin/sh",
        {"-c", "ulimit -f 1024 && exec \"$0\" package stride --out \"$1\"", kAlgosuite, out});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    const std::vector<std::string> said = lines(r.err);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back().rfind("algosuite package: stride: cannot write ", 0), 0u) << r.err;
    EXPECT_NE(said.back().find(": File too large"), std::string::npos) << r.err;
    for (std::size_t i = 0; i + 1 < said.size(); ++i) EXPECT_EQ(said[i].rfind("stride: ", 0), 0u);
    EXPECT_TRUE(fs::is_empty(out)) << files_under(out).size() << " files left";
}

struct Usage {
    std::vector<std::string> args;
    std::string message;
    int status;
};

TEST(Package, ErrorsAreOneLine) {
    const std::string usage = "\nTry 'algosuite package --help' for its usage.\n";
    const std::vector<Usage> errors = {
        {{"strid"}, "algosuite package: unknown task strid; did you mean stride?" + usage, 2},
        {{}, "algosuite package: no task given (TASK... or --all)" + usage, 2},
        {{"--all", "split"}, "algosuite package: --all and task names given together" + usage, 2},
        {{"split", "--jobs", "0"},
         "algosuite package: --jobs needs a whole number from 1 to 256" + usage,
         2},
        {{"split", "--bogus"}, "algosuite package: unknown option --bogus" + usage, 2},
        {{"split", "--out", "/dev/null/packages"},
         "algosuite package: split: cannot create /dev/null/packages: Not a directory\n",
         1},
    };
    for (const Usage& e : errors) {
        std::vector<std::string> args = {"package"};
        args.insert(args.end(), e.args.begin(), e.args.end());
        const process::Result r = algosuite(args);
        EXPECT_EQ(r.status, e.status) << e.message;
        EXPECT_EQ(r.out, "") << e.message;
        EXPECT_EQ(r.err, e.message);
    }
    // A checkout without the task's card leaves nothing behind in the packages' folder.
    TempFolder temp("problem-package-test");
    const process::Result sourceless =
        algosuite({"package", "split", "--source", "/nonexistent", "--out", temp.path()});
    EXPECT_EQ(sourceless.status, 1);
    EXPECT_EQ(sourceless.err,
              "algosuite package: split: cannot read /nonexistent/split/README.md (--source "
              "names the suite's checkout)\n");
    EXPECT_TRUE(fs::is_empty(temp.path()));
    const process::Result help = algosuite({"package", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: algosuite package TASK... | --all", 0), 0u) << help.out;
}

}  // namespace
