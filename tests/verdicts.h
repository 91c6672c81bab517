// The verdicts of the checkers on outputs, one table for every place that judges an answer with
// the suite's checkers (algosuite check, and the output validator of a problem package, which is
// the same checker built on its own): other programs' correct answers (another pairing, another
// circle, quotient answers that no run reaches), outputs that differ only in whitespace, outputs
// that break exactly one rule of their task, every class of token in the place of a number of
// each task, outputs at their length limit and one byte past it, and inputs that cannot be
// checked.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

struct CheckRow {
    std::string name, task, input, output;
    int status;           // 0 accepted, 1 wrong answer, 2 malformed, 3 the check cannot be made
    std::string message;  // the verdict line; INPUT stands for the input file's path
    // Bytes of whitespace after `output` (spaces, tabs, newlines, carriage returns, vertical tabs
    // and form feeds in turn), so that the rows of outputs past a megabyte stay small until run.
    std::size_t padding = 0;
};

// The whole output of a row: its text and its padding.
inline std::string output_of(const CheckRow& row) {
    static const std::string kSpaces = " \t\n\r\v\f";
    std::string output = row.output;
    output.reserve(row.output.size() + row.padding);
    for (std::size_t i = 0; i < row.padding; ++i) output += kSpaces[i % kSpaces.size()];
    return output;
}

inline void PrintTo(const CheckRow& row, std::ostream* out) {
    *out << row.name;
}

namespace verdicts {

// A token as a verdict shows it: quoted, cut after 40 bytes, every byte but printable ASCII (and
// `"` and `\`) as \xNN.
inline std::string shown(const std::string& token) {
    constexpr std::size_t kShown = 40;
    static const char kHex[] = "0123456789ABCDEF";
    std::string text = "\"";
    for (std::size_t i = 0; i < token.size() && i < kShown; ++i) {
        const auto c = static_cast<unsigned char>(token[i]);
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            text += static_cast<char>(c);
        } else {
            text += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
        }
    }
    return text + (token.size() > kShown ? "..." : "") + "\"";
}

// The place of one token in a correct output, where each class of token below is put instead.
struct Slot {
    std::string name, task, input;
    std::string before, after;  // the output around the token
    std::string where;          // "token 2 (line 2)"
    std::string value;          // the number the answer holds there, "" where it holds a word
    bool exact;                 // the task has one answer, compared token by token
    std::string not_a_word;     // where the answer holds a word: the end of the checker's message
};

const std::vector<Slot> kSlots = {
    {"stride answer", "stride", "2 0\n1 1\n", "", "\n", "token 1 (line 1)", "2", true, ""},
    {"stride zero answer", "stride", "0 0\n\n", "", "\n", "token 1 (line 1)", "0", true, ""},
    {"change count", "change", "1 1 1\n1\n1\n", "", "\n", "token 1 (line 1)", "1", true, ""},
    {"split count", "split", "1\n0\n0\n", "0 ", "\n", "token 2 (line 1)", "1", true, ""},
    {"pairing partner", "pairing", "3\n0 0 1\n1 1 0\n", "YES\n", " 3\n", "token 2 (line 2)", "2",
     false, ""},
    {"pairing element", "pairing", "3\n0 0 1\n1 1 0\n", "YES\n2 ", "\n", "token 3 (line 2)", "3",
     false, ""},
    {"circle word", "circle", "1 1 2\n", "", "\nBG\n", "token 1 (line 1)", "", false,
     ", expected YES or NO"},
    {"records second answer", "records", "3 2\n1 2 3\n1 0\n2 0\n", "3\n", "\n", "token 2 (line 2)",
     "2", true, ""},
    {"sweeps answer", "sweeps", "1 1\n0\n1 1\n", "", "\n", "token 1 (line 1)", "0", true, ""},
    {"quotient answer", "quotient", "4 5\n", "", "\n", "token 1 (line 1)", "11", false, ""},
    {"levels word", "levels", "1\n1\n3\n5\n", "", "\n", "token 1 (line 1)", "", true,
     ", not one of the task's words"},
};

