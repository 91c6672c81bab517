#include "suite/records.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "run.h"
#include "table.h"

namespace {

// The worked examples, edge cases and mended faults, with their expected outputs, live in
// records/examples/within/ (within the reference's limits) and records/examples/outside/.
SUITE_EXAMPLES(RecordsExamples, "records");

const std::string kProgram = "records-stack";
const std::vector<std::string> kOnly = {kProgram};

TEST(Records, RandomAgainstBruteForce) {
    std::mt19937_64 rng(6101);
    for (int round = 0; round < 300; ++round) {
        const long long n = 1 + rng() % 40;
        const long long top = round % 3 == 0 ? 3 : 1000;
        const suite::records::Instance in = suite::records::generate(rng, n, rng() % 30, top);
        const Outcome r = run(kProgram, suite::records::format(in));
        ASSERT_EQ(r.status, 0) << suite::records::format(in);
        ASSERT_EQ(r.out, suite::records::answer(in)) << suite::records::format(in);
    }
}

TEST(Records, LongArrayAgainstBruteForce) {
    std::mt19937_64 rng(6102);
    const suite::records::Instance in = suite::records::generate(rng, 3000, 200, 50);
    const Outcome r = run(kProgram, suite::records::format(in));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, suite::records::answer(in));
}

TEST(Records, StartOutsideArrayIsRejected) {
    const std::vector<std::string> inputs = {
        "3 2\n1 2 3\n1 0\n0 0\n",       // start 0
        "3 2\n1 2 3\n4 0\n1 0\n",       // start n + 1
        "3 1\n1 2 3\n-2147483648 0\n",  // most negative start
        "3 1\n1 2 3\n2147483647 0\n",   // largest start
        "0 1\n1 0\n",                   // empty array
        "-5 2\n1 0\n1 0\n",             // negative n: no elements
    };
    for (const std::string& input : inputs) {
        const Outcome r = run(kProgram, input);
        EXPECT_EQ(r.status, 1) << input;
        EXPECT_EQ(r.out, "") << input;
        EXPECT_EQ(r.err, "records-stack: the query start x must lie in 1 .. n\n") << input;
    }
}

// An input that ends inside the values has no query to answer, so it ends with no output and no
// request for the memory of the values that are not there, even under a memory cap far below
// what the stated count would need; one that ends inside the queries answers those it holds.
TEST(Records, CountsPastTheInputStopAtItsEnd) {
    expect_stops_at_the_end({{kProgram, "2147483647 1\n5\n", ""},
                             {kProgram, "2147483647 3\n", ""},
                             {kProgram, "1000000000 2\n4 4\n", ""},
                             {kProgram, "1 2147483647\n5\n1 0\n", "1\n"}});
}

// A long output is compared whole, and only its first difference is reported: a full report of
// two outputs of a megabyte would take the test minutes.
void expect_output(const Outcome& r, const std::string& expected) {
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const auto differ = std::mismatch(r.out.begin(), r.out.end(), expected.begin(), expected.end());
    if (differ.first != r.out.end() || differ.second != expected.end()) {
        const std::size_t at = static_cast<std::size_t>(differ.first - r.out.begin());
        const std::size_t line =
            static_cast<std::size_t>(std::count(r.out.begin(), differ.first, '\n'));
        const std::size_t from = expected.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t begin = from == std::string::npos || at == 0 ? 0 : from + 1;
        ADD_FAILURE() << "output of " << r.out.size() << " bytes, " << expected.size()
                      << " expected; first difference in line " << line + 1 << " at byte " << at
                      << ": got \"" << r.out.substr(begin, 16) << "\", expected \""
                      << expected.substr(begin, 16) << "\"";
    }
}

// An instance of n equal values, where every position counts, so the start x answers n - x + 1.
std::string equal_values(int n, const std::vector<int>& starts, std::string& expected) {
    std::string input = std::to_string(n) + " " + std::to_string(starts.size()) + "\n";
    for (int i = 0; i < n; ++i) input += i == 0 ? "7" : " 7";
    input += "\n";
    expected.clear();
    for (int x : starts) {
        input += std::to_string(x) + " 0\n";
        expected += std::to_string(n - x + 1) + "\n";
    }
    return input;
}

