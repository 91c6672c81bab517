// The rows of stride selection in the shared tests (tests/tables.h): the broken bounds and the
// valid instances of algosuite validate, the checker's drawn instances and verdicts, the stand-ins
// of compare and stress, the exhaustive runs, the huge counts and long answers of the I/O tests,
// the input validator's sentences and the constants the programs copy, registered under the
// task's name.
#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "suite/stride.h"
#include "tables.h"

namespace tables {

namespace {

// The valid instance whose answer is 2, which the hostile files' commands read as IN.
const std::string kIn = "2 0\n1 1\n";

// The instances every exhaustive run counts, from the definition in the usage text: n <= N,
// values 1..N, t in 0..n.
long long stride_total(int N) {
    // With N = 2 the sum is 1 * 1 + 2 * 2 + 3 * 4 = 17, and with N = 3 it is 1 + 6 + 27 + 108 =
    // 142. N bounds both the length of a row and its values, so going from N to N + 1 adds new
    // values to the short rows as well as one more length.
    long double total = 0;
    // A row of n values has N^n fillings, and each goes with the n + 1 gaps 0 to n. For n = 0 the
    // power is 1 and there is one gap, so the empty row counts once.
    for (int n = 0; n <= N; ++n) total += (n + 1) * std::pow(static_cast<long double>(N), n);
    // The cast cuts off a fraction instead of rounding, so the sum has to be exact: a total a hair
    // below 1593 would come out as 1592. The terms are whole numbers, and for the sizes used below
    // they are far smaller than a long double's exact range.
    return static_cast<long long>(total);
}

// A stand-in that reads the whole input, then runs the real program on it, one too high when n
// is odd.
const std::string kOddN =
    "input=$(cat)\nset -- $input\n"
    "printf '%s\\n' \"$input\" | REAL | awk -v n=\"$1\" '{ if (n % 2) $1 = $1 + 1; print }'\n";

// Fills one TaskRows, a table per field, and hands it back. The assignments touch different fields
// and do not depend on each other, so a table can be moved or extended alone. The columns are
// matched by position: a new row must keep their order, and only columns at the end can be left
// out, as the last one is in the first of the two pushes to huge_counts.
TaskRows rows() {
    // In the broken rows an input should break the limit its message names before any other.
    // StrideSetwalkPrunedScanBound has values 2^62 and 2^62 - 1, whose sum is exactly 2^63 - 1 and
    // so allowed, while K = 2 and M = 2^62 give K * M = 2^63. Sum messages stop at the first
    // prefix that is too large: for 2^63 - 1, 1, 1 that is a[1] + ... + a[2].
    // StrideUnitgapValueNegative also has t = -1, yet a[1] is named, because stride-unitgap has no
    // lower limit on t.
    TaskRows r;
    // test-validate: the broken bounds, the strict reader, the valid instances, the bound edges,
    // the generators, the judged program, the listing of algosuite tasks
    r.broken = {
        {"StrideBlocksValueZero", "stride-blocks", "3 1\n5 0 7\n",
         "a[2] = 0 breaks 1 <= a[i] <= 1000000228"},
        {"StrideBlocksValueAboveStart", "stride-blocks", "2 0\n1000000229 5\n",
         "a[1] = 1000000229 breaks 1 <= a[i] <= 1000000228"},
        {"StrideBlocksNegativeGap", "stride-blocks", "1 -1\n5\n",
         "t = -1 breaks 0 <= t <= 9223372036854775807"},
        {"StrideBlocksGapBeyond64", "stride-blocks", "1 9223372036854775808\n5\n",
         "t = 9223372036854775808 breaks t <= 9223372036854775807, the 64-bit read of "
         "stride-blocks"},
        {"StrideBlocksGapBelow64", "stride-blocks", "1 -9223372036854775809\n5\n",
         "t = -9223372036854775809 breaks t >= -9223372036854775808, the 64-bit read of "
         "stride-blocks"},
        {"StrideBlocksValueBeyond64", "stride-blocks", "1 0\n99999999999999999999\n",
         "a[1] = 99999999999999999999 breaks a[i] <= 9223372036854775807, the 64-bit read of "
         "stride-blocks"},
        {"StrideBlocksValueBelow64", "stride-blocks", "1 0\n-99999999999999999999\n",
         "a[1] = -99999999999999999999 breaks a[i] >= -9223372036854775808, the 64-bit read of "
         "stride-blocks"},
        {"StrideUnionfindValueZero", "stride-unionfind", "3 1\n0 3 5\n",
         "a[1] = 0 breaks 1 <= a[i] <= 2147483647"},
        {"StrideUnionfindNegativeGap", "stride-unionfind", "1 -1\n5\n",
         "t = -1 breaks 0 <= t <= 2147483647"},
        {"StrideUnionfindGapBeyond32", "stride-unionfind", "3 3000000000\n5 1 4\n",
         "t = 3000000000 breaks t <= 2147483647, the 32-bit read of stride-unionfind"},
        {"StrideUnionfindGapBelow32", "stride-unionfind", "1 -2147483649\n5\n",
         "t = -2147483649 breaks t >= -2147483648, the 32-bit read of stride-unionfind"},
        {"StrideUnionfindValueBeyond32", "stride-unionfind", "1 0\n3000000000\n",
         "a[1] = 3000000000 breaks a[i] <= 2147483647, the 32-bit read of stride-unionfind"},
        {"StrideUnionfindScanValueZero", "stride-unionfind-scan", "3 1\n1 0 5\n",
         "a[2] = 0 breaks 1 <= a[i] <= 2147483647"},
        {"StrideUnionfindScanNegativeGap", "stride-unionfind-scan", "2 -3\n5 1\n",
         "t = -3 breaks 0 <= t <= 2147483647"},
        {"StrideUnionfindScanValueBeyond32", "stride-unionfind-scan", "2 0\n1 2147483648\n",
         "a[2] = 2147483648 breaks a[i] <= 2147483647, the 32-bit read of stride-unionfind-scan"},
        {"StrideSetwalkValueNegative", "stride-setwalk", "3 1\n-1 2 9\n",
         "a[1] = -1 breaks 1 <= a[i]"},
        {"StrideSetwalkNegativeGap", "stride-setwalk", "1 -1\n5\n",
         "t = -1 breaks 0 <= t <= 9223372036854775807"},
        {"StrideSetwalkSumBeyond64", "stride-setwalk", "2 0\n9223372036854775807 5\n",
         "a[1] + ... + a[2] = 9223372036854775812 breaks the sum of all aᵢ at most "
         "9223372036854775807"},
        {"StrideSetwalkValueBeyond64", "stride-setwalk", "2 0\n1 9223372036854775808\n",
         "a[2] = 9223372036854775808 breaks a[i] <= 9223372036854775807, the 64-bit read of "
         "stride-setwalk"},
        {"StrideSetwalkPrunedScanBound", "stride-setwalk-pruned",
         "2 0\n4611686018427387904 4611686018427387903\n",
         "K * M = 9223372036854775808 breaks K * (M - x) <= 9223372036854775807"},
        {"StrideSetwalkPrunedValueZero", "stride-setwalk-pruned", "3 1\n0 3 5\n",
         "a[1] = 0 breaks 1 <= a[i]"},
        {"StrideSetwalkPrunedNegativeGap", "stride-setwalk-pruned", "1 -1\n5\n",
         "t = -1 breaks 0 <= t <= 9223372036854775807"},
        {"StrideSetwalkPrunedSumBeyond64", "stride-setwalk-pruned",
         "3 2\n9223372036854775807 1 1\n",
         "a[1] + ... + a[2] = 9223372036854775808 breaks the sum of all aᵢ at most "
         "9223372036854775807"},
        {"StrideSetwalkPrunedGapBeyond64", "stride-setwalk-pruned", "1 18446744073709551616\n5\n",
         "t = 18446744073709551616 breaks t <= 9223372036854775807, the 64-bit read of "
         "stride-setwalk-pruned"},
        {"StrideUnitgapValueNegative", "stride-unitgap", "3 -1\n-1 2 9\n",
         "a[1] = -1 breaks 1 <= a[i]"},
        {"StrideUnitgapSumBeyond64", "stride-unitgap", "2 5\n9223372036854775807 5\n",
         "a[1] + ... + a[2] = 9223372036854775812 breaks the sum of all aᵢ at most "
         "9223372036854775807"},
        {"StrideUnitgapGapBeyond64", "stride-unitgap", "1 99999999999999999999\n5\n",
         "t = 99999999999999999999 breaks t <= 9223372036854775807, the 64-bit read of "
         "stride-unitgap"},
        {"StrideNegativeCount", "", "-1 5\n", "n = -1 breaks n >= 0"},
        {"StrideCountBeyond64", "", "99999999999999999999 1\n",
         "n = 99999999999999999999 breaks n <= 9223372036854775807"},
    };
    // This limit is part of the reference's listing but has no row for stride-blocks among the
    // broken bounds or the edges. Breaking it takes about 9.22 * 10^9 values of the largest size,
    // some 100 GB of text. If the reference's value bound is raised far enough, the limit comes
    // within reach and needs rows of its own.
    r.unreachable = {
        // The reference's values are at most 1000000228, so their sum leaves 64 bits only past
        // 9 * 10^9 values.
        {"stride-blocks", suite::stride::kSum.label},
    };
    // With n = 3 and t = 1, K is (3 - 1) / 2 + 1 = 2, so K * M is 10 and the sum is also 10: far
    // inside the limits that the broken rows name.
    r.valid = {
        {"3 1\n5 1 4\n", {1}},
    };
    // Tokens count from 1 with n first and t second, so a[i] is token i + 2: in "3 1 / 1 abc 3"
    // the word stands for a[2] and is token 4, and after three values the first surplus token is
    // number 6. A sign glued to the last number belongs to that token, hence "3-" is refused as
    // token 5. JunkByteRefusedEscaped passes its length, 7, because a std::string built from the
    // bare literal would end at the zero byte.
    r.readings = {
        {"EmptyStride", "", "the input ends before n\n", 1},
        {"WordAmongValues", "3 1\n1 abc 3\n", "token 4, \"abc\", is not an integer\n", 1},
        {"PlusSign", "+5 1\n", "token 1, \"+5\", is not an integer\n", 1},
        {"EndsBeforeValue", "3 1\n1 2\n", "the input ends before a[3]\n", 1},
        {"EndsBeforeGap", "3", "the input ends before t\n", 1},
        {"TrailingNumber", "3 1\n1 2 3 4\n", "token 6, \"4\", follows the last number\n", 1},
        // Each class of byte that can start a token after the last number.
        {"TrailingDigit", "3 1\n1 2 3\n4\n", "token 6, \"4\", follows the last number\n", 1},
        {"LastNumberWithSign", "3 1\n1 2 3-\n", "token 5, \"3-\", is not an integer\n", 1},
        {"JunkByteRefusedEscaped", std::string("3 \0\x1b[2J", 7),
         "token 2, \"\\x00\\x1B[2J\", is not an integer\n", 1},
    };
    // Rows marked At or Below expect no message, those marked Above expect the value that passed
    // the limit. K turns on the gap: 14 elements with t = 1 give K = 13 / 2 + 1 = 7 and land on
    // 2^63 - 1, while 15 give K = 8 and 10540996613548315208. The sum rows of the pruned walk use
    // t = 1 so that two elements give K = 1 and K * M is just M. With t = 0, K would be 2 and the
    // scan bound would break long before the sum does.
    r.edges = {
        // The pruned walk's bound K * M, K = (n - 1) / (t + 1) + 1 the most elements a scan takes
        // and M the largest value; 2^63 - 1 = 7 * 1317624576693539401.
        {"PrunedScanAtItsLimit", "stride-setwalk-pruned", suite::stride::kScanBound.label, Side::At,
         "7 0\n1317624576693539401 1 1 1 1 1 1\n", ""},
        {"PrunedScanAtItsLimitWithAGap", "stride-setwalk-pruned", suite::stride::kScanBound.label,
         Side::At, "14 1\n1 1 1 1 1 1 1 1 1 1 1 1 1 1317624576693539401\n", ""},
        {"PrunedScanOneBelow", "stride-setwalk-pruned", suite::stride::kScanBound.label,
         Side::Below, "2 0\n4611686018427387903 1\n", ""},
        {"PrunedScanOneAbove", "stride-setwalk-pruned", suite::stride::kScanBound.label,
         Side::Above, "2 0\n4611686018427387904 1\n", "K * M = 9223372036854775808"},
        {"PrunedScanOneMoreElementTaken", "stride-setwalk-pruned", suite::stride::kScanBound.label,
         Side::Above, "15 1\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 1317624576693539401\n",
         "K * M = 10540996613548315208"},
        // The sum of the values, for every program that bounds it.
        {"SetwalkSumAtItsLimit", "stride-setwalk", suite::stride::kSum.label, Side::At,
         "2 1\n9223372036854775806 1\n", ""},
        {"SetwalkSumOneBelow", "stride-setwalk", suite::stride::kSum.label, Side::Below,
         "2 1\n9223372036854775805 1\n", ""},
        {"SetwalkSumOneAbove", "stride-setwalk", suite::stride::kSum.label, Side::Above,
         "2 1\n9223372036854775806 2\n", "a[1] + ... + a[2] = 9223372036854775808"},
        {"PrunedSumAtItsLimit", "stride-setwalk-pruned", suite::stride::kSum.label, Side::At,
         "2 1\n9223372036854775806 1\n", ""},
        {"PrunedSumOneBelow", "stride-setwalk-pruned", suite::stride::kSum.label, Side::Below,
         "2 1\n9223372036854775805 1\n", ""},
        {"PrunedSumOneAbove", "stride-setwalk-pruned", suite::stride::kSum.label, Side::Above,
         "2 1\n9223372036854775806 2\n", "a[1] + ... + a[2] = 9223372036854775808"},
        {"UnitgapSumAtItsLimit", "stride-unitgap", suite::stride::kSum.label, Side::At,
         "3 1\n1 9223372036854775805 1\n", ""},
        {"UnitgapSumOneBelow", "stride-unitgap", suite::stride::kSum.label, Side::Below,
         "3 1\n1 9223372036854775804 1\n", ""},
        {"UnitgapSumOneAbove", "stride-unitgap", suite::stride::kSum.label, Side::Above,
         "3 1\n1 9223372036854775805 2\n", "a[1] + ... + a[3] = 9223372036854775808"},
    };
    // Each drawn instance is written as text, and the rereader gets the matching read and format,
    // so a change to the text form must be made in both functions together.
    r.generated = {
        {"Stride",
         [](std::mt19937_64& rng) {
             // The tiny tops make ties frequent, and the last one reaches up to the reference's
             // own value bound. Nothing larger belongs here, since the reference would refuse such
             // values.
             const long long tops[] = {1, 3, 50, suite::stride::kLargestValue};
             // The second draw indexes tops, so its 4 has to follow the number of entries in that
             // array.
             return suite::stride::format(
                 suite::stride::generate(rng, below(rng, 40), tops[below(rng, 4)]));
         },
         rereader(suite::stride::read, suite::stride::format)},
    };
    // A row with an empty program name is judged by the limits of the reference. A gap of
    // 3000000000 therefore passes there and fails for stride-unionfind, which reads 32 bits. A gap
    // of -1 goes the other way: the reference refuses it, stride-unitgap ignores it.
    r.judged = {
        {"", "3 3000000000\n5 1 4\n", 0},
        {"stride-unionfind", "3 3000000000\n5 1 4\n", 1},
        {"stride-unitgap", "3 -1\n1 2 3\n", 0, "", true},
        {"", "3 -1\n1 2 3\n", 1},
    };
    // One input breaks several limits at once, and each program reports just its first. The value
    // 0 also breaks the limits of the first five programs, but their line names t. Only
    // stride-unitgap, which does not bound t, gets as far as a[1].
    r.first_broken = {
        // t before the values, the values in their order.
        {"3 -1\n0 3000000000 -7\n",
         "stride-blocks: t = -1 breaks 0 <= t <= 9223372036854775807\n"
         "stride-unionfind: t = -1 breaks 0 <= t <= 2147483647\n"
         "stride-unionfind-scan: t = -1 breaks 0 <= t <= 2147483647\n"
         "stride-setwalk: t = -1 breaks 0 <= t <= 9223372036854775807\n"
         "stride-setwalk-pruned: t = -1 breaks 0 <= t <= 9223372036854775807\n"
         "stride-unitgap: a[1] = 0 breaks 1 <= a[i]\n"},
    };
    // The cost text appears again in r.listed and the wording of the limits in the broken rows, so
    // a change to either has to be carried through all of them.
    r.listing = {
        {"  stride-blocks (reference)\n    range:  every instance\n"
         "    cost:   O(n * 450 + D * n / 450)\n"
         "    reads:  every number as 64 bits\n"
         "    limits: 0 <= t <= 9223372036854775807; 1 <= a[i] <= 1000000228; "
         "the sum of all aᵢ at most 9223372036854775807\n"},
    };
    // test-check: the drawn instances, the verdicts of the checker, the files handed to it
    r.drawn = {
        {"stride-blocks",
         [](std::mt19937_64& rng) {
             // The remainder gives n from 0 to 39, so empty rows are drawn too. Adding 1 keeps the
             // top between 1 and 1000: a top of 0 would leave no value that satisfies 1 <= a[i].
             return suite::stride::format(
                 suite::stride::generate(rng, rng() % 40, 1 + rng() % 1000));
         }},
    };
    // The number after the output is the expected status: 0 for accepted, 1 for a well-formed but
    // wrong answer, 2 for output that is not exactly one integer. White space around the token, a
    // carriage return included, does not count. A second token is malformed even when it repeats
    // the right answer, and control bytes come back escaped, so the message cannot drive a
    // terminal.
    r.verdicts = {
        {"final newline missing", "2 0\n1 1\n", "2", 0, "accepted"},
        {"a blank line after the answer", "2 0\n1 1\n", "2\n\n", 0, "accepted"},
        {"spaces around the answer", "2 0\n1 1\n", "  2  \n", 0, "accepted"},
        {"a carriage return", "2 0\n1 1\n", "2\r\n", 0, "accepted"},
        {"a wrong number", "2 0\n1 1\n", "3\n", 1,
         "wrong answer: token 1 (line 1) is \"3\", expected \"2\""},
        {"an extra token", "2 0\n1 1\n", "2\n2\n", 2,
         "malformed output: token 2 (line 2), \"2\", follows the end of the answer"},
        {"trailing garbage", "2 0\n1 1\n", "2 x\n", 2,
         "malformed output: token 2 (line 1), \"x\", follows the end of the answer"},
        {"not a number", "2 0\n1 1\n", "two\n", 2,
         "malformed output: token 1 (line 1) is \"two\", not an integer"},
        {"an invisible difference shown", "2 0\n1 1\n", "2\x01\n", 2,
         "malformed output: token 1 (line 1) is \"2\\x01\", not an integer"},
        {"terminal escapes shown escaped", "2 0\n1 1\n", "\x1b]0;PWNED\x07\x1b[2J\n", 2,
         "malformed output: token 1 (line 1) is \"\\x1B]0;PWNED\\x07\\x1B[2J\", not an integer"},
    };
    // The texts before and after the answer, "" and a line end, enclose the whole output, as it is
    // a single number. The empty row adds the case where the right answer is 0.
    r.slots = {
        {"stride answer", "2 0\n1 1\n", "", "\n", "token 1 (line 1)", "2", true, ""},
        {"stride zero answer", "0 0\n\n", "", "\n", "token 1 (line 1)", "0", true, ""},
    };
    r.longest = {
        {"2 0\n1 1\n", "2\n", 2},
    };
    // With gap 0, threshold 0 takes both ones and scores 1 + 1 = 2, while threshold 1 leaves
    // nothing above it and scores 0, so the best is 2.
    r.sample = {
        {"2 0\n1 1\n", "2\n"},
    };
    // A bad OUTPUT ends with status 1 or 2, an INPUT that is invalid or cannot be read with 3, and
    // a failed validate with 1. The 100 MB of spaces hold no token, so the length limit stops
    // them, whereas the lines of "2" already fail at their second token. Endless or random sources
    // have no fixed full message, so those rows give only its beginning. The idle limit measures
    // the wait for the next byte: a pause of 2 s passes under --idle 5, a silent FIFO fails after
    // 1 s.
    r.hostile_files = {
        {"100 MB of spaces as OUTPUT",
         "head -c 100000000 /dev/zero | tr '\\0' ' ' | A check stride IN -", 1,
         "wrong answer: the output is longer than its limit of 1048584 bytes\n", kIn},
        {"200 MB of lines as OUTPUT", "yes 2 | head -n 100000000 | A check stride IN -", 2,
         "malformed output: token 2 (line 2), \"2\", follows the end of the answer\n", kIn},
        {"zeros as OUTPUT", "A check stride IN /dev/zero", 2,
         "malformed output: token 1 (line 1) is \"\\x00\\x00", kIn},
        {"zeros as INPUT", "A check stride /dev/zero IN", 3,
         "/dev/zero is not a valid instance: token 1, \"\\x00", kIn},
        {"random bytes as INPUT", "A check stride /dev/urandom IN", 3,
         "/dev/urandom is not a valid", kIn},
        {"zeros to validate", "A validate stride < /dev/zero", 1, "token 1, \"\\x00", kIn},
        {"random bytes to validate", "A validate stride /dev/urandom", 1, "/dev/urandom: token 1, ",
         kIn},
        {"a silent FIFO as INPUT", "A check stride FIFO IN --idle 1", 3,
         "cannot read FIFO: no byte arrived for 1 s\n", kIn},
        {"a silent FIFO as OUTPUT", "A check stride IN FIFO --idle 1", 3,
         "cannot read FIFO: no byte arrived for 1 s\n", kIn},
        {"a number of 100 million digits",
         "head -c 100000000 /dev/zero | tr '\\0' 7 | A validate stride", 1,
         "n = 7777777777777777777777777777777777777777... breaks n <= 9223372036854775807\n", kIn},
        {"a word of 100 million letters",
         "head -c 100000000 /dev/zero | tr '\\0' x | A validate stride", 1,
         "token 1, \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\", is not an integer\n", kIn},
        {"a slow but live pipe", "(echo 3 1; sleep 2; echo 5 1 4) | A validate stride --idle 5", 0,
         "stride-blocks: within its limits\n", kIn},
    };
    // test-compare: the stand-ins with a planted fault, the lines of the list
    r.compare_stand_ins = {
        {"agreeing program off when n is odd", "stride-unionfind", kOddN,
         "algosuite compare: stride-unionfind: must agree with stride-blocks but differs",
         "  input: 1 0 / 1\n  stride-blocks: 1\n  stride-unionfind: 2\n"},
        {"reference off when n is odd", "stride-blocks", kOddN,
         "algosuite compare: stride-blocks: differs from the expected answer",
         "  input: 1 0 / 1\n  expected: 1\n  stride-blocks: 2\n"},
        {"different program that never differs", "stride-unitgap", "exec BINDIR/stride-blocks\n",
         "algosuite compare: stride-unitgap: must differ from stride-blocks on some instance but "
         "agrees",
         ""},
        {"program that crashes", "stride-setwalk", "kill -SEGV $$\n",
         "algosuite compare: stride-setwalk: must agree with stride-blocks but differs",
         "  stride-setwalk: [killed by signal 11]"},
    };
    // The condition is shell text. With $1 as n it holds for n = 3, 7, 11 and so on, so rows of 0,
    // 1 or 2 elements still agree and the fault shows only on some of the instances.
    r.mixed = {
        {"an agreeing program off on a few instances", "stride-unionfind", "stride-blocks",
         "$(( $1 % 4 )) = 3", 60, "3", "same as stride-blocks", "stride-blocks",
         "must agree with stride-blocks but differs on K of N instances"},
    };
    // One line of tab-separated columns, so the tabs are part of what is expected. The last
    // column, 64, is the width in bits with which the program reads its numbers.
    r.listed = {
        {"stride\tstride-blocks\treference\t-\tO(n * 450 + D * n / 450)\t64"},
    };
    // test-stress: the stand-ins, the exhaustive runs, the reports of single failures
    r.stress_stand_ins = {
        {"stride answer one too high when n is odd",
         "input=$(cat)\nset -- $input\nprintf '%s\\n' \"$input\" | REAL/stride-blocks | "
         "awk -v n=\"$1\" '{ if (n % 2) $1 = $1 + 1; print }'\n",
         "  input:     1 0 / 1\n  expected:  1\n  output:    2\n"
         "  verdict:   wrong answer: token 1 (line 1) is \"2\", expected \"1\"\n"},
        {"stride with a unit gap", "exec REAL/stride-unitgap\n",
         "  input:     2 0 / 1 1\n  expected:  2\n  output:    1\n"
         "  verdict:   wrong answer: token 1 (line 1) is \"1\", expected \"2\"\n"},
        // The task's checker judges every output, with its one rule for numbers.
        {"stride answer with a plus sign", "REAL/stride-blocks | sed 's/^/+/'\n",
         "  input:     0 0\n  expected:  0\n  output:    +0\n"
         "  verdict:   wrong answer: token 1 (line 1) is \"+0\", expected \"0\"\n"},
        {"stride answer of 2^63", "cat > /dev/null\necho 9223372036854775808\n",
         "  input:     0 0\n  expected:  0\n  output:    9223372036854775808\n"
         "  verdict:   malformed output: token 1 (line 1) is \"9223372036854775808\", an integer "
         "too wide for 64 bits\n"},
    };
    // The totals grow quickly: N = 5 would already ask for 22461 instances. The numbers beside the
    // rows are the values of stride_total and serve as a check on it by hand.
    r.exhaustive = {
        {"stride-blocks", 2, static_cast<long long>(stride_total(2))},  // 17
        {"stride-blocks", 3, static_cast<long long>(stride_total(3))},  // 142
        {"stride-blocks", 4, static_cast<long long>(stride_total(4))},  // 1593
    };
    r.reproduced = {
        {"exec REAL/stride-unitgap\n", "printf '2 0\\n1 1\\n'", "1\n"},
    };
    // The instance is the empty row: n = 0, t = 0, then a blank line in place of the values.
    r.bad_runs = {
        {"stride-setwalk", "printf '0 0\\n\\n'"},
    };
    // $(...) strips line ends at the end on both sides of the comparison, so the text matches
    // whether or not the input ends in one, but the spacing inside must be exactly what format
    // writes. The right answer is 3 + 2 = 5, from positions 1 and 3. Counting by n, then values,
    // then t, 111 instances come first: 34 with n <= 2, then 19 rows of values with 4 gaps each,
    // then t = 0. The 142 is stride_total(3).
    r.one_failing = {
        // Wrong on exactly one instance of size 3: n = 3, t = 1, values 3 1 2.
        {"input=$(cat)\nif [ \"$input\" = \"$(printf '3 1\\n3 1 2')\" ]; then echo 0; "
         "else printf '%s\\n' \"$input\" | REAL/stride-blocks; fi\n",
         "3", 111, 142, "  input:     3 1 / 3 1 2\n  expected:  5\n  output:    0\n"},
    };
    // The same sum as in stride_total, here for N = 9 and written out as text: its last term alone
    // is 10 * 9^9 = 3874204890. The total is above 2^32, so a count kept in 32 bits would wrap. If
    // the definition of the instances changes, this number has to be worked out again.
    r.too_many = {
        {"9", "4303999495"},
    };
    // test-package: the sentences of the input validator
    r.sentences = {
        {"3 1\n1 2 3\n", kValid, ""},
        {"1 0\n1000000229\n", kInvalid, "a[1] = 1000000229 breaks 1 <= a[i] <= 1000000228"},
        {"1 2147483648\n5\n", kInvalid, "t = 2147483648 breaks 0 <= t <= 2147483647"},
    };
    // test-rows: the constants the programs copy
    r.copies = {
        {"stride-blocks.cpp", "kInitialThreshold", std::to_string(suite::stride::kLargestValue)},
    };
    // test-io: the counts far beyond their input, the long answers
    for (const char* p : {"stride-blocks", "stride-unionfind", "stride-unionfind-scan",
                          "stride-setwalk", "stride-setwalk-pruned", "stride-unitgap"}) {
        // Each count is followed by a single value, so nearly the whole row is absent from the
        // input. Both counts fit in 32 bits, so the union-find programs read them as written. At 4
        // or 8 bytes an element, this first row would take 0.4 or 0.8 GB.
        r.huge_counts.push_back({p, "100000000 1\n5\n"});
        // The row alone takes 1.2 or 2.4 GB.
        r.huge_counts.push_back({p, "300000000 1\n5\n", true});
    }
    return r;
}

}  // namespace

// Nothing here reads this constant: it exists for the call that initialises it, which runs during
// static initialisation. The function itself is passed, not its tables. The definition should stay
// below kIn and kOddN, because objects of one source file are initialised from top to bottom and
// rows uses both strings.
const bool kRegistered = register_task_rows("stride", rows);

}  // namespace tables
