// The rows of the timed quotient search in the shared tests (tests/tables.h): the broken bounds and
// the valid instances of algosuite validate, the checker's drawn instances and verdicts, the
// stand-ins of compare and stress, the exhaustive runs, the huge counts and long answers of the I/O
// tests, the input validator's sentences and the constants the programs copy, registered under the
// task's name.
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "suite/quotient.h"
#include "tables.h"

namespace tables {

namespace {

static_assert(suite::quotient::kBudgetSeconds == 0.9, "the budget its program copies");

TaskRows rows() {
    TaskRows r;
    // test-validate: the broken bounds, the strict reader, the valid instances, the bound edges,
    // the generators, the judged program, the listing of algosuite tasks
    r.broken = {
        {"QuotientDivisorBeyond64", "quotient-timed", "9223372036854775808 5\n",
         "x = 9223372036854775808 breaks x <= 9223372036854775807, the 64-bit read of "
         "quotient-timed"},
        {"QuotientOtherBelow64", "quotient-timed", "3 -9223372036854775809\n",
         "y = -9223372036854775809 breaks y >= -9223372036854775808, the 64-bit read of "
         "quotient-timed"},
    };
    r.valid = {
        {"3 5\n", {}},
    };
    r.readings = {
        {"EmptyQuotient", "", "the input ends before x\n", 1},
        {"LoneMinus", "3 -\n", "token 2, \"-\", is not an integer\n", 1},
        {"DoubleMinus", "--3 4\n", "token 1, \"--3\", is not an integer\n", 1},
        {"TrailingHighByte", "3 5\n\xff\n", "token 3, \"\\xFF\", follows the last number\n", 1},
        {"TrailingUtf8", "3 5 \xc3\xa9\n", "token 3, \"\\xC3\\xA9\", follows the last number\n", 1},
        {"LastNumberWithHighByte", "3 5\xff\n", "token 2, \"5\\xFF\", is not an integer\n", 1},
        {"FortyTwoDigitsShownCut", "1 100000000000000000000000000000000000000000\n",
         "quotient-timed: y = 1000000000000000000000000000000000000000... breaks y <= "
         "9223372036854775807, the 64-bit read of quotient-timed\n",
         1},
    };
    r.generated = {
        {"Quotient",
         [](std::mt19937_64& rng) {
             const auto& cases = suite::quotient::cases();
             return suite::quotient::format(cases[rng() % cases.size()]);
         },
         rereader(suite::quotient::read, suite::quotient::format)},
    };
    // test-check: the drawn instances, the verdicts of the checker, the files handed to it
    r.answered = {
        {"quotient-timed", {"4 5\n", "3 3\n", "1 0\n", "-3 -5\n", "4611686018427387904 0\n"}},
    };
    r.verdicts = {
        {"the settled quotient answer", "4 5\n", "11\n", 0, "accepted"},
        {"a quotient answer of 100 blocks", "3 3\n", "299\n", 0, "accepted"},
        {"no quotient block qualifies", "1 5\n", "-1\n", 0, "accepted"},
        {"every quotient candidate is -1", "0 7\n", "-1\n", 0, "accepted"},
        {"a wrapping quotient answer", "4611686018427387904 0\n", "9223372036854775807\n", 0,
         "accepted"},
        // The quotient instances of the largest magnitudes, the decided ones: x and y multiples of
        // 2^62 (the qualifying blocks repeat every 4 blocks), or x odd (each answer is the
        // candidate of one block b, x * (b + 1) = answer + 1 modulo 2^64).
        {"quotient -2^63 0: the even blocks qualify", "-9223372036854775808 0\n",
         "9223372036854775807\n", 0, "accepted"},
        {"quotient -2^63 -2^63: every block qualifies",
         "-9223372036854775808 -9223372036854775808\n", "-1\n", 0, "accepted"},
        {"quotient -2^63 2^62: the last of each hundred qualifies",
         "-9223372036854775808 4611686018427387904\n", "-1\n", 0, "accepted"},
        {"quotient -2^62 -2^63: -1 as the candidate of the last block",
         "-4611686018427387904 -9223372036854775808\n", "-1\n", 0, "accepted"},
        {"quotient -2^62 -2^62: the block before the last",
         "-4611686018427387904 -4611686018427387904\n", "4611686018427387903\n", 0, "accepted"},
        {"quotient 1-2^63 -2^63: 100 blocks", "-9223372036854775807 -9223372036854775808\n", "99\n",
         0, "accepted"},
        {"quotient 1-2^63 -2^63: 10^18 blocks", "-9223372036854775807 -9223372036854775808\n",
         "999999999999999999\n", 0, "accepted"},
        {"quotient 1-2^63 -2^63: the last whole hundred below 2^63",
         "-9223372036854775807 -9223372036854775808\n", "9223372036854775799\n", 0, "accepted"},
        {"quotient -1 -2^63: 200 blocks", "-1 -9223372036854775808\n", "-201\n", 0, "accepted"},
        // At the edges of the decided instances: x with 26 trailing zero bits (the candidate's
        // blocks lie 2^38 apart, 2^25 of them below 2^63), and x and y sharing 41.
        {"quotient 3*2^26 1: 100 blocks", "201326592 1\n", "20132659199\n", 0, "accepted"},
        {"quotient 3*2^26 1-2^63: block 3 + 9 * 2^38 is the last of its hundred",
         "201326592 -9223372036854775807\n", "805306367\n", 0, "accepted"},
        {"quotient 2^41 2^41: 200 blocks", "2199023255552 2199023255552\n", "439804651110399\n", 0,
         "accepted"},
        {"quotient 2^41 2^41: a count of blocks past 2^40", "2199023255552 2199023255552\n",
         "-9223363240761753601\n", 0, "accepted"},
        {"quotient 3*2^41 -2^41: a count of blocks past 2^40", "6597069766656 -2199023255552\n",
         "-9223365439785009153\n", 0, "accepted"},
        {"a quotient answer no time budget gives", "4 5\n", "7\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives 7"},
        {"a quotient candidate that is not the last of its hundred", "3 3\n", "290\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives 290"},
        {"-1 where a block qualifies", "4 5\n", "-1\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives -1"},
        {"a quotient answer other than -1 where x = 0", "0 7\n", "0\n", 1,
         "wrong answer: every candidate is -1, the answer is 0"},
        {"a wrapping quotient answer no run gives", "4611686018427387904 0\n",
         "4611686018427387903\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives "
         "4611686018427387903"},
        {"quotient -2^63 0: the candidate of the odd blocks, which never qualify",
         "-9223372036854775808 0\n", "-1\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives -1"},
        {"quotient -2^63 0: one below the answer", "-9223372036854775808 0\n",
         "9223372036854775806\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives "
         "9223372036854775806"},
        {"quotient -2^63 -2^63: the block before the last",
         "-9223372036854775808 -9223372036854775808\n", "9223372036854775807\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives "
         "9223372036854775807"},
        {"quotient -2^63 -2^63: -2^63 itself", "-9223372036854775808 -9223372036854775808\n",
         "-9223372036854775808\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives "
         "-9223372036854775808"},
        {"quotient -2^63 -2^62: -1 qualifies only before the last",
         "-9223372036854775808 -4611686018427387904\n", "-1\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives -1"},
        {"quotient -2^62 -2^63: the block before the last",
         "-4611686018427387904 -9223372036854775808\n", "4611686018427387903\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives "
         "4611686018427387903"},
        {"quotient -2^62 -2^63: a candidate that never qualifies",
         "-4611686018427387904 -9223372036854775808\n", "-4611686018427387905\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives "
         "-4611686018427387905"},
        // Both multiples of 2^41 and negative: some blocks qualify, none of them gives -1.
        {"quotient -39*2^41 -40*2^41: -1 where the blocks that qualify give others",
         "-85761906966528 -87960930222080\n", "-1\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives -1"},
        {"quotient -2^62 -2^62: -1 never qualifies", "-4611686018427387904 -4611686018427387904\n",
         "-1\n", 1, "wrong answer: no number of blocks processed, a multiple of 100, gives -1"},
        {"quotient 1-2^63 -2^63: a block before the last of its hundred",
         "-9223372036854775807 -9223372036854775808\n", "97\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives 97"},
        {"quotient 1-2^63 -2^63: the candidate of an even block",
         "-9223372036854775807 -9223372036854775808\n", "-9223372036854775710\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives "
         "-9223372036854775710"},
        {"quotient 1-2^63 -2^63: the candidate of no block below 2^63",
         "-9223372036854775807 -9223372036854775808\n", "100\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives 100"},
        {"quotient 1-2^63 -2^63: the candidate of block 2^63 - 1",
         "-9223372036854775807 -9223372036854775808\n", "9223372036854775807\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives "
         "9223372036854775807"},
        {"quotient 1-2^63 -2^63: -1 where the first hundred qualifies",
         "-9223372036854775807 -9223372036854775808\n", "-1\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives -1"},
        {"quotient -1 -2^63: a block before the last of its hundred", "-1 -9223372036854775808\n",
         "-99\n", 1, "wrong answer: no number of blocks processed, a multiple of 100, gives -99"},
        {"quotient 3*2^26 1: a block before the last of its hundred", "201326592 1\n",
         "19931332607\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives 19931332607"},
        {"quotient 3*2^26 1-2^63: every block of the candidate qualifies, none last",
         "201326592 -9223372036854775807\n", "402653183\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives 402653183"},
        {"quotient 2^41 2^41: a block before the last of its hundred",
         "2199023255552 2199023255552\n", "2199023255551\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives 2199023255551"},
        {"quotient 3*2^41 -2^41: a block before the last of its hundred",
         "6597069766656 -2199023255552\n", "6597069766655\n", 1,
         "wrong answer: no number of blocks processed, a multiple of 100, gives 6597069766655"},
        {"a quotient word", "4 5\n", "eleven\n", 2,
         "malformed output: token 1 (line 1) is \"eleven\", not an integer"},
        {"an empty quotient output", "4 5\n", "\n", 2, "malformed output: the output is empty"},
        {"two quotient answers", "4 5\n", "11 11\n", 2,
         "malformed output: token 2 (line 1), \"11\", follows the end of the answer"},
        {"a word in the input", "4 five\n", "11\n", 3,
         "INPUT is not a valid instance: token 2, \"five\", is not an integer"},
        {"a quotient instance the checker cannot decide", "134217728 1\n", "0\n", 3,
         "cannot decide this instance: x is a multiple of 2^27 and x and y share fewer than 41 "
         "trailing zero bits"},
        {"quotient -2^63 with an odd y cannot be decided",
         "-9223372036854775808 -9223372036854775807\n", "-1\n", 3,
         "cannot decide this instance: x is a multiple of 2^27 and x and y share fewer than 41 "
         "trailing zero bits"},
        {"quotient 2^41 2^40 cannot be decided", "2199023255552 1099511627776\n", "-1\n", 3,
         "cannot decide this instance: x is a multiple of 2^27 and x and y share fewer than 41 "
         "trailing zero bits"},
    };
    r.slots = {
        {"quotient answer", "4 5\n", "", "\n", "token 1 (line 1)", "11", false, ""},
    };
    r.longest = {
        {"4 5\n", "11\n", 21},
    };
    // test-compare: the stand-ins with a planted fault, the lines of the list
    r.compare_stand_ins = {
        {"quotient search off when x is odd", "quotient-timed", extra_line_when_odd("REAL", 1),
         "algosuite compare: quotient-timed: differs from the expected answer",
         "  input: 3 5\n  expected: 2\n  quotient-timed: 2 / 0\n"},
    };
    // test-stress: the stand-ins, the exhaustive runs, the reports of single failures
    r.stress_stand_ins = {
        {"quotient answer with a plus sign", "cat > /dev/null\necho +2\n",
         "  input:     3 5\n  expected:  the candidate of the last qualifying block below some "
         "multiple of 100, such as 2 after 100 blocks\n  output:    +2\n"
         "  verdict:   wrong answer: token 1 (line 1) is \"+2\", not the shortest form of 2\n"},
        {"quotient answer -0", "cat > /dev/null\necho -0\n",
         "  output:    -0\n"
         "  verdict:   wrong answer: token 1 (line 1) is \"-0\", not the shortest form of 0\n"},
        {"quotient answer of a lone minus", "cat > /dev/null\necho -\n",
         "  output:    -\n  verdict:   malformed output: token 1 (line 1) is \"-\", not an "
         "integer\n"},
    };
    r.exhaustive = {
        // x, y in -N..N where the answer is settled: x = 0 (2N + 1), x = 1 and 1 <= y <= N (N),
        // x = -k and -k <= y <= N (N + k + 1 for each k from 1 to N); none with 2 <= x < y <= N.
        // Stress runs the reference at the first size only: its runs take 0.9 s each and are the
        // same at both.
        {"quotient-timed", 1, 3 + 1 + 3},
        {"quotient-timed", 2, 5 + 2 + (4 + 5), false},
    };
    // test-package: the sentences of the input validator
    r.sentences = {
        {"134217728 5\n", kInvalid,
         "y = 5 breaks x = 0, x not a multiple of 2^27, or both x and y multiples of 2^41"},
    };
    // test-rows: the constants the programs copy
    r.copies = {
        {"quotient-timed.cpp", "kClockPeriod", std::to_string(suite::quotient::kClockPeriod)},
        {"quotient-timed.cpp", "kBudgetSeconds", "0.9"},
    };
    // A drawn instance costs 0.9 s a run: the answers of the search on chosen instances are
    // checked instead (answered, above).
    r.no_drawn_row = "a drawn instance costs 0.9 s a run";
    r.unguarded = {{"quotient-timed", "its time is its budget by definition"}};
    // test-io: the counts far beyond their input, the long answers
    r.without_count = {"quotient-timed"};
    return r;
}

}  // namespace

const bool kRegistered = register_task_rows("quotient", rows);

}  // namespace tables
