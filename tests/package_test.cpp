// algosuite package, run as a process, and the problem packages it writes checked as a judge
// and a preparer check them, through each package's own files alone, in both formats:
// problem.yaml (the keys the format knows, the limits), the time limit in the package, the
// statement compiled in a stand-in of the format's template and the rendered PDF beside the
// package (its text states the time limit and the answer's exact words), the cases (a newline
// at the end of every non-empty file, no carriage return, the test groups), each validator built
// alone from its one file with two judges' lines, the input validator against every case, junk,
// every case made loose in one way and one bound broken, the output validator (or the default
// comparison) against `algosuite check`, the 2025-09 validation data judged as its folders say,
// and every submission built from its file and judged on processor time with the package's
// limits (outside the sanitizer build): in the legacy format by its first failing case, in the
// 2025-09 format on every case against its rules in submissions.yaml and the format's own
// default rules, and the time limit inferred from those runs as the format defines it. Then: the
// same seed gives the same files, an existing package needs --force, a failed write leaves
// nothing behind, the usage errors, a rendered statement in place of the LaTeX one, a stated
// memory limit, a Python solution accepted, and the input validator's sentences. Last, the
// faults of the machine and of a doctored checkout (signals at each stage, a reference that
// hangs or floods, a full disk, names a zip cannot hold, two exports at once), each leaving no
// process, no file and the old package as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "checkout.h"
#include "parallel.h"
#include "process/process.h"
#include "run.h"
#include "suite/task.h"
#include "tables.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kAlgosuite = tool_path("algosuite");
// The line a judge builds C++ with, and another judge's line for a validator's one file.
const std::vector<std::string> kJudgeBuild = {"-g", "-O2", "-std=gnu++23", "-static"};
const std::vector<std::string> kOtherBuild = {"-Wall", "-O2", "-std=gnu++20"};
using tables::kInvalid;
using tables::kValid;
constexpr double kExportSeconds = 1800;
constexpr double kBuildSeconds = 300;
constexpr double kValidatorSeconds = 60;  // a judge's limit for a validator
constexpr std::size_t kValidatorMemory = std::size_t{1} << 30;
constexpr double kAcceptedSeconds = 60;  // the legacy verifier's first runs, before any limit
constexpr std::size_t kMiB = 1 << 20;
constexpr std::size_t kJudgeMemory = 2048 * kMiB;  // a judge's typical default
constexpr std::size_t kJunkBytes = 1 << 20;
constexpr std::size_t kLargestFile = 100 * 1000 * 1000;
// Two measurements of one processor time differ by up to this factor (and this many seconds) on
// a busy machine: the slowest run the export printed and the one measured here must agree so far.
constexpr double kTimeSpread = 2;
constexpr double kTimeSlack = 0.05;

const std::set<std::string> kLicenses = {"unknown",  "public domain", "cc0",       "cc by",
                                         "cc by-sa", "educational",   "permission"};
const std::set<std::string> kLegacyFolders = {"accepted", "wrong_answer", "time_limit_exceeded",
                                              "run_time_error"};
// The top-level keys of a 2025-09 problem.yaml, and of its limits, as the format lists them.
const std::set<std::string> kCurrentKeys = {"problem_format_version",
                                            "type",
                                            "name",
                                            "uuid",
                                            "version",
                                            "credits",
                                            "source",
                                            "license",
                                            "rights_owner",
                                            "embargo_until",
                                            "limits",
                                            "keywords",
                                            "languages",
                                            "allow_file_writing",
                                            "constants"};
const std::set<std::string> kCurrentLimits = {"time_multipliers",
                                              "time_limit",
                                              "time_resolution",
                                              "memory",
                                              "output",
                                              "code",
                                              "compilation_time",
                                              "compilation_memory",
                                              "validation_time",
                                              "validation_memory",
                                              "validation_output",
                                              "validation_passes"};
// Whether `text` matches the shape, character by character: 'x' a lower-case hexadecimal digit,
// any other character itself.
bool shaped(const std::string& text, const std::string& shape) {
    if (text.size() != shape.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool ok =
            shape[i] == 'x' ? (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') : c == shape[i];
        if (!ok) return false;
    }
    return true;
}

// A name the format allows for a file or folder: letters, digits, '_', '.' and '-', 1 to 255 of
// them, not starting with '.' or '-'.
bool allowed_name(const std::string& name) {
    const auto plain = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.' || c == '-';
    };
    return !name.empty() && name.size() <= 255 && name[0] != '.' && name[0] != '-' &&
           std::all_of(name.begin(), name.end(), plain);
}

enum class Format { Legacy, Current };

struct Row {
    std::string task;
    Format format;
};

std::string format_name(Format f) {
    return f == Format::Legacy ? "legacy" : "2025-09";
}

// Takes the arguments as a list with no shell between, so paths need no quoting. Sets a time limit
// but no memory or output limit; callers that need those fill process::Options themselves.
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

// The final newline adds no empty line: "a\n" gives one line, "a\n\n" gives "a" and "". An empty
// text gives no lines at all, so front() and back() on the result need a text known to hold
// something.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream s(text);
    for (std::string line; std::getline(s, line);) result.push_back(line);
    return result;
}

// Splits at runs of whitespace, so spacing and line breaks leave no trace in the result;
// default_comparison rests on this.
std::vector<std::string> tokens(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream s(text);
    for (std::string t; s >> t;) result.push_back(t);
    return result;
}

// Every file under `folder`, relative to it, sorted; dot files too, as a zip holds them.
std::vector<std::string> files_under(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).string());
    }
    // Directory iteration has no specified order. Sorting makes two listings comparable, as the
    // zip, feedback and same-seed checks need.
    std::sort(files.begin(), files.end());
    return files;
}

// Builds `source` into `binary` with a judge's line: "" or the compiler's complaint, which
// includes every warning.
std::string build_with(const std::vector<std::string>& line, const std::string& source,
                       const std::string& binary) {
    std::vector<std::string> args = line;
    args.insert(args.end(), {source, "-o", binary});
    const process::Result r = command(process::find_program("g++"), args, kBuildSeconds);
    return r.status == 0 && r.err.empty() ? "" : "g++ said: " + r.err.substr(0, 2000);
}

// The one source file of a validator's folder, as a judge that builds the first file it finds
// builds it.
std::string only_source(const std::string& folder) {
    const std::vector<std::string> files = files_under(folder);
    EXPECT_EQ(files.size(), 1u) << folder << " holds more than its one source file";
    if (files.empty() || fs::path(files.front()).extension() != ".cpp") return "";
    return folder + "/" + files.front();
}

// A YAML file of nested maps as "key", "key.key" ... to the scalar or flow list written there.
std::map<std::string, std::string> yaml(const std::string& text) {
    std::map<std::string, std::string> keys;
    std::vector<std::pair<std::size_t, std::string>> open;  // indentation, key
    for (const std::string& line : lines(text)) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || line[indent] == '#') continue;
        const std::size_t colon = line.find(':', indent);
        if (colon == std::string::npos) continue;
        while (!open.empty() && open.back().first >= indent) open.pop_back();
        std::string key = line.substr(indent, colon - indent);
        for (auto it = open.rbegin(); it != open.rend(); ++it) key = it->second + "." + key;
        const std::string value = colon + 2 <= line.size() ? line.substr(colon + 2) : "";
        keys[key] = value;
        if (value.empty()) open.push_back({indent, line.substr(indent, colon - indent)});
    }
    return keys;
}

// A flow list "[AC, TLE]" as its items.
std::set<std::string> listed(const std::string& flow) {
    std::set<std::string> items;
    std::string item;
    for (char c : flow) {
        if (c == '[' || c == ' ') continue;
        if (c == ',' || c == ']') {
            if (!item.empty()) items.insert(item);
            item.clear();
        } else {
            item += c;
        }
    }
    return items;
}

// One case of a package.
struct PackageCase {
    std::string path;   // "sample/NAME", "secret/NAME", "secret/GROUP/NAME"
    std::string group;  // "sample", "secret", "secret/GROUP"
    // The contents are held in memory for comparisons and for making variants. The paths below
    // serve programs that open the files themselves or get one as standard input.
    std::string in, ans;
    std::string in_file, ans_file;
};

// A package as a judge reads it.
struct Package {
    std::string task, folder;
    Format format = Format::Legacy;
    std::map<std::string, std::string> config;
    std::vector<PackageCase> cases;  // the judge's order: names sorted, sample first
    bool custom = false;
    std::size_t memory = 0, output = 0;  // bytes; a memory of 0 is not stated
    double time_limit = 0;               // seconds
    double multiplier = 0, margin = 0;   // legacy: time_multiplier, time_safety_margin
    std::string statement_folder, output_validator_folder;
};

std::vector<std::string> case_names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".in") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void add_cases(Package& p, const std::string& group) {
    for (const std::string& name : case_names(p.folder + "/data/" + group)) {
        const std::string base = p.folder + "/data/" + group + "/" + name;
        p.cases.push_back({group + "/" + name, group, file_text(base + ".in"),
                           file_text(base + ".ans"), base + ".in", base + ".ans"});
    }
}

Package read_package(const std::string& task, const std::string& folder, Format format) {
    Package p;
    p.task = task;
    p.folder = folder;
    p.format = format;
    p.config = yaml(file_text(folder + "/problem.yaml"));
    const auto value = [&](const std::string& key) {
        const auto it = p.config.find(key);
        return "0" + (it == p.config.end() ? std::string() : it->second);
    };
    p.memory = std::stoull(value("limits.memory")) * kMiB;
    p.output = std::stoull(value("limits.output")) * kMiB;
    add_cases(p, "sample");
    if (format == Format::Legacy) {
        p.custom = value("validation") == "0custom";
        p.multiplier = std::stod(value("limits.time_multiplier"));
        p.margin = std::stod(value("limits.time_safety_margin"));
        p.time_limit = std::stod("0" + file_text(folder + "/.timelimit"));
        p.statement_folder = folder + "/problem_statement";
        p.output_validator_folder = folder + "/output_validators/" + task;
        add_cases(p, "secret");
        return p;
    }
    p.custom = fs::is_directory(folder + "/output_validator");
    p.multiplier = std::stod(value("limits.time_multipliers.ac_to_time_limit"));
    p.margin = std::stod(value("limits.time_multipliers.time_limit_to_tle"));
    p.time_limit = std::stod(value("limits.time_limit"));
    p.statement_folder = folder + "/statement";
    p.output_validator_folder = folder + "/output_validator";
    std::vector<std::string> groups;
    for (const auto& entry : fs::directory_iterator(folder + "/data/secret")) {
        if (entry.is_directory()) groups.push_back(entry.path().filename().string());
    }
    std::sort(groups.begin(), groups.end());
    for (const std::string& g : groups) add_cases(p, "secret/" + g);
    return p;
}

