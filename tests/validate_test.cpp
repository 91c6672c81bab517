// algosuite validate and algosuite tasks, run as processes: a table that breaks every named bound
// of every program once, the strict reader's messages on malformed, trailing and missing tokens,
// every generator's instances within the reference's limits, the example folders (within/ and
// outside/ the reference's limits), the usage errors, and the bound labels against the task
// cards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "process.h"
#include "run.h"
#include "suite/change.h"
#include "suite/circle.h"
#include "suite/levels.h"
#include "suite/pairing.h"
#include "suite/quotient.h"
#include "suite/records.h"
#include "suite/split.h"
#include "suite/stride.h"
#include "suite/sweeps.h"
#include "table.h"

namespace {

const std::string kAlgosuite = std::string(SUITE_BIN_DIR) + "/algosuite";

process::Result algosuite(const std::vector<std::string>& args, const std::string& input = "") {
    process::Options options;
    options.args = args;
    return process::run(kAlgosuite, input, options);
}

// One broken bound: the instance, the program whose line names it, and that line's message.
// An empty program stands for the reader: the whole output is the message, for every program.
struct Broken {
    const char* name;
    const char* task;
    const char* program;
    const char* input;
    const char* message;
};

const Broken kBroken[] = {
    // stride
    {"StrideBlocksValueZero", "stride", "stride-blocks", "3 1\n5 0 7\n",
     "a[2] = 0 breaks 1 <= a[i] <= 1000000228"},
    {"StrideBlocksValueAboveStart", "stride", "stride-blocks", "2 0\n1000000229 5\n",
     "a[1] = 1000000229 breaks 1 <= a[i] <= 1000000228"},
    {"StrideBlocksNegativeGap", "stride", "stride-blocks", "1 -1\n5\n",
     "t = -1 breaks 0 <= t <= 9223372036854775807"},
    {"StrideBlocksGapBeyond64", "stride", "stride-blocks", "1 9223372036854775808\n5\n",
     "t = 9223372036854775808 breaks t <= 9223372036854775807, the 64-bit read of stride-blocks"},
    {"StrideBlocksGapBelow64", "stride", "stride-blocks", "1 -9223372036854775809\n5\n",
     "t = -9223372036854775809 breaks t >= -9223372036854775808, the 64-bit read of "
     "stride-blocks"},
    {"StrideBlocksValueBeyond64", "stride", "stride-blocks", "1 0\n99999999999999999999\n",
     "a[1] = 99999999999999999999 breaks a[i] <= 9223372036854775807, the 64-bit read of "
     "stride-blocks"},
    {"StrideBlocksValueBelow64", "stride", "stride-blocks", "1 0\n-99999999999999999999\n",
     "a[1] = -99999999999999999999 breaks a[i] >= -9223372036854775808, the 64-bit read of "
     "stride-blocks"},
    {"StrideUnionfindValueZero", "stride", "stride-unionfind", "3 1\n0 3 5\n",
     "a[1] = 0 breaks 1 <= a[i] <= 2147483647"},
    {"StrideUnionfindNegativeGap", "stride", "stride-unionfind", "1 -1\n5\n",
     "t = -1 breaks 0 <= t <= 2147483647"},
    {"StrideUnionfindGapBeyond32", "stride", "stride-unionfind", "3 3000000000\n5 1 4\n",
     "t = 3000000000 breaks t <= 2147483647, the 32-bit read of stride-unionfind"},
    {"StrideUnionfindGapBelow32", "stride", "stride-unionfind", "1 -2147483649\n5\n",
     "t = -2147483649 breaks t >= -2147483648, the 32-bit read of stride-unionfind"},
    {"StrideUnionfindValueBeyond32", "stride", "stride-unionfind", "1 0\n3000000000\n",
     "a[1] = 3000000000 breaks a[i] <= 2147483647, the 32-bit read of stride-unionfind"},
    {"StrideUnionfindScanValueZero", "stride", "stride-unionfind-scan", "3 1\n1 0 5\n",
     "a[2] = 0 breaks 1 <= a[i] <= 2147483647"},
    {"StrideUnionfindScanNegativeGap", "stride", "stride-unionfind-scan", "2 -3\n5 1\n",
     "t = -3 breaks 0 <= t <= 2147483647"},
    {"StrideUnionfindScanValueBeyond32", "stride", "stride-unionfind-scan", "2 0\n1 2147483648\n",
     "a[2] = 2147483648 breaks a[i] <= 2147483647, the 32-bit read of stride-unionfind-scan"},
    {"StrideSetwalkValueNegative", "stride", "stride-setwalk", "3 1\n-1 2 9\n",
     "a[1] = -1 breaks 1 <= a[i]"},
    {"StrideSetwalkNegativeGap", "stride", "stride-setwalk", "1 -1\n5\n",
     "t = -1 breaks 0 <= t <= 9223372036854775807"},
    {"StrideSetwalkSumBeyond64", "stride", "stride-setwalk", "2 0\n9223372036854775807 5\n",
     "a[1] + ... + a[2] = 9223372036854775812 breaks the sum of all aᵢ at most "
     "9223372036854775807"},
    {"StrideSetwalkValueBeyond64", "stride", "stride-setwalk", "2 0\n1 9223372036854775808\n",
     "a[2] = 9223372036854775808 breaks a[i] <= 9223372036854775807, the 64-bit read of "
     "stride-setwalk"},
    {"StrideSetwalkPrunedScanBound", "stride", "stride-setwalk-pruned",
     "2 0\n4611686018427387904 4611686018427387903\n",
     "K * M = 9223372036854775808 breaks K * (M - x) <= 9223372036854775807"},
    {"StrideSetwalkPrunedValueZero", "stride", "stride-setwalk-pruned", "3 1\n0 3 5\n",
     "a[1] = 0 breaks 1 <= a[i]"},
    {"StrideSetwalkPrunedNegativeGap", "stride", "stride-setwalk-pruned", "1 -1\n5\n",
     "t = -1 breaks 0 <= t <= 9223372036854775807"},
    {"StrideSetwalkPrunedSumBeyond64", "stride", "stride-setwalk-pruned",
     "3 2\n9223372036854775807 1 1\n",
     "a[1] + ... + a[2] = 9223372036854775808 breaks the sum of all aᵢ at most "
     "9223372036854775807"},
    {"StrideSetwalkPrunedGapBeyond64", "stride", "stride-setwalk-pruned",
     "1 18446744073709551616\n5\n",
     "t = 18446744073709551616 breaks t <= 9223372036854775807, the 64-bit read of "
     "stride-setwalk-pruned"},
    {"StrideUnitgapValueNegative", "stride", "stride-unitgap", "3 -1\n-1 2 9\n",
     "a[1] = -1 breaks 1 <= a[i]"},
    {"StrideUnitgapSumBeyond64", "stride", "stride-unitgap", "2 5\n9223372036854775807 5\n",
     "a[1] + ... + a[2] = 9223372036854775812 breaks the sum of all aᵢ at most "
     "9223372036854775807"},
    {"StrideUnitgapGapBeyond64", "stride", "stride-unitgap", "1 99999999999999999999\n5\n",
     "t = 99999999999999999999 breaks t <= 9223372036854775807, the 64-bit read of "
     "stride-unitgap"},
    {"StrideNegativeCount", "stride", "", "-1 5\n", "n = -1 breaks n >= 0"},
    {"StrideCountBeyond64", "stride", "", "99999999999999999999 1\n",
     "n = 99999999999999999999 breaks n <= 9223372036854775807"},

    // change
    {"ChangeBinomialMultipleZero", "change", "change-binomial", "0 1 1\n1\n1\n",
     "A = 0 breaks 1 <= A"},
    {"ChangeBinomialNoValues", "change", "change-binomial", "6 0 0\n",
     "n = 0 breaks 1 <= n <= 1000000007"},
    {"ChangeBinomialTableLength", "change", "change-binomial", "2147483647 1 1\n1\n1\n",
     "A * n + 1 = 2147483648 breaks A * n + 1 <= 2147483647"},
    {"ChangeBinomialValueZero", "change", "change-binomial", "6 2 1\n0 3\n5\n",
     "v[1] = 0 breaks 1 <= v[i]"},
    {"ChangeBinomialValueNotDivisor", "change", "change-binomial", "6 2 1\n2 4\n5\n",
     "v[2] = 4 breaks v[i] divides A = 6"},
    {"ChangeBinomialAmountNegative", "change", "change-binomial", "6 1 2\n2\n4 -1\n",
     "m[2] = -1 breaks 0 <= m[j] <= 9223372036854775807"},
    {"ChangeBinomialAmountBeyond64", "change", "change-binomial", "6 1 1\n2\n9223372036854775808\n",
     "m[1] = 9223372036854775808 breaks m[j] <= 9223372036854775807, the 64-bit read of "
     "change-binomial"},
    {"ChangeBinomialMultipleBeyond32", "change", "change-binomial", "2147483648 1 1\n1\n1\n",
     "A = 2147483648 breaks A <= 2147483647, the 32-bit read of change-binomial"},
    {"ChangeBinomialValueBelow32", "change", "change-binomial", "6 1 1\n-2147483649\n1\n",
     "v[1] = -2147483649 breaks v[i] >= -2147483648, the 32-bit read of change-binomial"},
    {"ChangeMatrixElevenValues", "change", "change-matrix", "12 11 0\n1 1 1 1 1 1 1 1 1 1 1\n",
     "n = 11 breaks 1 <= n <= 10"},
    {"ChangeMatrixNoValues", "change", "change-matrix", "6 0 0\n", "n = 0 breaks 1 <= n <= 10"},
    {"ChangeMatrixValueZero", "change", "change-matrix", "6 1 0\n0\n", "v[1] = 0 breaks 1 <= v[i]"},
    {"ChangeMatrixSumBeyond32", "change", "change-matrix", "1 2 0\n2147483647 1\n",
     "v[1] + ... + v[2] = 2147483648 breaks k = v[1] + ... + v[n] <= 2147483647"},
    {"ChangeMatrixAmountBeyond64", "change", "change-matrix", "6 1 1\n2\n-9223372036854775809\n",
     "m[1] = -9223372036854775809 breaks m[j] >= -9223372036854775808, the 64-bit read of "
     "change-matrix"},
    {"ChangeTableAmountAboveTable", "change", "change-table", "6 1 1\n2\n50000001\n",
     "m[1] = 50000001 breaks 0 <= m[j] <= 50000000"},
    {"ChangeTableAmountNegative", "change", "change-table", "6 1 1\n2\n-1\n",
     "m[1] = -1 breaks 0 <= m[j] <= 50000000"},
    {"ChangeTableValueZero", "change", "change-table", "6 1 1\n0\n1\n",
     "v[1] = 0 breaks 1 <= v[i] <= 2147483647"},
    {"ChangeTableValueBeyond32", "change", "change-table", "6 1 1\n2147483648\n1\n",
     "v[1] = 2147483648 breaks v[i] <= 2147483647, the 32-bit read of change-table"},
    {"ChangeNegativeValueCount", "change", "", "6 -1 0\n", "n = -1 breaks n >= 0"},
    {"ChangeNegativeAmountCount", "change", "", "6 2 -1\n2 3\n", "q = -1 breaks q >= 0"},
    {"ChangeValueCountBeyond32", "change", "", "6 3000000000 0\n",
     "n = 3000000000 breaks n <= 2147483647"},

    // split
    {"SplitNegativeCount", "split", "", "-1\n", "n = -1 breaks 0 <= n <= 1073741823"},
    {"SplitCountBeyondHalf32", "split", "", "1073741824\n1 2\n",
     "n = 1073741824 breaks 0 <= n <= 1073741823"},
    {"SplitThresholdValueBeyond32", "split", "split-threshold", "1\n2147483648\n5\n",
     "a[1] = 2147483648 breaks a[i] <= 2147483647, the 32-bit read of split-threshold"},
    {"SplitHalvesValueBelow32", "split", "split-halves", "1\n5\n-2147483649\n",
     "b[1] = -2147483649 breaks b[i] >= -2147483648, the 32-bit read of split-halves"},

    // pairing
    {"PairingNegativeCount", "pairing", "", "-3\n1 2 3\n", "n = -3 breaks n >= 0"},
    {"PairingNearestValueBeyond64", "pairing", "pairing-nearest", "1\n9223372036854775808\n1\n",
     "a[1] = 9223372036854775808 breaks a[i] <= 9223372036854775807, the 64-bit read of "
     "pairing-nearest"},
    {"PairingSmallestCodeBelow64", "pairing", "pairing-smallest", "1\n5\n-9223372036854775809\n",
     "t[1] = -9223372036854775809 breaks t[i] >= -9223372036854775808, the 64-bit read of "
     "pairing-smallest"},

    // circle
    {"CircleBlocksCountBeyond32", "circle", "circle-blocks", "2147483648 1 2\n",
     "a = 2147483648 breaks a <= 2147483647, the 32-bit read of circle-blocks"},
    {"CircleBlocksCountBelow32", "circle", "circle-blocks", "1 -2147483649 2\n",
     "b = -2147483649 breaks b >= -2147483648, the 32-bit read of circle-blocks"},
    {"CircleBlocksChangesBeyond32", "circle", "circle-blocks", "1 1 99999999999\n",
     "k = 99999999999 breaks k <= 2147483647, the 32-bit read of circle-blocks"},

    // records
    {"RecordsValueAboveRange", "records", "records-stack", "2 1\n1000000001 5\n1 0\n",
     "a[1] = 1000000001 breaks a[i] <= 1000000000"},
    {"RecordsStartPastEnd", "records", "records-stack", "2 1\n1 5\n3 0\n",
     "x[1] = 3 breaks 1 <= x <= n = 2"},
    {"RecordsStartZero", "records", "records-stack", "2 2\n1 5\n1 0\n0 0\n",
     "x[2] = 0 breaks 1 <= x <= n = 2"},
    {"RecordsQueryWithoutValues", "records", "records-stack", "0 1\n\n1 0\n",
     "x[1] = 1 breaks 1 <= x <= n = 0"},
    {"RecordsIgnoredBeyond32", "records", "records-stack", "1 1\n5\n1 2147483648\n",
     "y[1] = 2147483648 breaks y[j] <= 2147483647, the 32-bit read of records-stack"},
    {"RecordsValueBelow32", "records", "records-stack", "1 0\n-2147483649\n",
     "a[1] = -2147483649 breaks a[i] >= -2147483648, the 32-bit read of records-stack"},
    {"RecordsNegativeQueryCount", "records", "", "1 -1\n5\n", "m = -1 breaks m >= 0"},
    {"RecordsNegativeCount", "records", "", "-1 0\n", "n = -1 breaks n >= 0"},

    // sweeps
    {"SweepsSimulateStartZero", "sweeps", "sweeps-simulate", "2 1\n1 2\n0 1\n",
     "l[1] = 0 breaks l >= 1"},
    {"SweepsSimulateNegativeSweeps", "sweeps", "sweeps-simulate", "2 1\n1 2\n1 -1\n",
     "k[1] = -1 breaks k >= 0"},
    {"SweepsSimulateStartBelow32", "sweeps", "sweeps-simulate", "1 1\n5\n-2147483649 1\n",
     "l[1] = -2147483649 breaks l[j] >= -2147483648, the 32-bit read of sweeps-simulate"},
    {"SweepsFormulaValueBeyond32", "sweeps", "sweeps-formula", "1 1\n2147483648\n1 1\n",
     "a[1] = 2147483648 breaks a[i] <= 2147483647, the 32-bit read of sweeps-formula"},
    {"SweepsFormulaSweepsBeyond32", "sweeps", "sweeps-formula", "1 1\n5\n1 2147483648\n",
     "k[1] = 2147483648 breaks k[j] <= 2147483647, the 32-bit read of sweeps-formula"},
    {"SweepsNegativeCount", "sweeps", "", "-1 0\n", "n = -1 breaks n >= 0"},
    {"SweepsNegativeQueryCount", "sweeps", "", "1 -1\n5\n", "q = -1 breaks q >= 0"},

    // quotient
    {"QuotientDivisorBeyond64", "quotient", "quotient-timed", "9223372036854775808 5\n",
     "x = 9223372036854775808 breaks x <= 9223372036854775807, the 64-bit read of "
     "quotient-timed"},
    {"QuotientOtherBelow64", "quotient", "quotient-timed", "3 -9223372036854775809\n",
     "y = -9223372036854775809 breaks y >= -9223372036854775808, the 64-bit read of "
     "quotient-timed"},

    // levels
    {"LevelsLevelFour", "levels", "levels-tally", "1\n1\n4\n5\n",
     "t[1] of case 1 = 4 breaks 1 <= t[i] <= 3"},
    {"LevelsLevelZeroInSecondCase", "levels", "levels-tally", "2\n1\n1\n5\n2\n1 0\n5 5\n",
     "t[2] of case 2 = 0 breaks 1 <= t[i] <= 3"},
    {"LevelsAmountBeyond64", "levels", "levels-tally", "1\n1\n1\n9223372036854775808\n",
     "x[1] of case 1 = 9223372036854775808 breaks x[i] <= 9223372036854775807, the 64-bit read "
     "of levels-tally"},
    {"LevelsNegativeCaseCount", "levels", "", "-1\n", "T = -1 breaks T >= 0"},
    {"LevelsNegativeEntryCount", "levels", "", "2\n0\n-1\n", "n of case 2 = -1 breaks n >= 0"},
};

// Every task as the registry gives it, the reference first.
const std::vector<const suite::Task*>& tasks() {
    return suite::tasks();
}

const suite::Task& task(const std::string& name) {
    const suite::Task* t = suite::task(name);
    if (t == nullptr) throw std::runtime_error("no task " + name);
    return *t;
}

// The lines of an output.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream s(text);
    for (std::string line; std::getline(s, line);) result.push_back(line);
    return result;
}

