// Collecting a package's cases: the example files of the task, its benchmark families written
// in-process as `algosuite gen FAMILY SIZE SEED` writes them, the task's instances at the ends of
// its package's bounds and its seeded random instances; and what they reach of each bound.
#include "package/cases.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>

#include "package/files.h"
#include "suite/family.h"
#include "suite/layout.h"
#include "suite/source.h"

namespace package {

namespace {

namespace fs = std::filesystem;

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

// Each benchmark family of the task at its size in the packages, written in-process as `algosuite
// gen FAMILY SIZE SEED` writes it: the largest size within the package's bounds, where the
// methods part most.
bool benchmarks(Collector& to, const Sources& from, std::string& error) {
    const std::string prefix = to.task_.name() + "-";
    for (const suite::Family& family : to.task_.benchmarks().families) {
        if (family.package_size <= 0) {
            error = "the benchmark family " + family.name + " has no size in the packages";
            return false;
        }
        const std::string size = std::to_string(family.package_size);
        std::string text, why;
        try {
            text = suite::instance_of(family, family.package_size, from.seed);
        } catch (const std::bad_alloc&) {
            error = "cannot write an instance of " + family.name + ": not enough memory";
            return false;
        }
        std::unique_ptr<suite::Case> c = to.task_.read(text, why);
        if (!c) {
            error = "cannot write an instance of " + family.name + ": " + why;
            return false;
        }
        const std::string broken = c->package_violation();
        if (!broken.empty()) {
            error = family.name + " at size " + size + " leaves the package's bounds: " + broken;
            return false;
        }
        std::string name =
            family.name.rfind(prefix, 0) == 0 ? family.name.substr(prefix.size()) : family.name;
        if (!family.package_counts.empty()) name += "-" + family.package_counts + size;
        to.add("families", name, std::move(c),
               join({family.name, size, std::to_string(from.seed)}));
    }
    return true;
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