// problem.yaml and .timelimit of the legacy format.
void expect_legacy_config(const Package& p) {
    std::set<std::string> top;
    for (const auto& [key, value] : p.config) top.insert(key.substr(0, key.find('.')));
    EXPECT_EQ(top, (std::set<std::string>{"name", "license", "rights_owner", "source", "validation",
                                          "validator_flags", "limits"}))
        << file_text(p.folder + "/problem.yaml");
    EXPECT_TRUE(p.config.at("validation") == "default" || p.custom);
    EXPECT_EQ(p.config.at("validator_flags"), "case_sensitive");
    EXPECT_EQ(fs::is_directory(p.folder + "/output_validators/" + p.task), p.custom);
    EXPECT_EQ(p.config.count("limits.memory"), 0u) << "a memory limit no option asked for";
    const std::string limit = file_text(p.folder + "/.timelimit");
    EXPECT_TRUE(limit.size() >= 2 && limit[0] >= '1' && limit[0] <= '9' && limit.back() == '\n' &&
                limit.find_first_not_of("0123456789") == limit.size() - 1)
        << limit;
    EXPECT_GT(p.multiplier, 1);
    EXPECT_GT(p.margin, 1);
}

// problem.yaml of the 2025-09 format: only keys it knows, with the types it states, the
// required ones present; the test groups and their settings.
void expect_current_config(const Package& p) {
    for (const auto& [key, value] : p.config) {
        const std::string top = key.substr(0, key.find('.'));
        EXPECT_EQ(kCurrentKeys.count(top), 1u) << "problem.yaml: unknown key " << key;
        if (key.rfind("limits.", 0) == 0) {
            const std::string limit = key.substr(7, key.find('.', 7) - 7);
            EXPECT_EQ(kCurrentLimits.count(limit), 1u) << "problem.yaml: unknown limit " << key;
        }
    }
    EXPECT_EQ(p.config.at("problem_format_version"), "2025-09");
    EXPECT_EQ(p.config.at("type"), "pass-fail");
    const std::string uuid = p.config.at("uuid");
    EXPECT_TRUE(shaped(uuid, "xxxxxxxx-xxxx-5xxx-xxxx-xxxxxxxxxxxx") &&
                std::string("89ab").find(uuid[19]) != std::string::npos)
        << p.config.at("uuid");
    EXPECT_FALSE(p.config.at("rights_owner").empty());
    EXPECT_GT(p.time_limit, 0);
    EXPECT_EQ(p.time_limit, std::floor(p.time_limit)) << "not a multiple of the resolution 1.0";
    EXPECT_GE(p.multiplier, 1);
    EXPECT_GE(p.margin, 1);
    EXPECT_EQ(p.config.count("limits.memory"), 0u) << "a memory limit no option asked for";
    EXPECT_FALSE(fs::exists(p.folder + "/.timelimit"));
    EXPECT_FALSE(fs::exists(p.folder + "/output_validators"));
    for (const auto& entry : fs::directory_iterator(p.folder + "/data/secret")) {
        EXPECT_TRUE(entry.is_directory()) << entry.path() << ": a case beside the test groups";
    }
    std::set<std::string> groups = {"sample", "invalid_output", "valid_output"};
    for (const PackageCase& c : p.cases) groups.insert(c.group);
    for (const std::string& g : groups) {
        const std::string settings = p.folder + "/data/" + g + "/test_group.yaml";
        ASSERT_TRUE(fs::exists(settings)) << settings;
        EXPECT_EQ(yaml(file_text(settings))["output_validator_args"], "[case_sensitive]")
            << settings;
    }
}

// problem.yaml, the folders and the cases' files.
void expect_layout(const Package& p) {
    const std::string card = file_text(std::string(SUITE_SOURCE_DIR) + "/" + p.task + "/README.md");
    EXPECT_EQ("# " + p.config.at("name"), lines(card).front());
    EXPECT_EQ(kLicenses.count(p.config.at("license")), 1u) << p.config.at("license");
    EXPECT_TRUE(fs::is_directory(p.folder + "/input_validators/" + p.task));
    EXPECT_EQ(fs::is_directory(p.output_validator_folder), p.custom);
    EXPECT_EQ(p.custom, !suite::task(p.task)->exact());
    if (p.format == Format::Legacy) {
        expect_legacy_config(p);
    } else {
        expect_current_config(p);
    }
    std::size_t samples = 0, longest = 0;
    std::set<std::string> inputs;
    for (const PackageCase& c : p.cases) {
        samples += c.group == "sample";
        longest = std::max(longest, c.ans.size());
        EXPECT_TRUE(inputs.insert(c.in).second) << c.path << ": the input of another case";
        EXPECT_FALSE(c.in.empty()) << c.path;
        for (const std::string* text : {&c.in, &c.ans}) {
            EXPECT_TRUE(text->empty() || text->back() == '\n') << c.path << ": no final newline";
            EXPECT_EQ(text->find('\r'), std::string::npos) << c.path;
            EXPECT_LT(text->size(), kLargestFile) << c.path;
        }
    }
    EXPECT_GT(samples, 0u) << p.task;
    EXPECT_GT(p.cases.size(), samples) << p.task << ": no secret case";
    EXPECT_GE(p.output, 2 * longest) << p.task;
    for (const std::string& f : files_under(p.folder)) {
        for (const fs::path& part : fs::path(f)) {
            if (part == ".timelimit" && p.format == Format::Legacy) continue;
            EXPECT_TRUE(allowed_name(part.string())) << f;
        }
    }
    const std::set<std::string> folders =
        p.format == Format::Legacy
            ? kLegacyFolders
            : std::set<std::string>{"accepted",       "wrong_answer", "time_limit_exceeded",
                                    "run_time_error", "rejected",     "submissions.yaml"};
    for (const std::string& f : files_under(p.folder + "/submissions")) {
        EXPECT_EQ(folders.count(f.substr(0, f.find('/'))), 1u) << f;
    }
    // The folders have the modes a mkdir under this process's umask gives.
    const mode_t mask = umask(0);
    umask(mask);
    for (const auto& entry : fs::recursive_directory_iterator(p.folder)) {
        if (!entry.is_directory()) continue;
        struct stat st {};
        ASSERT_EQ(stat(entry.path().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0777 & ~mask) << entry.path();
    }
    struct stat st {};
    ASSERT_EQ(stat(p.folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0777 & ~mask) << p.folder;
}

// The statement in a stand-in of the format's template, compiled by pdflatex.
void expect_statement_compiles(const Package& p, const std::string& scratch) {
    const std::string file = p.statement_folder + "/problem.en.tex";
    const std::string tex = file_text(file);
    ASSERT_EQ(tex.rfind("\\problemname{", 0), 0u) << tex.substr(0, 200);
    for (const char* absent :
         {"\\documentclass", "\\begin{document}", "\\tightlist", "\\hypertarget"}) {
        EXPECT_EQ(tex.find(absent), std::string::npos) << absent;
    }
    for (const char* section : {"\\section*{Input}", "\\section*{Output}"}) {
        EXPECT_NE(tex.find(section), std::string::npos) << section;
    }
    for (const std::string& word : suite::task(p.task)->words()) {
        EXPECT_NE(tex.find("\\texttt{" + word + "}"), std::string::npos) << word;
    }
    const std::string pdflatex = process::find_program("pdflatex");
    if (pdflatex.empty()) {
        std::cout << "pdflatex is not installed: the statement of " << p.task
                  << " is not compiled\n";
        return;
    }
    const std::string folder = scratch + "/statement";
    fs::create_directories(folder);
    fs::copy_file(file, folder + "/problem.en.tex");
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

// The text of a PDF as pdftotext reads it, "" where pdftotext is not installed (said once).
std::string pdf_text(const std::string& pdf) {
    const std::string pdftotext = process::find_program("pdftotext");
    if (pdftotext.empty()) {
        std::cout << "pdftotext is not installed: the text of " << pdf << " is not read\n";
        return "";
    }
    const process::Result r = command(pdftotext, {pdf, "-"});
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

// The rendered statement states the time limit, the memory limit where one is set, and the
// exact words of the answer; `samples` says whether it holds the samples.
void expect_pdf(const Package& p, const std::string& pdf, bool samples) {
    if (process::find_program("pdflatex").empty()) {
        EXPECT_FALSE(fs::exists(pdf)) << pdf;
        return;
    }
    ASSERT_TRUE(fs::exists(pdf)) << pdf;
    EXPECT_GT(fs::file_size(pdf), 0u);
    EXPECT_EQ(file_text(pdf).rfind("%PDF-", 0), 0u);
    const std::string text = pdf_text(pdf);
    if (text.empty()) return;
    const int limit = static_cast<int>(p.time_limit);
    EXPECT_NE(
        text.find("Time limit: " + std::to_string(limit) + (limit == 1 ? " second" : " seconds")),
        std::string::npos)
        << text.substr(0, 500);
    if (p.memory != 0) {
        EXPECT_NE(text.find("Memory limit: " + std::to_string(p.memory / kMiB) + " MiB"),
                  std::string::npos);
    }
    const std::vector<std::string>& words = suite::task(p.task)->words();
    for (const std::string& word : words) EXPECT_NE(text.find(word), std::string::npos) << word;
    if (!words.empty()) {
        EXPECT_NE(text.find("exactly as shown"), std::string::npos) << text;
        EXPECT_TRUE(text.find("capital") != std::string::npos) << text;
    }
    EXPECT_EQ(text.find("Sample 1") != std::string::npos, samples) << pdf;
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
    for (const std::string& name :
         {std::string("problem.yaml"), "data/" + p.cases.front().path + ".in"}) {
        const process::Result bytes = command(unzip, {"-p", zip, name});
        EXPECT_EQ(bytes.out, file_text(p.folder + "/" + name)) << name;
    }
}

// The integer tokens of a text, each prefixed with ten zeros.
std::string zeros_before_integers(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A token starts at a character that is not whitespace and stands first or after
        // whitespace. The casts matter because isspace is undefined for negative char values.
        const bool starts = !std::isspace(static_cast<unsigned char>(text[i])) &&
                            (i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1])));
        // Put before every token, number or not: "12 -5" becomes "000000000012 0000000000-5".
        if (starts) out += "0000000000";
        out += text[i];
    }
    return out;
}

// Replaces from left to right without looking at inserted text again, so " " can become "  "
// without looping forever. `from` must not be empty, or the position would never move on.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    std::string out;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(from, at);
        // After the last match next is npos, and substr cuts the huge length down to what remains
        // of the text.
        out += text.substr(at, next - at);
        if (next == std::string::npos) return out;
        out += to;
        at = next + from.size();
    }
}

// A fixed seed gives the same bytes on each run, so a failure can be repeated. Taking the
// remainder of the generator's output avoids the standard distributions, whose results differ
// between libraries.
std::string random_bytes(std::size_t count, bool printable, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
        // The printable range is 32 to 126: a space plus 0 to 94.
        bytes += static_cast<char>(printable ? ' ' + rng() % 95 : rng() % 256);
    }
    return bytes;
}