class BrokenBound : public testing::TestWithParam<Broken> {};

// The program's line names the bound and the status, judged for that program, is 1; a bound the
// reader checks is the whole output, for any program.
TEST_P(BrokenBound, IsNamed) {
    const Broken& b = GetParam();
    const suite::Task& t = task(b.task);
    const std::string program = *b.program ? b.program : t.programs().front().name;
    const process::Result r = algosuite({"validate", b.task, "--program", program}, b.input);
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_EQ(r.err, "");
    if (!*b.program) {
        EXPECT_EQ(r.out, std::string(b.message) + "\n");
        return;
    }
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), t.programs().size()) << r.out;
    const auto at = std::find_if(t.programs().begin(), t.programs().end(),
                                 [&](const suite::Program& p) { return p.name == program; });
    ASSERT_NE(at, t.programs().end());
    EXPECT_EQ(out[at - t.programs().begin()], program + ": " + b.message);
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenBound, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<Broken>& row) {
                             return std::string(row.param.name);
                         });

// The bounds that no instance can break before the memory of a machine runs out: the reference's
// values are at most 1000000228, so their sum leaves 64 bits only past 9 * 10^9 values.
const std::set<std::pair<std::string, std::string>> kUnreachable = {
    {"stride-blocks", suite::stride::kSum.label},
};

