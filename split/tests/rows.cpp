// The rows of the paired split in the shared tests (tests/tables.h): the broken bounds and the
// valid instances of algosuite validate, the checker's drawn instances and verdicts, the stand-ins
// of compare and stress, the exhaustive runs, the huge counts and long answers of the I/O tests,
// the input validator's sentences and the constants the programs copy, registered under the
// task's name.
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "suite/split.h"
#include "tables.h"

namespace tables {

namespace {

TaskRows rows() {
    TaskRows r;
    // test-validate: the broken bounds, the strict reader, the valid instances, the bound edges,
    // the generators, the judged program, the listing of algosuite tasks
    r.broken = {
        {"SplitNegativeCount", "", "-1\n", "n = -1 breaks 0 <= n <= 1073741823"},
        {"SplitCountBeyondHalf32", "", "1073741824\n1 2\n",
         "n = 1073741824 breaks 0 <= n <= 1073741823"},
        {"SplitThresholdValueBeyond32", "split-threshold", "1\n2147483648\n5\n",
         "a[1] = 2147483648 breaks a[i] <= 2147483647, the 32-bit read of split-threshold"},
        {"SplitHalvesValueBelow32", "split-halves", "1\n5\n-2147483649\n",
         "b[1] = -2147483649 breaks b[i] >= -2147483648, the 32-bit read of split-halves"},
    };
    r.valid = {
        {"2\n1 2\n3 4\n", {1}},
    };
    r.readings = {
        {"Decimal", "1\n1.5\n2\n", "token 2, \"1.5\", is not an integer\n", 1},
        {"Hexadecimal", "0x3\n1 2 3\n", "token 1, \"0x3\", is not an integer\n", 1},
        {"EndsBeforeSecondRow", "2\n1 2\n", "the input ends before b[1]\n", 1},
        {"TrailingMinus", "1\n0\n0\n-\n", "token 4, \"-\", follows the last number\n", 1},
        {"TrailingSignedNumber", "1\n0\n0\n-5\n", "token 4, \"-5\", follows the last number\n", 1},
    };
    r.generated = {
        {"Split",
         [](std::mt19937_64& rng) {
             return suite::split::format(
                 suite::split::generate(rng, below(rng, 30), 1 + below(rng, 9)));
         },
         rereader(suite::split::read, suite::split::format)},
    };
    // test-check: the drawn instances, the verdicts of the checker, the files handed to it
    r.drawn = {
        {"split-threshold",
         [](std::mt19937_64& rng) {
             return suite::split::format(suite::split::generate(rng, rng() % 30, 5));
         }},
    };
    r.verdicts = {
        {"a wrong second number", "1\n0\n0\n", "0 2\n", 1,
         "wrong answer: token 2 (line 1) is \"2\", expected \"1\""},
    };
    r.slots = {
        {"split count", "1\n0\n0\n", "0 ", "\n", "token 2 (line 1)", "1", true, ""},
    };
    r.longest = {
        {"1\n0\n0\n", "0 1\n", 4},
    };
    // test-compare: the stand-ins with a planted fault, the lines of the list
    r.compare_stand_ins = {
        {"split program off when n is odd", "split-threshold", extra_line_when_odd("REAL", 1),
         "algosuite compare: split-threshold: differs from the expected answer",
         "  input: 1 / 0 / 0\n  expected: 0 1\n  split-threshold: 0 1 / 0\n"},
    };
    r.mixed = {
        {"a program that differs on purpose, on a few instances only", "split-halves",
         "split-threshold", "$(( $1 % 5 )) = 2", 60, "3", "differs from split-threshold on some",
         "split-threshold", ""},
    };
    r.listed = {
        {"split\tsplit-halves\tdiffers\t-\t"},
    };
    // test-stress: the stand-ins, the exhaustive runs, the reports of single failures
    r.stress_stand_ins = {
        {"split with an extra line when n is odd", extra_line_when_odd("REAL/split-threshold", 1),
         "  input:     1 / 0 / 0\n  expected:  0 1\n  output:    0 1 / 0\n"
         "  verdict:   malformed output: token 3 (line 2), \"0\", follows the end of the answer\n"},
        {"split into halves", "exec REAL/split-halves\n",
         "  input:     2 / 0 0 / 0 0\n  expected:  0 2\n  output:    0 1\n"
         "  verdict:   wrong answer: token 2 (line 1) is \"1\", expected \"2\"\n"},
    };
    r.exhaustive = {
        // (N + 1)^(2n), n <= 1
        {"split-threshold", 1, 1 + 4, true,
         "split-halves: must differ from split-threshold on some instance but agrees on all 5"},
        {"split-threshold", 2, 1 + 9 + 81},  // (N + 1)^(2n), n <= 2
    };
    // test-package: the sentences of the input validator
    r.sentences = {
        {"2\n1 2\n3 4\n", kValid, ""},
        {"0\n\n\n", kValid, ""},
        {"", kInvalid, "the input ends before n"},
        {"1\n1\nx\n", kInvalid, "token 3, \"x\", is not an integer"},
        {"1\n1\n2 3\n", kInvalid, "token 4, \"3\", follows the last number"},
        {"1\n1\n2147483648\n", kInvalid,
         "b[1] = 2147483648 breaks b[i] <= 2147483647, the 32-bit read of split-threshold"},
        {"200001\n", kInvalid, "the input ends before a[1]"},
        {"2\n1  2\n3 4\n", kInvalid,
         "line 2, column 3, \" \", " + kLayout +
             "one space between two numbers of a line, none at the start or end of a line"},
        {"2\n1 2 \n3 4\n", kInvalid,
         "line 2, column 4, \" \", " + kLayout + "one newline at the end of each line"},
        {"2\n1 02\n3 4\n", kInvalid,
         "token 3, \"02\", " + kLayout + "numbers have no +, no leading zeros and no -0"},
        {"2\n1 -0\n3 4\n", kInvalid,
         "token 3, \"-0\", " + kLayout + "numbers have no +, no leading zeros and no -0"},
        {"2\n1 2\n3 4", kInvalid, "the input ends before the newline after line 3"},
        {"0\n\n", kInvalid, "the input ends before the newline after line 3"},
        {"2\n1 2\n3 4\n\n", kInvalid, "line 4, column 1, \"\\x0A\", follows the last line"},
        {"2\n1 2\r\n3 4\n", kInvalid,
         "line 2, column 4, \"\\x0D\", " + kLayout +
             "no tabs, vertical tabs, form feeds or carriage returns"},
        {"2\n1\t2\n3 4\n", kInvalid,
         "line 2, column 2, \"\\x09\", " + kLayout +
             "no tabs, vertical tabs, form feeds or carriage returns"},
        {"2\n1\n2\n3 4\n", kInvalid,
         "line 2, column 2, \"\\x0A\", " + kLayout +
             "a line break only where the layout ends a line"},
    };
    // test-rows: the constants the programs copy
    r.copies = {
        {"split-threshold.cpp", "kModulus", std::to_string(suite::split::kModulus)},
        {"split-threshold.cpp", "kMaxN", std::to_string(suite::split::kLargestCount)},
        {"split-halves.cpp", "kModulus", std::to_string(suite::split::kModulus)},
        {"split-halves.cpp", "kMaxN", std::to_string(suite::split::kLargestCount)},
    };
    // Exported in the sanitizer build too, as one task with the default comparison; among the
    // quickest exports, for the export's own tests.
    r.sanitized_export = true;
    r.quick_export = true;
    // test-io: the counts far beyond their input, the long answers
    for (const char* p : {"split-threshold", "split-halves"}) {
        r.huge_counts.push_back({p, "1000000000\n1\n", true});
    }
    return r;
}

}  // namespace

const bool kRegistered = register_task_rows("split", rows);

}  // namespace tables