// An input with one number changed so that the instance breaks a bound of the package (the
// reader still reads it), and the violation the validator names; empty when none is found.
std::pair<std::string, std::string> one_bound_broken(const suite::Task& task,
                                                     const std::vector<PackageCase>& cases) {
    for (const PackageCase& c : cases) {
        // Offsets where tokens start, found by the same rule as in zeros_before_integers.
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i < c.in.size(); ++i) {
            if (!std::isspace(static_cast<unsigned char>(c.in[i])) &&
                (i == 0 || std::isspace(static_cast<unsigned char>(c.in[i - 1])))) {
                starts.push_back(i);
            }
        }
        for (std::size_t start : starts) {
            // Each token must be followed by a space or newline, as it is in a file that ends with
            // a newline; with neither, end would be npos and the substr below would throw.
            const std::size_t end = c.in.find_first_of(" \n", start);
            // One value below zero, one above the signed 32-bit range and one above the 64-bit
            // range, tried in this order at each number until one gives an instance outside the
            // bounds.
            for (const char* value : {"-1", "3000000000", "99999999999999999999"}) {
                const std::string input = c.in.substr(0, start) + value + c.in.substr(end);
                std::string error;
                const auto broken = task.read(input, error);
                // An input the reader refuses is skipped, because its complaint would be about the
                // form and not about a bound. Changing a count often ends here, as the entries no
                // longer match it.
                if (!broken) continue;
                const std::string why = broken->package_violation();
                // For "2\n1 2\n3 4\n", a change to the second token gives "2\n-1 2\n3 4\n". It is
                // returned if the task names a violation for it.
                if (!why.empty()) return {input, why};
            }
        }
    }
    // No number of any case led to a broken bound; the caller treats the empty input as a failure.
    return {};
}

// Gives the input on standard input, under the judge's limits on time and memory. The verdict is
// the returned status, 42 or 43, and the sentence is in err.
process::Result validate(const std::string& validator, const std::string& input) {
    process::Options options;
    options.seconds = kValidatorSeconds;
    options.address_space = kSanitized ? 0 : kValidatorMemory;
    return process::run(validator, input, options);
}

// The programs of a package, each built from the package's own files, all at once: each
// validator from its one file with the judge's line (which runs) and with another judge's line;
// each C++ submission from its file, each Python one run by python3.
struct Built {
    std::string input_validator, output_validator;  // "" where the package has none
    struct Submission {
        std::string file;  // under submissions/: "accepted/NAME.cpp"
        std::string name, folder, binary;
        std::vector<std::string> args;  // for an interpreted one, the interpreter's arguments
    };
    std::vector<Submission> submissions;
};

Built build_package(const Package& p, const std::string& scratch) {
    Built b;
    struct Job {
        std::vector<std::string> line;
        std::string source, binary;
    };
    std::vector<Job> builds;
    const auto validator = [&](const std::string& folder, const std::string& binary) {
        const std::string source = only_source(folder);
        builds.push_back({kJudgeBuild, source, binary});
        builds.push_back({kOtherBuild, source, binary + "-other"});
        return binary;
    };
    b.input_validator =
        validator(p.folder + "/input_validators/" + p.task, scratch + "/input-validator");
    if (p.custom)
        b.output_validator = validator(p.output_validator_folder, scratch + "/output-validator");
    for (const std::string& f : files_under(p.folder + "/submissions")) {
        const fs::path path(f);
        if (path.extension() == ".yaml") continue;
        const std::string name = path.stem().string();
        const std::string source = p.folder + "/submissions/" + f;
        Built::Submission s{f, name, f.substr(0, f.find('/')), scratch + "/" + name, {}};
        if (path.extension() == ".py") {
            s.binary = process::find_program("python3");
            s.args = {source};
        } else {
            builds.push_back({kJudgeBuild, source, s.binary});
        }
        b.submissions.push_back(s);
    }
    std::vector<std::string> failures(builds.size());
    parallel(builds.size(), [&](std::size_t i) {
        failures[i] = build_with(builds[i].line, builds[i].source, builds[i].binary);
    });
    for (std::size_t i = 0; i < builds.size(); ++i) {
        EXPECT_EQ(failures[i], "") << builds[i].source << " with " << builds[i].line.back();
    }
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
    if (p.format == Format::Current) {
        const std::string folder = p.folder + "/data/invalid_input";
        for (const std::string& name : case_names(folder)) {
            inputs.push_back({"invalid_input/" + name, file_text(folder + "/" + name + ".in")});
        }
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
    // "Yes\nNo\n" equals "Yes No", but "yes" differs from "Yes", and "1.0" differs from "1"
    // because tokens are compared as text.
    return tokens(output) == tokens(answer);
}

// Runs the output validator with the groups' argument: 42 or 43, and the feedback it wrote;
// anything else fails.
int output_validator(const std::string& validator, const std::string& in_file,
                     const std::string& ans_file, const std::string& output,
                     const std::string& feedback, std::string& message) {
    fs::remove_all(feedback);
    fs::create_directories(feedback);
    process::Options options;
    options.args = {in_file, ans_file, feedback + "/", "case_sensitive"};
    options.seconds = kValidatorSeconds;
    options.address_space = kSanitized ? 0 : kValidatorMemory;
    const process::Result r = process::run(validator, output, options);
    message = file_text(feedback + "/judgemessage.txt");
    EXPECT_EQ(files_under(feedback), std::vector<std::string>{"judgemessage.txt"}) << in_file;
    EXPECT_TRUE(r.status == kValid || r.status == kInvalid)
        << in_file << ": status " << r.status << " signal " << r.signal << "\n"
        << r.err;
    return r.status;
}

// A judge of a package's outputs: its output validator or the default comparison.
class Judge {
  public:
    Judge(const Package& p, const std::string& validator, const std::string& scratch)
        : p_(p), scratch_(scratch), validator_(validator) {}
    bool accepts(const std::string& in_file, const std::string& ans_file, const std::string& output,
                 std::string& message) const {
        if (!p_.custom) {
            message = default_comparison(output, file_text(ans_file)) ? "accepted" : "wrong answer";
            return message == "accepted";
        }
        static std::atomic<int> count{0};
        const std::string feedback = scratch_ + "/feedback-" + std::to_string(count++);
        const int status =
            output_validator(validator_, in_file, ans_file, output, feedback, message);
        fs::remove_all(feedback);
        return status == kValid;
    }
    bool accepts(const PackageCase& c, const std::string& output, std::string& message) const {
        return accepts(c.in_file, c.ans_file, output, message);
    }

  private:
    const Package& p_;
    std::string scratch_, validator_;
};

// The answer with its first token changed: the other word, or another number.
std::string first_token_changed(const std::string& answer) {
    std::vector<std::string> t = tokens(answer);
    // An answer without tokens has nothing to change, so the output gets a token instead.
    if (t.empty()) return "0\n";
    const std::map<std::string, std::string> other = {
        {"YES", "NO"}, {"NO", "YES"}, {"Yes", "No"}, {"No", "Yes"}};
    // "Yes" becomes "No" and 12 becomes 121. The result is usually wrong but need not be where
    // several outputs are right, so expect_answers asks just for agreement on it.
    t[0] = other.count(t[0]) ? other.at(t[0]) : t[0] + "1";
    std::string out;
    for (const std::string& s : t) out += s + "\n";
    return out;
}

// The answer with its words in the other case: wrong for a task whose answers hold words.
std::string case_swapped(const std::string& answer) {
    std::string out = answer;
    for (char& c : out) {
        const unsigned char u = static_cast<unsigned char>(c);
        c = static_cast<char>(std::isupper(u) ? std::tolower(u) : std::toupper(u));
    }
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
        const std::vector<std::string> outputs = {k.ans, first_token_changed(k.ans),
                                                  case_swapped(k.ans),
                                                  random_bytes(kJunkBytes, false, 3)};
        for (std::size_t o = 0; o < outputs.size(); ++o) {
            std::string message;
            const bool ours = judge.accepts(k, outputs[o], message);
            const bool check =
                instance->check(outputs[o], k.ans).verdict == suite::Verdict::Accepted;
            const bool words = outputs[o] != k.ans && o == 2;
            if (ours != check || (o == 0 && !ours) || (o == 3 && ours) || (words && ours)) {
                failures[c] += k.path + " output " + std::to_string(o) + ": the package " +
                               (ours ? "accepts" : "rejects") + " it, algosuite check " +
                               (check ? "accepts" : "rejects") + " it (" + message + ")\n";
            }
        }
    });
    for (const std::string& f : failures) EXPECT_EQ(f, "");
}

// The 2025-09 validation data: every invalid output rejected, every valid one accepted, each
// with its input valid and its answer the one the package's checker and this process's agree on.
void expect_validation_data(const Package& p, const Judge& judge, const std::string& validator) {
    const suite::Task& task = *suite::task(p.task);
    for (const auto& [folder, accept] :
         {std::pair<std::string, bool>{"invalid_output", false}, {"valid_output", true}}) {
        const std::string base = p.folder + "/data/" + folder + "/";
        const std::vector<std::string> names = case_names(base);
        EXPECT_FALSE(names.empty()) << base;
        for (const std::string& name : names) {
            const std::string in = base + name + ".in", ans = base + name + ".ans";
            const std::string out = file_text(base + name + ".out");
            EXPECT_EQ(validate(validator, file_text(in)).status, kValid) << folder << "/" << name;
            EXPECT_NE(out, file_text(ans)) << folder << "/" << name << ": the answer itself";
            std::string message, error;
            EXPECT_EQ(judge.accepts(in, ans, out, message), accept)
                << folder << "/" << name << ": " << message;
            const auto instance = task.read(file_text(in), error);
            ASSERT_TRUE(instance) << error;
            EXPECT_EQ(instance->check(out, file_text(ans)).verdict == suite::Verdict::Accepted,
                      accept)
                << folder << "/" << name;
        }
    }
}

