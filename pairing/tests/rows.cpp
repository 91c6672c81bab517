// The rows of smaller-value pairing in the shared tests (tests/tables.h): the broken bounds and the
// valid instances of algosuite validate, the checker's drawn instances and verdicts, the stand-ins
// of compare and stress, the exhaustive runs, the huge counts and long answers of the I/O tests,
// the input validator's sentences and the constants the programs copy, registered under the
// task's name.
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "suite/pairing.h"
#include "tables.h"

namespace tables {

namespace {

// Half the elements pool a value, the other half need one: n / 2 pairs.
std::string pool_first() {
    // This is the same count as kPackageCount in suite/pairing.h, so the instance sits at the
    // upper end of the package's bound for n. It must stay even, so that the pooled half serves
    // the other half exactly.
    constexpr int kElements = 200000;
    std::string text = std::to_string(kElements) + "\n", codes;
    // Values and codes are collected in one pass but in separate strings, because the layout wants
    // all values before the first code.
    for (int i = 0; i < kElements; ++i) {
        // Every pooled value is 1 and the takers' values run from 300000 to 399999, so each pooled
        // element suits each taker and no choice can lead to NO. The ties leave the position to
        // decide: for element 100001 the nearest rule takes element 100000, the smallest rule
        // element 1.
        text += std::to_string(i < kElements / 2 ? 1 : kElements + i) + " ";
        codes += i < kElements / 2 ? "1 " : "2 ";
    }
    // The answer has 100000 pairs, each pooled element used once: 488895 digits for the partners,
    // 600000 for the takers, 200000 separators and the 4 bytes of the first line, 1288899 bytes in
    // all.
    return text + "\n" + codes + "\n";
}

// Every element pools a value, the next needs one above it: a pairing of 50000 pairs.
constexpr int kPairs = 50000;

// The input whose only valid answer is pairs(). Element 2 can take only element 1; element 4 sees
// elements 1 and 3 before it, but 1 is used, and so on down the list. That is why the same input
// also serves as a case where NO is wrong.
std::string paired() {
    std::string a, t;
    for (int i = 0; i < kPairs; ++i) {
        // The taker's value is one more than the pooled value just before it, as a partner has to
        // be strictly smaller. When it arrives the pool holds that single value, since the earlier
        // ones are all taken.
        a += std::to_string(i) + " " + std::to_string(i + 1) + " ";
        t += "1 0 ";
    }
    // The count is 2 * kPairs because each round of the loop adds two elements.
    return std::to_string(2 * kPairs) + "\n" + a + "\n" + t + "\n";
}

// The answer to paired(), written out rather than computed by the reference. Both functions take
// their length from kPairs; with different lengths the checker would meet a missing pair or an
// extra token.
std::string pairs() {
    std::string text = "YES\n";
    // Positions count from 1 and the pooled element comes first: i = 0 gives "1 2", i = 49999
    // gives "99999 100000".
    for (int i = 0; i < kPairs; ++i)
        text += std::to_string(2 * i + 1) + " " + std::to_string(2 * i + 2) + "\n";
    return text;
}

// Builds the tables for this task. Many expected messages repeat, word for word, text put together
// by check() in suite/pairing.cpp, so a change of wording there has to be made here too.
TaskRows rows() {
    TaskRows r;
    // test-validate: the broken bounds, the strict reader, the valid instances, the bound edges,
    // the generators, the judged program, the listing of algosuite tasks
    r.broken = {
        {"PairingNegativeCount", "", "-3\n1 2 3\n", "n = -3 breaks n >= 0"},
        {"PairingNearestValueBeyond64", "pairing-nearest", "1\n9223372036854775808\n1\n",
         "a[1] = 9223372036854775808 breaks a[i] <= 9223372036854775807, the 64-bit read of "
         "pairing-nearest"},
        {"PairingSmallestCodeBelow64", "pairing-smallest", "1\n5\n-9223372036854775809\n",
         "t[1] = -9223372036854775809 breaks t[i] >= -9223372036854775808, the 64-bit read of "
         "pairing-smallest"},
    };
    r.valid = {
        {"2\n1 2\n1 0\n", {1}},
    };
    // Line breaks do not separate the arrays for the reader. In the first row all six numbers
    // after the count go to a, so the input ends before a[7], not before a[4]. In the second the
    // count, the value and the code are tokens 1 to 3, which makes the letter token 4.
    r.readings = {
        {"CountBeyondInput", "1000000\n1 5 6\n1 1 2\n", "the input ends before a[7]\n", 1},
        {"TrailingLetter", "1\n5\n1\nz\n", "token 4, \"z\", follows the last number\n", 1},
    };
    r.generated = {
        {"Pairing",
         [](std::mt19937_64& rng) {
             // The 1 added to the second argument keeps top from being 0, where generate could
             // draw no value but 0.
             return suite::pairing::format(
                 suite::pairing::generate(rng, below(rng, 30), 1 + below(rng, 9)));
         },
         rereader(suite::pairing::read, suite::pairing::format)},
        {"PairingServed",
         [](std::mt19937_64& rng) {
             return suite::pairing::format(
                 suite::pairing::generate_served(rng, below(rng, 30), 1 + below(rng, 9)));
         },
         rereader(suite::pairing::read, suite::pairing::format)},
    };
    // test-check: the drawn instances, the verdicts of the checker, the files handed to it
    r.drawn = {
        {"pairing-nearest",
         [](std::mt19937_64& rng) {
             // The count goes from 0 to 29, so the empty instance, whose answer is a bare YES, is
             // drawn too.
             const long long n = rng() % 30;
             // Plain random instances are often NO: a first element with a code other than 1,
             // about half of them, has nothing before it to take. generate_served makes up for
             // that with instances that do have a pairing. With top 5 the pooled values lie in -5
             // .. 5, which gives ties, and the served takers reach at most 5 + 1 + 5 = 11.
             return suite::pairing::format(rng() % 2 ? suite::pairing::generate(rng, n, 5)
                                                     : suite::pairing::generate_served(rng, n, 5));
         }},
    };
    // The number before each message is 0 for accepted, 1 for a wrong answer, 2 for malformed
    // output and 3 for an invalid input. Several rows depend on the order of the tests in check():
    // the element's own number, then the partner's range, its place, its code, its value and last
    // its reuse. Partner 3 of element 2 with n = 2 breaks both range and place, and the range is
    // reported. YES where no pairing exists is refused before any pair is read, so that message
    // names no token.
    r.verdicts = {
        {"the reference's pairing", "3\n0 0 1\n1 1 0\n", "YES\n2 3\n", 0, "accepted"},
        {"another valid pairing", "3\n0 0 1\n1 1 0\n", "YES\n1 3\n", 0, "accepted"},
        {"pairs on one line", "4\n1 1 5 6\n1 1 0 0\n", "YES 2 3 1 4", 0, "accepted"},
        {"a pair split across lines", "3\n0 0 1\n1 1 0\n", "YES\n2\n3\n", 0, "accepted"},
        {"codes -1 and 2 need partners: the reference's pairing", "4\n1 3 5 7\n1 1 -1 2\n",
         "YES\n2 3\n1 4\n", 0, "accepted"},
        {"codes -1 and 2 need partners: another pairing", "4\n1 3 5 7\n1 1 -1 2\n",
         "YES\n1 3\n2 4\n", 0, "accepted"},
        {"NO where none exists", "2\n5 1\n1 0\n", "NO\n", 0, "accepted"},
        {"nothing needs a partner", "2\n5 1\n1 1\n", "YES\n", 0, "accepted"},
        {"no elements", "0\n\n\n", "YES\n", 0, "accepted"},
        {"a partner not smaller", "3\n5 1 5\n1 1 0\n", "YES\n1 3\n", 1,
         "wrong answer: token 2 (line 2): partner 1 of element 3 has the value 5, not smaller than "
         "its 5"},
        {"a partner of a larger value", "3\n9 1 5\n1 1 0\n", "YES\n1 3\n", 1,
         "wrong answer: token 2 (line 2): partner 1 of element 3 has the value 9, not smaller than "
         "its 5"},
        {"a partner used twice", "4\n1 1 5 6\n1 1 0 0\n", "YES\n1 3\n1 4\n", 1,
         "wrong answer: token 4 (line 3): partner 1 of element 4 is already the partner of an "
         "earlier element"},
        {"a partner that comes later", "3\n1 5 1\n1 0 1\n", "YES\n3 2\n", 1,
         "wrong answer: token 2 (line 2): partner 3 of element 2 does not come before it"},
        {"an element as its own partner", "3\n0 0 1\n1 1 0\n", "YES\n3 3\n", 1,
         "wrong answer: token 2 (line 2): partner 3 of element 3 does not come before it"},
        {"a partner that is no element", "2\n1 5\n1 0\n", "YES\n7 2\n", 1,
         "wrong answer: token 2 (line 2): partner 7 of element 2 is not an element"},
        {"partner n + 1, the first past the elements", "2\n1 5\n1 0\n", "YES\n3 2\n", 1,
         "wrong answer: token 2 (line 2): partner 3 of element 2 is not an element"},
        {"partner 2^32 + 1, 1 in its low 32 bits", "2\n1 5\n1 0\n", "YES\n4294967297 2\n", 1,
         "wrong answer: token 2 (line 2): partner 4294967297 of element 2 is not an element"},
        {"partner 0", "2\n1 5\n1 0\n", "YES\n0 2\n", 1,
         "wrong answer: token 2 (line 2): partner 0 of element 2 is not an element"},
        {"a negative partner", "2\n1 5\n1 0\n", "YES\n-1 2\n", 1,
         "wrong answer: token 2 (line 2): partner -1 of element 2 is not an element"},
        {"a partner of another code", "4\n1 2 3 5\n1 0 1 0\n", "YES\n1 2\n2 4\n", 1,
         "wrong answer: token 4 (line 3): partner 2 of element 4 is not pooled (its code is 0)"},
        {"a partner of code 2", "4\n1 2 3 5\n1 2 1 0\n", "YES\n1 2\n2 4\n", 1,
         "wrong answer: token 4 (line 3): partner 2 of element 4 is not pooled (its code is 2)"},
        {"a partner of code -1", "4\n1 2 3 5\n1 -1 1 0\n", "YES\n1 2\n2 4\n", 1,
         "wrong answer: token 4 (line 3): partner 2 of element 4 is not pooled (its code is -1)"},
        {"pairs out of input order", "3\n1 2 5\n1 1 0\n", "YES\n1 2\n", 1,
         "wrong answer: token 3 (line 2) names element 2, but element 3 is the next that needs a "
         "partner"},
        {"a pair naming an element past n", "3\n0 0 1\n1 1 0\n", "YES\n2 4\n", 1,
         "wrong answer: token 3 (line 2) names element 4, but element 3 is the next that needs a "
         "partner"},
        {"YES where none exists", "2\n5 1\n1 0\n", "YES\n1 2\n", 1,
         "wrong answer: YES, but no valid pairing exists"},
        {"NO where one exists", "2\n1 5\n1 0\n", "NO\n", 1,
         "wrong answer: NO, but a valid pairing exists"},
        {"NO for no elements", "0\n\n\n", "NO\n", 1,
         "wrong answer: NO, but a valid pairing exists"},
        {"a missing pair", "4\n1 2 5 6\n1 1 0 0\n", "YES\n1 3\n", 2,
         "malformed output: the output ends after token 3, the answer has 5 tokens"},
        {"YES without its pairs", "3\n0 0 1\n1 1 0\n", "YES\n", 2,
         "malformed output: the output ends after token 1, the answer has 3 tokens"},
        {"a pair of one number", "3\n0 0 1\n1 1 0\n", "YES\n2\n", 2,
         "malformed output: the output ends after token 2, the answer has 3 tokens"},
        {"an extra token after NO", "2\n5 1\n1 0\n", "NO\n1 2\n", 2,
         "malformed output: token 2 (line 2), \"1\", follows the end of the answer"},
        {"an extra token after the pairs", "3\n0 0 1\n1 1 0\n", "YES\n2 3\nYES\n", 2,
         "malformed output: token 4 (line 3), \"YES\", follows the end of the answer"},
        {"a wrong first word", "2\n5 1\n1 0\n", "Yes\n", 2,
         "malformed output: token 1 (line 1) is \"Yes\", expected YES or NO"},
        {"empty pairing output", "2\n5 1\n1 0\n", " \n", 2,
         "malformed output: the output is empty, expected YES or NO"},
        {"a pair of three numbers", "2\n1 5\n1 0\n", "YES\n1 2 3\n", 2,
         "malformed output: token 4 (line 2), \"3\", follows the end of the answer"},
        {"a malformed number decides over a broken rule before it", "3\n0 0 1\n1 1 0\n",
         "YES\n7 x\n", 2, "malformed output: token 3 (line 2) is \"x\", not an integer"},
        {"a malformed number decides over another form before it", "3\n0 0 1\n1 1 0\n",
         "YES\n02 +\n", 2, "malformed output: token 3 (line 2) is \"+\", not an integer"},
        {"an input that ends early", "3\n1 2\n", "NO\n", 3,
         "INPUT is not a valid instance: the input ends before a[3]"},
    };
    // The text before the slot, the slot's own number and the text after it join to the correct
    // answer: "YES", then "2 3" on the second line. One row covers the partner and one the
    // element, as check() reads both through number().
    r.slots = {
        {"pairing partner", "3\n0 0 1\n1 1 0\n", "YES\n", " 3\n", "token 2 (line 2)", "2", false,
         ""},
        {"pairing element", "3\n0 0 1\n1 1 0\n", "YES\n2 ", "\n", "token 3 (line 2)", "3", false,
         ""},
    };
    // The last field is the bound from answer_bytes, not the length of the answer shown: 4 bytes
    // for the first line and 2 * 20 + 2 = 42 for the single taker, though "YES" and "1 3" with
    // their newlines take 8.
    r.longest = {
        {"3\n0 0 1\n1 1 0\n", "YES\n1 3\n", 4 + 42},
        // A code of 2^32 + 1 needs a partner: it is not 1, even in its low 32 bits.
        {"2\n0 1\n1 4294967297\n", "YES\n1 2\n", 4 + 42},
    };
    // test-compare: the stand-ins with a planted fault, the lines of the list
    r.compare_stand_ins = {
        {"pairing program off when n is odd", "pairing-nearest", extra_line_when_odd("REAL", 1),
         "algosuite compare: pairing-nearest: differs from the expected answer",
         "  input: 1 / 0 / 0\n  expected: NO\n  pairing-nearest: NO / 0\n"},
        {"pairs with plus signs", "pairing-nearest", "REAL | sed 's/\\([0-9][0-9]*\\)/+\\1/g'\n",
         "algosuite compare: pairing-nearest: differs from the expected answer",
         "  input: 2 / 0 1 / 1 0\n  expected: YES and a valid pairing, not: wrong answer: token 2 "
         "(line 2) is \\x22+1\\x22, not the shortest form of 1\n  pairing-nearest: YES / +1 +2\n"},
    };
    // test-stress: the stand-ins, the exhaustive runs, the reports of single failures
    r.stress_stand_ins = {
        {"pairing that always says NO", "cat >/dev/null\necho NO\n",
         "  input:     0\n  expected:  YES\n  output:    NO\n"
         "  verdict:   wrong answer: NO, but a valid pairing exists\n"},
        {"pairs with leading zeros", "REAL/pairing-nearest | sed 's/\\([0-9][0-9]*\\)/0\\1/g'\n",
         "  input:     2 / 0 1 / 1 0\n  expected:  YES / 1 2\n  output:    YES / 01 02\n"
         "  verdict:   wrong answer: token 2 (line 2) is \"01\", not the shortest form of 1\n"},
    };
    // With N = 2 the two rules cannot part: a choice needs two pooled elements and a taker after
    // them, so at least three elements. With N = 3 they do, for example on values 1 1 2 with codes
    // 1 1 0, where one answers "2 3" and the other "1 3".
    r.exhaustive = {
        // (2N)^n, n <= 2
        {"pairing-nearest", 2, 1 + 4 + 16, true,
         "pairing-smallest: must differ from pairing-nearest on some instance but agrees on "
         "all 21"},
        {"pairing-nearest", 3, 1 + 6 + 36 + 216},  // (2N)^n, n <= 3
    };
    // test-package: the sentences of the input validator
    r.sentences = {
        {"1\n5\n1\n", kValid, ""},
    };
    // test-io: the counts far beyond their input, the long answers
    for (const char* p : {"pairing-nearest", "pairing-smallest"}) {
        // One value follows a count whose values alone would fill 4 GB at 8 bytes each.
        r.huge_counts.push_back({p, "500000000\n5\n", true});
        // This count lies between 2^31 and 2^32, so it does not fit a signed 32-bit integer, and
        // no value follows it.
        r.huge_counts.push_back({p, "3111111111\n", true});
    }
    // Both programs can share one input because its pooled values are all equal: they pick
    // different partners, but each answers YES with 100000 pairs.
    r.long_answers = {{"pairing-nearest", pool_first}, {"pairing-smallest", pool_first}};
    // test-check: a large pairing, read as it comes
    r.large = {{"a pairing of 50000 pairs", paired, pairs, 0},
               {"NO where a pairing of 50000 pairs exists", paired,
                [] { return std::string("NO\n"); }, 1}};
    return r;
}

}  // namespace

// The constant is there for its initialiser: the call registers the tables during static
// initialisation, and rows is handed over as a function rather than called here.
const bool kRegistered = register_task_rows("pairing", rows);

}  // namespace tables