// A class of token: its text (V stands for the slot's number), and how the one rule for numbers
// judges it: a number in another form than its shortest (a wrong answer; `value` is the number
// it writes, V for the slot's), a number too wide for 64 bits, or no number at all (both
// malformed).
enum class Kind { OtherForm, TooWide, NoNumber };

struct TokenClass {
    std::string name, token;
    Kind kind;
    std::string value;
};

const std::vector<TokenClass> kClasses = {
    {"a plus sign", "+V", Kind::OtherForm, "V"},
    {"a leading zero", "0V", Kind::OtherForm, "V"},
    {"minus zero", "-0", Kind::OtherForm, "0"},
    {"two zeros", "00", Kind::OtherForm, "0"},
    {"minus one in twenty digits", "-00000000000000000001", Kind::OtherForm, "-1"},
    {"seventy leading zeros", std::string(70, '0') + "V", Kind::OtherForm, "V"},
    {"two to the 63", "9223372036854775808", Kind::TooWide, ""},
    {"one below minus two to the 63", "-9223372036854775809", Kind::TooWide, ""},
    {"seventy nines", std::string(70, '9'), Kind::TooWide, ""},
    {"a lone minus", "-", Kind::NoNumber, ""},
    {"a lone plus", "+", Kind::NoNumber, ""},
    {"a word", "one", Kind::NoNumber, ""},
    {"a sign after the digits", "V-", Kind::NoNumber, ""},
};

inline std::string with_value(std::string text, const std::string& value) {
    for (std::size_t at; (at = text.find('V')) != std::string::npos;) text.replace(at, 1, value);
    return text;
}

// Every class of token in every slot, with the verdict the one rule for numbers gives; where the
// answer holds a word, every class is malformed.
inline std::vector<CheckRow> token_rows() {
    std::vector<CheckRow> rows;
    for (const Slot& s : kSlots) {
        for (const TokenClass& c : kClasses) {
            const std::string token = with_value(c.token, s.value.empty() ? "1" : s.value);
            const std::string is = s.where + " is " + shown(token);
            CheckRow row{s.name + ": " + c.name,     s.task, s.input,
                         s.before + token + s.after, 2,      ""};
            if (s.value.empty()) {
                row.message = "malformed output: " + is + s.not_a_word;
            } else if (c.kind == Kind::NoNumber) {
                row.message = "malformed output: " + is + ", not an integer";
            } else if (c.kind == Kind::TooWide) {
                row.message = "malformed output: " + is + ", an integer too wide for 64 bits";
            } else {
                row.status = 1;
                row.message =
                    "wrong answer: " + is +
                    (s.exact ? ", expected \"" + s.value + "\""
                             : ", not the shortest form of " + with_value(c.value, s.value));
            }
            rows.push_back(row);
        }
    }
    return rows;
}

// An output at its length limit, four times the longest correct answer plus 1 MiB, filled with
// whitespace: the longest correct answer is the reference's answer where the task has one answer,
// else the longest the task allows (pairing: YES and a newline, then per element that needs a
// partner two numbers of up to 20 bytes, a space and a newline; circle: YES and a newline, the a +
// b letters and a newline; quotient: "-9223372036854775808" and a newline).
struct Longest {
    std::string task, input, answer;
    std::size_t longest;
};

const std::vector<Longest> kLongest = {
    {"stride", "2 0\n1 1\n", "2\n", 2},
    {"change", "1 1 1\n1\n1\n", "1\n", 2},
    {"split", "1\n0\n0\n", "0 1\n", 4},
    {"pairing", "3\n0 0 1\n1 1 0\n", "YES\n1 3\n", 4 + 42},
    {"circle", "1 1 2\n", "YES\nBG\n", 4 + 2 + 1},
    {"records", "3 2\n1 2 3\n1 0\n2 0\n", "3\n2\n", 4},
    {"sweeps", "1 1\n0\n1 1\n", "0\n", 2},
    {"quotient", "4 5\n", "11\n", 21},
    {"levels", "1\n1\n3\n5\n", "No\n", 3},
};