// Every bound label of every program is broken by a row of the table (a reader's row counts for
// every program of its task), so that no bound goes untested.
TEST(BrokenBound, TableBreaksEveryLabel) {
    for (const suite::Task* t : tasks()) {
        for (const suite::Program& p : t->programs()) {
            const std::string& program = p.name;
            for (const std::string& label : p.bounds) {
                if (kUnreachable.count({program, label})) continue;
                const bool broken =
                    std::any_of(std::begin(kBroken), std::end(kBroken), [&](const Broken& b) {
                        const std::string message = b.message;
                        const bool ours =
                            b.task == t->name() && (!*b.program || b.program == program);
                        return ours && message.find(" breaks " + label) != std::string::npos;
                    });
                EXPECT_TRUE(broken) << program << ": no row breaks " << label;
            }
        }
    }
}

// Every program that reads numbers has a row breaking its read width.
TEST(BrokenBound, TableBreaksEveryReadWidth) {
    for (const suite::Task* t : tasks()) {
        for (const suite::Program& p : t->programs()) {
            const std::string& program = p.name;
            if (p.reads == "nothing") continue;
            const bool broken =
                std::any_of(std::begin(kBroken), std::end(kBroken), [&](const Broken& b) {
                    return b.program == program &&
                           std::string(b.message).find("-bit read of " + program) !=
                               std::string::npos;
                });
            EXPECT_TRUE(broken) << program << ": no row breaks its read width";
        }
    }
}