// The answers leave the program in blocks of lines: an output of many blocks, with lines of every
// length up to seven bytes in a random order.
TEST(Records, LongOutputAcrossManyBlocks) {
    std::mt19937_64 rng(6103);
    const int n = 300000;
    std::vector<int> starts(150000);
    for (int& x : starts) x = 1 + static_cast<int>(rng() % n);
    std::string expected;
    const std::string input = equal_values(n, starts, expected);
    expect_output(run(kProgram, input), expected);
}

// A block ends wherever its lines leave it: k two-byte lines, then lines of seven bytes past the
// end of the first block, for every k that puts the first block's end at another place among the
// seven-byte lines.
TEST(Records, FirstBlockEndsAtEveryOffsetOfALine) {
    const int n = 100000;
    const int kLong = 10000;  // lines of "100000": 70000 bytes
    for (int k = 0; k < 7; ++k) {
        std::vector<int> starts(static_cast<std::size_t>(k), n);
        starts.resize(starts.size() + kLong, 1);
        std::string expected;
        const std::string input = equal_values(n, starts, expected);
        SCOPED_TRACE("k = " + std::to_string(k));
        expect_output(run(kProgram, input), expected);
    }
}

// Runs the program with standard input a regular file, whose length bounds the numbers it holds
// and so the storage the program reserves for a count it reads. The file holds `text` and is
// extended by a hole to `size` bytes: the hole reads as zero bytes, which stop the reading like a
// word, and takes no disk space.
Outcome run_from_file(const std::string& text, std::uintmax_t size, RunOptions options = {}) {
    constexpr blkcnt_t kMostBlocks = 2048;  // 1 MiB of 512-byte blocks
    const std::string path = ::testing::TempDir() + "records-input-" + std::to_string(getpid());
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << text;
    }
    std::filesystem::resize_file(path, size);
    struct stat held;
    Outcome r;
    if (stat(path.c_str(), &held) != 0 || held.st_blocks > kMostBlocks) {
        ADD_FAILURE() << "the temporary folder does not keep " << path << " sparse";
    } else {
        options.in = {process::Stream::File, path};
        r = run(kProgram, "", options);
    }
    std::filesystem::remove(path);
    return r;
}

// A file of 0 or 1 bytes holds at most one number: nothing to answer, and nothing reserved.
TEST(Records, ShortFileAnswersNothing) {
    for (const std::string text : {"", "5"}) {
        const Outcome r = run_from_file(text, text.size());
        EXPECT_EQ(r.status, 0) << text;
        EXPECT_EQ(r.out, "") << text;
        EXPECT_EQ(r.err, "") << text;
    }
}

// A whole instance followed by a hole that takes the file to 12 GiB: the bound of the numbers it
// holds, and half of it, lie beyond the 32-bit range, and the instance is answered as from a pipe.
TEST(Records, InstanceInFileLongerThan32Bits) {
    const Outcome r = run_from_file("3 1\n5 3 7\n1 0\n", std::uintmax_t{12} << 30);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "2\n");
}

// Counts far beyond a 128 MiB file, whose input ends at once: no more starts are reserved than
// the file can hold (one per four bytes: 128 MiB of storage), so the run ends with no answer under
// a cap of 192 MiB; and no more values (one per two bytes: 256 MiB) under a cap of 384 MiB.
TEST(Records, CountsBeyondTheFileReserveWhatItCanHold) {
    constexpr std::uintmax_t kFile = std::uintmax_t{128} << 20;
    RunOptions capped;
    capped.memory_cap = std::size_t{192} << 20;
    const Outcome starts = run_from_file("1 2147483647\n5\n", kFile, capped);
    EXPECT_EQ(starts.status, 0);
    EXPECT_EQ(starts.out, "");
    EXPECT_EQ(starts.err, "");
    capped.memory_cap = std::size_t{384} << 20;
    const Outcome values = run_from_file("2147483647 1\n5\n", kFile, capped);
    EXPECT_EQ(values.status, 0);
    EXPECT_EQ(values.out, "");
    EXPECT_EQ(values.err, "");
}

}  // namespace
