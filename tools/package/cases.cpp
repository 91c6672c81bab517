// Collecting a package's cases: the example files of the task, the benchmark families run as
// `algosuite gen FAMILY SIZE SEED`, the task's instances at the ends of its package's bounds and
// its seeded random instances; and what they reach of each bound.
#include "package/cases.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>

#include "package/files.h"
#include "process/process.h"
#include "suite/layout.h"
#include "suite/source.h"

namespace package {

namespace {

namespace fs = std::filesystem;

// The size of each benchmark family in the packages, with what the size counts in its case's
// name: the largest within the task's package bounds, where the methods part most.
struct Sized {
    const char* family;
    const char* counts;
    long long size;
};

const Sized kSizes[] = {
    {"stride-distinct-t1", "n", 200000},    {"stride-distinct-t0", "n", 200000},
    {"stride-distinct-tn", "n", 200000},    {"stride-ties-t1", "n", 200000},
    {"stride-increasing-t0", "n", 200000},  {"stride-increasing-tn", "n", 200000},
    {"stride-alternating-t0", "n", 200000}, {"stride-peaks-t1", "n", 200000},
    {"change-amounts", "q", 10000},         {"change-table", "l", 100000000},
    {"change-matrix", "k", 50400},          {"change-period", "a", 5040},
    {"split-random", "n", 200000},          {"split-ties", "n", 200000},
    {"pairing-mixed", "n", 200000},         {"pairing-pool-first", "n", 200000},
    {"circle-alternating", "s", 2000000},   {"circle-two-runs", "s", 2000000},
    {"records-random", "n", 200000},        {"records-increasing", "n", 200000},
    {"sweeps-small-k", "n", 5000},          {"quotient-all-qualify", "", 1},
    {"levels-one-case", "n", 200000},       {"levels-many-cases", "n", 200000},
};

constexpr double kGenerateSeconds = 60;

// Whether the card's worked example section names the example: `NAME`, `NAME.in` or a path
// ending in /NAME.in.
bool worked(const std::string& section, const std::string& name) {
    return section.find("`" + name + "`") != std::string::npos ||
           section.find("`" + name + ".") != std::string::npos ||
           section.find("/" + name + ".") != std::string::npos;
}

class Collector {
  public:
    Collector(const suite::Task& task, std::vector<Case>& cases) : task_(task), cases_(cases) {}

    // Adds the instance of that kind unless the package already holds its input.
    void add(const std::string& kind, const std::string& name, std::unique_ptr<suite::Case> c,
             const std::string& generate = "") {
        std::string input = c->input();
        if (!inputs_.insert(input).second) return;
        const std::string group = kind == "sample" ? "sample" : "secret";
        cases_.push_back({group, kind, name, std::move(input), std::move(c), generate});
    }

    const suite::Task& task_;
    std::vector<Case>& cases_;
    std::set<std::string> inputs_;
};

// Words joined by single spaces.
std::string join(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
    return text;
}

bool examples(Collector& to, const Sources& from, std::string& error) {
    std::vector<fs::path> files;
    std::error_code failed;
    for (const auto& entry : fs::directory_iterator(from.examples, failed)) {
        if (entry.path().extension() == ".in") files.push_back(entry.path());
    }
    if (failed) {
        error = "cannot read " + from.examples + ": " + failed.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    // The samples first, so that an input that is also a secret example stays a sample.
    for (const bool sample : {true, false}) {
        for (const fs::path& file : files) {
            const std::string name = file.stem().string();
            if (worked(from.worked, name) != sample) continue;
            error = unnamable(from.examples, name);
            if (!error.empty()) return false;
            std::string text, why;
            if (!read_file(file.string(), text)) {
                error = "cannot read " + file.string();
                return false;
            }
            std::unique_ptr<suite::Case> c = to.task_.read(text, why);
            // Outside the package's bounds or the strict layout: not a case of the package.
            if (!c || !c->package_violation().empty() ||
                !suite::layout_breach(text, c->input()).empty()) {
                continue;
            }
            to.add(sample ? "sample" : "examples", name, std::move(c));
        }
    }
    return true;
}

std::vector<std::string> families(const std::string& generator, std::string& error) {
    process::Options options;
    options.args = {"gen", "--list"};
    const process::Result r = process::run(generator, "", options);
    std::vector<std::string> names;
    if (r.status != 0) {
        error = "cannot list the benchmark families: " + generator +
                " gen --list: " + suite::first_lines(r.err, 1);
        return names;
    }
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] != ' ') names.push_back(line.substr(0, line.find(' ')));
    }
    return names;
}

