// The rows of suffix record counting in the shared tests (tests/tables.h): the broken bounds and
// the valid instances of algosuite validate, the checker's drawn instances and verdicts, the
// stand-ins of compare and stress, the exhaustive runs, the huge counts and long answers of the I/O
// tests, the input validator's sentences and the constants the programs copy, registered under the
// task's name.
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "suite/records.h"
#include "tables.h"

namespace tables {

namespace {

TaskRows rows() {
    TaskRows r;
    // test-validate: the broken bounds, the strict reader, the valid instances, the bound edges,
    // the generators, the judged program, the listing of algosuite tasks
    r.broken = {
        {"RecordsValueAboveRange", "records-stack", "2 1\n1000000001 5\n1 0\n",
         "a[1] = 1000000001 breaks a[i] <= 1000000000"},
        {"RecordsStartPastEnd", "records-stack", "2 1\n1 5\n3 0\n",
         "x[1] = 3 breaks 1 <= x <= n = 2"},
        {"RecordsStartZero", "records-stack", "2 2\n1 5\n1 0\n0 0\n",
         "x[2] = 0 breaks 1 <= x <= n = 2"},
        {"RecordsQueryWithoutValues", "records-stack", "0 1\n\n1 0\n",
         "x[1] = 1 breaks 1 <= x <= n = 0"},
        {"RecordsIgnoredBeyond32", "records-stack", "1 1\n5\n1 2147483648\n",
         "y[1] = 2147483648 breaks y[j] <= 2147483647, the 32-bit read of records-stack"},
        {"RecordsValueBelow32", "records-stack", "1 0\n-2147483649\n",
         "a[1] = -2147483649 breaks a[i] >= -2147483648, the 32-bit read of records-stack"},
        {"RecordsNegativeQueryCount", "", "1 -1\n5\n", "m = -1 breaks m >= 0"},
        {"RecordsNegativeCount", "", "-1 0\n", "n = -1 breaks n >= 0"},
    };
    r.valid = {
        {"2 1\n1 5\n1 0\n", {1, 2}},
    };
    r.readings = {
        {"EndsBeforeIgnoredNumber", "1 1\n5\n1\n", "the input ends before y[1]\n", 1},
        {"TrailingControlByte", "2 1\n1 5\n1 0\n\x01\n",
         "token 7, \"\\x01\", follows the last number\n", 1},
        {"LastNumberWithControlByte", "2 1\n1 5\n1 0\x01\n",
         "token 6, \"0\\x01\", is not an integer\n", 1},
        {"LeadingZerosAndNegativeZero", "2 1\n0005 -000\n002 -0\n",
         "records-stack: within its limits\n", 0},
    };
    r.generated = {
        {"Records",
         [](std::mt19937_64& rng) {
             return suite::records::format(suite::records::generate(
                 rng, 1 + below(rng, 30), below(rng, 20), 1 + below(rng, 9)));
         },
         rereader(suite::records::read, suite::records::format)},
    };
    // test-check: the drawn instances, the verdicts of the checker, the files handed to it
    r.drawn = {
        {"records-stack",
         [](std::mt19937_64& rng) {
             return suite::records::format(
                 suite::records::generate(rng, 1 + rng() % 30, rng() % 10, 1 + rng() % 5));
         }},
    };
    r.verdicts = {
        {"lines joined by spaces", "3 2\n1 2 3\n1 0\n2 0\n", "3 2", 0, "accepted"},
        {"a wrong second line", "3 2\n1 2 3\n1 0\n2 0\n", "3\n1\n", 1,
         "wrong answer: token 2 (line 2) is \"1\", expected \"2\""},
        {"a missing token", "3 2\n1 2 3\n1 0\n2 0\n", "3\n", 2,
         "malformed output: the output ends after token 1, the answer has 2 tokens"},
    };
    r.slots = {
        {"records second answer", "3 2\n1 2 3\n1 0\n2 0\n", "3\n", "\n", "token 2 (line 2)", "2",
         true, ""},
    };
    r.longest = {
        {"3 2\n1 2 3\n1 0\n2 0\n", "3\n2\n", 4},
    };
    // test-compare: the stand-ins with a planted fault, the lines of the list
    r.compare_stand_ins = {
        {"record counter off when n is odd", "records-stack", extra_line_when_odd("REAL", 1),
         "algosuite compare: records-stack: differs from the expected answer",
         "  input: 1 0 / 0\n  expected: (empty)\n  records-stack: 0\n"},
        // The reference's answers are judged by the task's checker, with its one rule for numbers.
        {"record counter with a leading zero", "records-stack", "REAL | sed 's/^/0/'\n",
         "algosuite compare: records-stack: differs from the expected answer",
         "  input: 1 1 / 0 / 1 0\n  expected: 1\n  records-stack: 01\n"},
    };
    r.mixed = {
        {"the reference off on a few instances", "records-stack", "records-stack",
         "$(( $1 % 7 )) = 2", 200, "2", "reference, checked by brute force", "expected",
         "differs from the expected answer on K of N checked instances"},
    };
    // test-stress: the stand-ins, the exhaustive runs, the reports of single failures
    r.stress_stand_ins = {
        {"records with an extra line when n is odd", extra_line_when_odd("REAL/records-stack", 1),
         "  input:     1 0 / 0\n  expected:  (nothing)\n  output:    0\n"
         "  verdict:   malformed output: token 1 (line 1), \"0\", follows the end of the answer\n"},
    };
    r.exhaustive = {
        {"records-stack", 2, 2 + 4},       // N^n, 1 <= n <= 2
        {"records-stack", 3, 3 + 9 + 27},  // N^n, 1 <= n <= 3
    };
    r.partial_failures = {
        // An extra line where n % 7 = 2.
        {"records-stack", "$(( $1 % 7 )) = 2", 200, "2", "8"},
    };
    // test-package: the sentences of the input validator
    r.sentences = {
        {"1 1\n5\n2 0\n", kInvalid, "x[1] = 2 breaks 1 <= x <= n = 1"},
    };
    // test-rows: the constants the programs copy
    r.copies = {
        {"records-stack.cpp", "kSentinel", std::to_string(suite::records::kLargestValue)},
    };
    // A Python solution, accepted with the package's limits: no memory limit is stated, and a
    // judge's default leaves room for an interpreter.
    r.foreign = {{"tests/records.py", "records.py", "python3"}};
    // test-io: the counts far beyond their input, the long answers
    r.huge_counts.push_back({"records-stack", "2147483647 1\n5\n"});
    r.long_answers = {{"records-stack", [] {
                           constexpr int kElements = 200000;
                           std::string text =
                               std::to_string(kElements) + " " + std::to_string(kElements) + "\n";
                           for (int i = 0; i < kElements; ++i) text += "5 ";
                           for (int i = 0; i < kElements; ++i) text += "\n1 0";
                           return text + "\n";
                       }}};
    return r;
}

}  // namespace

const bool kRegistered = register_task_rows("records", rows);

}  // namespace tables
