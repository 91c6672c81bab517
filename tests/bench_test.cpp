// The benchmark tools follow the programs' safety rule: bench-gen's size and seed at both edges
// of their ranges are accepted, just outside them, beyond 32 and 64 bits and not numbers they are
// usage errors (status 2, the usage line); read and write errors end with one line, status 1.
#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "process/process.h"
#include "suite/family.h"
#include "suite/task.h"

namespace {

const std::string kGen = std::string(SUITE_BIN_DIR) + "/bench-gen";
const std::string kFloor = std::string(SUITE_BIN_DIR) + "/bench-floor";

process::Result run_tool(const std::string& tool, const std::vector<std::string>& args,
                         const std::string& input = "", process::Options options = {}) {
    options.args = args;
    options.seconds = 120;
    return process::run(tool, input, options);
}

struct Family {
    std::string name;
    std::string lo, hi;  // the size range bench-gen --list states
};

std::vector<Family> families() {
    const process::Result r = run_tool(kGen, {"--list"});
    std::vector<Family> all;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        Family f;
        std::string dots;
        words >> f.name >> f.lo >> dots >> f.hi;
        all.push_back(f);
    }
    return all;
}

// The first family that writes its numbers as it draws them (its sizes reach suite::kStreamed):
// quick to start at any size.
Family streamed() {
    for (const Family& f : families()) {
        if (f.hi == std::to_string(suite::kStreamed)) return f;
    }
    return {};
}

// The decimal text of v + delta for a decimal v of at most 19 digits.
std::string shifted(const std::string& v, long long delta) {
    return std::to_string(std::stoll(v) + delta);
}

TEST(BenchGen, ListsFamiliesWithRanges) {
    const std::vector<Family> all = families();
    EXPECT_GE(all.size(), 20u);
    for (const Family& f : all) EXPECT_FALSE(f.hi.empty()) << f.name;
}

TEST(BenchGen, SizeAtTheEdgesOfItsRange) {
    for (const Family& f : families()) {
        const process::Result lo = run_tool(kGen, {f.name, f.lo, "1"});
        EXPECT_EQ(lo.status, 0) << f.name << " " << f.lo << "\n" << lo.err;
        EXPECT_FALSE(lo.out.empty()) << f.name;
        // The largest size is accepted: a reader that stops after the first bytes ends it.
        process::Options early;
        early.stop_reading_after = 1;
        const process::Result hi = run_tool(kGen, {f.name, f.hi, "1"}, "", early);
        EXPECT_NE(hi.status, 2) << f.name << " " << f.hi << "\n" << hi.err;
        EXPECT_FALSE(hi.timed_out) << f.name;
        std::vector<std::string> outside = {shifted(f.lo, -1), shifted(f.hi, 1),
                                            "99999999999999999999", "ten"};
        if (std::stoll(f.hi) < 4294967297LL) outside.push_back("4294967297");
        for (const std::string& size : outside) {
            const process::Result bad = run_tool(kGen, {f.name, size, "1"});
            EXPECT_EQ(bad.status, 2) << f.name << " " << size;
            EXPECT_EQ(bad.out, "") << f.name << " " << size;
            EXPECT_NE(bad.err.find("\nusage: bench-gen"), std::string::npos) << bad.err;
        }
    }
}

// A seed is a whole number 0 .. 2^64 - 1, as the seeds of stress and compare.
TEST(BenchGen, SeedTakesAnySixtyFourBitValue) {
    const std::string family = streamed().name;
    ASSERT_FALSE(family.empty());
    for (const std::string seed : {"0", "18446744073709551615"}) {
        EXPECT_EQ(run_tool(kGen, {family, "3", seed}).status, 0) << seed;
    }
    for (const std::string seed : {"-1", "-9223372036854775809", "18446744073709551616", "x", ""}) {
        EXPECT_EQ(run_tool(kGen, {family, "3", seed}).status, 2) << seed;
    }
    const process::Result unknown = run_tool(kGen, {"no-such-family", "3", "1"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("no-such-family"), std::string::npos) << unknown.err;
}

TEST(BenchGen, WriteErrorIsReported) {
    process::Options full;
    full.out = {process::Stream::File, "/dev/full"};
    const process::Result r = run_tool(kGen, {streamed().name, "1000", "1"}, "", full);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "bench-gen: cannot write the instance: No space left on device\n");
}

// A reader that closes the pipe early ends the generator quietly by SIGPIPE, as the programs end.
TEST(BenchGen, ClosedPipeEndsQuietly) {
    process::Options early;
    early.stop_reading_after = 100;
    const process::Result r = run_tool(kGen, {streamed().name, "10000000", "1"}, "", early);
    EXPECT_EQ(r.signal, SIGPIPE);
    EXPECT_EQ(r.err, "");
}

TEST(BenchGen, HelpGivesTheUsageLineFirst) {
    const process::Result r =
        run_tool(std::string(SUITE_BIN_DIR) + "/algosuite", {"gen", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(
        r.out.rfind(
            "usage: algosuite gen FAMILY SIZE SEED | algosuite gen --list | algosuite gen --json\n",
            0),
        0u)
        << r.out;
    EXPECT_NE(r.out.find("\n" + streamed().name + " "), std::string::npos) << r.out;
}

// algosuite gen is the same generator under the command: the same families, the same bytes.
TEST(BenchGen, AlgosuiteGenWritesTheSameInstances) {
    const std::string algosuite = std::string(SUITE_BIN_DIR) + "/algosuite";
    EXPECT_EQ(run_tool(algosuite, {"gen", "--list"}).out, run_tool(kGen, {"--list"}).out);
    for (const Family& f : families()) {
        const process::Result mine = run_tool(algosuite, {"gen", f.name, f.lo, "7"});
        EXPECT_EQ(mine.status, 0) << f.name << mine.err;
        EXPECT_EQ(mine.out, run_tool(kGen, {f.name, f.lo, "7"}).out) << f.name;
    }
    const Family f = streamed();
    const process::Result bad = run_tool(algosuite, {"gen", f.name, "0", "1"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "algosuite gen: the size of " + f.name + " must be an integer in " + f.lo +
                           " .. " + f.hi +
                           ": 0\n"
                           "usage: algosuite gen FAMILY SIZE SEED | algosuite gen --list | "
                           "algosuite gen --json\n");
}

TEST(BenchFloor, ModesAndErrors) {
    // Every mode, and the mode of every program's row (a layout's own mode among them).
    std::set<std::string> modes = {"64", "32", "32-synced", "64-synced", "none"};
    for (const suite::Program& p : suite::programs()) modes.insert(p.floor);
    for (const std::string& mode : modes) {
        EXPECT_EQ(run_tool(kFloor, {mode}, "3 1 2 3\n").status, 0) << mode;
    }
    const process::Result unknown = run_tool(kFloor, {"16"}, "1\n");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err.rfind("usage: bench-floor", 0), 0u) << unknown.err;
    process::Options directory;
    directory.in = {process::Stream::File, "/"};
    const process::Result unread = run_tool(kFloor, {"64"}, "", directory);
    EXPECT_EQ(unread.status, 1);
    EXPECT_EQ(unread.err, "bench-floor: cannot read the input: Is a directory\n");
    process::Options full;
    full.out = {process::Stream::File, "/dev/full"};
    const process::Result unwritten = run_tool(kFloor, {"64"}, "1 2\n", full);
    EXPECT_EQ(unwritten.status, 1);
    EXPECT_EQ(unwritten.err, "bench-floor: cannot write the checksum: No space left on device\n");
}

}  // namespace