bool benchmarks(Collector& to, const Sources& from, std::string& error) {
    const std::string prefix = to.task_.name() + "-";
    for (const std::string& family : families(from.generator, error)) {
        if (family.rfind(prefix, 0) != 0) continue;
        const Sized* sized = nullptr;
        for (const Sized& s : kSizes) {
            if (family == s.family) sized = &s;
        }
        if (sized == nullptr) {
            error = "the benchmark family " + family + " has no size in the packages";
            return false;
        }
        process::Options options;
        options.args = {"gen", family, std::to_string(sized->size), std::to_string(from.seed)};
        options.seconds = kGenerateSeconds;
        const process::Result r = process::run(from.generator, "", options);
        std::string why;
        std::unique_ptr<suite::Case> c = r.status == 0 ? to.task_.read(r.out, why) : nullptr;
        if (!c) {
            error = "cannot write an instance of " + family + ": " +
                    (r.status == 0 ? why : suite::first_lines(r.err, 1));
            return false;
        }
        const std::string broken = c->package_violation();
        if (!broken.empty()) {
            error = family + " at size " + std::to_string(sized->size) +
                    " leaves the package's bounds: " + broken;
            return false;
        }
        std::string name = family.substr(prefix.size());
        if (*sized->counts != '\0')
            name += "-" + std::string(sized->counts) + std::to_string(sized->size);
        to.add("families", name, std::move(c),
               join({options.args.begin() + 1, options.args.end()}));
    }
    return error.empty();
}

void draws(Collector& to, const Sources& from) {
    for (suite::NamedCase& c : to.task_.package_draws(from.seed)) {
        to.add("random", c.name, std::move(c.instance),
               "draw " + c.name + " " + std::to_string(from.seed));
    }
}

bool bounds(Collector& to, std::string& error) {
    for (suite::NamedCase& c : to.task_.bound_cases()) {
        const std::string broken = c.instance->package_violation();
        if (!broken.empty()) {
            error = "the bound case " + c.name + " leaves the package's bounds: " + broken;
            return false;
        }
        to.add("bounds", c.name, std::move(c.instance), "bound " + c.name);
    }
    return true;
}

// "the largest" or "the smallest" value of a bound.
std::string side(bool high) {
    return high ? "the largest" : "the smallest";
}

}  // namespace

bool collect(const suite::Task& task, const Sources& from, std::vector<Case>& cases,
             std::string& error) {
    cases.clear();
    Collector to(task, cases);
    if (!examples(to, from, error) || !benchmarks(to, from, error) || !bounds(to, error))
        return false;
    draws(to, from);
    std::stable_sort(cases.begin(), cases.end(), [](const Case& a, const Case& b) {
        return a.group != b.group ? a.group == "sample" : a.name < b.name;
    });
    for (std::size_t i = 1; i < cases.size(); ++i) {
        if (cases[i].path() == cases[i - 1].path()) {
            error = "two cases are named " + cases[i].path();
            return false;
        }
    }
    return true;
}

std::vector<Reached> reached(const suite::Task& task, const std::vector<Case>& cases) {
    std::vector<Reached> result;
    for (const suite::PackageBound& b : task.package_ends()) {
        result.emplace_back();
        result.back().bound = b;
    }
    for (const Case& c : cases) {
        const std::vector<suite::Reach> reach = c.instance->reach();
        for (std::size_t b = 0; b < result.size() && b < reach.size(); ++b) {
            const suite::Reach& r = reach[b];
            Reached& to = result[b];
            if (!r.held) continue;
            to.least = to.held ? std::min(to.least, r.least) : r.least;
            to.most = to.held ? std::max(to.most, r.most) : r.most;
            to.held = true;
            // A secret case before a sample: a sample is run as well, but shown to everyone.
            const auto first = [&](bool at, std::string& path) {
                const bool sample = path.rfind("sample/", 0) == 0;
                if (at && (path.empty() || (sample && c.group != "sample"))) path = c.path();
            };
            first(r.low, to.low_case);
            first(r.high, to.high_case);
        }
    }
    return result;
}

std::vector<std::string> unreached(const std::vector<Reached>& bounds) {
    std::vector<std::string> lines;
    for (const Reached& r : bounds) {
        for (const bool high : {false, true}) {
            const suite::End& end = high ? r.bound.high : r.bound.low;
            if (!(high ? r.high_case : r.low_case).empty() || !end.excuse.empty()) continue;
            if (end.text.empty()) {
                lines.push_back(r.bound.label + ": " + side(high) +
                                " value has no end stated, nor a reason why no case reaches one");
                continue;
            }
            const std::string most = suite::to_text(high ? r.most : r.least);
            lines.push_back(side(high) + " value of " + r.bound.label + " is " + end.text +
                            ", and no case reaches it" +
                            (r.held ? " (the cases reach " + most + ")" : " (no case holds one)"));
        }
    }
    return lines;
}

}  // namespace package
