// The rows of change counting in the shared tests (tests/tables.h): the broken bounds and the
// valid instances of algosuite validate, the checker's drawn instances and verdicts, the stand-ins
// of compare and stress, the exhaustive runs, the huge counts and long answers of the I/O tests,
// the input validator's sentences and the constants the programs copy, registered under the
// task's name.
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "suite/change.h"
#include "tables.h"

namespace tables {

namespace {

TaskRows rows() {
    TaskRows r;
    // test-validate: the broken bounds, the strict reader, the valid instances, the bound edges,
    // the generators, the judged program, the listing of algosuite tasks
    r.broken = {
        {"ChangeBinomialMultipleZero", "change-binomial", "0 1 1\n1\n1\n", "A = 0 breaks 1 <= A"},
        {"ChangeBinomialNoValues", "change-binomial", "6 0 0\n",
         "n = 0 breaks 1 <= n <= 1000000007"},
        {"ChangeBinomialTableLength", "change-binomial", "2147483647 1 1\n1\n1\n",
         "A * n + 1 = 2147483648 breaks A * n + 1 <= 2147483647"},
        {"ChangeBinomialValueZero", "change-binomial", "6 2 1\n0 3\n5\n",
         "v[1] = 0 breaks 1 <= v[i]"},
        {"ChangeBinomialValueNotDivisor", "change-binomial", "6 2 1\n2 4\n5\n",
         "v[2] = 4 breaks v[i] divides A = 6"},
        {"ChangeBinomialAmountNegative", "change-binomial", "6 1 2\n2\n4 -1\n",
         "m[2] = -1 breaks 0 <= m[j] <= 9223372036854775807"},
        {"ChangeBinomialAmountBeyond64", "change-binomial", "6 1 1\n2\n9223372036854775808\n",
         "m[1] = 9223372036854775808 breaks m[j] <= 9223372036854775807, the 64-bit read of "
         "change-binomial"},
        {"ChangeBinomialMultipleBeyond32", "change-binomial", "2147483648 1 1\n1\n1\n",
         "A = 2147483648 breaks A <= 2147483647, the 32-bit read of change-binomial"},
        {"ChangeBinomialValueBelow32", "change-binomial", "6 1 1\n-2147483649\n1\n",
         "v[1] = -2147483649 breaks v[i] >= -2147483648, the 32-bit read of change-binomial"},
        {"ChangeMatrixElevenValues", "change-matrix", "12 11 0\n1 1 1 1 1 1 1 1 1 1 1\n",
         "n = 11 breaks 1 <= n <= 10"},
        {"ChangeMatrixNoValues", "change-matrix", "6 0 0\n", "n = 0 breaks 1 <= n <= 10"},
        {"ChangeMatrixValueZero", "change-matrix", "6 1 0\n0\n", "v[1] = 0 breaks 1 <= v[i]"},
        {"ChangeMatrixSumBeyond32", "change-matrix", "1 2 0\n2147483647 1\n",
         "v[1] + ... + v[2] = 2147483648 breaks k = v[1] + ... + v[n] <= 2147483647"},
        {"ChangeMatrixAmountBeyond64", "change-matrix", "6 1 1\n2\n-9223372036854775809\n",
         "m[1] = -9223372036854775809 breaks m[j] >= -9223372036854775808, the 64-bit read of "
         "change-matrix"},
        {"ChangeTableAmountAboveTable", "change-table", "6 1 1\n2\n50000001\n",
         "m[1] = 50000001 breaks 0 <= m[j] <= 50000000"},
        {"ChangeTableAmountNegative", "change-table", "6 1 1\n2\n-1\n",
         "m[1] = -1 breaks 0 <= m[j] <= 50000000"},
        {"ChangeTableValueZero", "change-table", "6 1 1\n0\n1\n",
         "v[1] = 0 breaks 1 <= v[i] <= 2147483647"},
        {"ChangeTableValueBeyond32", "change-table", "6 1 1\n2147483648\n1\n",
         "v[1] = 2147483648 breaks v[i] <= 2147483647, the 32-bit read of change-table"},
        {"ChangeNegativeValueCount", "", "6 -1 0\n", "n = -1 breaks n >= 0"},
        {"ChangeNegativeAmountCount", "", "6 2 -1\n2 3\n", "q = -1 breaks q >= 0"},
        {"ChangeValueCountBeyond32", "", "6 3000000000 0\n",
         "n = 3000000000 breaks n <= 2147483647"},
    };
    r.restated = {
        {suite::change::kDivides.label, "every v[i] a divisor of A"},
    };
    r.valid = {
        {"6 2 2\n2 3\n5 7\n", {2, 3}},
    };
    r.readings = {
        {"EmptyChange", "", "the input ends before A\n", 1},
        {"EndsBeforeAmount", "6 2 3\n2 3\n5 6\n", "the input ends before m[3]\n", 1},
        {"TrailingPlus", "1 1 1\n1\n1\n+\n", "token 6, \"+\", follows the last number\n", 1},
    };
    r.edges = {
        // The binomial program's table of A * n + 1 entries; 2^31 - 1 is prime.
        {"BinomialTableAtItsLimit", "change-binomial", suite::change::kTableLength.label, Side::At,
         "1073741823 2 0\n1 1\n", ""},
        {"BinomialTableOneBelow", "change-binomial", suite::change::kTableLength.label, Side::Below,
         "2147483645 1 0\n1\n", ""},
        {"BinomialTableOneAbove", "change-binomial", suite::change::kTableLength.label, Side::Above,
         "2147483647 1 0\n1\n", "A * n + 1 = 2147483648"},
        {"BinomialTableTwoAboveWithTwoValues", "change-binomial", suite::change::kTableLength.label,
         Side::Above, "1073741824 2 0\n1 1\n", "A * n + 1 = 2147483649"},
        // The matrix program's sum of the values.
        {"MatrixSumAtItsLimit", "change-matrix", suite::change::kMatrixSum.label, Side::At,
         "1 3 0\n1 2147483645 1\n", ""},
        {"MatrixSumOneBelow", "change-matrix", suite::change::kMatrixSum.label, Side::Below,
         "1 2 0\n2147483645 1\n", ""},
        {"MatrixSumOneAbove", "change-matrix", suite::change::kMatrixSum.label, Side::Above,
         "1 3 0\n1 2147483646 1\n", "v[1] + ... + v[3] = 2147483648"},
    };
    r.generated = {
        {"Change",
         [](std::mt19937_64& rng) {
             return suite::change::format(suite::change::generate(rng, 12, 200, 100000, 8));
         },
         rereader(suite::change::read, suite::change::format)},
    };
    r.judged = {
        {"", "6 11 0\n1 1 1 1 1 1 1 1 1 1 1\n", 0},
    };
    r.first_broken = {
        {"6 2 2\n4 0\n-1 99\n",
         "change-binomial: v[1] = 4 breaks v[i] divides A = 6\n"
         "change-matrix: v[2] = 0 breaks 1 <= v[i]\n"
         "change-table: v[2] = 0 breaks 1 <= v[i] <= 2147483647\n"},
    };
    // test-check: the drawn instances, the verdicts of the checker, the files handed to it
    r.drawn = {
        {"change-binomial",
         [](std::mt19937_64& rng) {
             return suite::change::format(suite::change::generate(rng, 8, 40, 1000, 10));
         }},
    };
    r.slots = {
        {"change count", "1 1 1\n1\n1\n", "", "\n", "token 1 (line 1)", "1", true, ""},
    };
    r.longest = {
        {"1 1 1\n1\n1\n", "1\n", 2},
    };
    // test-compare: the stand-ins with a planted fault, the lines of the list
    r.compare_stand_ins = {
        {"narrower program off when n is odd", "change-matrix", extra_line_when_odd("REAL", 2),
         "algosuite compare: change-matrix: must agree with change-binomial but differs",
         "  input: 1 1 0 / 1\n  change-binomial: (empty)\n  change-matrix: 0\n"},
        {"table program off when n is odd", "change-table", extra_line_when_odd("REAL", 2),
         "algosuite compare: change-table: must agree with change-binomial but differs",
         "  input: 1 1 0 / 1\n  change-binomial: (empty)\n  change-table: 0\n"},
    };
    r.listed = {
        {"change\tchange-matrix\tagrees\tn <= 10\t"},
        {"change\tchange-table\tagrees\tamounts <= 50000000\t"},
    };
    // test-stress: the stand-ins, the exhaustive runs, the reports of single failures
    r.stress_stand_ins = {
        {"change with an extra line when n is odd", extra_line_when_odd("REAL/change-binomial", 2),
         "  input:     1 1 0 / 1\n  expected:  (nothing)\n  output:    0\n"
         "  verdict:   malformed output: token 1 (line 1), \"0\", follows the end of the answer\n"},
        {"change answer followed by a megabyte of newlines",
         "REAL/change-binomial\nhead -c 1100000 /dev/zero | tr '\\0' '\\n'\n",
         "  input:     1 1 0 / 1\n  expected:  (nothing)\n  output:    (nothing)\n"
         "  verdict:   output limit exceeded: more than 1048576 bytes\n"},
    };
    r.exhaustive = {
        // 1 <= n <= N values, divisors of A in 1..N, one amount in 0..N: A = 1 with the value 1 and
        // 2 amounts at N = 1; (1 + 2 + 1 + 4) * 3 at N = 2.
        {"change-binomial", 1, 2},
        {"change-binomial", 2, 24},
    };
    r.narrower = {
        // change-matrix takes at most 10 values: every instance stays within them.
        {"input=$(cat)\nset -- $input\n[ \"$2\" -le 10 ] || exit 3\n"
         "printf '%s\\n' \"$input\" | REAL/change-binomial\n",
         "change-matrix", "40", "  verdict:   exit status 3\n"},
    };
    // test-package: the sentences of the input validator
    r.sentences = {
        {"6 2 1\n4 3\n5\n", kInvalid, "v[1] = 4 breaks v[i] divides A = 6"},
    };
    // test-rows: the constants the programs copy
    r.copies = {
        {"change-binomial.cpp", "kMod", std::to_string(suite::change::kMod)},
        {"change-matrix.cpp", "kMod", std::to_string(suite::change::kMod)},
        {"change-matrix.cpp", "kMostValues", std::to_string(suite::change::kMatrixValues)},
        {"change-table.cpp", "kMod", std::to_string(suite::change::kMod)},
        {"change-table.cpp", "kLargestAmount", std::to_string(suite::change::kTableAmount)},
    };
    // test-io: the counts far beyond their input, the long answers
    for (const char* p : {"change-binomial", "change-matrix", "change-table"}) {
        r.huge_counts.push_back({p, "1 100000000 1\n1\n"});
    }
    r.huge_counts.push_back({"change-binomial", "1000000000 1 0\n1\n", true});  // a table of 4 GB
    // The matrix of the recurrence of order 6000: 6000 rows of 24 KB.
    r.huge_counts.push_back({"change-matrix", "1 1 0\n6000\n", true, true, std::size_t{128} << 20});
    return r;
}

}  // namespace

const bool kRegistered = register_task_rows("change", rows);

}  // namespace tables
