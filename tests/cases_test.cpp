// The cases of the problem packages (tools/package/cases.h), collected as `algosuite package`
// collects them from this checkout: every end of every package bound reached by a case (a secret
// one before a sample) or excused by its descriptor, whatever the seed; and every descriptor's
// bound case within the package's bounds and in the strict layout, under a judge's file-size
// ceiling, in the secret group of its own.
#include "package/cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "run.h"
#include "suite/layout.h"
#include "suite/task.h"

namespace {

constexpr std::size_t kLargestFile = 100000000;  // a judge's ceiling on one file, in bytes

std::vector<std::string> task_names() {
    std::vector<std::string> names;
    for (const suite::Task* t : suite::tasks()) names.push_back(t->name());
    return names;
}

// The card's section "## Worked example", which names the samples.
std::string worked_section(const std::string& task) {
    const std::string card = file_text(std::string(SUITE_SOURCE_DIR) + "/" + task + "/README.md");
    const std::string head = "\n## Worked example\n";
    const std::size_t from = card.find(head);
    if (from == std::string::npos) return "";
    const std::size_t to = card.find("\n## ", from + head.size());
    return card.substr(from + head.size(), to == std::string::npos ? to : to - from - head.size());
}

// The package's cases of `task`, as the export collects them with the seed given.
std::vector<package::Case> collected(const suite::Task& task, unsigned long long seed = 1) {
    package::Sources from;
    from.seed = seed;
    from.examples = std::string(SUITE_SOURCE_DIR) + "/" + task.name() + "/examples/within";
    from.worked = worked_section(task.name());
    std::vector<package::Case> cases;
    std::string error;
    EXPECT_FALSE(from.worked.empty()) << task.name() << ": no worked example in the card";
    EXPECT_TRUE(package::collect(task, from, cases, error)) << task.name() << ": " << error;
    return cases;
}

// What the cases reach of each bound, one line per bound, for a failure's message.
std::string table(const std::vector<package::Reached>& bounds) {
    std::string text;
    for (const package::Reached& r : bounds) {
        text += "  " + r.bound.label + ": ";
        text += r.held ? suite::to_text(r.least) + " .. " + suite::to_text(r.most) : "none";
        text += "; low " + (r.low_case.empty() ? "unreached" : r.low_case);
        text += ", high " + (r.high_case.empty() ? "unreached" : r.high_case) + "\n";
    }
    return text;
}

class PackageCases : public testing::TestWithParam<std::string> {};

// The random draws and the families' values change with the seed, so each end is to be reached
// without the draws, at the default seed and another. The descriptor's bound cases are in the
// secret group of their own.
TEST_P(PackageCases, ReachEveryEndOfEveryBoundOrSayWhyNot) {
    const suite::Task& task = *suite::task(GetParam());
    std::set<std::string> names;
    for (const suite::NamedCase& c : task.bound_cases()) names.insert(c.name);
    for (const unsigned long long seed : {1ULL, 2ULL}) {
        std::vector<package::Case> cases = collected(task, seed);
        for (const package::Case& c : cases) {
            const std::set<std::string> kinds = {"sample", "examples", "families", "bounds",
                                                 "random"};
            EXPECT_EQ(kinds.count(c.kind), 1u) << c.path() << ": " << c.kind;
            EXPECT_EQ(c.kind == "bounds", names.count(c.name) == 1) << c.path() << ": " << c.kind;
            EXPECT_EQ(c.group, c.kind == "sample" ? "sample" : "secret") << c.path();
        }
        const std::size_t all = cases.size();
        cases.erase(std::remove_if(cases.begin(), cases.end(),
                                   [](const package::Case& c) { return c.kind == "random"; }),
                    cases.end());
        if (!task.fixed()) {
            EXPECT_LT(cases.size(), all) << task.name() << ": no random draw among the cases";
        }
        const std::vector<package::Reached> bounds = package::reached(task, cases);
        ASSERT_EQ(bounds.size(), task.package_bounds().size());
        std::string missing;
        for (const std::string& line : package::unreached(bounds)) missing += "  " + line + "\n";
        EXPECT_EQ(missing, "") << task.name() << " at seed " << seed
                               << ", without the draws; what the cases reach:\n"
                               << table(bounds);
    }
}

TEST_P(PackageCases, BoundCasesLieWithinThePackageInTheStrictLayout) {
    const suite::Task& task = *suite::task(GetParam());
    std::set<std::string> names;
    for (const suite::NamedCase& c : task.bound_cases()) {
        SCOPED_TRACE(task.name() + " bound case " + c.name);
        EXPECT_TRUE(names.insert(c.name).second) << "named twice";
        EXPECT_EQ(c.instance->package_violation(), "");
        const std::string input = c.instance->input();
        EXPECT_LT(input.size(), kLargestFile);
        std::string why;
        const std::unique_ptr<suite::Case> read = task.read(input, why);
        ASSERT_TRUE(read) << why;
        EXPECT_EQ(suite::layout_breach(input, read->input()), "");
        bool reaches = false;
        for (const suite::Reach& r : c.instance->reach()) reaches = reaches || r.low || r.high;
        EXPECT_TRUE(reaches) << "it reaches no end of a package bound";
    }
}

INSTANTIATE_TEST_SUITE_P(Tasks, PackageCases, testing::ValuesIn(task_names()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