// generators/ of a 2025-09 package: generators.yaml lists every case of data/ with the command
// that writes its input (gen.cpp, built here with the judge's line) or the file under
// generators/ it is copied from, and each gives the case's bytes again.
void expect_generators(const Package& p, const std::string& scratch) {
    const std::string folder = p.folder + "/generators";
    const std::map<std::string, std::string> config = yaml(file_text(folder + "/generators.yaml"));
    const auto it = config.find("solution");
    ASSERT_NE(it, config.end());
    EXPECT_TRUE(fs::exists(p.folder + it->second)) << it->second;
    EXPECT_FALSE(file_text(folder + "/README.txt").empty());
    const std::string gen = scratch + "/gen";
    ASSERT_EQ(build_with(kJudgeBuild, folder + "/gen.cpp", gen), "");
    std::vector<std::string> paths;  // every case of data/, by its folder and name
    for (const PackageCase& c : p.cases) paths.push_back(c.path);
    for (const char* extra : {"invalid_input", "invalid_output", "valid_output"}) {
        for (const std::string& name : case_names(p.folder + "/data/" + extra)) {
            paths.push_back(std::string(extra) + "/" + name);
        }
    }
    std::size_t listed = 0;
    for (const auto& [key, value] : config)
        listed += key.rfind("data.", 0) == 0 &&
                  (key.size() > 5 &&
                   (key.substr(key.size() - 5) == ".copy" || value.rfind("gen ", 0) == 0));
    EXPECT_EQ(listed, paths.size()) << "generators.yaml lists other cases than data/ holds";
    std::vector<std::string> failures(paths.size());
    parallel(paths.size(), [&](std::size_t i) {
        const std::string& path = paths[i];
        std::string key = "data";
        for (const fs::path& part : fs::path(path)) key += "." + part.string() + ".data";
        key = key.substr(0, key.size() - 5);  // the name itself holds no data
        const std::string data = p.folder + "/data/" + path;
        const auto command = config.find(key);
        const auto copy = config.find(key + ".copy");
        if (command != config.end() && command->second.rfind("gen ", 0) == 0) {
            process::Options options;
            std::istringstream words(command->second.substr(4));
            for (std::string w; words >> w;) options.args.push_back(w);
            options.seconds = kValidatorSeconds;
            const process::Result r = process::run(gen, "", options);
            if (r.status != 0 || r.out != file_text(data + ".in")) {
                failures[i] = path + ": " + command->second + " writes other bytes (" + r.err + ")";
            }
        } else if (copy != config.end()) {
            for (const char* ext : {".in", ".ans", ".out"}) {
                if (file_text(folder + "/" + copy->second + ext) != file_text(data + ext)) {
                    failures[i] += path + ext + ": not the bytes of " + copy->second + ext + "\n";
                }
            }
        } else {
            failures[i] = path + ": not in generators.yaml (" + key + ")";
        }
    });
    for (const std::string& f : failures) EXPECT_EQ(f, "");
}

// A verdict as the formats name them, from a run judged with the time limit.
std::string verdict_of(const process::Result& r, double limit, bool accepted) {
    if (r.timed_out || r.seconds > limit) return "TLE";
    if (r.overflowed || r.signal != 0 || r.status != 0) return "RTE";
    return accepted ? "AC" : "WA";
}

// A run of a submission on a case: its verdict, its processor time, and what the judge saw.
struct CaseRun {
    std::string verdict, seen;
    double seconds = 0;
};

// How many times its processor-time limit a run stopped by the guard gets when it runs again.
constexpr double kGuardRetryFactor = 40;

CaseRun run_case(const Package& p, const Judge& judge, const Built::Submission& s,
                 const PackageCase& c, double cap, double limit) {
    process::Options options;
    options.args = s.args;
    options.seconds = cap;
    options.address_space = p.memory != 0 ? p.memory : kJudgeMemory;
    options.output_limit = p.output;
    options.in = {process::Stream::File, c.in_file};
    process::Result r = process::run(s.binary, "", options);
    // A run the wall-clock guard stopped with processor time to spare (a machine so busy that
    // the program got too little of it) says nothing of its time: it runs once more with a
    // guard long enough for the busiest machine.
    if (r.stalled) {
        options.guard_seconds = cap * kGuardRetryFactor;
        r = process::run(s.binary, "", options);
    }
    std::string message = r.err.substr(0, r.err.find('\n'));
    const bool ok = r.status == 0 && !r.timed_out && !r.overflowed && r.signal == 0 &&
                    judge.accepts(c, r.out, message);
    return {verdict_of(r, limit, ok), message, r.seconds};
}

// The time limit in the package against the runs: the one the format's formula gives for the
// slowest run that the export printed (in its progress, "slowest bounding run 0.33 s"), which
// must agree with the slowest run measured here within the measuring spread of a busy machine.
void expect_time_limit(const Package& p, double measured, const std::string& where,
                       const std::function<double(double)>& limit_of, const std::string& progress) {
    const std::string said = "slowest bounding run ";
    const std::size_t at = progress.find(said);
    ASSERT_NE(at, std::string::npos) << progress;
    const double printed = std::stod(progress.substr(at + said.size()));
    EXPECT_EQ(p.time_limit, limit_of(printed))
        << p.task << ": the package's limit is not the formula's for the printed slowest run "
        << printed << " s";
    EXPECT_LE(measured, printed * kTimeSpread + kTimeSlack) << where;
    EXPECT_GE(measured, printed / kTimeSpread - kTimeSlack) << where;
}

// The legacy verifier: the accepted submissions on every case give the limits, limit =
// max(1, round(slowest * multiplier)) whole seconds and the higher one max(limit + 1,
// round(slowest * margin)); every other submission runs in the judge's order with the higher
// limit until its first failing case, whose verdict is its folder's. `report` is what algosuite
// package printed: each program's folder and first case.
void expect_legacy_submissions(const Package& p, const Judge& judge,
                               const std::vector<Built::Submission>& subs,
                               const std::string& report, const std::string& progress) {
    const auto rounded = [](double x) { return std::floor(x + 0.5); };
    const auto limit_of = [&](double s) { return std::max(1.0, rounded(s * p.multiplier)); };
    double slowest = 0;
    std::mutex lock;
    std::vector<std::pair<std::size_t, std::size_t>> accepted_runs;
    for (std::size_t i = 0; i < subs.size(); ++i) {
        for (std::size_t c = 0; subs[i].folder == "accepted" && c < p.cases.size(); ++c)
            accepted_runs.push_back({i, c});
    }
    ASSERT_FALSE(accepted_runs.empty()) << p.task << ": no accepted submission";
    parallel(accepted_runs.size(), [&](std::size_t k) {
        const auto [i, c] = accepted_runs[k];
        const CaseRun j =
            run_case(p, judge, subs[i], p.cases[c], kAcceptedSeconds, kAcceptedSeconds);
        std::lock_guard<std::mutex> hold(lock);
        slowest = std::max(slowest, j.seconds);
        EXPECT_EQ(j.verdict, "AC") << subs[i].name << " on " << p.cases[c].path << ": " << j.seen;
    });
    const double limit = limit_of(slowest);
    const double higher = std::max(limit + 1, rounded(slowest * p.margin));
    expect_time_limit(p, slowest, "the slowest accepted run", limit_of, progress);
    std::vector<std::string> verdicts(subs.size());
    parallel(subs.size(), [&](std::size_t i) {
        if (subs[i].folder == "accepted") return;
        for (const PackageCase& c : p.cases) {
            const CaseRun j = run_case(p, judge, subs[i], c, higher, higher);
            if (j.verdict == "AC") {
                EXPECT_LE(j.seconds, limit)
                    << subs[i].name << " on " << c.path << ": its verdict depends on the limit";
                continue;
            }
            verdicts[i] = j.verdict + " on " + c.path;
            return;
        }
        verdicts[i] = "AC";
    });
    const std::map<std::string, std::string> folders = {{"WA", "wrong_answer"},
                                                        {"TLE", "time_limit_exceeded"},
                                                        {"RTE", "run_time_error"},
                                                        {"AC", "accepted"}};
    for (std::size_t i = 0; i < subs.size(); ++i) {
        if (subs[i].folder == "accepted") continue;
        const std::string verdict = verdicts[i].substr(0, verdicts[i].find(' '));
        EXPECT_EQ(folders.at(verdict), subs[i].folder) << subs[i].name << ": " << verdicts[i];
        const std::string place = subs[i].folder + verdicts[i].substr(verdict.size());
        bool reported = false;
        for (const std::string& line : lines(report)) {
            reported = reported || (line.find(" " + subs[i].name + " ") != std::string::npos &&
                                    line.find(place + ":") != std::string::npos);
        }
        EXPECT_TRUE(reported) << subs[i].name << ": " << place << " is not in\n" << report;
    }
}

// A rule of submissions.yaml or of the format's default folders over a set of cases.
struct Rule {
    std::string where;  // what it comes from, for messages
    std::string group;  // "" for every case, else a test group or case under data/
    std::set<std::string> permitted, required;
};

// The format's default rules of the submissions/ folders, as its text states them.
Rule default_rule(const std::string& folder) {
    const std::set<std::string> all = {"AC", "WA", "TLE", "RTE"};
    const std::map<std::string, std::pair<std::set<std::string>, std::set<std::string>>> rules = {
        {"accepted", {{"AC"}, all}},
        {"rejected", {all, {"RTE", "TLE", "WA"}}},
        {"wrong_answer", {{"AC", "WA"}, {"WA"}}},
        {"time_limit_exceeded", {{"AC", "TLE"}, {"TLE"}}},
        {"run_time_error", {{"AC", "RTE"}, {"RTE"}}},
        {"brute_force", {{"AC", "RTE", "TLE"}, {"RTE", "TLE"}}},
    };
    const auto it = rules.find(folder);
    if (it == rules.end()) return {"folder " + folder, "", all, all};
    return {"folder " + folder, "", it->second.first, it->second.second};
}

bool covers(const std::string& group, const std::string& path) {
    return group.empty() || path == group || path.rfind(group + "/", 0) == 0;
}

// The rules of one submission: its folder's default and every entry of submissions.yaml whose
// key names it or its folder.
std::vector<Rule> rules_of(const std::map<std::string, std::string>& config,
                           const Built::Submission& s) {
    std::vector<Rule> rules = {default_rule(s.folder)};
    std::map<std::string, Rule> entries;  // key without its last part
    for (const auto& [key, value] : config) {
        for (const std::string& name : {s.file, s.folder}) {
            if (key.rfind(name + ".", 0) != 0) continue;
            const std::string rest = key.substr(name.size() + 1);
            EXPECT_EQ(rest.find_first_of("*{["), std::string::npos) << key;
            const std::size_t dot = rest.rfind('.');
            const std::string field = dot == std::string::npos ? rest : rest.substr(dot + 1);
            const std::string group = dot == std::string::npos ? "" : rest.substr(0, dot);
            if (field != "permitted" && field != "required") continue;
            Rule& r = entries[name + "|" + group];
            if (r.where.empty()) {
                r = {key.substr(0, key.rfind('.')),
                     group,
                     {"AC", "WA", "TLE", "RTE"},
                     {"AC", "WA", "TLE", "RTE"}};
            }
            (field == "permitted" ? r.permitted : r.required) = listed(value);
        }
    }
    for (const auto& [key, r] : entries) rules.push_back(r);
    return rules;
}

// A verdict set as the export writes it in submissions.yaml: a flow list in the order AC, WA,
// TLE, RTE.
std::string flow_of(const std::set<std::string>& codes) {
    std::string text;
    for (const char* code : {"AC", "WA", "TLE", "RTE"}) {
        if (codes.count(code) != 0) text += (text.empty() ? "" : ", ") + std::string(code);
    }
    return "[" + text + "]";
}