std::string card(const std::string& task) {
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/" + task + "/README.md");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The labels the statement words differently from its card, with the card's words.
const std::vector<std::pair<std::string, std::string>> kRestated = {
    {suite::change::kDivides.label, "every v[i] a divisor of A"},
};

// A valid instance of each task and the positions of its counts (from 1): every other number,
// made too wide for 64 bits on either side, breaks the read width of every program that reads it,
// the 32-bit or the 64-bit read as the program reads that number.
struct Valid {
    const char* task;
    const char* input;
    std::set<size_t> counts;
};

const Valid kValid[] = {
    {"stride", "3 1\n5 1 4\n", {1}},
    {"change", "6 2 2\n2 3\n5 7\n", {2, 3}},
    {"split", "2\n1 2\n3 4\n", {1}},
    {"pairing", "2\n1 2\n1 0\n", {1}},
    {"circle", "3 3 2\n", {}},
    {"records", "2 1\n1 5\n1 0\n", {1, 2}},
    {"sweeps", "2 1\n1 2\n1 1\n", {1, 2}},
    {"quotient", "3 5\n", {}},
    {"levels", "1\n2\n1 3\n5 -5\n", {1, 2}},
};

std::vector<std::string> tokens(const std::string& text) {
    std::istringstream s(text);
    std::vector<std::string> result;
    for (std::string token; s >> token;) result.push_back(token);
    return result;
}

TEST(BrokenBound, EveryTaskHasRows) {
    std::vector<std::string> valid, broken;
    for (const Valid& v : kValid) valid.push_back(v.task);
    for (const Broken& b : kBroken) broken.push_back(b.task);
    expect_every_task(valid, "kValid");
    expect_every_task(broken, "kBroken");
}

TEST(BrokenBound, EveryNumberBreaksEveryReadWidth) {
    for (const Valid& v : kValid) {
        const suite::Task& t = task(v.task);
        ASSERT_EQ(algosuite({"validate", v.task}, v.input).status, 0) << v.task;
        const std::vector<std::string> numbers = tokens(v.input);
        for (size_t k = 1; k <= numbers.size(); ++k) {
            if (v.counts.count(k)) continue;
            for (const std::string wide : {"9223372036854775808", "-9223372036854775809"}) {
                std::string input;
                for (size_t i = 1; i <= numbers.size(); ++i) {
                    input += (i == k ? wide : numbers[i - 1]) + "\n";
                }
                const process::Result r = algosuite({"validate", v.task}, input);
                EXPECT_EQ(r.status, 1) << input;
                const std::vector<std::string> out = lines(r.out);
                ASSERT_EQ(out.size(), t.programs().size()) << input << r.out;
                for (size_t p = 0; p < out.size(); ++p) {
                    const std::string& program = t.programs()[p].name;
                    if (t.programs()[p].reads == "nothing") {
                        EXPECT_EQ(out[p], program + ": within its limits");
                        continue;
                    }
                    const bool low = wide[0] == '-';
                    const std::string side32 = low ? " >= -2147483648" : " <= 2147483647";
                    const std::string side64 =
                        low ? " >= -9223372036854775808" : " <= 9223372036854775807";
                    const auto ends = [&](const std::string& tail) {
                        return out[p].size() >= tail.size() &&
                               out[p].compare(out[p].size() - tail.size(), tail.size(), tail) == 0;
                    };
                    EXPECT_EQ(out[p].rfind(program + ": ", 0), 0u) << out[p];
                    EXPECT_NE(out[p].find(" = " + wide + " breaks "), std::string::npos) << out[p];
                    EXPECT_TRUE(ends(side32 + ", the 32-bit read of " + program) ||
                                ends(side64 + ", the 64-bit read of " + program))
                        << input << out[p];
                }
            }
        }
    }
}

// Every bound label appears in the task's card, and the card states each program's read width,
// so that the statement and the cards cannot drift apart.
TEST(Cards, StateEveryBound) {
    for (const suite::Task* t : tasks()) {
        const std::string text = card(t->name());
        ASSERT_FALSE(text.empty()) << t->name();
        for (const suite::Program& p : t->programs()) {
            const std::string& program = p.name;
            for (std::string label : p.bounds) {
                for (const auto& [ours, theirs] : kRestated) {
                    if (label == ours) label = theirs;
                }
                EXPECT_NE(text.find(label), std::string::npos) << program << ": " << label;
            }
            const std::string& reads = p.reads;
            for (const char* bits : {"32", "64"}) {
                if (reads.find(std::string(bits) + " bits") == std::string::npos) continue;
                const bool stated = text.find(std::string(bits) + "-bit") != std::string::npos ||
                                    text.find(std::string(bits) + " bits") != std::string::npos;
                EXPECT_TRUE(stated) << program << " reads " << bits << " bits";
            }
        }
    }
}

// The strict reader: malformed tokens named with their position, tokens after the last number,
// input that ends early, and numbers written in any whitespace, with leading zeros or a
// negative zero.
struct Reading {
    const char* name;
    const char* task;
    std::string input;
    const char* out;  // the whole standard output
    int status;
};

const Reading kReadings[] = {
    {"EmptyStride", "stride", "", "the input ends before n\n", 1},
    {"EmptyChange", "change", "", "the input ends before A\n", 1},
    {"EmptyCircle", "circle", "", "the input ends before a\n", 1},
    {"EmptyQuotient", "quotient", "", "the input ends before x\n", 1},
    {"EmptyLevels", "levels", " \n\t\n", "the input ends before T\n", 1},
    {"WordAmongValues", "stride", "3 1\n1 abc 3\n", "token 4, \"abc\", is not an integer\n", 1},
    {"PlusSign", "stride", "+5 1\n", "token 1, \"+5\", is not an integer\n", 1},
    {"NumberWithSuffix", "circle", "5x 1 2\n", "token 1, \"5x\", is not an integer\n", 1},
    {"LoneMinus", "quotient", "3 -\n", "token 2, \"-\", is not an integer\n", 1},
    {"DoubleMinus", "quotient", "--3 4\n", "token 1, \"--3\", is not an integer\n", 1},
    {"Decimal", "split", "1\n1.5\n2\n", "token 2, \"1.5\", is not an integer\n", 1},
    {"Hexadecimal", "split", "0x3\n1 2 3\n", "token 1, \"0x3\", is not an integer\n", 1},
    {"EndsBeforeValue", "stride", "3 1\n1 2\n", "the input ends before a[3]\n", 1},
    {"EndsBeforeGap", "stride", "3", "the input ends before t\n", 1},
    {"EndsBeforeAmount", "change", "6 2 3\n2 3\n5 6\n", "the input ends before m[3]\n", 1},
    {"EndsBeforeSecondRow", "split", "2\n1 2\n", "the input ends before b[1]\n", 1},
    {"EndsBeforeIgnoredNumber", "records", "1 1\n5\n1\n", "the input ends before y[1]\n", 1},
    {"EndsBeforeCase", "levels", "2\n1\n1\n5\n", "the input ends before n of case 2\n", 1},
    {"EndsBeforeLevels", "levels", "1\n2\n1\n", "the input ends before t[2] of case 1\n", 1},
    {"CountBeyondInput", "pairing", "1000000\n1 5 6\n1 1 2\n", "the input ends before a[7]\n", 1},
    {"TrailingNumber", "stride", "3 1\n1 2 3 4\n", "token 6, \"4\", follows the last number\n", 1},
    {"TrailingWord", "circle", "3 3 2 x\n", "token 4, \"x\", follows the last number\n", 1},
    {"TrailingAfterCases", "levels", "1\n0\n7\n", "token 3, \"7\", follows the last number\n", 1},
    {"TrailingAfterNegativeIsNotReached", "sweeps", "-1 0 junk\n", "n = -1 breaks n >= 0\n", 1},
    // Each class of byte that can start a token after the last number.
    {"TrailingDigit", "stride", "3 1\n1 2 3\n4\n", "token 6, \"4\", follows the last number\n", 1},
    {"TrailingPlus", "change", "1 1 1\n1\n1\n+\n", "token 6, \"+\", follows the last number\n", 1},
    {"TrailingMinus", "split", "1\n0\n0\n-\n", "token 4, \"-\", follows the last number\n", 1},
    {"TrailingSignedNumber", "split", "1\n0\n0\n-5\n", "token 4, \"-5\", follows the last number\n",
     1},
    {"TrailingLetter", "pairing", "1\n5\n1\nz\n", "token 4, \"z\", follows the last number\n", 1},
    {"TrailingHash", "circle", "3 3 2\n# a comment\n", "token 4, \"#\", follows the last number\n",
     1},
    {"TrailingControlByte", "records", "2 1\n1 5\n1 0\n\x01\n",
     "token 7, \"\\x01\", follows the last number\n", 1},
    {"TrailingEscape", "sweeps", "2 1\n1 2\n1 1\n\x1b[2J\n",
     "token 7, \"\\x1B[2J\", follows the last number\n", 1},
    {"TrailingDelete", "sweeps", "2 1\n1 2\n1 1 \x7f",
     "token 7, \"\\x7F\", follows the last number\n", 1},
    {"TrailingNul", "levels", std::string("1\n1\n1\n5\n\0\n", 10),
     "token 5, \"\\x00\", follows the last number\n", 1},
    {"TrailingHighByte", "quotient", "3 5\n\xff\n", "token 3, \"\\xFF\", follows the last number\n",
     1},
    {"TrailingUtf8", "quotient", "3 5 \xc3\xa9\n",
     "token 3, \"\\xC3\\xA9\", follows the last number\n", 1},
    // The same bytes against the last number: it is no integer then.
    {"LastNumberWithHash", "circle", "3 3 2#\n", "token 3, \"2#\", is not an integer\n", 1},
    {"LastNumberWithSign", "stride", "3 1\n1 2 3-\n", "token 5, \"3-\", is not an integer\n", 1},
    {"LastNumberWithControlByte", "records", "2 1\n1 5\n1 0\x01\n",
     "token 6, \"0\\x01\", is not an integer\n", 1},
    {"LastNumberWithHighByte", "quotient", "3 5\xff\n", "token 2, \"5\\xFF\", is not an integer\n",
     1},
    {"AnyWhitespace", "circle", "\t3\r\n3\f 2\v\n",
     "circle-blocks: within its limits\ncircle-constant: within its limits\n", 0},
    {"LeadingZerosAndNegativeZero", "records", "2 1\n0005 -000\n002 -0\n",
     "records-stack: within its limits\n", 0},
    {"FortyTwoDigitsShownCut", "quotient", "1 100000000000000000000000000000000000000000\n",
     "quotient-timed: y = 1000000000000000000000000000000000000000... breaks y <= "
     "9223372036854775807, the 64-bit read of quotient-timed\n",
     1},
    {"JunkByteRefusedEscaped", "stride", std::string("3 \0\x1b[2J", 7),
     "token 2, \"\\x00\\x1B[2J\", is not an integer\n", 1},
    {"EmptyCaseWithoutLines", "levels", "2 0 1 3 -5\n", "levels-tally: within its limits\n", 0},
};

class StrictReader : public testing::TestWithParam<Reading> {};

TEST_P(StrictReader, Message) {
    const Reading& c = GetParam();
    const process::Result r = algosuite({"validate", c.task}, c.input);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Table, StrictReader, testing::ValuesIn(kReadings),
                         [](const testing::TestParamInfo<Reading>& row) {
                             return std::string(row.param.name);
                         });

// Every bound on a product or a sum of the numbers tried at its limit, one below it and one above
// it, judged for the program that --program names: within its limits at and below, the bound
// named above.
enum class Side { At, Below, Above };

struct Edge {
    std::string name, task, program, label;
    Side side;
    std::string input;
    std::string broken;  // above the limit: what the program's line says after "breaks"
};

const std::vector<Edge>& edges() {
    namespace s = suite;
    static const std::vector<Edge> all = {
        // The pruned walk's bound K * M, K = (n - 1) / (t + 1) + 1 the most elements a scan
        // takes and M the largest value; 2^63 - 1 = 7 * 1317624576693539401.
        {"PrunedScanAtItsLimit", "stride", "stride-setwalk-pruned", s::stride::kScanBound.label,
         Side::At, "7 0\n1317624576693539401 1 1 1 1 1 1\n", ""},
        {"PrunedScanAtItsLimitWithAGap", "stride", "stride-setwalk-pruned",
         s::stride::kScanBound.label, Side::At,
         "14 1\n1 1 1 1 1 1 1 1 1 1 1 1 1 1317624576693539401\n", ""},
        {"PrunedScanOneBelow", "stride", "stride-setwalk-pruned", s::stride::kScanBound.label,
         Side::Below, "2 0\n4611686018427387903 1\n", ""},
        {"PrunedScanOneAbove", "stride", "stride-setwalk-pruned", s::stride::kScanBound.label,
         Side::Above, "2 0\n4611686018427387904 1\n", "K * M = 9223372036854775808"},
        {"PrunedScanOneMoreElementTaken", "stride", "stride-setwalk-pruned",
         s::stride::kScanBound.label, Side::Above,
         "15 1\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 1317624576693539401\n", "K * M = 10540996613548315208"},
        // The sum of the values, for every program that bounds it.
        {"SetwalkSumAtItsLimit", "stride", "stride-setwalk", s::stride::kSum.label, Side::At,
         "2 1\n9223372036854775806 1\n", ""},
        {"SetwalkSumOneBelow", "stride", "stride-setwalk", s::stride::kSum.label, Side::Below,
         "2 1\n9223372036854775805 1\n", ""},
        {"SetwalkSumOneAbove", "stride", "stride-setwalk", s::stride::kSum.label, Side::Above,
         "2 1\n9223372036854775806 2\n", "a[1] + ... + a[2] = 9223372036854775808"},
        {"PrunedSumAtItsLimit", "stride", "stride-setwalk-pruned", s::stride::kSum.label, Side::At,
         "2 1\n9223372036854775806 1\n", ""},
        {"PrunedSumOneBelow", "stride", "stride-setwalk-pruned", s::stride::kSum.label, Side::Below,
         "2 1\n9223372036854775805 1\n", ""},
        {"PrunedSumOneAbove", "stride", "stride-setwalk-pruned", s::stride::kSum.label, Side::Above,
         "2 1\n9223372036854775806 2\n", "a[1] + ... + a[2] = 9223372036854775808"},
        {"UnitgapSumAtItsLimit", "stride", "stride-unitgap", s::stride::kSum.label, Side::At,
         "3 1\n1 9223372036854775805 1\n", ""},
        {"UnitgapSumOneBelow", "stride", "stride-unitgap", s::stride::kSum.label, Side::Below,
         "3 1\n1 9223372036854775804 1\n", ""},
        {"UnitgapSumOneAbove", "stride", "stride-unitgap", s::stride::kSum.label, Side::Above,
         "3 1\n1 9223372036854775805 2\n", "a[1] + ... + a[3] = 9223372036854775808"},
        // The binomial program's table of A * n + 1 entries; 2^31 - 1 is prime.
        {"BinomialTableAtItsLimit", "change", "change-binomial", s::change::kTableLength.label,
         Side::At, "1073741823 2 0\n1 1\n", ""},
        {"BinomialTableOneBelow", "change", "change-binomial", s::change::kTableLength.label,
         Side::Below, "2147483645 1 0\n1\n", ""},
        {"BinomialTableOneAbove", "change", "change-binomial", s::change::kTableLength.label,
         Side::Above, "2147483647 1 0\n1\n", "A * n + 1 = 2147483648"},
        {"BinomialTableTwoAboveWithTwoValues", "change", "change-binomial",
         s::change::kTableLength.label, Side::Above, "1073741824 2 0\n1 1\n",
         "A * n + 1 = 2147483649"},
        // The matrix program's sum of the values.
        {"MatrixSumAtItsLimit", "change", "change-matrix", s::change::kMatrixSum.label, Side::At,
         "1 3 0\n1 2147483645 1\n", ""},
        {"MatrixSumOneBelow", "change", "change-matrix", s::change::kMatrixSum.label, Side::Below,
         "1 2 0\n2147483645 1\n", ""},
        {"MatrixSumOneAbove", "change", "change-matrix", s::change::kMatrixSum.label, Side::Above,
         "1 3 0\n1 2147483646 1\n", "v[1] + ... + v[3] = 2147483648"},
    };
    return all;
}

void PrintTo(const Edge& e, std::ostream* out) {
    *out << e.name;
}

class BoundEdge : public testing::TestWithParam<Edge> {};

TEST_P(BoundEdge, IsJudged) {
    const Edge& e = GetParam();
    const suite::Task& t = task(e.task);
    const process::Result r = algosuite({"validate", e.task, "--program", e.program}, e.input);
    EXPECT_EQ(r.status, e.side == Side::Above ? 1 : 0) << r.out << r.err;
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), t.programs().size()) << r.out;
    const auto at = std::find_if(t.programs().begin(), t.programs().end(),
                                 [&](const suite::Program& p) { return p.name == e.program; });
    ASSERT_NE(at, t.programs().end());
    EXPECT_EQ(out[at - t.programs().begin()],
              e.program + ": " +
                  (e.side == Side::Above ? e.broken + " breaks " + e.label : "within its limits"));
}