inline std::vector<CheckRow> limit_rows() {
    std::vector<CheckRow> rows;
    for (const Longest& l : kLongest) {
        const std::size_t limit = 4 * l.longest + (1 << 20);
        const std::size_t padding = limit - l.answer.size();
        rows.push_back({l.task + " output at its limit in whitespace", l.task, l.input, l.answer, 0,
                        "accepted", padding});
        rows.push_back({l.task + " output one byte past its limit in whitespace", l.task, l.input,
                        l.answer, 1,
                        "wrong answer: the output is longer than its limit of " +
                            std::to_string(limit) + " bytes",
                        padding + 1});
    }
    return rows;
}

// The rows written out: correct outputs, then wrong, malformed and unchecked ones.
const std::vector<CheckRow> kWritten = {
    {"the reference's pairing", "pairing", "3\n0 0 1\n1 1 0\n", "YES\n2 3\n", 0, "accepted"},
    {"another valid pairing", "pairing", "3\n0 0 1\n1 1 0\n", "YES\n1 3\n", 0, "accepted"},
    {"pairs on one line", "pairing", "4\n1 1 5 6\n1 1 0 0\n", "YES 2 3 1 4", 0, "accepted"},
    {"a pair split across lines", "pairing", "3\n0 0 1\n1 1 0\n", "YES\n2\n3\n", 0, "accepted"},
    {"codes -1 and 2 need partners: the reference's pairing", "pairing", "4\n1 3 5 7\n1 1 -1 2\n",
     "YES\n2 3\n1 4\n", 0, "accepted"},
    {"codes -1 and 2 need partners: another pairing", "pairing", "4\n1 3 5 7\n1 1 -1 2\n",
     "YES\n1 3\n2 4\n", 0, "accepted"},
    {"NO where none exists", "pairing", "2\n5 1\n1 0\n", "NO\n", 0, "accepted"},
    {"nothing needs a partner", "pairing", "2\n5 1\n1 1\n", "YES\n", 0, "accepted"},
    {"no elements", "pairing", "0\n\n\n", "YES\n", 0, "accepted"},
    {"another valid circle", "circle", "2 2 2\n", "YES\nGGBB\n", 0, "accepted"},
    {"a circle that starts inside a run", "circle", "2 2 2\n", "YES\nGBBG\n", 0, "accepted"},
    {"a change across the end of the string", "circle", "1 2 2\n", "YES\nGBG\n", 0, "accepted"},
    {"alternating letters from G", "circle", "2 2 4\n", "YES\nGBGB\n", 0, "accepted"},
    {"k = 0 is NO where the reference says NO", "circle", "3 0 0\n", "NO\n", 0, "accepted"},
    {"one letter where the reference says NO", "circle", "3 0 0\n", "YES\nBBB\n", 0, "accepted"},
    {"a circle of one letter with k = 0", "circle", "4 0 0\n", "YES\nBBBB\n", 0, "accepted"},
    {"a circle of one G", "circle", "0 1 0\n", "YES\nG\n", 0, "accepted"},
    {"an empty circle", "circle", "0 0 0\n", "YES\n", 0, "accepted"},
    {"NO for the empty circle", "circle", "0 0 0\n", "NO\n", 0, "accepted"},
    {"NO where k is odd", "circle", "1 1 1\n", "NO\n", 0, "accepted"},
    {"NO where no arrangement exists", "circle", "1 5 4\n", "NO\n", 0, "accepted"},
    {"final newline missing", "stride", "2 0\n1 1\n", "2", 0, "accepted"},
    {"a blank line after the answer", "stride", "2 0\n1 1\n", "2\n\n", 0, "accepted"},
    {"spaces around the answer", "stride", "2 0\n1 1\n", "  2  \n", 0, "accepted"},
    {"a carriage return", "stride", "2 0\n1 1\n", "2\r\n", 0, "accepted"},
    {"lines joined by spaces", "records", "3 2\n1 2 3\n1 0\n2 0\n", "3 2", 0, "accepted"},
    {"the settled quotient answer", "quotient", "4 5\n", "11\n", 0, "accepted"},
    {"a quotient answer of 100 blocks", "quotient", "3 3\n", "299\n", 0, "accepted"},
    {"no quotient block qualifies", "quotient", "1 5\n", "-1\n", 0, "accepted"},
    {"every quotient candidate is -1", "quotient", "0 7\n", "-1\n", 0, "accepted"},
    {"a wrapping quotient answer", "quotient", "4611686018427387904 0\n", "9223372036854775807\n",
     0, "accepted"},

    // The quotient instances of the largest magnitudes, the decided ones: x and y multiples of
    // 2^62 (the qualifying blocks repeat every 4 blocks), or x odd (each answer is the candidate
    // of one block b, x * (b + 1) = answer + 1 modulo 2^64).
    {"quotient -2^63 0: the even blocks qualify", "quotient", "-9223372036854775808 0\n",
     "9223372036854775807\n", 0, "accepted"},
    {"quotient -2^63 -2^63: every block qualifies", "quotient",
     "-9223372036854775808 -9223372036854775808\n", "-1\n", 0, "accepted"},
    {"quotient -2^63 2^62: the last of each hundred qualifies", "quotient",
     "-9223372036854775808 4611686018427387904\n", "-1\n", 0, "accepted"},
    {"quotient -2^62 -2^63: -1 as the candidate of the last block", "quotient",
     "-4611686018427387904 -9223372036854775808\n", "-1\n", 0, "accepted"},
    {"quotient -2^62 -2^62: the block before the last", "quotient",
     "-4611686018427387904 -4611686018427387904\n", "4611686018427387903\n", 0, "accepted"},
    {"quotient 1-2^63 -2^63: 100 blocks", "quotient", "-9223372036854775807 -9223372036854775808\n",
     "99\n", 0, "accepted"},
    {"quotient 1-2^63 -2^63: 10^18 blocks", "quotient",
     "-9223372036854775807 -9223372036854775808\n", "999999999999999999\n", 0, "accepted"},
    {"quotient 1-2^63 -2^63: the last whole hundred below 2^63", "quotient",
     "-9223372036854775807 -9223372036854775808\n", "9223372036854775799\n", 0, "accepted"},
    {"quotient -1 -2^63: 200 blocks", "quotient", "-1 -9223372036854775808\n", "-201\n", 0,
     "accepted"},
    // At the edges of the decided instances: x with 26 trailing zero bits (the candidate's blocks
    // lie 2^38 apart, 2^25 of them below 2^63), and x and y sharing 41.
    {"quotient 3*2^26 1: 100 blocks", "quotient", "201326592 1\n", "20132659199\n", 0, "accepted"},
    {"quotient 3*2^26 1-2^63: block 3 + 9 * 2^38 is the last of its hundred", "quotient",
     "201326592 -9223372036854775807\n", "805306367\n", 0, "accepted"},
    {"quotient 2^41 2^41: 200 blocks", "quotient", "2199023255552 2199023255552\n",
     "439804651110399\n", 0, "accepted"},
    {"quotient 2^41 2^41: a count of blocks past 2^40", "quotient", "2199023255552 2199023255552\n",
     "-9223363240761753601\n", 0, "accepted"},
    {"quotient 3*2^41 -2^41: a count of blocks past 2^40", "quotient",
     "6597069766656 -2199023255552\n", "-9223365439785009153\n", 0, "accepted"},

    {"a wrong number", "stride", "2 0\n1 1\n", "3\n", 1,
     "wrong answer: token 1 (line 1) is \"3\", expected \"2\""},
    {"a wrong second line", "records", "3 2\n1 2 3\n1 0\n2 0\n", "3\n1\n", 1,
     "wrong answer: token 2 (line 2) is \"1\", expected \"2\""},
    {"a wrong word", "levels", "1\n1\n3\n5\n", "Yes\n", 1,
     "wrong answer: token 1 (line 1) is \"Yes\", expected \"No\""},
    {"a wrong second number", "split", "1\n0\n0\n", "0 2\n", 1,
     "wrong answer: token 2 (line 1) is \"2\", expected \"1\""},
    {"a partner not smaller", "pairing", "3\n5 1 5\n1 1 0\n", "YES\n1 3\n", 1,
     "wrong answer: token 2 (line 2): partner 1 of element 3 has the value 5, not smaller than "
     "its 5"},
    {"a partner of a larger value", "pairing", "3\n9 1 5\n1 1 0\n", "YES\n1 3\n", 1,
     "wrong answer: token 2 (line 2): partner 1 of element 3 has the value 9, not smaller than "
     "its 5"},
    {"a partner used twice", "pairing", "4\n1 1 5 6\n1 1 0 0\n", "YES\n1 3\n1 4\n", 1,
     "wrong answer: token 4 (line 3): partner 1 of element 4 is already the partner of an "
     "earlier element"},
    {"a partner that comes later", "pairing", "3\n1 5 1\n1 0 1\n", "YES\n3 2\n", 1,
     "wrong answer: token 2 (line 2): partner 3 of element 2 does not come before it"},
    {"an element as its own partner", "pairing", "3\n0 0 1\n1 1 0\n", "YES\n3 3\n", 1,
     "wrong answer: token 2 (line 2): partner 3 of element 3 does not come before it"},
    {"a partner that is no element", "pairing", "2\n1 5\n1 0\n", "YES\n7 2\n", 1,
     "wrong answer: token 2 (line 2): partner 7 of element 2 is not an element"},
    {"partner 0", "pairing", "2\n1 5\n1 0\n", "YES\n0 2\n", 1,
     "wrong answer: token 2 (line 2): partner 0 of element 2 is not an element"},
    {"a negative partner", "pairing", "2\n1 5\n1 0\n", "YES\n-1 2\n", 1,
     "wrong answer: token 2 (line 2): partner -1 of element 2 is not an element"},
    {"a partner of another code", "pairing", "4\n1 2 3 5\n1 0 1 0\n", "YES\n1 2\n2 4\n", 1,
     "wrong answer: token 4 (line 3): partner 2 of element 4 is not pooled (its code is 0)"},
    {"a partner of code 2", "pairing", "4\n1 2 3 5\n1 2 1 0\n", "YES\n1 2\n2 4\n", 1,
     "wrong answer: token 4 (line 3): partner 2 of element 4 is not pooled (its code is 2)"},
    {"a partner of code -1", "pairing", "4\n1 2 3 5\n1 -1 1 0\n", "YES\n1 2\n2 4\n", 1,
     "wrong answer: token 4 (line 3): partner 2 of element 4 is not pooled (its code is -1)"},
    {"pairs out of input order", "pairing", "3\n1 2 5\n1 1 0\n", "YES\n1 2\n", 1,
     "wrong answer: token 3 (line 2) names element 2, but element 3 is the next that needs a "
     "partner"},
    {"a pair naming an element past n", "pairing", "3\n0 0 1\n1 1 0\n", "YES\n2 4\n", 1,
     "wrong answer: token 3 (line 2) names element 4, but element 3 is the next that needs a "
     "partner"},
    {"YES where none exists", "pairing", "2\n5 1\n1 0\n", "YES\n1 2\n", 1,
     "wrong answer: YES, but no valid pairing exists"},
    {"NO where one exists", "pairing", "2\n1 5\n1 0\n", "NO\n", 1,
     "wrong answer: NO, but a valid pairing exists"},
    {"NO for no elements", "pairing", "0\n\n\n", "NO\n", 1,
     "wrong answer: NO, but a valid pairing exists"},
    {"a wrong arrangement where the reference says NO", "circle", "3 0 0\n", "YES\nBB\n", 1,
     "wrong answer: the arrangement has 2 B and 0 G, expected 3 and 0"},
    {"circle NO where one is built", "circle", "1 1 2\n", "NO\n", 1,
     "wrong answer: NO, but the reference builds a circle here"},
    {"wrong letter counts", "circle", "2 2 2\n", "YES\nBBBG\n", 1,
     "wrong answer: the arrangement has 3 B and 1 G, expected 2 and 2"},
    {"wrong change count", "circle", "2 2 4\n", "YES\nBBGG\n", 1,
     "wrong answer: the arrangement has 2 changes around the circle, expected 4"},
    {"the change across the end of the string counts", "circle", "2 2 2\n", "YES\nBGBG\n", 1,
     "wrong answer: the arrangement has 4 changes around the circle, expected 2"},
    {"an odd k has no arrangement", "circle", "1 1 1\n", "YES\nBG\n", 1,
     "wrong answer: the arrangement has 2 changes around the circle, expected 1"},
    {"a quotient answer no time budget gives", "quotient", "4 5\n", "7\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives 7"},
    {"a quotient candidate that is not the last of its hundred", "quotient", "3 3\n", "290\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives 290"},
    {"-1 where a block qualifies", "quotient", "4 5\n", "-1\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives -1"},
    {"a quotient answer other than -1 where x = 0", "quotient", "0 7\n", "0\n", 1,
     "wrong answer: every candidate is -1, the answer is 0"},
    {"a wrapping quotient answer no run gives", "quotient", "4611686018427387904 0\n",
     "4611686018427387903\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives 4611686018427387903"},
    {"quotient -2^63 0: the candidate of the odd blocks, which never qualify", "quotient",
     "-9223372036854775808 0\n", "-1\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives -1"},
    {"quotient -2^63 0: one below the answer", "quotient", "-9223372036854775808 0\n",
     "9223372036854775806\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives 9223372036854775806"},
    {"quotient -2^63 -2^63: the block before the last", "quotient",
     "-9223372036854775808 -9223372036854775808\n", "9223372036854775807\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives 9223372036854775807"},
    {"quotient -2^63 -2^63: -2^63 itself", "quotient",
     "-9223372036854775808 -9223372036854775808\n", "-9223372036854775808\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives -9223372036854775808"},
    {"quotient -2^63 -2^62: -1 qualifies only before the last", "quotient",
     "-9223372036854775808 -4611686018427387904\n", "-1\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives -1"},
    {"quotient -2^62 -2^63: the block before the last", "quotient",
     "-4611686018427387904 -9223372036854775808\n", "4611686018427387903\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives 4611686018427387903"},
    {"quotient -2^62 -2^63: a candidate that never qualifies", "quotient",
     "-4611686018427387904 -9223372036854775808\n", "-4611686018427387905\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives -4611686018427387905"},
    {"quotient -2^62 -2^62: -1 never qualifies", "quotient",
     "-4611686018427387904 -4611686018427387904\n", "-1\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives -1"},
    {"quotient 1-2^63 -2^63: a block before the last of its hundred", "quotient",
     "-9223372036854775807 -9223372036854775808\n", "97\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives 97"},
    {"quotient 1-2^63 -2^63: the candidate of an even block", "quotient",
     "-9223372036854775807 -9223372036854775808\n", "-9223372036854775710\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives -9223372036854775710"},
    {"quotient 1-2^63 -2^63: the candidate of no block below 2^63", "quotient",
     "-9223372036854775807 -9223372036854775808\n", "100\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives 100"},
    {"quotient 1-2^63 -2^63: the candidate of block 2^63 - 1", "quotient",
     "-9223372036854775807 -9223372036854775808\n", "9223372036854775807\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives 9223372036854775807"},
    {"quotient 1-2^63 -2^63: -1 where the first hundred qualifies", "quotient",
     "-9223372036854775807 -9223372036854775808\n", "-1\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives -1"},
    {"quotient -1 -2^63: a block before the last of its hundred", "quotient",
     "-1 -9223372036854775808\n", "-99\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives -99"},
    {"quotient 3*2^26 1: a block before the last of its hundred", "quotient", "201326592 1\n",
     "19931332607\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives 19931332607"},
    {"quotient 3*2^26 1-2^63: every block of the candidate qualifies, none last", "quotient",
     "201326592 -9223372036854775807\n", "402653183\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives 402653183"},
    {"quotient 2^41 2^41: a block before the last of its hundred", "quotient",
     "2199023255552 2199023255552\n", "2199023255551\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives 2199023255551"},
    {"quotient 3*2^41 -2^41: a block before the last of its hundred", "quotient",
     "6597069766656 -2199023255552\n", "6597069766655\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives 6597069766655"},

    {"a missing token", "records", "3 2\n1 2 3\n1 0\n2 0\n", "3\n", 2,
     "malformed output: the output ends after token 1, the answer has 2 tokens"},
    {"a missing pair", "pairing", "4\n1 2 5 6\n1 1 0 0\n", "YES\n1 3\n", 2,
     "malformed output: the output ends after token 3, the answer has 5 tokens"},
    {"YES without its pairs", "pairing", "3\n0 0 1\n1 1 0\n", "YES\n", 2,
     "malformed output: the output ends after token 1, the answer has 3 tokens"},
    {"a pair of one number", "pairing", "3\n0 0 1\n1 1 0\n", "YES\n2\n", 2,
     "malformed output: the output ends after token 2, the answer has 3 tokens"},
    {"an extra token", "stride", "2 0\n1 1\n", "2\n2\n", 2,
     "malformed output: token 2 (line 2), \"2\", follows the end of the answer"},
    {"an extra token after NO", "pairing", "2\n5 1\n1 0\n", "NO\n1 2\n", 2,
     "malformed output: token 2 (line 2), \"1\", follows the end of the answer"},
    {"an extra token after the pairs", "pairing", "3\n0 0 1\n1 1 0\n", "YES\n2 3\nYES\n", 2,
     "malformed output: token 4 (line 3), \"YES\", follows the end of the answer"},
    {"trailing garbage", "stride", "2 0\n1 1\n", "2 x\n", 2,
     "malformed output: token 2 (line 1), \"x\", follows the end of the answer"},
    {"not a number", "stride", "2 0\n1 1\n", "two\n", 2,
     "malformed output: token 1 (line 1) is \"two\", not an integer"},
    {"a word of another case", "levels", "1\n1\n3\n5\n", "no\n", 2,
     "malformed output: token 1 (line 1) is \"no\", not one of the task's words"},
    {"a number where levels has a word", "levels", "1\n1\n3\n5\n", "0\n", 2,
     "malformed output: token 1 (line 1) is \"0\", not one of the task's words"},
    {"a wrong first word", "pairing", "2\n5 1\n1 0\n", "Yes\n", 2,
     "malformed output: token 1 (line 1) is \"Yes\", expected YES or NO"},
    {"empty output", "circle", "1 1 2\n", "", 2,
     "malformed output: the output is empty, expected YES or NO"},
    {"empty pairing output", "pairing", "2\n5 1\n1 0\n", " \n", 2,
     "malformed output: the output is empty, expected YES or NO"},
    {"a pair of three numbers", "pairing", "2\n1 5\n1 0\n", "YES\n1 2 3\n", 2,
     "malformed output: token 4 (line 2), \"3\", follows the end of the answer"},
    {"a malformed number decides over a broken rule before it", "pairing", "3\n0 0 1\n1 1 0\n",
     "YES\n7 x\n", 2, "malformed output: token 3 (line 2) is \"x\", not an integer"},
    {"a malformed number decides over another form before it", "pairing", "3\n0 0 1\n1 1 0\n",
     "YES\n02 +\n", 2, "malformed output: token 3 (line 2) is \"+\", not an integer"},
    {"a letter other than B and G", "circle", "1 1 2\n", "YES\nBX\n", 2,
     "malformed output: token 2 (line 2) holds \"X\", not only the letters B and G"},
    {"a NUL byte among the letters", "circle", "1 1 2\n", std::string("YES\nB\0G\n", 7), 2,
     "malformed output: token 2 (line 2) holds \"\\x00\", not only the letters B and G"},
    {"a NUL byte after the letters", "circle", "1 1 2\n", std::string("YES\nBG\0\n", 7), 2,
     "malformed output: token 2 (line 2) holds \"\\x00\", not only the letters B and G"},
    {"lower-case letters", "circle", "1 1 2\n", "YES\nbg\n", 2,
     "malformed output: token 2 (line 2) holds \"b\", not only the letters B and G"},
    {"YES in lower case", "circle", "1 1 2\n", "yes\nBG\n", 2,
     "malformed output: token 1 (line 1) is \"yes\", expected YES or NO"},
    {"YES without its arrangement", "circle", "1 1 2\n", "YES\n", 2,
     "malformed output: the output ends after token 1, the answer has 2 tokens"},
    {"the arrangement in two tokens", "circle", "2 2 2\n", "YES\nBB GG\n", 2,
     "malformed output: token 3 (line 2), \"GG\", follows the end of the answer"},
    {"an arrangement for the empty circle", "circle", "0 0 0\n", "YES\nB\n", 2,
     "malformed output: token 2 (line 2), \"B\", follows the end of the answer"},
    {"an extra token after the arrangement", "circle", "1 1 2\n", "YES\nBG\nBG\n", 2,
     "malformed output: token 3 (line 3), \"BG\", follows the end of the answer"},
    {"a quotient word", "quotient", "4 5\n", "eleven\n", 2,
     "malformed output: token 1 (line 1) is \"eleven\", not an integer"},
    {"an empty quotient output", "quotient", "4 5\n", "\n", 2,
     "malformed output: the output is empty"},
    {"two quotient answers", "quotient", "4 5\n", "11 11\n", 2,
     "malformed output: token 2 (line 1), \"11\", follows the end of the answer"},
    {"an invisible difference shown", "stride", "2 0\n1 1\n", "2\x01\n", 2,
     "malformed output: token 1 (line 1) is \"2\\x01\", not an integer"},
    {"terminal escapes shown escaped", "stride", "2 0\n1 1\n", "\x1b]0;PWNED\x07\x1b[2J\n", 2,
     "malformed output: token 1 (line 1) is \"\\x1B]0;PWNED\\x07\\x1B[2J\", not an integer"},

    {"an input that ends early", "pairing", "3\n1 2\n", "NO\n", 3,
     "INPUT is not a valid instance: the input ends before a[3]"},
    {"a token after the last number", "circle", "1 1 2 7\n", "YES\nBG\n", 3,
     "INPUT is not a valid instance: token 4, \"7\", follows the last number"},
    {"a count beyond 32 bits", "circle", "3000000000 1 2\n", "NO\n", 3,
     "INPUT is not a valid instance: a = 3000000000 breaks a <= 2147483647, the 32-bit read of "
     "circle-blocks"},
    {"a level outside the reference's limits", "levels", "1\n1\n4\n5\n", "Yes\n", 3,
     "INPUT is not a valid instance: t[1] of case 1 = 4 breaks 1 <= t[i] <= 3"},
    {"a word in the input", "quotient", "4 five\n", "11\n", 3,
     "INPUT is not a valid instance: token 2, \"five\", is not an integer"},
    {"a quotient instance the checker cannot decide", "quotient", "134217728 1\n", "0\n", 3,
     "cannot decide this instance: x is a multiple of 2^27 and x and y share fewer than 41 "
     "trailing zero bits"},
    {"quotient -2^63 with an odd y cannot be decided", "quotient",
     "-9223372036854775808 -9223372036854775807\n", "-1\n", 3,
     "cannot decide this instance: x is a multiple of 2^27 and x and y share fewer than 41 "
     "trailing zero bits"},
    {"quotient 2^41 2^40 cannot be decided", "quotient", "2199023255552 1099511627776\n", "-1\n", 3,
     "cannot decide this instance: x is a multiple of 2^27 and x and y share fewer than 41 "
     "trailing zero bits"},
};

}  // namespace verdicts

// Every row: those written out, every class of token in the place of a number of each task, and
// the outputs at and past their limits.
inline const std::vector<CheckRow>& check_rows() {
    static const std::vector<CheckRow> all = [] {
        std::vector<CheckRow> rows = verdicts::kWritten;
        for (std::vector<CheckRow> more : {verdicts::token_rows(), verdicts::limit_rows()}) {
            rows.insert(rows.end(), more.begin(), more.end());
        }
        return rows;
    }();
    return all;
}