// A submission outside accepted/ (the model solution aside) has in submissions.yaml a rule for
// every test group it runs on, together covering every case, each written as a flow list in the
// order AC, WA, TLE, RTE: permitted, verdicts its runs there may get (held against the runs
// above); required, the failing ones among them, stated only where there is one. Its folder is
// the one those verdicts give: wrong_answer, time_limit_exceeded or run_time_error where one
// failing verdict is permitted, else rejected.
void expect_stated_rules(const Package& p, const std::map<std::string, std::string>& config,
                         const Built::Submission& s) {
    if (s.folder == "accepted" || config.count(s.file + ".model_solution") != 0) return;
    std::vector<bool> covered(p.cases.size(), false);
    std::set<std::string> failing_anywhere;
    for (const Rule& r : rules_of(config, s)) {
        if (r.group.empty()) continue;  // the folder's default rule
        for (std::size_t c = 0; c < p.cases.size(); ++c) {
            if (covers(r.group, p.cases[c].path)) covered[c] = true;
        }
        const auto stated = [&](const char* field) {
            const auto it = config.find(r.where + "." + field);
            return it == config.end() ? std::string() : it->second;
        };
        std::set<std::string> failing = listed(stated("permitted"));
        EXPECT_EQ(stated("permitted"), flow_of(failing)) << r.where;
        failing.erase("AC");
        EXPECT_EQ(stated("required"), failing.empty() ? "" : flow_of(failing)) << r.where;
        failing_anywhere.insert(failing.begin(), failing.end());
    }
    for (std::size_t c = 0; c < p.cases.size(); ++c) {
        EXPECT_TRUE(covered[c]) << s.file << ": no rule of submissions.yaml covers "
                                << p.cases[c].path;
    }
    const std::map<std::string, std::string> only = {
        {"WA", "wrong_answer"}, {"TLE", "time_limit_exceeded"}, {"RTE", "run_time_error"}};
    EXPECT_EQ(s.folder, failing_anywhere.size() == 1 ? only.at(*failing_anywhere.begin())
                                                     : std::string("rejected"))
        << s.file;
}

// The 2025-09 format: every submission on every case with the limit the package states (a run
// past time_limit is TLE, stopped at time_limit * time_limit_to_tle), each of its rules held,
// and the time limit the format infers from those runs and rules the one written: the smallest
// multiple of the resolution at least the slowest run under a rule without TLE times
// ac_to_time_limit, with time_limit * time_limit_to_tle at most the slowest run under each rule
// that requires TLE alone.
void expect_current_submissions(const Package& p, const Judge& judge,
                                const std::vector<Built::Submission>& subs,
                                const std::string& progress) {
    const std::map<std::string, std::string> config =
        yaml(file_text(p.folder + "/submissions/submissions.yaml"));
    const double cap = p.time_limit * p.margin;
    std::vector<std::vector<CaseRun>> runs(subs.size(), std::vector<CaseRun>(p.cases.size()));
    parallel(subs.size() * p.cases.size(), [&](std::size_t k) {
        const std::size_t i = k / p.cases.size(), c = k % p.cases.size();
        runs[i][c] = run_case(p, judge, subs[i], p.cases[c], cap, p.time_limit);
    });
    double slowest_lower = 0;
    std::string lower_where = "no rule";
    bool model = false;
    for (std::size_t i = 0; i < subs.size(); ++i) {
        model = model || config.count(subs[i].file + ".model_solution") != 0;
        for (const Rule& r : rules_of(config, subs[i])) {
            bool required = false;
            double slowest = 0;
            for (std::size_t c = 0; c < p.cases.size(); ++c) {
                if (!covers(r.group, p.cases[c].path)) continue;
                const CaseRun& j = runs[i][c];
                EXPECT_EQ(r.permitted.count(j.verdict), 1u)
                    << subs[i].file << " gets " << j.verdict << " on " << p.cases[c].path
                    << ", which " << r.where << " does not permit: " << j.seen;
                required = required || r.required.count(j.verdict) != 0;
                slowest = std::max(slowest, j.seconds);
                if (r.permitted.count("TLE") == 0 && j.seconds >= slowest_lower) {
                    slowest_lower = j.seconds;
                    lower_where = subs[i].file + " on " + p.cases[c].path;
                }
            }
            EXPECT_TRUE(required) << subs[i].file << " gets none of " << r.where
                                  << "'s required verdicts";
            if (r.required == std::set<std::string>{"TLE"}) {
                EXPECT_GE(slowest, cap)
                    << subs[i].file << " under " << r.where
                    << ": its slowest run is under the time limit times " << p.margin;
            }
        }
        expect_stated_rules(p, config, subs[i]);
    }
    EXPECT_TRUE(model) << p.task << ": no model solution";
    const auto limit_of = [&](double s) {
        return std::max(1.0, std::ceil(s * p.multiplier - 1e-9));
    };
    expect_time_limit(p, slowest_lower, "the slowest run under a rule without TLE, " + lower_where,
                      limit_of, progress);
}

// Inputs of a task and what its input validator says about them: nothing and 42, or the first
// layout rule or bound broken and 43, as algosuite validate names a broken bound and the strict
// reader a malformed input.
// Each task's sentences, from its rows (tables::Sentence).
using tables::Sentence;

void expect_sentences(const Package& p, const std::string& validator) {
    for (const Sentence& s : tables::rows_of(p.task).sentences) {
        const process::Result v = validate(validator, s.input);
        EXPECT_EQ(v.status, s.status) << s.input;
        EXPECT_EQ(v.err, s.err.empty() ? "" : s.err + "\n") << s.input;
        EXPECT_EQ(v.out, "") << s.input;
    }
}

// The tasks whose packages the sanitizer build exports too (their rows say which): one with the
// default comparison and one with an output validator, in both formats. The export's own runs are
// of the judge's unsanitised builds and cost as much as in the plain build, where every task is
// exported.

class Judged : public testing::TestWithParam<Row> {};

TEST_P(Judged, AsTheJudgeVerifiesIt) {
    const Row row = GetParam();
    if (kSanitized && !tables::rows_of(row.task).sanitized_export) {
        GTEST_SKIP() << "plain build only";
    }
    TempFolder temp("problem-package-test");
    const std::string out = temp.path() + "/packages";
    const process::Result r = algosuite(
        {"package", row.task, "--out", out, "--zip", "--format", format_name(row.format)});
    ASSERT_EQ(r.status, 0) << r.err;
    const Package p = read_package(row.task, out + "/" + row.task, row.format);
    expect_layout(p);
    expect_statement_compiles(p, temp.path());
    expect_pdf(p, out + "/" + row.task + ".pdf", true);
    expect_zip(p, out + "/" + row.task + ".zip");
    const Built built = build_package(p, temp.path());
    expect_input_validator(p, built.input_validator);
    expect_sentences(p, built.input_validator);
    const Judge judge(p, built.output_validator, temp.path());
    expect_answers(p, judge);
    if (row.format == Format::Current) {
        expect_validation_data(p, judge, built.input_validator);
        expect_generators(p, temp.path());
    }
    // Judged by processor time: runs in the sanitizer build are too slow to mean anything.
    if (!kSanitized) {
        if (row.format == Format::Legacy) {
            expect_legacy_submissions(p, judge, built.submissions, r.out, r.err);
        } else {
            expect_current_submissions(p, judge, built.submissions, r.err);
        }
    }
    // The progress: a line per stage, each naming the task.
    for (const std::string& line : lines(r.err)) {
        EXPECT_EQ(line.rfind(row.task + ": ", 0), 0u) << line;
    }
}

std::vector<Row> rows() {
    std::vector<Row> all;
    for (const suite::Task* task : suite::tasks()) {
        for (Format f : {Format::Legacy, Format::Current}) all.push_back({task->name(), f});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Package, Judged, testing::ValuesIn(rows()),
                         [](const testing::TestParamInfo<Row>& row) {
                             return row.param.task +
                                    (row.param.format == Format::Legacy ? "_legacy" : "_2025_09");
                         });

// The tasks whose exports are among the quickest, as their rows say: the export's own tests use
// them; and the first of them.
std::vector<std::string> quick_tasks() {
    std::vector<std::string> quick;
    for (const suite::Task* task : suite::tasks()) {
        if (tables::rows_of(task->name()).quick_export) quick.push_back(task->name());
    }
    return quick;
}

std::string quick_task() {
    const std::vector<std::string> quick = quick_tasks();
    return quick.empty() ? suite::tasks().front()->name() : quick.front();
}

// A solution in another language (each task's rows: tables::Foreign) in a copy of a package,
// under submissions/accepted/, is accepted on every case with the package's limits: no memory
// limit is stated, and a judge's default leaves room for an interpreter.
TEST(Package, PythonSolutionIsAccepted) {
    if (kSanitized) GTEST_SKIP() << "judged by processor time: plain build only";
    for (const suite::Task* task : suite::tasks()) {
        for (const tables::Foreign& foreign : tables::rows_of(task->name()).foreign) {
            if (process::find_program(foreign.interpreter).empty()) {
                std::cout << foreign.interpreter << " is not installed: " << foreign.file
                          << " is not run\n";
                continue;
            }
            const std::string& name = task->name();
            TempFolder temp("problem-package-test");
            for (Format f : {Format::Legacy, Format::Current}) {
                const std::string out = temp.path() + "/" + format_name(f);
                const process::Result r =
                    algosuite({"package", name, "--out", out, "--format", format_name(f)});
                ASSERT_EQ(r.status, 0) << r.err;
                const std::string folder = out + "/" + name;
                fs::copy_file(std::string(SUITE_SOURCE_DIR) + "/" + name + "/" + foreign.file,
                              folder + "/submissions/accepted/" + foreign.submission);
                const Package p = read_package(name, folder, f);
                const Built built = build_package(p, temp.path());
                const Judge judge(p, built.output_validator, temp.path());
                for (const Built::Submission& s : built.submissions) {
                    if (s.file != "accepted/" + foreign.submission) continue;
                    for (const PackageCase& c : p.cases) {
                        const CaseRun j = run_case(p, judge, s, c, p.time_limit, p.time_limit);
                        EXPECT_EQ(j.verdict, "AC")
                            << format_name(f) << " " << c.path << ": " << j.seen;
                    }
                }
            }
        }
    }
}

// Two exports with the same seed hold the same bytes, zips and rendered statements included.
TEST(Package, SameSeedGivesTheSameFiles) {
    TempFolder temp("problem-package-test");
    for (const std::string format : {"legacy", "2025-09"}) {
        std::vector<std::vector<std::string>> made;
        for (int k = 0; k < 2; ++k) {
            const std::string out = temp.path() + "/" + format + std::to_string(k);
            std::vector<std::string> args = {"package"};
            for (const std::string& task : quick_tasks()) args.push_back(task);
            args.insert(args.end(), {"--out", out, "--seed", "7", "--zip", "--format", format});
            const process::Result r = algosuite(args);
            ASSERT_EQ(r.status, 0) << r.err;
            std::vector<std::string> bytes;
            for (const std::string& f : files_under(out))
                bytes.push_back(f + "\n" + file_text(out + "/" + f));
            made.push_back(bytes);
        }
        EXPECT_EQ(made[0], made[1]) << format;
    }
}

// --statement pdf puts the rendered statement in place of the LaTeX one: without the samples in
// the legacy format, which has the judge show them, with them in the 2025-09 format, which has
// a judge show a PDF as it is; --memory states the memory limit, in problem.yaml and the PDF.
TEST(Package, RenderedStatementAndMemoryLimit) {
    if (process::find_program("pdflatex").empty()) GTEST_SKIP() << "pdflatex is not installed";
    TempFolder temp("problem-package-test");
    const std::string task = quick_task();
    for (Format f : {Format::Legacy, Format::Current}) {
        const std::string out = temp.path() + "/" + format_name(f);
        const process::Result r =
            algosuite({"package", task, "--out", out, "--format", format_name(f), "--statement",
                       "pdf", "--memory", "300"});
        ASSERT_EQ(r.status, 0) << r.err;
        const Package p = read_package(task, out + "/" + task, f);
        EXPECT_EQ(p.memory, 300 * kMiB);
        const std::string pdf = f == Format::Legacy ? p.statement_folder + "/problem.pdf"
                                                    : p.statement_folder + "/problem.en.pdf";
        EXPECT_EQ(files_under(p.statement_folder),
                  std::vector<std::string>{fs::path(pdf).filename().string()});
        expect_pdf(p, pdf, f == Format::Current);
        expect_pdf(p, out + "/" + task + ".pdf", true);
        EXPECT_NE(r.out.find("memory 300 MiB"), std::string::npos) << r.out;
    }
}

TEST(Package, ExistingPackageNeedsForce) {
    TempFolder temp("problem-package-test");
    const std::string out = temp.path() + "/packages", task = quick_task();
    fs::create_directories(out + "/" + task + "/data/secret");
    std::ofstream(out + "/" + task + "/data/secret/stale.in") << "1\n1\n1\n";
    // --force replaces a package
    std::ofstream(out + "/" + task + "/problem.yaml") << "name: " << task << "\n";
    const process::Result refused = algosuite({"package", task, "--out", out});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "algosuite package: " + task + ": " + out + "/" + task +
                               " exists (--force replaces it)\n");
    EXPECT_TRUE(fs::exists(out + "/" + task + "/data/secret/stale.in"));
    const process::Result replaced = algosuite({"package", task, "--out", out, "--force"});
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_FALSE(fs::exists(out + "/" + task + "/data/secret/stale.in"));
    EXPECT_TRUE(fs::exists(out + "/" + task + "/problem.yaml"));
    // Nothing is left beside the package but the package and its rendered statement.
    std::set<std::string> entries;
    for (const auto& e : fs::directory_iterator(out)) entries.insert(e.path().filename());
    std::set<std::string> expected = {task};
    if (!process::find_program("pdflatex").empty()) expected.insert(task + ".pdf");
    EXPECT_EQ(entries, expected);
}

