#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "run.h"
#include "table.h"

namespace {

// The worked examples, edge cases and mended faults, with their expected outputs, live in
// quotient/examples/within/ (within the reference's limits) and quotient/examples/outside/.
SUITE_EXAMPLES(QuotientExamples, "quotient");

const std::string kProgram = "quotient-timed";

// Every run spends 0.9 s of process time, so the runs of one test go in parallel.
std::vector<Outcome> runAll(const std::vector<std::string>& inputs) {
    std::vector<std::future<Outcome>> running;
    for (const std::string& input : inputs) {
        running.push_back(std::async(std::launch::async, [input] { return run(kProgram, input); }));
    }
    std::vector<Outcome> outcomes;
    for (std::future<Outcome>& f : running) outcomes.push_back(f.get());
    return outcomes;
}

// Every block qualifies, so the answer is the candidate 3 * B - 1 of the last block processed,
// and the blocks are processed in whole groups of 100.
TEST(Quotient, EveryBlockQualifiesInGroupsOfHundred) {
    const Outcome r = runAll({"3 3\n"})[0];
    EXPECT_EQ(r.status, 0);
    ASSERT_FALSE(r.out.empty());
    ASSERT_EQ(r.out.back(), '\n');
    const long long answer = std::stoll(r.out);
    EXPECT_EQ(r.out, std::to_string(answer) + "\n");
    EXPECT_EQ((answer + 1) % 3, 0) << answer;
    const long long blocks = (answer + 1) / 3;
    EXPECT_GT(blocks, 0) << answer;
    EXPECT_EQ(blocks % 100, 0) << answer;
}

// The search budget defines the answer: the blocks processed are those reached within 0.9 s of
// the process's own processor time, so a run must consume about that much of it, never half.
// The scan stops at the first clock reading of 0.9 s or more, and the clock is read every 100
// blocks, so a run ends a few milliseconds past it: in the release build 0.97 s tells it from a
// scan that stops at 1 s. The sanitizer build starts and ends more slowly, so there it is 1.5 s.
TEST(Quotient, SearchSpendsItsBudgetOfProcessorTime) {
    const Outcome r = runAll({"3 3\n"})[0];
    EXPECT_EQ(r.status, 0);
    EXPECT_GE(r.seconds, 0.85);
    EXPECT_LE(r.seconds, kSanitized ? 1.5 : 0.97);
}

// Products beyond 32 bits whose qualifying blocks end early, at b = 999: the answer is the same
// on every machine. Several runs of the all-qualifying case, each of whole groups of 100 blocks.
TEST(Quotient, WideProductsAndWholeGroupsOverRuns) {
    const std::vector<Outcome> outcomes =
        runAll({"1000000000 1001000000\n", "3 3\n", "3 3\n", "3 3\n", "3 3\n", "3 3\n"});
    EXPECT_EQ(outcomes[0].out, "999999999999\n");
    for (size_t i = 1; i < outcomes.size(); ++i) {
        ASSERT_EQ(outcomes[i].status, 0);
        const long long answer = std::stoll(outcomes[i].out);
        EXPECT_EQ((answer + 1) % 3, 0) << answer;
        EXPECT_EQ((answer + 1) / 3 % 100, 0) << answer;
    }
}

}  // namespace
