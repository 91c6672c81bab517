// The rows of the circle in the shared tests (tests/tables.h): the broken bounds and the
// valid instances of algosuite validate, the checker's drawn instances and verdicts, the stand-ins
// of compare and stress, the exhaustive runs, the huge counts and long answers of the I/O tests,
// the input validator's sentences and the constants the programs copy, registered under the
// task's name.
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "suite/circle.h"
#include "tables.h"

namespace tables {

namespace {

TaskRows rows() {
    TaskRows r;
    // test-validate: the broken bounds, the strict reader, the valid instances, the bound edges,
    // the generators, the judged program, the listing of algosuite tasks
    r.broken = {
        {"CircleBlocksCountBeyond32", "circle-blocks", "2147483648 1 2\n",
         "a = 2147483648 breaks a <= 2147483647, the 32-bit read of circle-blocks"},
        {"CircleBlocksCountBelow32", "circle-blocks", "1 -2147483649 2\n",
         "b = -2147483649 breaks b >= -2147483648, the 32-bit read of circle-blocks"},
        {"CircleBlocksChangesBeyond32", "circle-blocks", "1 1 99999999999\n",
         "k = 99999999999 breaks k <= 2147483647, the 32-bit read of circle-blocks"},
    };
    r.valid = {
        {"3 3 2\n", {}},
    };
    r.readings = {
        {"EmptyCircle", "", "the input ends before a\n", 1},
        {"NumberWithSuffix", "5x 1 2\n", "token 1, \"5x\", is not an integer\n", 1},
        {"TrailingWord", "3 3 2 x\n", "token 4, \"x\", follows the last number\n", 1},
        {"TrailingHash", "3 3 2\n# a comment\n", "token 4, \"#\", follows the last number\n", 1},
        // The same bytes against the last number: it is no integer then.
        {"LastNumberWithHash", "3 3 2#\n", "token 3, \"2#\", is not an integer\n", 1},
        {"AnyWhitespace", "\t3\r\n3\f 2\v\n",
         "circle-blocks: within its limits\ncircle-constant: within its limits\n", 0},
    };
    r.generated = {
        {"Circle",
         [](std::mt19937_64& rng) {
             return suite::circle::format(suite::circle::generate(rng, 1 + below(rng, 30)));
         },
         rereader(suite::circle::read, suite::circle::format)},
    };
    r.judged = {
        {"circle-constant", "99999999999999999999 1 2\n", 0,
         "circle-blocks: a = 99999999999999999999 breaks a <= 2147483647, the 32-bit read of "
         "circle-blocks\ncircle-constant: within its limits\n"},
    };
    // test-check: the drawn instances, the verdicts of the checker, the files handed to it
    r.drawn = {
        {"circle-blocks",
         [](std::mt19937_64& rng) {
             return suite::circle::format(suite::circle::generate(rng, 30));
         }},
    };
    r.verdicts = {
        {"another valid circle", "2 2 2\n", "YES\nGGBB\n", 0, "accepted"},
        {"a circle that starts inside a run", "2 2 2\n", "YES\nGBBG\n", 0, "accepted"},
        {"a change across the end of the string", "1 2 2\n", "YES\nGBG\n", 0, "accepted"},
        {"alternating letters from G", "2 2 4\n", "YES\nGBGB\n", 0, "accepted"},
        {"k = 0 is NO where the reference says NO", "3 0 0\n", "NO\n", 0, "accepted"},
        {"one letter where the reference says NO", "3 0 0\n", "YES\nBBB\n", 0, "accepted"},
        {"a circle of one letter with k = 0", "4 0 0\n", "YES\nBBBB\n", 0, "accepted"},
        {"a circle of one G", "0 1 0\n", "YES\nG\n", 0, "accepted"},
        {"a circle of one B", "1 0 0\n", "YES\nB\n", 0, "accepted"},
        {"an empty circle", "0 0 0\n", "YES\n", 0, "accepted"},
        {"NO for the empty circle", "0 0 0\n", "NO\n", 0, "accepted"},
        {"NO where k is odd", "1 1 1\n", "NO\n", 0, "accepted"},
        {"NO where no arrangement exists", "1 5 4\n", "NO\n", 0, "accepted"},
        {"a wrong arrangement where the reference says NO", "3 0 0\n", "YES\nBB\n", 1,
         "wrong answer: the arrangement has 2 B and 0 G, expected 3 and 0"},
        {"circle NO where one is built", "1 1 2\n", "NO\n", 1,
         "wrong answer: NO, but the reference builds a circle here"},
        {"wrong letter counts", "2 2 2\n", "YES\nBBBG\n", 1,
         "wrong answer: the arrangement has 3 B and 1 G, expected 2 and 2"},
        {"wrong change count", "2 2 4\n", "YES\nBBGG\n", 1,
         "wrong answer: the arrangement has 2 changes around the circle, expected 4"},
        {"the change across the end of the string counts", "2 2 2\n", "YES\nBGBG\n", 1,
         "wrong answer: the arrangement has 4 changes around the circle, expected 2"},
        {"an odd k has no arrangement", "1 1 1\n", "YES\nBG\n", 1,
         "wrong answer: the arrangement has 2 changes around the circle, expected 1"},
        {"empty output", "1 1 2\n", "", 2,
         "malformed output: the output is empty, expected YES or NO"},
        {"a letter other than B and G", "1 1 2\n", "YES\nBX\n", 2,
         "malformed output: token 2 (line 2) holds \"X\", not only the letters B and G"},
        {"a NUL byte among the letters", "1 1 2\n", std::string("YES\nB\0G\n", 7), 2,
         "malformed output: token 2 (line 2) holds \"\\x00\", not only the letters B and G"},
        {"a NUL byte after the letters", "1 1 2\n", std::string("YES\nBG\0\n", 7), 2,
         "malformed output: token 2 (line 2) holds \"\\x00\", not only the letters B and G"},
        {"lower-case letters", "1 1 2\n", "YES\nbg\n", 2,
         "malformed output: token 2 (line 2) holds \"b\", not only the letters B and G"},
        {"YES in lower case", "1 1 2\n", "yes\nBG\n", 2,
         "malformed output: token 1 (line 1) is \"yes\", expected YES or NO"},
        {"YES without its arrangement", "1 1 2\n", "YES\n", 2,
         "malformed output: the output ends after token 1, the answer has 2 tokens"},
        {"the arrangement in two tokens", "2 2 2\n", "YES\nBB GG\n", 2,
         "malformed output: token 3 (line 2), \"GG\", follows the end of the answer"},
        {"an arrangement for the empty circle", "0 0 0\n", "YES\nB\n", 2,
         "malformed output: token 2 (line 2), \"B\", follows the end of the answer"},
        {"an extra token after the arrangement", "1 1 2\n", "YES\nBG\nBG\n", 2,
         "malformed output: token 3 (line 3), \"BG\", follows the end of the answer"},
        {"a token after the last number", "1 1 2 7\n", "YES\nBG\n", 3,
         "INPUT is not a valid instance: token 4, \"7\", follows the last number"},
        {"a count beyond 32 bits", "3000000000 1 2\n", "NO\n", 3,
         "INPUT is not a valid instance: a = 3000000000 breaks a <= 2147483647, the 32-bit read of "
         "circle-blocks"},
    };
    r.slots = {
        {"circle word", "1 1 2\n", "", "\nBG\n", "token 1 (line 1)", "", false,
         ", expected YES or NO"},
    };
    r.longest = {
        {"1 1 2\n", "YES\nBG\n", 4 + 2 + 1},
    };
    // test-compare: the stand-ins with a planted fault, the lines of the list
    r.compare_stand_ins = {
        {"circle program off when a is odd", "circle-blocks", extra_line_when_odd("REAL", 1),
         "algosuite compare: circle-blocks: differs from the expected answer",
         "  input: 1 0 0\n  expected: NO\n  circle-blocks: NO / 0\n"},
        {"circle program that exits 3 after its answer", "circle-blocks", "REAL\nexit 3\n",
         "algosuite compare: circle-blocks: differs from the expected answer",
         "  input: 0 0 0\n  expected: NO\n  circle-blocks: NO / [exit status 3]\n"},
    };
    // test-stress: the stand-ins, the exhaustive runs, the reports of single failures
    r.stress_stand_ins = {
        {"circle that never builds", "exec REAL/circle-constant\n",
         "  input:     1 1 2\n  expected:  YES and a string of 1 B and 1 G with 2 changes around "
         "the circle, such as / YES / BG\n  output:    NO\n"
         "  verdict:   wrong answer: NO, but the reference builds a circle here\n"},
    };
    r.exhaustive = {
        {"circle-blocks", 2, 3 * 3 * 5},  // (N + 1)^2 (2N + 1)
        {"circle-blocks", 3, 4 * 4 * 7},  // (N + 1)^2 (2N + 1)
    };
    r.witnesses = {
        {"3", "circle-constant differs from circle-blocks on instance ", "  input: 1 1 2\n"},
    };
    // test-package: the sentences of the input validator
    r.sentences = {
        {"1000001 0 0\n", kInvalid, "a = 1000001 breaks 0 <= a <= 1000000"},
    };
    // Exported in the sanitizer build too, as one task with an output validator.
    r.sanitized_export = true;
    // test-io: the counts far beyond their input, the long answers
    r.huge_counts.push_back({"circle-blocks", "2000000000 2000000000 2\n", true});
    r.without_count = {"circle-constant"};
    return r;
}

}  // namespace

const bool kRegistered = register_task_rows("circle", rows);

}  // namespace tables
