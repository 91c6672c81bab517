#include "suite/circle.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "run.h"
#include "table.h"

namespace {

// The worked examples, edge cases and mended faults, with their expected outputs, live in
// circle/examples/within/ (within the reference's limits) and circle/examples/outside/.
SUITE_EXAMPLES(CircleExamples, "circle");

// The checker accepts the output, written exactly as the program writes it: two lines, each
// ended by a newline.
void expect_built(const suite::circle::Instance& in, const std::string& out,
                  const std::string& input) {
    EXPECT_EQ(suite::circle::check(in, out).message, "accepted") << input;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << input;
    EXPECT_EQ(out.rfind("YES\n", 0), 0u) << input;
    EXPECT_EQ(out.back(), '\n') << input;
}

const std::vector<std::string> kAll = {"circle-blocks", "circle-constant"};
const std::vector<std::string> kBlocks = {"circle-blocks"};
const std::vector<std::string> kConstant = {"circle-constant"};

TEST(Circle, RandomAgainstTheBuildersConditions) {
    std::mt19937_64 rng(5101);
    int built = 0, refused = 0;
    for (int round = 0; round < 400; ++round) {
        const suite::circle::Instance in = suite::circle::generate(rng, 1 + rng() % 12);
        const std::string input = suite::circle::format(in);
        const std::string out = run("circle-blocks", input).out;
        if (suite::circle::buildable(in)) {
            expect_built(in, out, input);
            ++built;
        } else {
            EXPECT_EQ(out, "NO\n") << input;
            ++refused;
        }
        EXPECT_EQ(run("circle-constant", input).out, "NO\n") << input;
    }
    EXPECT_GT(built, 50);
    EXPECT_GT(refused, 50);
}

// circle-constant reads nothing: with its standard input open and silent it still answers.
TEST(Circle, ConstantReadsNothing) {
    expect_stops_reading({{"circle-constant", "", "NO\n"}});
}

TEST(Circle, LargeCountsAreBalancedRuns) {
    const suite::circle::Instance in{1000000, 3, 6};
    const Outcome r = run("circle-blocks", suite::circle::format(in));
    expect_built(in, r.out, suite::circle::format(in));
    const std::string runs(333334, 'B');
    EXPECT_EQ(r.out.substr(0, 4 + runs.size() + 1), "YES\n" + runs + "G");
}

// What a run of circle-blocks wrote, gathered while it streams: the first line, then the
// letters of the second line counted without keeping them.
struct Streamed {
    std::string first_line;
    long long letters = 0, bs = 0, gs = 0, changes = 0;
    bool second_line_ended = false;
    std::string after;  // anything past the second line
    int status = -1;
};

// Counts a stretch of the letter line (at most one read buffer); branch-free loops with narrow
// counters, since they see 2^31 letters.
void count_letters(const char* p, size_t length, Streamed& s, char& first, char& last) {
    if (length == 0) return;
    unsigned bs = 0, gs = 0, changes = 0;
    for (size_t i = 0; i < length; ++i) {
        bs += p[i] == 'B';
        gs += p[i] == 'G';
    }
    for (size_t i = 1; i < length; ++i) changes += p[i] != p[i - 1];
    if (s.letters == 0) first = p[0];
    if (s.letters > 0 && p[0] != last) ++changes;
    last = p[length - 1];
    s.letters += static_cast<long long>(length);
    s.bs += bs;
    s.gs += gs;
    s.changes += changes;
}

Streamed stream_circle_blocks(const std::string& input) {
    const std::string command =
        "printf '%s' '" + input + "' | '" + program_path("circle-blocks") + "'";
    FILE* pipe = popen(command.c_str(), "r");
    Streamed s;
    if (pipe == nullptr) return s;
    std::vector<char> buffer(1 << 20);
    char first = 0, last = 0;
    bool in_first_line = true;
    ssize_t got = 0;
    while ((got = read(fileno(pipe), buffer.data(), buffer.size())) > 0) {
        const char* p = buffer.data();
        const char* end = p + got;
        if (in_first_line) {
            const char* newline = std::find(p, end, '\n');
            s.first_line.append(p, newline);
            if (newline == end) continue;
            in_first_line = false;
            p = newline + 1;
        }
        if (!s.second_line_ended) {
            const char* newline = std::find(p, end, '\n');
            count_letters(p, static_cast<size_t>(newline - p), s, first, last);
            if (newline == end) continue;
            s.second_line_ended = true;
            p = newline + 1;
        }
        s.after.append(p, end);
    }
    if (s.letters > 0 && first != last) ++s.changes;
    const int status = pclose(pipe);
    if (WIFEXITED(status)) s.status = WEXITSTATUS(status);
    return s;
}

// a + b = 2^31 letters: one more than a 32-bit length holds. The 2 GB of output are counted as
// they arrive rather than stored.
TEST(Circle, LengthBeyond32Bits) {
    const Streamed s = stream_circle_blocks("2147483647 1 2\n");
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(s.first_line, "YES");
    EXPECT_EQ(s.bs, 2147483647);
    EXPECT_EQ(s.gs, 1);
    EXPECT_EQ(s.letters, 2147483648);
    EXPECT_EQ(s.changes, 2);
    EXPECT_TRUE(s.second_line_ended);
    EXPECT_EQ(s.after, "");
}

TEST(Circle, TooLongForMemoryEndsWithTheMemoryLine) {
    RunOptions capped;
    capped.memory_cap = std::size_t{1} << 30;
    // 2^32 - 2 letters; and 2^31 letters, whose doubled minimum 2^31 leaves 32 bits.
    for (const std::string input : {"2147483647 2147483647 2\n", "1073741824 1073741824 2\n"}) {
        const Outcome r = run("circle-blocks", input, capped);
        EXPECT_EQ(r.status, 1) << input;
        EXPECT_EQ(r.out, "") << input;
        EXPECT_EQ(r.err, "circle-blocks: not enough memory for this instance\n") << input;
    }
}

// The string takes its a + b letters and no more, and a refused instance takes no string at all,
// so both answer under a memory cap far below what a string grown by doubling, or built before
// its k is checked, would need.
TEST(Circle, MemoryCapsThatTheAnswerFitsUnder) {
    struct Row {
        std::size_t cap;
        std::string input, out;
    };
    const std::size_t mib = std::size_t{1} << 20;
    const std::vector<Row> rows = {
        {64 * mib, "40000000 1 2\n", "YES\n" + std::string(40000000, 'B') + "G\n"},
        {std::size_t{1} << 30, "1073741824 1073741824 3\n", "NO\n"},
        {std::size_t{1} << 30, "2147483647 2147483647 2147483647\n", "NO\n"},
    };
    for (const Row& row : rows) {
        RunOptions capped;
        capped.memory_cap = row.cap;
        const Outcome r = run("circle-blocks", row.input, capped);
        EXPECT_EQ(r.status, 0) << row.input;
        EXPECT_TRUE(r.out == row.out) << row.input << " gave " << r.out.size() << " bytes";
        EXPECT_EQ(r.err, "") << row.input;
    }
}

}  // namespace