INSTANTIATE_TEST_SUITE_P(Table, BoundEdge, testing::ValuesIn(edges()),
                         [](const testing::TestParamInfo<Edge>& row) { return row.param.name; });

// Every bound of a program on a product or a sum (its label holds " * " or " + ", or names a sum)
// has its rows at the limit, one below and one above, but those no instance can reach.
TEST(BoundEdge, EveryProductAndSumBoundHasItsRows) {
    for (const suite::Task* t : tasks()) {
        for (const suite::Program& p : t->programs()) {
            for (const std::string& label : p.bounds) {
                const bool formed = label.find(" * ") != std::string::npos ||
                                    label.find(" + ") != std::string::npos ||
                                    label.find("sum") != std::string::npos;
                if (!formed || kUnreachable.count({p.name, label})) continue;
                for (Side side : {Side::At, Side::Below, Side::Above}) {
                    const bool row =
                        std::any_of(edges().begin(), edges().end(), [&](const Edge& e) {
                            return e.program == p.name && e.label == label && e.side == side;
                        });
                    EXPECT_TRUE(row)
                        << p.name << ": " << label << ", side " << static_cast<int>(side);
                }
            }
        }
    }
}

// Instances outside one program's limits but within the judged program's: the status follows the
// reference, or the program that --program names.
TEST(Validate, StatusFollowsTheJudgedProgram) {
    const std::string wide = "3 3000000000\n5 1 4\n";
    EXPECT_EQ(algosuite({"validate", "stride"}, wide).status, 0);
    EXPECT_EQ(algosuite({"validate", "stride", "--program", "stride-unionfind"}, wide).status, 1);
    EXPECT_EQ(
        algosuite({"validate", "--program", "stride-unitgap", "stride"}, "3 -1\n1 2 3\n").status,
        0);
    EXPECT_EQ(algosuite({"validate", "stride"}, "3 -1\n1 2 3\n").status, 1);
    const process::Result r = algosuite({"validate", "circle", "--program", "circle-constant"},
                                        "99999999999999999999 1 2\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "circle-blocks: a = 99999999999999999999 breaks a <= 2147483647, the 32-bit read of "
              "circle-blocks\ncircle-constant: within its limits\n");
    EXPECT_EQ(
        algosuite({"validate", "sweeps", "--program", "sweeps-formula"}, "2 1\n1 2\n0 -4\n").status,
        0);
    EXPECT_EQ(algosuite({"validate", "change"}, "6 11 0\n1 1 1 1 1 1 1 1 1 1 1\n").status, 0);
}