// A write that fails (here at a file size limit) ends the export with one line, and no folder
// that looks like a package is left.
TEST(Package, FailedWriteLeavesNoPackage) {
    TempFolder temp("problem-package-test");
    const std::string out = temp.path() + "/packages";
    const std::string task = suite::tasks().front()->name();
    const process::Result r = command(
        "/bin/sh",
        {"-c", "ulimit -f 1024 && exec \"$0\" package \"$2\" --out \"$1\"", kAlgosuite, out, task});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    const std::vector<std::string> said = lines(r.err);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back().rfind("algosuite package: " + task + ": cannot write ", 0), 0u) << r.err;
    EXPECT_NE(said.back().find(": File too large"), std::string::npos) << r.err;
    for (std::size_t i = 0; i + 1 < said.size(); ++i) {
        EXPECT_EQ(said[i].rfind(task + ": ", 0), 0u);
    }
    EXPECT_TRUE(fs::is_empty(out)) << files_under(out).size() << " files left";
}

// A process the machine refuses (a cgroup's pids.max reached by the export's first run) ends the
// export with one line and status 1, and leaves nothing running in the cgroup and no file in the
// packages' folder or in TMPDIR, where the work folders are.
TEST(Package, UnderAProcessLimitLeavesNothing) {
    const ProcessLimit limit(2);
    if (!limit.why_not().empty()) GTEST_SKIP() << "no process limit: " << limit.why_not();
    if (!limit.stand_in().empty()) std::cout << "no cgroup: " << limit.stand_in() << "\n";
    TempFolder temp("problem-package-test");
    const std::string out = temp.path() + "/packages", tmp = temp.path() + "/tmp";
    fs::create_directories(tmp);
    limit.hand(temp.path());
    std::vector<std::string> environment = {"TMPDIR=" + tmp};
    for (char** v = environ; *v != nullptr; ++v) {
        if (std::string(*v).rfind("TMPDIR=", 0) != 0) environment.push_back(*v);
    }
    const std::string task = quick_task();
    const process::Result r =
        limit.run(kAlgosuite, {"package", task, "--out", out, "--jobs", "1"}, environment);
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    // The progress before the first process, then the one line.
    const std::vector<std::string> said = lines(r.err);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(),
              "algosuite package: cannot start a process: Resource temporarily unavailable");
    for (std::size_t i = 0; i + 1 < said.size(); ++i) {
        EXPECT_EQ(said[i].rfind(task + ": ", 0), 0u) << said[i];
    }
    EXPECT_EQ(limit.left(), std::vector<std::string>());
    EXPECT_TRUE(!fs::exists(out) || fs::is_empty(out)) << files_under(out).size() << " files left";
    EXPECT_TRUE(fs::is_empty(tmp)) << files_under(tmp).size() << " files left";
}

// One command line after "package", with the whole text expected on standard error and the exit
// status.
struct Usage {
    std::vector<std::string> args;
    std::string message;
    int status;
};

