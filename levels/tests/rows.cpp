// The rows of the three-level balance in the shared tests (tests/tables.h): the broken bounds and
// the valid instances of algosuite validate, the checker's drawn instances and verdicts, the
// stand-ins of compare and stress, the exhaustive runs, the huge counts and long answers of the I/O
// tests, the input validator's sentences and the constants the programs copy, registered under the
// task's name.
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "suite/levels.h"
#include "tables.h"

namespace tables {

namespace {

TaskRows rows() {
    TaskRows r;
    // test-validate: the broken bounds, the strict reader, the valid instances, the bound edges,
    // the generators, the judged program, the listing of algosuite tasks
    r.broken = {
        {"LevelsLevelFour", "levels-tally", "1\n1\n4\n5\n",
         "t[1] of case 1 = 4 breaks 1 <= t[i] <= 3"},
        {"LevelsLevelZeroInSecondCase", "levels-tally", "2\n1\n1\n5\n2\n1 0\n5 5\n",
         "t[2] of case 2 = 0 breaks 1 <= t[i] <= 3"},
        {"LevelsAmountBeyond64", "levels-tally", "1\n1\n1\n9223372036854775808\n",
         "x[1] of case 1 = 9223372036854775808 breaks x[i] <= 9223372036854775807, the 64-bit read "
         "of levels-tally"},
        {"LevelsNegativeCaseCount", "", "-1\n", "T = -1 breaks T >= 0"},
        {"LevelsNegativeEntryCount", "", "2\n0\n-1\n", "n of case 2 = -1 breaks n >= 0"},
    };
    r.valid = {
        {"1\n2\n1 3\n5 -5\n", {1, 2}},
    };
    r.readings = {
        {"EmptyLevels", " \n\t\n", "the input ends before T\n", 1},
        {"EndsBeforeCase", "2\n1\n1\n5\n", "the input ends before n of case 2\n", 1},
        {"EndsBeforeLevels", "1\n2\n1\n", "the input ends before t[2] of case 1\n", 1},
        {"TrailingAfterCases", "1\n0\n7\n", "token 3, \"7\", follows the last number\n", 1},
        {"TrailingNul", std::string("1\n1\n1\n5\n\0\n", 10),
         "token 5, \"\\x00\", follows the last number\n", 1},
        {"EmptyCaseWithoutLines", "2 0 1 3 -5\n", "levels-tally: within its limits\n", 0},
    };
    r.generated = {
        // Levels other than 1 .. 3, which the generator writes on purpose, are the one bound its
        // instances may break.
        {"Levels",
         [](std::mt19937_64& rng) {
             return suite::levels::format(
                 suite::levels::generate(rng, below(rng, 6), 8, 1 + below(rng, 20)));
         },
         rereader(suite::levels::read, suite::levels::format),
         " breaks 1 <= t[i] <= 3",
         {" = 0 breaks", " = 4 breaks", " = -1 breaks"}},
    };
    // test-check: the drawn instances, the verdicts of the checker, the files handed to it
    r.drawn = {
        {"levels-tally",
         [](std::mt19937_64& rng) {
             // The generator's other levels lie outside the reference's limits.
             suite::levels::Instance in = suite::levels::generate(rng, 1 + rng() % 4, 10, 5);
             for (suite::levels::Case& c : in.cases) {
                 for (long long& t : c.t) t = t < 1 || t > 3 ? 2 : t;
             }
             return suite::levels::format(in);
         }},
    };
    r.verdicts = {
        {"a wrong word", "1\n1\n3\n5\n", "Yes\n", 1,
         "wrong answer: token 1 (line 1) is \"Yes\", expected \"No\""},
        {"a word of another case", "1\n1\n3\n5\n", "no\n", 2,
         "malformed output: token 1 (line 1) is \"no\", not one of the task's words"},
        {"a number where levels has a word", "1\n1\n3\n5\n", "0\n", 2,
         "malformed output: token 1 (line 1) is \"0\", not one of the task's words"},
        {"a level outside the reference's limits", "1\n1\n4\n5\n", "Yes\n", 3,
         "INPUT is not a valid instance: t[1] of case 1 = 4 breaks 1 <= t[i] <= 3"},
    };
    r.slots = {
        {"levels word", "1\n1\n3\n5\n", "", "\n", "token 1 (line 1)", "", true,
         ", not one of the task's words"},
    };
    r.longest = {
        {"1\n1\n3\n5\n", "No\n", 3},
    };
    // test-compare: the stand-ins with a planted fault, the lines of the list
    r.compare_stand_ins = {
        {"balance checker off when the number of cases is odd", "levels-tally",
         extra_line_when_odd("REAL", 1),
         "algosuite compare: levels-tally: differs from the expected answer",
         "  input: 1 / 0\n  expected: Yes\n  levels-tally: Yes / 0\n"},
    };
    // test-stress: the stand-ins, the exhaustive runs, the reports of single failures
    r.stress_stand_ins = {
        {"levels with an extra line when T is odd", extra_line_when_odd("REAL/levels-tally", 1),
         "  input:     1 / 0\n  expected:  Yes\n  output:    Yes / 0\n"
         "  verdict:   malformed output: token 2 (line 2), \"0\", follows the end of the answer\n"},
    };
    r.exhaustive = {
        {"levels-tally", 1, 1 + 9},         // (3 (2N + 1))^n, n <= 1
        {"levels-tally", 2, 1 + 15 + 225},  // (3 (2N + 1))^n, n <= 2
    };
    // test-package: the sentences of the input validator
    r.sentences = {
        {"1\n1\n4\n5\n", kInvalid, "t[1] of case 1 = 4 breaks 1 <= t[i] <= 3"},
    };
    // Among the quickest exports, for the export's own tests.
    r.quick_export = true;
    // test-io: the counts far beyond their input, the long answers
    r.huge_counts.push_back({"levels-tally", "1\n1000000000000\n1 2\n"});
    r.long_answers = {{"levels-tally", [] {
                           constexpr int kElements = 200000;
                           std::string text = std::to_string(kElements) + "\n";
                           for (int i = 0; i < kElements; ++i) text += "1\n1\n5\n";
                           return text;
                       }}};
    return r;
}

}  // namespace

const bool kRegistered = register_task_rows("levels", rows);

}  // namespace tables