// The first broken bound in input order is the one named: t before the values, the values in
// their order, a sum where it first leaves 64 bits.
TEST(Validate, FirstBrokenBoundInInputOrder) {
    const process::Result r = algosuite({"validate", "stride"}, "3 -1\n0 3000000000 -7\n");
    EXPECT_EQ(r.out,
              "stride-blocks: t = -1 breaks 0 <= t <= 9223372036854775807\n"
              "stride-unionfind: t = -1 breaks 0 <= t <= 2147483647\n"
              "stride-unionfind-scan: t = -1 breaks 0 <= t <= 2147483647\n"
              "stride-setwalk: t = -1 breaks 0 <= t <= 9223372036854775807\n"
              "stride-setwalk-pruned: t = -1 breaks 0 <= t <= 9223372036854775807\n"
              "stride-unitgap: a[1] = 0 breaks 1 <= a[i]\n");
    EXPECT_EQ(r.status, 1);
    const process::Result s = algosuite({"validate", "change"}, "6 2 2\n4 0\n-1 99\n");
    EXPECT_EQ(s.out,
              "change-binomial: v[1] = 4 breaks v[i] divides A = 6\n"
              "change-matrix: v[2] = 0 breaks 1 <= v[i]\n"
              "change-table: v[2] = 0 breaks 1 <= v[i] <= 2147483647\n");
}

// Usage errors: status 2, the line that is wrong and a pointer to --help on standard error;
// --help prints the usage.
TEST(Validate, UsageErrors) {
    struct Usage {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Usage> wrong = {
        {{"validate"}, "no task given"},
        {{"validate", "nope"}, "unknown task nope"},
        {{"validate", "strid"}, "unknown task strid; did you mean stride?"},
        {{"validate", "stride", "--program", "change-table"},
         "unknown program change-table of task stride"},
        {{"validate", "stride", "--program"}, "--program needs a value"},
        {{"validate", "stride", "--program", "stride-blocks", "--program", "stride-unitgap"},
         "--program given twice"},
        {{"validate", "stride", "--seed", "3"}, "unknown option --seed"},
        {{"validate", "stride", "in", "change"}, "unexpected argument change"},
        {{"validate", "stride", "--idle", "0"}, "--idle needs a whole number from 1 to 86400"},
    };
    for (const Usage& u : wrong) {
        const process::Result r = algosuite(u.args, "1 0\n5\n");
        EXPECT_EQ(r.status, 2) << u.message;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "algosuite validate: " + u.message +
                             "\nTry 'algosuite validate --help' for its usage.\n");
    }
    const process::Result help = algosuite({"validate", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: algosuite validate TASK [FILE] [--program P] [--idle S]\n", 0),
              0u);
}

// A named file is read in place of standard input, and named in what is wrong with it.
TEST(Validate, FileIsNamed) {
    char folder[] = "/tmp/validate-test-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/row.in";
    std::ofstream(path) << "3 1\n5 1 4\n0\n";
    const process::Result r = algosuite({"validate", "stride", path});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, path + ": token 6, \"0\", follows the last number\n");
    std::filesystem::remove_all(folder);
}

// A write error of the verdicts is reported with status 3.
TEST(Validate, WriteErrorIsReported) {
    process::Options options;
    options.args = {"validate", "circle"};
    options.out = {process::Stream::File, "/dev/full"};
    const process::Result r = process::run(kAlgosuite, "3 3 2\n", options);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "algosuite validate: cannot write the report: No space left on device\n");
}

// A failed read of the instance is reported, not taken for an empty input.
TEST(Validate, ReadErrorIsReported) {
    process::Options options;
    options.args = {"validate", "circle"};
    options.in = {process::Stream::File, "/"};
    const process::Result r = process::run(kAlgosuite, "", options);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "algosuite validate: cannot read standard input: the read failed: Is a directory\n");
}

TEST(Tasks, WriteErrorIsReported) {
    process::Options options;
    options.args = {"tasks", "stride"};
    options.out = {process::Stream::File, "/dev/full"};
    const process::Result r = process::run(kAlgosuite, "", options);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "algosuite tasks: cannot write the report: No space left on device\n");
}

// Each generator's instances, in the input text `format` writes, lie within the limits of the
// task's reference; the reader gives back the same text. Levels other than 1 .. 3, which the
// levels generator writes on purpose, are the one bound such an instance may break.
struct Generated {
    const char* name;
    const char* task;
    std::function<std::string(std::mt19937_64&)> instance;  // one instance's input text
    std::function<std::string(const std::string&)> reread;  // read, then format again
};

template <class Instance>
std::function<std::string(const std::string&)> rereader(
    suite::Reading<Instance> (*read)(suite::Source&), std::string (*format)(const Instance&)) {
    return [read, format](const std::string& text) {
        suite::Source source(text);
        const suite::Reading<Instance> r = read(source);
        return r.ok ? format(r.instance) : r.error;
    };
}