TEST(Package, ErrorsAreOneLine) {
    const std::string usage = "\nTry 'algosuite package --help' for its usage.\n";
    const std::string first = suite::tasks().front()->name(), task = quick_task();
    const std::vector<Usage> errors = {
        {{tables::misspelt(first)},
         "algosuite package: unknown task " + tables::misspelt(first) + "; did you mean " + first +
             "?" + usage,
         2},
        {{}, "algosuite package: no task given (TASK... or --all)" + usage, 2},
        {{"--all", task}, "algosuite package: --all and task names given together" + usage, 2},
        {{task, "--jobs", "0"},
         "algosuite package: --jobs needs a whole number from 1 to 256" + usage,
         2},
        {{task, "--format", "2023-07"},
         "algosuite package: --format needs legacy or 2025-09" + usage,
         2},
        {{task, "--statement", "html"},
         "algosuite package: --statement needs tex or pdf" + usage,
         2},
        {{task, "--memory", "255"},
         "algosuite package: --memory needs a whole number from 256 to 1048576" + usage,
         2},
        {{task, "--bogus"}, "algosuite package: unknown option --bogus" + usage, 2},
        {{task, "--out", "/dev/null/packages"},
         "algosuite package: " + task + ": cannot create /dev/null/packages: Not a directory\n",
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
        algosuite({"package", task, "--source", "/nonexistent", "--out", temp.path()});
    EXPECT_EQ(sourceless.status, 1);
    EXPECT_EQ(sourceless.err, "algosuite package: " + task + ": cannot read /nonexistent/" + task +
                                  "/README.md (--source names the suite's checkout)\n");
    EXPECT_TRUE(fs::is_empty(temp.path()));
    const process::Result help = algosuite({"package", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: algosuite package TASK... | --all", 0), 0u) << help.out;
}

// Faults of the machine and of a doctored checkout, met by exports of the smallest tasks. A
// scene holds the folders of one row: the packages' folder OUT, the exports' TMPDIR, the file
// PIDS where stand-ins write the ids of the processes they start, and a folder of stand-in
// programs put first on the exports' PATH.
// The `index`-th program of a task, "" where it has none.
std::string program_of(const std::string& task, std::size_t index) {
    const suite::Task* t = suite::task(task);
    return t != nullptr && index < t->programs().size() ? t->programs()[index].name : "";
}

// A row's task: QUICK the quickest export's, PAIRED the quickest with a second program.
std::string resolved_task(const std::string& task) {
    if (task == "QUICK") return quick_task();
    if (task != "PAIRED") return task;
    for (const std::string& t : quick_tasks()) {
        if (!program_of(t, 1).empty()) return t;
    }
    return quick_task();
}

struct Scene {
    TempFolder temp{"package-fault-test"};
    std::string root = temp.path();
    std::string out = root + "/out", tmp = root + "/tmp", pids = root + "/pids",
                stubs = root + "/stubs";
    std::string tmpdir = tmp;  // the exports' TMPDIR
    std::unique_ptr<Checkout> checkout;
    // The row's task and the program it doctors, as the row's placeholders resolve them.
    std::string task, program;
    std::vector<std::string> mounted;  // file systems the row mounted, unmounted at the end

    Scene() {
        fs::create_directories(tmp);
        fs::create_directories(stubs);
    }
    ~Scene() {
        for (const std::string& m : mounted) umount2(m.c_str(), MNT_DETACH);
    }
    // A checkout of the row's own, PIDS in each replaced file standing for the file of the ids.
    void doctor(const std::string& file, std::string text) {
        if (!checkout) checkout = std::make_unique<Checkout>("package-fault-checkout");
        for (std::size_t at; (at = text.find("PIDS")) != std::string::npos;)
            text.replace(at, 4, pids);
        checkout->replace(file, text);
    }
    // A stand-in shell script STUBS/NAME, PIDS in it standing for the file of the ids.
    void stub(const std::string& name, std::string body) const {
        for (std::size_t at; (at = body.find("PIDS")) != std::string::npos;)
            body.replace(at, 4, pids);
        const std::string path = stubs + "/" + name;
        std::ofstream(path) << "#!/bin/sh\n" << body;
        chmod(path.c_str(), 0755);
    }
    // A small tmpfs at `path`; false where this process may not mount one.
    bool mount_at(const std::string& path, const std::string& size) {
        fs::create_directories(path);
        if (mount("tmpfs", path.c_str(), "tmpfs", 0, ("size=" + size).c_str()) != 0) return false;
        mounted.push_back(path);
        return true;
    }
    // OUT, ROOT and CHECKOUT in a text replaced by the scene's folders, TASK and PROGRAM by the
    // row's task and program (REFERENCE and SECOND name its first and second program).
    std::string placed(std::string text) const {
        for (const auto& [word, value] : std::vector<std::pair<std::string, std::string>>{
                 {"CHECKOUT", checkout ? checkout->path() : ""},
                 {"OUT", out},
                 {"ROOT", root},
                 {"TASK", task},
                 {"REFERENCE", program_of(task, 0)},
                 {"SECOND", program_of(task, 1)}}) {
            for (std::size_t at; (at = text.find(word)) != std::string::npos;)
                text.replace(at, word.size(), value);
        }
        return text;
    }
};

// An old package of the task in OUT, with its zip and PDF: what a failed export keeps.
void old_package(const Scene& s, const std::string& task) {
    fs::create_directories(s.out + "/" + task + "/data/secret");
    std::ofstream(s.out + "/" + task + "/problem.yaml") << "name: the old package\n";
    std::ofstream(s.out + "/" + task + "/data/secret/old.in") << "1\n";
    std::ofstream(s.out + "/" + task + ".zip") << "the old zip\n";
    std::ofstream(s.out + "/" + task + ".pdf") << "the old PDF\n";
}

// What stands at `path`: every file under it with its bytes, every link with its target.
std::map<std::string, std::string> snapshot(const std::string& path) {
    std::map<std::string, std::string> found;
    std::error_code failed;
    const fs::file_status top = fs::symlink_status(path, failed);
    if (top.type() == fs::file_type::not_found) return found;
    if (top.type() != fs::file_type::directory) {
        found[""] =
            fs::is_symlink(top) ? "-> " + fs::read_symlink(path, failed).string() : file_text(path);
        return found;
    }
    for (auto it = fs::recursive_directory_iterator(path, failed);
         !failed && it != fs::recursive_directory_iterator(); it.increment(failed)) {
        const std::string name = it->path().string().substr(path.size());
        found[name] = it->is_symlink() ? "-> " + fs::read_symlink(it->path(), failed).string()
                      : it->is_regular_file() ? file_text(it->path().string())
                                              : "(folder)";
    }
    return found;
}

// The paths whose contents differ between two snapshots, or that only one holds.
std::vector<std::string> differing(const std::map<std::string, std::string>& a,
                                   const std::map<std::string, std::string>& b) {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : a) {
        const auto there = b.find(path);
        if (there == b.end() || there->second != bytes) paths.push_back(path);
    }
    for (const auto& [path, bytes] : b) {
        if (a.count(path) == 0) paths.push_back(path);
    }
    return paths;
}

// The command lines of the processes that hold `text`, from /proc.
std::vector<std::string> processes_with(const std::string& text) {
    std::vector<std::string> found;
    std::error_code failed;
    for (auto it = fs::directory_iterator("/proc", failed);
         !failed && it != fs::directory_iterator(); it.increment(failed)) {
        const std::string pid = it->path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string line = file_text("/proc/" + pid + "/cmdline");
        std::replace(line.begin(), line.end(), '\0', ' ');
        if (line.find(text) != std::string::npos) found.push_back(pid + " " + line);
    }
    return found;
}

// Whether process `pid` has ended (a zombie waits for whatever adopted it to reap it).
bool gone(pid_t pid) {
    const std::string stat = file_text("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t state = stat.rfind(')');
    return (kill(pid, 0) != 0 && errno == ESRCH) ||
           (state != std::string::npos && state + 2 < stat.size() && stat[state + 2] == 'Z');
}

// An export of the scene as its own process, its standard output and error in files.
struct Started {
    pid_t pid = -1;
    std::string out, err;
    std::chrono::steady_clock::time_point at;
};

Started start_export(const Scene& s, const std::vector<std::string>& args, int k) {
    Started e;
    e.out = s.root + "/export" + std::to_string(k) + ".out";
    e.err = s.root + "/export" + std::to_string(k) + ".err";
    std::vector<std::string> words = {kAlgosuite};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<std::string> env;
    for (char** v = environ; *v != nullptr; ++v) {
        const std::string entry = *v;
        if (entry.rfind("TMPDIR=", 0) != 0 && entry.rfind("PATH=", 0) != 0) env.push_back(entry);
    }
    const char* path = std::getenv("PATH");
    env.push_back("PATH=" + s.stubs + ":" + (path ? path : "/usr/bin:/bin"));
    env.push_back("TMPDIR=" + s.tmpdir);
    std::vector<char*> argv, envp;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, e.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, e.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    e.at = std::chrono::steady_clock::now();
    if (posix_spawn(&e.pid, kAlgosuite.c_str(), &files, nullptr, argv.data(), envp.data()) != 0)
        e.pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return e;
}

struct Ended {
    int status = -1;  // the exit status, or 128 + the signal that ended it
    std::string out, err;
    double seconds = 0;  // of wall-clock time
    long peak_kib = 0;   // the largest resident memory of the export and what it waited for
};

Ended wait_export(const Started& e) {
    Ended r;
    int status = 0;
    rusage usage{};
    while (e.pid > 0 && wait4(e.pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = file_text(e.out);
    r.err = file_text(e.err);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - e.at).count();
    r.peak_kib = usage.ru_maxrss;
    return r;
}

// What stands in OUT before a row's exports, and what must stand there after them.
enum class Old {
    Fake,  // an old package of the task, with its zip and PDF, stays as it was
    Kept,  // what the row's setup put there (or nothing) stays as it was
    None,  // the exports write their package
};

// A fault met by exports of a small task: the task, the program a doctored checkout replaces by
// a stand-in ("" for none: the export reads this checkout), the arguments after `package TASK
// --out OUT` (OUT, ROOT and CHECKOUT standing for the scene's folders; with a stand-in
// `--source CHECKOUT` comes first), the signal sent once `ready` holds (0 for none), the status
// each export ends with and the parts, in order, of the last line it writes on standard error
// ("..." between them), and what stands in OUT; then what else the row sets up and checks, and
// how many exports run at once (the k-th with --seed k). Every row checks that no process the
// exports started is left, that their TMPDIR is empty and that no partial package stands beside
// the packages.
struct Fault {
    std::string name, task, program, stand_in;
    std::vector<std::string> args;
    int signal;
    std::function<bool(const Scene&)> ready;
    int status;
    std::string said;
    Old old;
    std::function<void(Scene&)> setup = nullptr;
    std::function<void(const Scene&, const Ended&)> check = nullptr;
    int exports = 1;
};

void PrintTo(const Fault& f, std::ostream* out) {
    *out << f.name;
}

// How long a run may make no progress before the export stops it as stalled.
constexpr double kStallSeconds = 10;

// A reference that waits for ever, as does the child it starts; each run writes both ids to PIDS.
const std::string kWaiter =
    "#include <cstdio>\n#include <unistd.h>\n"
    "int main() {\n"
    "    const pid_t child = fork();\n"
    "    if (child == 0) for (;;) pause();\n"
    "    std::FILE* f = std::fopen(\"PIDS\", \"a\");\n"
    "    std::fprintf(f, \"%d\\n%d\\n\", getpid(), child);\n"
    "    std::fclose(f);\n"
    "    for (;;) pause();\n"
    "}\n";
// A program whose child moves to a process group of its own and sleeps, and which itself ends at
// once with no answer; each run writes both ids to PIDS.
const std::string kRegrouper =
    "#include <cstdio>\n#include <unistd.h>\n"
    "int main() {\n"
    "    const pid_t child = fork();\n"
    "    if (child == 0) {\n"
    "        setpgid(0, 0);\n"
    "        for (;;) pause();\n"
    "    }\n"
    "    std::FILE* f = std::fopen(\"PIDS\", \"a\");\n"
    "    std::fprintf(f, \"%d\\n%d\\n\", getpid(), child);\n"
    "    std::fclose(f);\n"
    "}\n";
// A reference that writes without end.
const std::string kFlooder =
    "#include <cstdio>\n#include <cstring>\n"
    "int main() {\n"
    "    static char block[1 << 16];\n"
    "    std::memset(block, '1', sizeof block);\n"
    "    for (;;) std::fwrite(block, 1, sizeof block, stdout);\n"
    "}\n";
// A program whose build takes seconds: the compiler runs these loops itself.
const std::string kSlowBuild =
    "constexpr long spin(long k) {\n"
    "    long s = k;\n"
    "    for (long i = 0; i < 10000; ++i)\n"
    "        for (long j = 0; j < 100; ++j) s += i ^ j;\n"
    "    return s;\n"
    "}\n"
    "static_assert(spin(1) != 0);\nstatic_assert(spin(2) != 0);\nstatic_assert(spin(3) != 0);\n"
    "int main() {}\n";
// A program that fails with terminal escapes and a long line on standard error.
std::string says_escapes(int status) {
    return "#include <cstdio>\n"
           "int main() {\n"
           "    std::fputs(\"\\033]0;TITLE\\007\\033[2J\", stderr);\n"
           "    for (int i = 0; i < 1000; ++i) std::fputc('x', stderr);\n"
           "    return " +
           std::to_string(status) + ";\n}\n";
}

// What the export shows of that standard error: escaped, and cut.
void escaped(const std::string& where, const std::string& text) {
    EXPECT_EQ(text.find('\033'), std::string::npos) << where << " holds a raw escape: " << text;
    const std::string shown = "\\x1B]0;TITLE\\x07\\x1B[2Jxxxxx";
    const std::size_t at = text.find(shown);
    ASSERT_NE(at, std::string::npos) << where << ": " << text;
    const std::size_t end = text.find('\n', at);
    EXPECT_EQ(text.substr(end - 4, 4), "x...") << where << ": " << text;
    EXPECT_LT(end - at, 400u) << where << " is not cut: " << text;
}

// A zip that waits for ever, and the child it starts; both ids go to PIDS.
const std::string kWaitingZip = "echo $$ >> PIDS\nsleep 1000 &\necho $! >> PIDS\nwait\n";

bool pids_written(const Scene& s) {
    return lines(file_text(s.pids)).size() >= 2;
}

// The export of the row's task into a tmpfs that holds the old package and the new one but for half
// of its zip: zip's own reason for the failure. Where no tmpfs can be mounted, a stand-in zip fails
// as zip does on a full disk.
void full_disk(Scene& s) {
    if (!s.mount_at(s.out, "64m")) {
        std::cout << "cannot mount a tmpfs (" << std::strerror(errno)
                  << "): a stand-in zip fails as on a full disk\n";
        s.stub("zip",
               "echo 'zip I/O error: No space left on device'\n"
               "echo 'zip error: Output file write failure (write error on zip file)'\nexit 14\n");
        old_package(s, s.task);
        return;
    }
    const process::Result first = algosuite({"package", s.task, "--out", s.out, "--zip"});
    ASSERT_EQ(first.status, 0) << first.err;
    struct statvfs disk {};
    struct stat zip {};
    ASSERT_EQ(statvfs(s.out.c_str(), &disk), 0);
    ASSERT_EQ(stat((s.out + "/" + s.task + ".zip").c_str(), &zip), 0);
    const std::uint64_t used = (disk.f_blocks - disk.f_bfree) * disk.f_frsize;
    const std::uint64_t zipped = static_cast<std::uint64_t>(zip.st_blocks) * 512;
    const std::uint64_t room = (2 * used - zipped / 2) / 1024 + 4;
    ASSERT_EQ(mount("tmpfs", s.out.c_str(), "tmpfs", MS_REMOUNT,
                    ("size=" + std::to_string(room) + "k").c_str()),
              0)
        << std::strerror(errno);
}

// Two exports at once into one folder, with different seeds: the package, its zip and its PDF
// that stand at the end are one export's, the zip holding the folder's files byte for byte.
void one_export_whole(const Scene& s, const Ended&) {
    std::set<std::string> entries;
    for (const auto& e : fs::directory_iterator(s.out)) entries.insert(e.path().filename());
    std::set<std::string> expected = {s.task, s.task + ".zip"};
    if (!process::find_program("pdflatex").empty()) expected.insert(s.task + ".pdf");
    EXPECT_EQ(entries, expected);
    const std::string unzip = process::find_program("unzip");
    if (unzip.empty()) return;
    const std::string unzipped = s.root + "/unzipped";
    const process::Result r = command(unzip, {"-q", s.out + "/" + s.task + ".zip", "-d", unzipped});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(differing(snapshot(unzipped), snapshot(s.out + "/" + s.task)),
              std::vector<std::string>{});
}

bool compiling(const Scene& s) {
    for (const std::string& p : processes_with(s.checkout->path())) {
        if (p.find("cc1plus") != std::string::npos) return true;
    }
    return false;
}

const std::vector<Fault> kFaults = {
    {"SIGINT while building",
     "QUICK",
     "REFERENCE",
     kSlowBuild,
     {"--force", "--zip"},
     SIGINT,
     compiling,
     130,
     "algosuite package: TASK: stopped by SIGINT",
     Old::Fake},
    {"SIGTERM while the reference runs",
     "QUICK",
     "REFERENCE",
     kWaiter,
     {"--force", "--zip"},
     SIGTERM,
     pids_written,
     143,
     "algosuite package: TASK: stopped by SIGTERM",
     Old::Fake},
    // Nothing can catch SIGKILL: each run's supervisor outlives the export long enough to kill
    // the run and what it started (the work folders stay, as after any crash).
    {"SIGKILL while the reference runs",
     "QUICK",
     "REFERENCE",
     kWaiter,
     {"--force", "--zip"},
     SIGKILL,
     pids_written,
     128 + SIGKILL,
     "",
     Old::Fake},
    {"SIGINT while the others run",
     "PAIRED",
     "SECOND",
     kWaiter,
     {"--force", "--zip"},
     SIGINT,
     pids_written,
     130,
     "algosuite package: TASK: stopped by SIGINT",
     Old::Fake},
    {"SIGTERM while writing",
     "QUICK",
     "",
     "",
     {"--force", "--zip"},
     SIGTERM,
     pids_written,
     143,
     "algosuite package: TASK: stopped by SIGTERM",
     Old::Fake,
     [](Scene& s) { s.stub("zip", kWaitingZip); }},
    {"a reference that hangs",
     "QUICK",
     "REFERENCE",
     kWaiter,
     {"--force", "--zip", "--jobs", "4"},
     0,
     nullptr,
     1,
     "algosuite package: TASK: the reference REFERENCE fails on ...: made no progress for "
     "10 s",
     Old::Fake,
     nullptr,
     [](const Scene& s, const Ended& e) {
         // The runs under way at the first stall are stopped with it, and no other starts.
         EXPECT_LT(e.seconds, 3 * kStallSeconds);
         EXPECT_LE(lines(file_text(s.pids)).size(), 2u * 4);
     }},
    {"a reference that floods",
     "QUICK",
     "REFERENCE",
     kFlooder,
     {"--force", "--zip", "--jobs", "2"},
     0,
     nullptr,
     1,
     "algosuite package: TASK: the reference REFERENCE fails on ...: more output than "
     "100000000 bytes",
     Old::Fake,
     [](Scene& s) {
         // Two outputs at the limit at once fit; an unbounded one would not.
         if (!s.mount_at(s.tmp, "400m")) std::cout << "no tmpfs: TMPDIR is not bounded\n";
     },
     [](const Scene&, const Ended& e) { EXPECT_LT(e.peak_kib, 512 * 1024); }},
    {"a reference that fails with terminal escapes",
     "QUICK",
     "REFERENCE",
     says_escapes(3),
     {"--force", "--zip"},
     0,
     nullptr,
     1,
     "algosuite package: TASK: the reference REFERENCE fails on ...: exit status 3: ",
     Old::Fake,
     nullptr,
     [](const Scene&, const Ended& e) { escaped("standard error", e.err); }},
    {"a program that fails with terminal escapes",
     "PAIRED",
     "SECOND",
     says_escapes(1),
     {},
     0,
     nullptr,
     0,
     "",
     Old::None,
     nullptr,
     [](const Scene&, const Ended& e) {
         EXPECT_NE(e.out.find("run_time_error on "), std::string::npos) << e.out;
         escaped("standard output", e.out);
         EXPECT_EQ(e.err.find('\033'), std::string::npos) << e.err;
     }},
    {"a program whose child moves to a group of its own",
     "PAIRED",
     "SECOND",
     kRegrouper,
     {},
     0,
     nullptr,
     0,
     "",
     Old::None,
     nullptr,
     [](const Scene& s, const Ended& e) {
         EXPECT_NE(e.out.find("wrong_answer on "), std::string::npos) << e.out;
         EXPECT_GE(lines(file_text(s.pids)).size(), 2u);
     }},
    {"--force --zip on a full disk",
     "QUICK",
     "",
     "",
     {"--force", "--zip"},
     0,
     nullptr,
     1,
     "algosuite package: TASK: cannot write OUT/TASK.zip: zip I/O error: No space left on "
     "device",
     Old::Kept,
     full_disk},
    {"an example named with a newline",
     "QUICK",
     "",
     "",
     {"--force", "--zip"},
     0,
     nullptr,
     1,
     "algosuite package: TASK: CHECKOUT/TASK/examples/within/bad\\x0Aname.in: a case's name "
     "holds only letters, digits, '_', '.' and '-', starts with neither '.' nor '-', and has at "
     "most 251 of them",
     Old::Fake,
     [](Scene& s) { s.doctor(s.task + "/examples/within/bad\nname.in", "0\n"); }},
    {"--force on a plain file",
     "QUICK",
     "",
     "",
     {"--force"},
     0,
     nullptr,
     1,
     "algosuite package: TASK: OUT/TASK is not a folder: --force replaces only a package",
     Old::Kept,
     [](Scene& s) {
         fs::create_directories(s.out);
         std::ofstream(s.out + "/" + s.task) << "not a package\n";
     }},
    {"a dangling symbolic link as --out",
     "QUICK",
     "",
     "",
     {},
     0,
     nullptr,
     1,
     "algosuite package: TASK: cannot create OUT: it is a symbolic link to ROOT/missing, which "
     "does not exist",
     Old::Kept,
     [](Scene& s) { fs::create_symlink(s.root + "/missing", s.out); }},
    {"TMPDIR missing",
     "QUICK",
     "",
     "",
     {},
     0,
     nullptr,
     1,
     "algosuite package: TASK: TMPDIR names ROOT/missing, which cannot be used: No such file "
     "or directory",
     Old::Kept,
     [](Scene& s) { s.tmpdir = s.root + "/missing"; }},
    {"two exports into one folder at once",
     "QUICK",
     "",
     "",
     {"--force", "--zip"},
     0,
     nullptr,
     0,
     "",
     Old::None,
     nullptr,
     one_export_whole,
     2},
};

class Faults : public testing::TestWithParam<Fault> {};

TEST_P(Faults, LeaveNoProcessNoFileAndTheOldPackage) {
    const Fault& f = GetParam();
    Scene s;
    ASSERT_FALSE(s.root.empty());
    s.task = resolved_task(f.task);
    s.program = s.placed(f.program);
    if (!s.program.empty()) s.doctor(s.task + "/" + s.program + ".cpp", f.stand_in);
    if (f.old == Old::Fake) old_package(s, s.task);
    if (f.setup) f.setup(s);
    if (testing::Test::HasFatalFailure()) return;
    const std::map<std::string, std::string> before = snapshot(s.out);
    std::vector<Started> started;
    for (int k = 0; k < f.exports; ++k) {
        std::vector<std::string> args = {"package", s.task, "--out", s.out};
        if (s.checkout) args.insert(args.end(), {"--source", s.checkout->path()});
        for (const std::string& a : f.args) args.push_back(s.placed(a));
        if (f.exports > 1) args.insert(args.end(), {"--seed", std::to_string(k + 1)});
        started.push_back(start_export(s, args, k));
        ASSERT_GT(started.back().pid, 0) << "cannot start " << kAlgosuite;
    }
    if (f.signal != 0) {
        bool ready = false;
        for (int wait = 0; wait < 3000 && !ready; ++wait) {
            ready = f.ready(s);
            if (!ready) usleep(20000);
        }
        EXPECT_TRUE(ready) << "the stage of the signal was not seen";
        for (const Started& e : started) kill(e.pid, ready ? f.signal : SIGKILL);
    }
    std::vector<Ended> ended;
    for (const Started& e : started) ended.push_back(wait_export(e));
    for (const Ended& r : ended) {
        EXPECT_EQ(r.status, f.status) << r.err;
        const std::vector<std::string> said = lines(r.err);
        const std::string last = said.empty() ? "" : said.back();
        std::size_t at = 0;
        const std::string parts = s.placed(f.said);
        for (std::size_t from = 0; from <= parts.size();) {
            const std::size_t to = std::min(parts.find("...", from), parts.size());
            at = last.find(parts.substr(from, to - from), at);
            EXPECT_NE(at, std::string::npos) << "the last line is: " << last;
            if (at == std::string::npos) break;
            from = to + 3;
        }
    }
    if (f.check) f.check(s, ended.back());
    // Nothing the exports started is left: no program, compiler or stand-in.
    const auto leftovers = [&] {
        std::vector<std::string> left = processes_with(s.root);
        if (s.checkout) {
            for (const std::string& p : processes_with(s.checkout->path())) left.push_back(p);
        }
        return left;
    };
    std::vector<std::string> left = leftovers();
    for (int wait = 0; wait < 100 && !left.empty(); ++wait) {
        usleep(50000);
        left = leftovers();
    }
    EXPECT_TRUE(left.empty()) << left.front();
    std::istringstream recorded(file_text(s.pids));
    for (long pid; recorded >> pid;) {
        bool over = gone(static_cast<pid_t>(pid));
        for (int wait = 0; wait < 100 && !over; ++wait) {
            usleep(50000);
            over = gone(static_cast<pid_t>(pid));
        }
        EXPECT_TRUE(over) << "process " << pid << " is still running";
    }
    // A killed export removes nothing: only its processes are checked.
    if (f.signal == SIGKILL) return;
    EXPECT_TRUE(fs::is_empty(s.tmp)) << files_under(s.tmp).size() << " files left in TMPDIR";
    if (f.old != Old::None) {
        EXPECT_EQ(differing(snapshot(s.out), before), std::vector<std::string>{})
            << "OUT is not as it was";
    }
    std::error_code failed;
    for (auto it = fs::directory_iterator(s.out, failed); !failed && it != fs::directory_iterator();
         it.increment(failed)) {
        EXPECT_NE(it->path().filename().string()[0], '.') << it->path() << " is left";
    }
}

INSTANTIATE_TEST_SUITE_P(Package, Faults, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& row) {
                             std::string name = row.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
