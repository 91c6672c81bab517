// The rows of repeated increasing sweeps in the shared tests (tests/tables.h): the broken bounds
// and the valid instances of algosuite validate, the checker's drawn instances and verdicts, the
// stand-ins of compare and stress, the exhaustive runs, the huge counts and long answers of the I/O
// tests, the input validator's sentences and the constants the programs copy, registered under the
// task's name.
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "suite/sweeps.h"
#include "tables.h"

namespace tables {

namespace {

TaskRows rows() {
    TaskRows r;
    // test-validate: the broken bounds, the strict reader, the valid instances, the bound edges,
    // the generators, the judged program, the listing of algosuite tasks
    r.broken = {
        {"SweepsSimulateStartZero", "sweeps-simulate", "2 1\n1 2\n0 1\n", "l[1] = 0 breaks l >= 1"},
        {"SweepsSimulateNegativeSweeps", "sweeps-simulate", "2 1\n1 2\n1 -1\n",
         "k[1] = -1 breaks k >= 0"},
        {"SweepsSimulateStartBelow32", "sweeps-simulate", "1 1\n5\n-2147483649 1\n",
         "l[1] = -2147483649 breaks l[j] >= -2147483648, the 32-bit read of sweeps-simulate"},
        {"SweepsFormulaValueBeyond32", "sweeps-formula", "1 1\n2147483648\n1 1\n",
         "a[1] = 2147483648 breaks a[i] <= 2147483647, the 32-bit read of sweeps-formula"},
        {"SweepsFormulaSweepsBeyond32", "sweeps-formula", "1 1\n5\n1 2147483648\n",
         "k[1] = 2147483648 breaks k[j] <= 2147483647, the 32-bit read of sweeps-formula"},
        {"SweepsNegativeCount", "", "-1 0\n", "n = -1 breaks n >= 0"},
        {"SweepsNegativeQueryCount", "", "1 -1\n5\n", "q = -1 breaks q >= 0"},
    };
    r.valid = {
        {"2 1\n1 2\n1 1\n", {1, 2}},
    };
    r.readings = {
        {"TrailingAfterNegativeIsNotReached", "-1 0 junk\n", "n = -1 breaks n >= 0\n", 1},
        {"TrailingEscape", "2 1\n1 2\n1 1\n\x1b[2J\n",
         "token 7, \"\\x1B[2J\", follows the last number\n", 1},
        {"TrailingDelete", "2 1\n1 2\n1 1 \x7f", "token 7, \"\\x7F\", follows the last number\n",
         1},
    };
    r.generated = {
        {"Sweeps",
         [](std::mt19937_64& rng) {
             const long long lo = below(rng, 11) - 5;
             return suite::sweeps::format(suite::sweeps::generate(
                 rng, 1 + below(rng, 30), below(rng, 20), lo, lo + below(rng, 9)));
         },
         rereader(suite::sweeps::read, suite::sweeps::format)},
    };
    r.judged = {
        {"sweeps-formula", "2 1\n1 2\n0 -4\n", 0},
    };
    // test-check: the drawn instances, the verdicts of the checker, the files handed to it
    r.drawn = {
        {"sweeps-simulate",
         [](std::mt19937_64& rng) {
             return suite::sweeps::format(
                 suite::sweeps::generate(rng, 1 + rng() % 20, rng() % 10, 1, 5));
         }},
    };
    r.slots = {
        {"sweeps answer", "1 1\n0\n1 1\n", "", "\n", "token 1 (line 1)", "0", true, ""},
    };
    r.longest = {
        {"1 1\n0\n1 1\n", "0\n", 2},
    };
    // test-compare: the stand-ins with a planted fault, the lines of the list
    r.compare_stand_ins = {
        {"sweep simulator off when n is odd", "sweeps-simulate", extra_line_when_odd("REAL", 1),
         "algosuite compare: sweeps-simulate: differs from the expected answer",
         "  input: 1 0 / 0\n  expected: (empty)\n  sweeps-simulate: 0\n"},
    };
    // test-stress: the stand-ins, the exhaustive runs, the reports of single failures
    r.stress_stand_ins = {
        {"sweeps by the formula", "exec REAL/sweeps-formula\n",
         "  input:     1 1 / 0 / 1 1\n  expected:  0\n  output:    1\n"
         "  verdict:   wrong answer: token 1 (line 1) is \"1\", expected \"0\"\n"},
    };
    r.exhaustive = {
        {"sweeps-simulate", 2, 2 + 4},       // N^n, 1 <= n <= 2
        {"sweeps-simulate", 3, 3 + 9 + 27},  // N^n, 1 <= n <= 3
    };
    // test-package: the sentences of the input validator
    r.sentences = {
        {"1 1\n5\n1 11\n", kInvalid, "k[1] = 11 breaks 0 <= k <= 10"},
    };
    // test-io: the counts far beyond their input, the long answers
    r.huge_counts.push_back({"sweeps-simulate", "2147483647 1\n5\n"});
    r.huge_counts.push_back({"sweeps-formula", "2147483647 1\n5\n"});
    return r;
}

}  // namespace

const bool kRegistered = register_task_rows("sweeps", rows);

}  // namespace tables