long long below(std::mt19937_64& rng, long long k) {
    return static_cast<long long>(rng() % k);
}

const std::vector<Generated>& generated() {
    namespace s = suite;
    static const std::vector<Generated> all = {
        {"Stride", "stride",
         [](std::mt19937_64& rng) {
             const long long tops[] = {1, 3, 50, s::stride::kLargestValue};
             return s::stride::format(
                 s::stride::generate(rng, below(rng, 40), tops[below(rng, 4)]));
         },
         rereader(s::stride::read, s::stride::format)},
        {"Change", "change",
         [](std::mt19937_64& rng) {
             return s::change::format(s::change::generate(rng, 12, 200, 100000, 8));
         },
         rereader(s::change::read, s::change::format)},
        {"Split", "split",
         [](std::mt19937_64& rng) {
             return s::split::format(s::split::generate(rng, below(rng, 30), 1 + below(rng, 9)));
         },
         rereader(s::split::read, s::split::format)},
        {"Pairing", "pairing",
         [](std::mt19937_64& rng) {
             return s::pairing::format(
                 s::pairing::generate(rng, below(rng, 30), 1 + below(rng, 9)));
         },
         rereader(s::pairing::read, s::pairing::format)},
        {"PairingServed", "pairing",
         [](std::mt19937_64& rng) {
             return s::pairing::format(
                 s::pairing::generate_served(rng, below(rng, 30), 1 + below(rng, 9)));
         },
         rereader(s::pairing::read, s::pairing::format)},
        {"Circle", "circle",
         [](std::mt19937_64& rng) {
             return s::circle::format(s::circle::generate(rng, 1 + below(rng, 30)));
         },
         rereader(s::circle::read, s::circle::format)},
        {"Records", "records",
         [](std::mt19937_64& rng) {
             return s::records::format(
                 s::records::generate(rng, 1 + below(rng, 30), below(rng, 20), 1 + below(rng, 9)));
         },
         rereader(s::records::read, s::records::format)},
        {"Sweeps", "sweeps",
         [](std::mt19937_64& rng) {
             const long long lo = below(rng, 11) - 5;
             return s::sweeps::format(s::sweeps::generate(rng, 1 + below(rng, 30), below(rng, 20),
                                                          lo, lo + below(rng, 9)));
         },
         rereader(s::sweeps::read, s::sweeps::format)},
        {"Quotient", "quotient",
         [](std::mt19937_64& rng) {
             const auto& cases = s::quotient::cases();
             return s::quotient::format(cases[rng() % cases.size()]);
         },
         rereader(s::quotient::read, s::quotient::format)},
        {"Levels", "levels",
         [](std::mt19937_64& rng) {
             return s::levels::format(
                 s::levels::generate(rng, below(rng, 6), 8, 1 + below(rng, 20)));
         },
         rereader(s::levels::read, s::levels::format)},
    };
    return all;
}

TEST(GeneratedInstances, EveryTaskHasAGenerator) {
    std::vector<std::string> named;
    for (const Generated& g : generated()) named.push_back(g.task);
    expect_every_task(named, "generated()");
}

constexpr int kGeneratedInstances = 300;

class GeneratedInstances : public testing::TestWithParam<Generated> {};

TEST_P(GeneratedInstances, LieWithinTheReferencesLimits) {
    const Generated& g = GetParam();
    std::mt19937_64 rng(20261220);
    int outside = 0;
    for (int i = 0; i < kGeneratedInstances; ++i) {
        const std::string text = g.instance(rng);
        ASSERT_EQ(g.reread(text), text);
        const process::Result r = algosuite({"validate", g.task}, text);
        const std::string& reference = task(g.task).programs().front().name;
        const std::vector<std::string> out = lines(r.out);
        ASSERT_FALSE(out.empty()) << text;
        if (std::string(g.task) == "levels" && r.status == 1) {
            // Only the level bound, on one of the levels the generator writes besides 1 .. 3.
            const std::string& line = out.front();
            const bool level = line.find(" breaks 1 <= t[i] <= 3") != std::string::npos &&
                               (line.find(" = 0 breaks") != std::string::npos ||
                                line.find(" = 4 breaks") != std::string::npos ||
                                line.find(" = -1 breaks") != std::string::npos);
            EXPECT_TRUE(level) << text << r.out;
            ++outside;
            continue;
        }
        EXPECT_EQ(r.status, 0) << text << r.out;
        EXPECT_EQ(out.front(), reference + ": within its limits") << text;
    }
    if (std::string(g.task) == "levels") {
        EXPECT_GT(outside, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Generators, GeneratedInstances, testing::ValuesIn(generated()),
                         [](const testing::TestParamInfo<Generated>& row) {
                             return std::string(row.param.name);
                         });

// algosuite tasks: one line per task and one for its programs; one task in full, with its layouts
// from the statement and every bound label of each program.
TEST(Tasks, ListsEveryTask) {
    const process::Result r = algosuite({"tasks"});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 2 * tasks().size()) << r.out;
    for (size_t i = 0; i < tasks().size(); ++i) {
        const suite::Task& t = *tasks()[i];
        EXPECT_EQ(out[2 * i].rfind(t.name() + ": ", 0), 0u) << out[2 * i];
        std::string programs = "  programs:";
        for (size_t p = 0; p < t.programs().size(); ++p) {
            programs += (p ? ", " : " ") + t.programs()[p].name;
        }
        EXPECT_EQ(out[2 * i + 1], programs);
    }
}

TEST(Tasks, ShowsOneTaskInFull) {
    for (const suite::Task* t : tasks()) {
        const process::Result r = algosuite({"tasks", t->name()});
        EXPECT_EQ(r.status, 0) << r.err;
        for (const std::string& line : lines(t->input_layout())) {
            EXPECT_NE(r.out.find("\n  " + line + "\n"), std::string::npos) << t->name() << line;
        }
        for (const suite::Program& p : t->programs()) {
            const std::string& program = p.name;
            EXPECT_NE(r.out.find("\n  " + program + " ("), std::string::npos) << program;
            EXPECT_NE(r.out.find("    reads:  " + p.reads + "\n"), std::string::npos);
            for (const std::string& label : p.bounds) {
                EXPECT_NE(r.out.find(label), std::string::npos) << program << ": " << label;
            }
        }
    }
    const process::Result stride = algosuite({"tasks", "stride"});
    EXPECT_NE(stride.out.find("  stride-blocks (reference)\n    range:  every instance\n"
                              "    cost:   O(n * 450 + D * n / 450)\n"
                              "    reads:  every number as 64 bits\n"
                              "    limits: 0 <= t <= 9223372036854775807; 1 <= a[i] <= 1000000228; "
                              "the sum of all aᵢ at most 9223372036854775807\n"),
              std::string::npos)
        << stride.out;
}

TEST(Tasks, UsageErrors) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"tasks", "nope"}, {"tasks", "stride", "change"}, {"tasks", "--all"}}) {
        const process::Result r = algosuite(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("\nTry 'algosuite tasks --help' for its usage.\n"), std::string::npos)
            << r.err;
    }
    const process::Result help = algosuite({"tasks", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: algosuite tasks [TASK]\n", 0), 0u);
}

// One example file of a task, from TASK/examples/within/ or TASK/examples/outside/.
struct ExampleFile {
    std::string task;
    std::string folder;
    std::string name;
    std::string text;
};

void PrintTo(const ExampleFile& e, std::ostream* out) {
    *out << e.task << "/examples/" << e.folder << "/" << e.name << ".in";
}

std::vector<ExampleFile> example_files() {
    std::vector<ExampleFile> files;
    for (const suite::Task* t : tasks()) {
        for (const std::filesystem::path& input : example_inputs(t->name())) {
            files.push_back({t->name(), input.parent_path().filename().string(),
                             input.stem().string(), file_text(input)});
        }
    }
    return files;
}

// An input and the line algosuite validate is to print on it: the strict reader's error, or the
// reference's line with its first broken bound.
struct Judged {
    std::string input;
    std::string line;
};

// The instance with number k (from 0) of `numbers` replaced by `value`, one number a line.
std::string replaced(const std::vector<std::string>& numbers, size_t k, suite::Wide value) {
    std::string input;
    for (size_t i = 0; i < numbers.size(); ++i)
        input += (i == k ? suite::to_text(value) : numbers[i]) + "\n";
    return input;
}

suite::Wide wide(const std::string& token) {
    suite::Wide value = 0;
    for (char c : token) {
        if (c != '-') value = value * 10 + (c - '0');
    }
    return token[0] == '-' ? -value : value;
}

// The magnitude past which a doubling stops: past every 64-bit read.
constexpr suite::Wide kFarPast = static_cast<suite::Wide>(1) << 70;

// A number doubled again and again, from its magnitude with the sign `sign` (from 1 where it is
// 0), until it lies past every read width.
std::vector<suite::Wide> doublings(suite::Wide value, int sign) {
    suite::Wide v = (value == 0 ? 1 : value < 0 ? -value : value) * sign;
    std::vector<suite::Wide> out;
    while (v <= kFarPast && v >= -kFarPast) {
        v *= 2;
        out.push_back(v);
    }
    return out;
}

// How a number is put past a limit of the reference: past one of its named bounds, past the
// bound of a count (which the reader checks before it reads what the count counts), or past its
// read width.
enum class Past { Bound, Count, ReadWidth };

// The instance with one number doubled past the reference's bound for it: in input order, each
// number doubled upward, then each downward from its negation, until a named bound of the
// reference breaks, a count's bound only where no other bound breaks so (a count whose change
// leaves the input short is passed over); where no bound breaks so (circle and quotient have
// none), the first number doubled past the reference's read width. An empty input where no
// number can be put past any of them.
Judged past_bound(const suite::Task& t, const std::string& text) {
    const std::vector<std::string> numbers = tokens(text);
    const suite::Program& reference = t.programs().front();
    const auto named = [&](const std::string& message) {
        return std::any_of(reference.bounds.begin(), reference.bounds.end(),
                           [&](const std::string& label) {
                               return message.find(" breaks " + label) != std::string::npos;
                           });
    };
    const auto read_width = [&](const std::string& message) {
        return message.find("-bit read of " + reference.name) != std::string::npos;
    };
    for (Past past : {Past::Bound, Past::Count, Past::ReadWidth}) {
        for (int sign : {1, -1}) {
            for (size_t k = 0; k < numbers.size(); ++k) {
                for (suite::Wide value : doublings(wide(numbers[k]), sign)) {
                    const std::string input = replaced(numbers, k, value);
                    std::string error;
                    const std::unique_ptr<suite::Case> c = t.read(input, error);
                    if (c == nullptr && past == Past::Count && named(error)) return {input, error};
                    if (c == nullptr) break;
                    const std::string message = c->violation(0);
                    if (message.empty()) continue;
                    if ((past == Past::Bound && named(message)) ||
                        (past == Past::ReadWidth && read_width(message))) {
                        return {input, reference.name + ": " + message};
                    }
                    break;
                }
            }
        }
    }
    return {};
}

// The text with a word after its last number.
Judged junk_appended(const suite::Task& t, const std::string& text) {
    const std::string input = text + (text.empty() || text.back() == '\n' ? "" : "\n") + "junk\n";
    std::string error;
    EXPECT_EQ(t.read(input, error), nullptr) << input;
    return {input, error};
}

// The text without its last number.
Judged cut_short(const suite::Task& t, const std::string& text) {
    const std::string spaces = " \t\r\n";
    std::string input = text.substr(0, text.find_last_not_of(spaces) + 1);
    input = input.substr(0, input.find_last_of(spaces) + 1);
    std::string error;
    EXPECT_EQ(t.read(input, error), nullptr) << input;
    return {input, error};
}

class ExampleFolders : public testing::TestWithParam<ExampleFile> {};

// A within/ file lies within the reference's limits and leaves them with a word appended, with a
// number doubled past its bound, and with its last number dropped; an outside/ file lies outside.
TEST_P(ExampleFolders, ValidateSortsThem) {
    const ExampleFile& e = GetParam();
    const suite::Task& t = task(e.task);
    const process::Result r = algosuite({"validate", e.task}, e.text);
    if (e.folder == "outside") {
        EXPECT_EQ(r.status, 1) << r.out;
        return;
    }
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(lines(r.out).front(), t.programs().front().name + ": within its limits");
    const Judged junk = junk_appended(t, e.text), past = past_bound(t, e.text),
                 cut = cut_short(t, e.text);
    ASSERT_FALSE(past.input.empty()) << "no number of the example can be put past a bound";
    EXPECT_NE(junk.line.find("\"junk\""), std::string::npos) << junk.line;
    for (const Judged& broken : {junk, past, cut}) {
        ASSERT_FALSE(broken.line.empty()) << broken.input;
        const process::Result b = algosuite({"validate", e.task}, broken.input);
        EXPECT_EQ(b.status, 1) << broken.input << b.out;
        EXPECT_EQ(lines(b.out).front(), broken.line) << broken.input;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ExampleFolders, testing::ValuesIn(example_files()),
                         [](const testing::TestParamInfo<ExampleFile>& row) {
                             std::string name =
                                 row.param.folder + "__" + row.param.task + "__" + row.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

// Every file of TASK/examples/ lies in within/, outside/ or hostile/, and every file of the
// first two belongs to an example there: NAME.in, NAME.out, or NAME.PROGRAM.out or .err for a
// program of the task; no NAME stands in both folders, so that a NAME names one example.
TEST(ExampleFolders, HoldEveryExample) {
    namespace fs = std::filesystem;
    for (const suite::Task* t : tasks()) {
        const fs::path dir = fs::path(SUITE_SOURCE_DIR) / t->name() / "examples";
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            const bool folder = std::find(kExampleFolders.begin(), kExampleFolders.end(), name) !=
                                kExampleFolders.end();
            EXPECT_TRUE(entry.is_directory() && (folder || name == "hostile")) << entry.path();
        }
        std::set<std::string> programs, names;
        for (const suite::Program& p : t->programs()) programs.insert(p.name);
        for (const std::string& folder : kExampleFolders) {
            const fs::path examples = example_folder(t->name(), folder);
            if (!fs::is_directory(examples)) continue;
            std::set<std::string> here;
            for (const auto& entry : fs::directory_iterator(examples)) {
                const std::string file = entry.path().filename().string();
                const std::string name = file.substr(0, file.find('.'));
                const std::string rest = file.substr(std::min(file.size(), name.size() + 1));
                const std::string program = rest.substr(0, rest.rfind('.'));
                const bool kind = rest == "in" || rest == "out" ||
                                  (programs.count(program) &&
                                   (rest == program + ".out" || rest == program + ".err"));
                EXPECT_TRUE(entry.is_regular_file() && kind) << entry.path();
                EXPECT_TRUE(fs::exists(examples / (name + ".in"))) << entry.path();
                if (rest == "in") here.insert(name);
            }
            for (const std::string& name : here) {
                EXPECT_TRUE(names.insert(name).second)
                    << t->name() << "/examples/*/" << name << ".in in both folders";
            }
        }
    }
}

}  // namespace
