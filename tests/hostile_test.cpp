// Hostile inputs for every program: what a careless user or a broken generator could send, and
// deterministic mutants of the shipped examples. Every run must end within its time limit,
// either with status 0, nothing on standard error and output of the program's own format, or
// with status 1 and exactly one line on standard error naming the program; never with a signal,
// a sanitizer report or a timeout.
//
// The table below holds one row per program of the suite, and every row's program must be built
// (a suite_program line, seen here as SUITE_PROGRAM_NAMES). EveryBuiltProgramHasARow fails for a
// built program without a row: a new program needs one new row.
//
// Kept out on purpose: inputs that are slow only because the program's stated cost is large for
// them (a huge table or matrix for the change counters, many full sweeps, a long quadratic scan,
// the quotient search's whole time budget per run, a count of 2^31 elements that must really be
// allocated), and numbers that only make a sum of values leave the 64-bit range, which the
// programs need not guard. Each row's replacement sets say which numbers a mutant may put where.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "run.h"

namespace {

constexpr std::uint64_t kSeed = 20240617;
constexpr int kShownFaults = 20;
constexpr unsigned kMostThreads = 8;

const std::string kMax32 = "2147483647";
const std::string kPast32 = "2147483648";
const std::string kMin32 = "-2147483648";
const std::string kMax64 = "9223372036854775807";
const std::string kMin64 = "-9223372036854775808";
const std::string kPast64 = "123456789012345678901234567890";

// ---------------------------------------------------------------------------------------------
// Output formats: the output of a run, split into lines, against the program's own format.

using Lines = std::vector<std::string>;
using Format = std::function<bool(const Lines&)>;

bool split_lines(const std::string& out, Lines& lines) {
    if (!out.empty() && out.back() != '\n') return false;
    std::string line;
    for (char c : out) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    return true;
}

// A decimal integer as a program writes it: no sign but '-', no leading zero, no "-0".
bool decimal(const std::string& s, bool negative_allowed) {
    const size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
    if (start == 1 && !negative_allowed) return false;
    if (s.size() == start || s.size() > start + 19) return false;
    if (!std::all_of(s.begin() + start, s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    if (s[start] == '0' && s.size() > start + 1) return false;
    return !(start == 1 && s == "-0");
}

bool integer(const std::string& s) {
    return decimal(s, true);
}

bool count(const std::string& s) {
    return decimal(s, false);
}

// a < b for two counts as written.
bool less(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

bool residue(const std::string& s) {
    return count(s) && s.size() <= 10 && std::stoll(s) < 1000000007;
}

Format every(bool (*line)(const std::string&)) {
    return [line](const Lines& lines) { return std::all_of(lines.begin(), lines.end(), line); };
}

Format single(bool (*line)(const std::string&)) {
    return [line](const Lines& lines) { return lines.size() == 1 && line(lines[0]); };
}

bool split_answer(const std::string& s) {
    const size_t space = s.find(' ');
    return space != std::string::npos && count(s.substr(0, space)) && residue(s.substr(space + 1));
}

bool pairing(const Lines& lines) {
    if (lines.size() == 1 && lines[0] == "NO") return true;
    if (lines.empty() || lines[0] != "YES") return false;
    for (size_t k = 1; k < lines.size(); ++k) {
        const size_t space = lines[k].find(' ');
        if (space == std::string::npos) return false;
        const std::string i = lines[k].substr(0, space), j = lines[k].substr(space + 1);
        if (!count(i) || !count(j) || i == "0" || !less(i, j)) return false;
    }
    return true;
}

bool circle(const Lines& lines) {
    if (lines.size() == 1 && lines[0] == "NO") return true;
    return lines.size() == 2 && lines[0] == "YES" && !lines[1].empty() &&
           lines[1].find_first_not_of("BG") == std::string::npos;
}

bool matrix_answers(const Lines& lines) {
    return (lines.size() == 1 && lines[0] == "-1") || every(residue)(lines);
}

bool yes_no(const std::string& s) {
    return s == "Yes" || s == "No";
}

// ---------------------------------------------------------------------------------------------
// Layouts: the slot letter of every number of an instance, read the way the task reads it.
// Counts are clamped to the numbers present; the mutants are checked slot by slot.

using Numbers = std::vector<long long>;
using Layout = std::string (*)(const Numbers&);

size_t clamp_count(long long c, size_t left) {
    return c <= 0 ? 0 : std::min(static_cast<size_t>(c), left);
}

// Fills `slots` from position `at` with `count` copies of `letter`, within the numbers.
size_t fill(std::string& slots, size_t at, long long count, char letter, size_t size) {
    const size_t k = clamp_count(count, size - std::min(at, size));
    for (size_t i = 0; i < k; ++i) slots += letter;
    return at + k;
}

std::string pad(std::string slots, size_t size, char letter) {
    while (slots.size() < size) slots += letter;
    return slots.substr(0, size);
}

// n t, then the values.
std::string stride_layout(const Numbers& x) {
    return pad("nt", x.size(), 'v');
}

// A n q, the n values, then the amounts.
std::string change_layout(const Numbers& x) {
    std::string s = pad("Anq", std::min<size_t>(x.size(), 3), 'A');
    fill(s, 3, x.size() > 1 ? x[1] : 0, 'v', x.size());
    return pad(s, x.size(), 'm');
}

// n, then both sequences.
std::string split_layout(const Numbers& x) {
    return pad("n", x.size(), 'v');
}

// n, the values, then the type codes.
std::string pairing_layout(const Numbers& x) {
    std::string s = pad("n", std::min<size_t>(x.size(), 1), 'n');
    fill(s, 1, x.empty() ? 0 : x[0], 'v', x.size());
    return pad(s, x.size(), 'c');
}

// a b k.
std::string circle_layout(const Numbers& x) {
    return pad("aak", x.size(), 'k');
}

// Two counts, the values (as many as the first count), then pairs of query numbers.
std::string queries_layout(const Numbers& x, char first, char second) {
    std::string s = pad("nq", std::min<size_t>(x.size(), 2), 'q');
    const size_t start = fill(s, 2, x.empty() ? 0 : x[0], 'v', x.size());
    for (size_t at = start; at < x.size(); ++at) s += (at - start) % 2 == 0 ? first : second;
    return s;
}

// n m, the values, then the queries x y.
std::string records_layout(const Numbers& x) {
    return queries_layout(x, 'x', 'y');
}

// n q, the values, then the queries l k.
std::string sweeps_layout(const Numbers& x) {
    return queries_layout(x, 'l', 'k');
}

// x y.
std::string quotient_layout(const Numbers& x) {
    return pad("xy", x.size(), 'y');
}

// T, then per case n, the levels and the amounts.
std::string levels_layout(const Numbers& x) {
    std::string s = pad("T", std::min<size_t>(x.size(), 1), 'T');
    size_t at = s.size();
    while (at < x.size()) {
        const long long n = x[at];
        s += 'n';
        at = fill(s, at + 1, n, 'l', x.size());
        at = fill(s, at, n, 'v', x.size());
    }
    return s;
}

// ---------------------------------------------------------------------------------------------
// The table.

struct Row {
    std::string program;
    std::string task;                               // examples/TASK/*.in seed the mutants
    Format format;                                  // the output of a run with status 0
    std::vector<std::string> inputs;                // hand-written hostile inputs
    Layout layout;                                  // the slots of the numbers of an instance
    std::map<char, std::vector<std::string>> sets;  // replacements a mutant may put in a slot
    long long small = 1000;                         // a number up to this magnitude fits every slot
    int random_mutants = 300;                       // mutants of two to four random edits each
    size_t most_mutants = 2000;                     // an evenly spread choice when there are more
};

// Inputs that no program can mistake for an instance of any size.
std::vector<std::string> junk() {
    return {
        "",          " \n\t \n",          "several words and no numbers\n", "-\n", "+\n", "--5\n",
        "0x1F 12\n", "\x01\x7f\xff\xfe\n"};
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Stride selection. `wide`: the program reads n as a 64-bit number, so a count of 2^63 - 1 asks
// for an impossible allocation; a 32-bit read of a larger number gives 2^31 - 1, a count of real
// size, and is kept out. `big`: a count far beyond the numbers that follow.
std::vector<std::string> stride_inputs(bool wide, const std::string& big) {
    std::vector<std::string> in = {
        "5 1\n3 1 4 1 5",
        "5 1\n3 1 4",
        "5 1\n3 1 4 1 ",
        "5 1\n3 one 4 1 5\n",
        "5 1\n3 1 4 1 5 9 2 6\n",
        "0 0\n",
        "0 3\n1 2 3\n",
        "-1 1\n3 1 4\n",
        "-2147483648 1\n3\n",
        "-9223372036854775808 1\n",
        "1 0\n7\n",
        big + " 1\n3 1 4 1 5\n",
        big + " 0\n3 1 4\n",
        "450 1\n1\n",
        "451 0\n5 5\n",
        "200700 1\n1 2 3\n",
        "5 -1\n3 1 4 1 5\n",
        "5 -2147483648\n3 1 4 1 5\n",
        "5 -9223372036854775808\n3 1 4 1 5\n",
        "5 2147483647\n3 1 4 1 5\n",
        "5 2147483648\n3 1 4 1 5\n",
        "5 9000000000000000000\n3 1 4 1 5\n",
        "5 9223372036854775807\n3 1 4 1 5\n",
        "5 " + kPast64 + "\n3 1 4 1 5\n",
        "1 0\n" + kPast64 + "\n",
        "3 1\n0 3 5\n",
        "5 1\n0 0 0 0 0\n",
        "5 1\n-3 -1 -4 -1 -5\n",
        "5 2\n-5 7 -1 8 0\n",
        "5 1\n1000000228 1000000229 2147483647 1 5\n",
        "4 1\n-2147483648 2147483647 -1 1\n",
        "6 1\n2147483647 2147483647 2147483647 2147483647 2147483647 2147483647\n",
        "6 0\n2147483648 1 1 1 1 1\n",
    };
    if (wide) {
        in = in + std::vector<std::string>{
                      "9223372036854775807 1\n3 1 4\n",
                      "4611686018427387904 0\n1\n",
                      "10000000000 1\n3 1 4\n",
                      "100000000000000000 1\n3 1 4\n",
                      "9223372036854775807 9223372036854775807\n1 2\n",
                      kPast64 + " 1\n3 1 4\n",
                  };
    }
    return junk() + in;
}

std::map<char, std::vector<std::string>> stride_sets(bool wide, const std::string& big) {
    // Values stay within 32 bits: values near 2^63 only make sums and negated keys overflow.
    const std::vector<std::string> values = {"0",    "-1",         kMax32,      kPast32,
                                             kMin32, "1000000228", "1000000229"};
    const std::vector<std::string> gaps = {"0",     "-1",   kMin64,  kMax32,
                                           kPast32, kMax64, kPast64, big};
    if (wide) return {{'n', {"0", "-1", kMin64, kMax64, kPast64, big}}, {'t', gaps}, {'v', values}};
    return {{'n', {"0", "-1", kMin32, kMin64, big}},
            {'t', gaps},
            {'v', values + std::vector<std::string>{kMin64}}};
}

Row stride_row(const std::string& program, bool wide, const std::string& big = "1000000") {
    return {program,       "stride",
            single(count), stride_inputs(wide, big),
            stride_layout, stride_sets(wide, big)};
}

// Change counting. Every number is read as 32 bits except the amounts. Kept out: an A or a value
// that makes the table (A * n + 1 entries) or the matrix (the sum of the values squared) large
// but possible, a count of 2^31 - 1 values, and amounts up to 50000000 for the table solver.
std::vector<std::string> change_inputs(bool many_amounts) {
    std::vector<std::string> in = {
        "6 2 5\n2 3\n1 5 6 7 12",
        "6 2 5\n2 3\n1 5",
        "6 2 5\n2",
        "6 2 5\n2 three\n1 5\n",
        "6 2 5\n2 3\n1 five 6\n",
        "0 2 1\n2 3\n5\n",
        "-6 2 1\n2 3\n5\n",
        "-2147483648 1 1\n1\n1\n",
        "2147483647 1 1\n1\n1\n",
        "2147483647 2 1\n1 1\n5\n",
        "2147483648 1 1\n1\n1\n",
        kPast64 + " 1 1\n1\n1\n",
        "6 0 1\n5\n",
        "6 -1 1\n5\n",
        "6 -2147483648 1\n",
        "6 11 1\n1 1 1 1 1 1 1 1 1 1 1\n5\n",
        "6 100000 1\n2 3\n",
        "6 2 0\n2 3\n5\n",
        "6 2 -1\n2 3\n5\n",
        "6 2 -2147483648\n2 3\n",
        "6 2 1000000\n2 3\n1 5\n",
        "6 2 3\n0 3\n1 5 6\n",
        "6 2 3\n-2 3\n1 5 6\n",
        "6 2 3\n-2147483648 3\n1\n",
        "6 2 3\n2147483647 3\n1 2 3\n",
        "6 2 3\n4 3\n1 5 6\n",
        "6 2 3\n2147483648 3\n1 2 3\n",
        "6 2 5\n2 3\n-1 -9223372036854775808 0 9223372036854775807 1000000000000000000\n",
        "1 2 1\n1 1\n9223372036854775807\n",
        "6 2 1\n2 3\n" + kPast64 + "\n",
        "6 2 2\n2 3\n5 50000001\n",
        "6 2 1\n2 3\n50000001\n",
        "1000 1 2\n1\n0 999999999999\n",
    };
    if (many_amounts) in.push_back("6 2 2147483647\n2 3\n1 5\n");
    return junk() + in;
}

std::map<char, std::vector<std::string>> change_sets(const std::vector<std::string>& values,
                                                     const std::vector<std::string>& amounts,
                                                     bool many_amounts) {
    std::vector<std::string> q = {"0", "-1", kMin32, "1000000"};
    if (many_amounts) q.push_back(kMax32);
    return {{'A', {"0", "-1", kMin32, kMax32, kPast32, "1"}},
            {'n', {"0", "-1", kMin32, "11", "100000"}},
            {'q', q},
            {'v', values},
            {'m', amounts}};
}

Row change_row(const std::string& program, const std::vector<std::string>& values,
               const std::vector<std::string>& amounts, bool many_amounts, Format format) {
    return {program,
            "change",
            format,
            change_inputs(many_amounts),
            change_layout,
            change_sets(values, amounts, many_amounts),
            16};
}

// Paired split, read as 32 bits. A count of 2^30 or more makes 2n leave 32 bits; a count just
// below it asks for 2^31 numbers of real size and is kept out.
std::vector<std::string> split_inputs() {
    return junk() +
           std::vector<std::string>{
               "3\n1 2 3\n4 5 6",
               "3\n1 2 3\n4",
               "3\n1 2 x\n4 5 6\n",
               "0\n",
               "0\n1 2\n",
               "-1\n1 2\n",
               "-2147483648\n",
               "1073741824\n1 2\n",
               "2147483647\n1 2\n",
               "2147483648\n",
               kPast64 + "\n",
               "1000000\n1 2 3\n",
               "3\n2147483647 2147483647 2147483647\n-2147483648 -2147483648 -2147483648\n",
               "2\n2147483648 1\n1 1\n",
               "1\n-2147483648\n2147483647\n",
           };
}

Row split_row(const std::string& program) {
    return {program,
            "split",
            single(split_answer),
            split_inputs(),
            split_layout,
            {{'n', {"0", "-1", kMin32, kMin64, "1073741824", kMax32, kPast32, "1000000"}},
             {'v', {"0", "-1", kMax32, kPast32, kMin32, kMin64}}}};
}

// Smaller-value pairing, read as 64 bits; values are only compared, so any value may appear.
std::vector<std::string> pairing_inputs() {
    return junk() + std::vector<std::string>{
                        "3\n1 5 6\n1 1 2",
                        "3\n1 5 6\n1 1",
                        "3\n1 5\n",
                        "3\n1 five 6\n1 1 2\n",
                        "0\n",
                        "0\n1 2\n",
                        "-1\n1\n1\n",
                        "-9223372036854775808\n",
                        "1000000\n1 5 6\n1 1 2\n",
                        "9223372036854775807\n1\n1\n",
                        kPast64 + "\n",
                        "4\n-9223372036854775808 9223372036854775807 -1 0\n1 2 1 2\n",
                        "3\n5 5 5\n1 -1 -9223372036854775808\n",
                        "3\n1 2 3\n9223372036854775807 0 1\n",
                        "2\n5 3\n2 ",
                    };
}

Row pairing_row(const std::string& program) {
    return {program,
            "pairing",
            pairing,
            pairing_inputs(),
            pairing_layout,
            {{'n', {"0", "-1", kMin64, kMax64, kPast64, "1000000"}},
             {'v', {"0", "-1", kMax32, kPast32, kMax64, kMin64, kPast64}},
             {'c', {"0", "-1", "1", "2", kMax64, kMin64}}}};
}

// Circular arrangement, read as 32 bits. Large counts of letters are kept out: a + b letters of
// real size are built and written.
std::vector<std::string> circle_inputs() {
    return junk() + std::vector<std::string>{
                        "3 5 4",
                        "3 5",
                        "3 five 4\n",
                        "0 0 0\n",
                        "0 0 2\n",
                        "-1 5 2\n",
                        "5 -1 2\n",
                        "-1073741825 5 2\n",
                        "-2147483648 -2147483648 2\n",
                        "1073741824 1073741824 2147483647\n",
                        "2147483647 2147483647 -2\n",
                        "5 3 -2147483648\n",
                        kPast64 + " 1 2\n",
                        "1 1 2147483648\n",
                        "1000000 1000000 2\n",
                        "1000000 3 6\n",
                        "3 5 1000000\n",
                    };
}

Row circle_row(const std::string& program, Format format) {
    return {program,
            "circle",
            format,
            circle_inputs(),
            circle_layout,
            {{'a', {"0", "-1", kMin32, kMin64, "1", "1000000"}},
             {'k', {"0", "-1", "1", "2", "3", kMin32, kMax32, kPast32}}}};
}

// Suffix record counting, read as 32 bits; counts of 2^31 - 1 are of real size and kept out.
std::vector<std::string> records_inputs() {
    const std::string a = "5 1\n3 1 4 1 5\n";
    return junk() + std::vector<std::string>{
                        "5 3\n3 1 4 1 5\n1 0\n2 7\n4 1",
                        "5 3\n3 1 4 1 5\n1 0\n2",
                        "5 3\n3 1 4",
                        "5 3\n3 1 x 1 5\n1 0\n",
                        "0 0\n",
                        "0 1\n1 0\n",
                        "-1 1\n1 0\n",
                        "-2147483648 0\n",
                        "5 0\n3 1 4 1 5\n",
                        "5 -1\n3 1 4 1 5\n1 0\n",
                        "5 1000000\n3 1 4 1 5\n1 0\n2 7\n",
                        "1000000 1\n3 1 4\n1 0\n",
                        a + "0 0\n",
                        a + "6 0\n",
                        a + "-1 0\n",
                        a + "-2147483648 0\n",
                        a + "2147483647 0\n",
                        a + "2147483648 0\n",
                        a + kPast64 + " 0\n",
                        "3 2\n1000000001 2147483647 -2147483648\n1 0\n2 0\n",
                        "3 1\n1000000000 1000000000 1000000000\n1 0\n",
                        "5 2\n3 1 4 1 5\n1 2147483647\n2 -2147483648\n",
                    };
}

Row records_row(const std::string& program) {
    return {program,
            "records",
            every(count),
            records_inputs(),
            records_layout,
            {{'n', {"0", "-1", kMin32, kMin64, "1000000"}},
             {'q', {"0", "-1", kMin32, "1000000"}},
             {'v', {"0", "-1", kMax32, kPast32, kMin32, "1000000000", "1000000001"}},
             {'x', {"0", "-1", "1", kMin32, kMax32, kPast32, kMax64}},
             {'y', {"0", "-1", kMax32, kMin32, kMax64}}}};
}

// Repeated increasing sweeps, read as 32 bits. The simulator's cost grows with k times the
// length of the range, so only the formula solver gets large k.
std::vector<std::string> sweeps_inputs(bool large_k) {
    const std::string a = "5 1\n2 1 3 5 4\n";
    std::vector<std::string> in = {
        "5 2\n2 1 3 5 4\n1 1\n1 2",
        "5 2\n2 1 3 5 4\n1",
        "5 2\n2 1 3",
        "5 2\n2 1 three 5 4\n1 1\n",
        "0 0\n",
        "0 1\n1 1\n",
        "-1 1\n1 1\n",
        "-2147483648 1\n1 1\n",
        "5 0\n2 1 3 5 4\n1 1\n",
        "5 -1\n2 1 3 5 4\n1 1\n",
        "5 -2147483648\n2 1 3 5 4\n1 1\n",
        "5 1000000\n2 1 3 5 4\n1 1\n",
        "5 2147483647\n2 1 3 5 4\n1 1\n",
        "1000000 1\n2 1 3\n1 2\n",
        a + "0 1\n",
        a + "-1 1\n",
        a + "-2147483648 1\n",
        a + "6 1\n",
        a + "7 1\n",
        a + "2147483647 1\n",
        a + "2147483648 1\n",
        a + "1 0\n",
        a + "1 -1\n",
        a + "1 -2147483648\n",
        "3 1\n0 -1 -2147483648\n1 5\n",
        "3 1\n2147483647 2147483647 2147483647\n1 3\n",
    };
    if (large_k) {
        in = in + std::vector<std::string>{a + "1 2147483647\n", "1 1\n5\n2147483647 100\n",
                                           a + "-2147483648 2147483647\n", a + "1 2147483648\n"};
    }
    return junk() + in;
}

Row sweeps_row(const std::string& program, bool large_k, Format format) {
    std::vector<std::string> k = {"0", "-1", "1", "2", kMin32, kMin64};
    if (large_k) k = k + std::vector<std::string>{kMax32, kPast32, "1000000"};
    return {program,
            "sweeps",
            format,
            sweeps_inputs(large_k),
            sweeps_layout,
            {{'n', {"0", "-1", kMin32, kMin64, "1000000"}},
             {'q', {"0", "-1", kMin32, kMax32, "1000000"}},
             {'v', {"0", "-1", kMax32, kPast32, kMin32}},
             {'l', {"0", "-1", "1", kMin32, kMax32, kPast32}},
             {'k', k}},
            large_k ? 1000 : 16};
}

// Timed quotient search: every run takes its whole budget of 0.9 seconds, so its mutants are few.
Row quotient_row(const std::string& program) {
    const std::vector<std::string> any = {"0", "-1", kMax32, kPast32, kMax64, kMin64, kPast64};
    return {
        program,
        "quotient",
        single(integer),
        {"", "three 5\n", "3 5", "3", "0 0\n", "0 5\n", "-1 5\n", "3 -1\n",
         "-9223372036854775808 -9223372036854775808\n", "9223372036854775807 9223372036854775807\n",
         "4611686018427387904 0\n", "9223372036854775807 -9223372036854775808\n", kPast64 + " 1\n",
         "1 " + kPast64 + "\n", "2147483648 2147483647\n"},
        quotient_layout,
        {{'x', any}, {'y', any}},
        LLONG_MAX,
        12,
        48};
}

// Three-level balance, read as 64 bits. Amounts stay within 2^40: a mutant that puts amounts
// near 2^63 at several entries only makes a stock leave the 64-bit range. The withdrawal of
// -2^63 is tried where no stock can overflow.
std::vector<std::string> levels_inputs() {
    return junk() + std::vector<std::string>{
                        "2\n2\n1 2\n2 -2\n2\n2 2\n5 -1",
                        "2\n2\n1 2\n2 -2\n2\n2 2\n5",
                        "1\n3\n1 2",
                        "1\n2\n1 two\n2 -2\n",
                        "0\n",
                        "-1\n1\n1\n1\n",
                        "-9223372036854775808\n",
                        "9223372036854775807\n1\n1\n5\n",
                        "1000000\n0\n0\n",
                        "1\n0\n",
                        "1\n-1\n1 2\n",
                        "1\n-9223372036854775808\n",
                        "1\n1000000\n1 2 3\n",
                        "1\n9223372036854775807\n",
                        "1\n" + kPast64 + "\n",
                        "1\n1\n2\n-9223372036854775808\n",
                        "1\n1\n3\n-9223372036854775808\n",
                        "1\n2\n1 3\n-9223372036854775808 -9223372036854775808\n",
                        "1\n2\n3 1\n-9223372036854775808 5\n",
                        "1\n3\n0 -1 9223372036854775807\n5 -5 5\n",
                        "1\n2\n4 -4\n5 -3\n",
                        "1\n1\n1\n9223372036854775807\n",
                    };
}

Row levels_row(const std::string& program) {
    return {program,
            "levels",
            every(yes_no),
            levels_inputs(),
            levels_layout,
            {{'T', {"0", "-1", kMin64, kMax64, kPast64, "1000000"}},
             {'n', {"0", "-1", kMin64, kMax64, kPast64, "1000000"}},
             {'l', {"0", "-1", "3", "4", kMax64, kMin64}},
             {'v', {"0", "-1", kMax32, kPast32, "1099511627776", "-1099511627776"}}}};
}

std::vector<Row> table() {
    const std::vector<std::string> amounts = {
        "0", "-1", kMin64, kMax64, kMax32, kPast32, "1000000000000000000"};
    return {
        stride_row("stride-blocks", true, "300000"),
        stride_row("stride-unionfind", false),
        stride_row("stride-unionfind-scan", false),
        stride_row("stride-setwalk", true),
        stride_row("stride-setwalk-pruned", true),
        stride_row("stride-unitgap", true),
        change_row("change-binomial", {"0", "-1", kMin32, kMax32, kPast32, "1"}, amounts, true,
                   every(residue)),
        change_row("change-matrix", {"0", "-1", kMin32, kMax32, kPast32, "1"}, amounts, true,
                   matrix_answers),
        change_row("change-table", {"0", "-1", kMin32, kMax32, kPast32, "1"},
                   {"0", "-1", kMin64, kMax64, kMax32, kPast32, "50000001"}, false, every(residue)),
        split_row("split-threshold"),
        split_row("split-halves"),
        pairing_row("pairing-nearest"),
        pairing_row("pairing-smallest"),
        circle_row("circle-blocks", circle),
        circle_row("circle-constant", [](const Lines& l) { return l == Lines{"NO"}; }),
        records_row("records-stack"),
        sweeps_row("sweeps-simulate", false, every(count)),
        sweeps_row("sweeps-formula", true, every(integer)),
        quotient_row("quotient-timed"),
        levels_row("levels-tally"),
    };
}

// ---------------------------------------------------------------------------------------------
// Mutants of the shipped examples.

std::vector<std::string> tokens_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> tokens;
    for (std::string t; in >> t;) tokens.push_back(t);
    return tokens;
}

// Reads a token as the programs' formatted extraction would see an integer: an optional sign
// and digits. Values beyond 64 bits saturate.
bool integer_token(const std::string& t, long long& value) {
    size_t i = t.size() > 1 && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i == t.size()) return false;
    __int128 v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        v = std::min<__int128>(v * 10 + (t[i] - '0'), static_cast<__int128>(LLONG_MAX) + 1);
    }
    if (t[0] == '-') v = -v;
    value = static_cast<long long>(std::clamp<__int128>(v, LLONG_MIN, LLONG_MAX));
    return true;
}

// The numbers up to the first token that is no integer (reading stops there) and their slots.
std::string slots_of(const Row& row, const std::vector<std::string>& tokens, Numbers& numbers) {
    long long v = 0;
    for (const std::string& t : tokens) {
        if (!integer_token(t, v)) break;
        numbers.push_back(v);
    }
    return row.layout(numbers);
}

struct Examples {
    std::vector<std::vector<std::string>> tokens;   // of every shipped example
    std::map<char, std::set<std::string>> allowed;  // per slot: its set and the examples' numbers
};

Examples load_examples(const Row& row) {
    Examples ex;
    for (const auto& [slot, set] : row.sets) ex.allowed[slot].insert(set.begin(), set.end());
    const std::filesystem::path dir =
        std::filesystem::path(SUITE_SOURCE_DIR) / "examples" / row.task;
    if (!std::filesystem::is_directory(dir)) return ex;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".in") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        ex.tokens.push_back(tokens_of(text.str()));
        Numbers numbers;
        const std::string slots = slots_of(row, ex.tokens.back(), numbers);
        for (size_t i = 0; i < slots.size(); ++i) ex.allowed[slots[i]].insert(ex.tokens.back()[i]);
    }
    return ex;
}

// A mutant stays within the sweep when every number it holds, read in the slot it lands in
// after drops and duplicates, is small or one its slot allows.
bool admissible(const Row& row, const Examples& ex, const std::string& text) {
    const std::vector<std::string> tokens = tokens_of(text);
    Numbers numbers;
    const std::string slots = slots_of(row, tokens, numbers);
    for (size_t i = 0; i < slots.size(); ++i) {
        if (numbers[i] >= -row.small && numbers[i] <= row.small) continue;
        const auto it = ex.allowed.find(slots[i]);
        if (it == ex.allowed.end() || it->second.count(tokens[i]) == 0) return false;
    }
    return true;
}

std::string join(const std::vector<std::string>& tokens) {
    std::string text;
    for (size_t i = 0; i < tokens.size(); ++i) text += (i == 0 ? "" : " ") + tokens[i];
    return text + "\n";
}

std::uint64_t seed_of(const std::string& program) {
    std::uint64_t h = 1469598103934665603ULL;  // FNV-1a, stable across platforms
    for (unsigned char c : program) h = (h ^ c) * 1099511628211ULL;
    return kSeed ^ h;
}

std::vector<std::string> mutants(const Row& row, const Examples& ex) {
    std::set<std::string> out;
    auto add = [&](const std::string& text) {
        if (admissible(row, ex, text)) out.insert(text);
    };
    auto set_of = [&](const std::vector<std::string>& tokens, size_t i) {
        Numbers numbers;
        const std::string slots = slots_of(row, tokens, numbers);
        const auto it = i < slots.size() ? row.sets.find(slots[i]) : row.sets.end();
        return it == row.sets.end() ? std::vector<std::string>{} : it->second;
    };
    for (const auto& tokens : ex.tokens) {
        const std::string text = join(tokens);
        for (size_t i = 0; i < tokens.size(); ++i) {
            for (const std::string& r : set_of(tokens, i)) {
                auto t = tokens;
                t[i] = r;
                add(join(t));
            }
            auto dropped = tokens, doubled = tokens;
            dropped.erase(dropped.begin() + i);
            doubled.insert(doubled.begin() + i, tokens[i]);
            add(join(dropped));
            add(join(doubled));
        }
        for (size_t cut = 0; cut < text.size(); ++cut) add(text.substr(0, cut));
    }
    if (ex.tokens.empty()) return {out.begin(), out.end()};
    std::mt19937_64 rng(seed_of(row.program));
    auto below = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    for (int m = 0; m < row.random_mutants; ++m) {
        auto tokens = ex.tokens[below(ex.tokens.size())];
        const size_t edits = 2 + below(3);
        for (size_t e = 0; e < edits && !tokens.empty(); ++e) {
            const size_t i = below(tokens.size());
            const std::vector<std::string> set = set_of(tokens, i);
            switch (below(5)) {
                case 0:
                    if (!set.empty()) tokens[i] = set[below(set.size())];
                    break;
                case 1:
                    tokens.erase(tokens.begin() + i);
                    break;
                case 2:
                    tokens.insert(tokens.begin() + i, tokens[i]);
                    break;
                case 3:
                    tokens[i] = std::to_string(static_cast<long long>(below(15)) - 2);
                    break;
                default:
                    if (i + 1 < tokens.size()) std::swap(tokens[i], tokens[i + 1]);
            }
        }
        std::string text = join(tokens);
        if (below(4) == 0) text = text.substr(0, below(text.size() + 1));
        add(text);
    }
    const std::vector<std::string> all(out.begin(), out.end());
    if (all.size() <= row.most_mutants) return all;
    std::vector<std::string> chosen;
    for (size_t k = 0; k < row.most_mutants; ++k)
        chosen.push_back(all[k * all.size() / row.most_mutants]);
    return chosen;
}

// ---------------------------------------------------------------------------------------------
// Running.

std::string first_line(const std::string& s) {
    return s.substr(0, s.find('\n'));
}

// The line of a sanitizer report that says what went wrong, else the first line.
std::string report_line(const std::string& err) {
    for (const char* mark : {"runtime error:", "ERROR:"}) {
        const size_t at = err.find(mark);
        if (at != std::string::npos) return first_line(err.substr(err.rfind('\n', at) + 1));
    }
    return first_line(err);
}

// What is wrong with one run, or "" when it ended as the suite's programs must.
std::string fault(const Row& row, const Outcome& r) {
    if (r.timed_out) return "no end within the time limit";
    if (r.signal != 0) {
        return "killed by signal " + std::to_string(r.signal) + ": " + report_line(r.err);
    }
    Lines lines;
    const bool formatted = split_lines(r.out, lines) && row.format(lines);
    if (r.status == 0) {
        if (!r.err.empty()) return "status 0 with standard error " + first_line(r.err);
        return formatted ? "" : "output not in the program's format: " + first_line(r.out);
    }
    if (r.status == 1) {
        const std::string name = row.program + ": ";
        const bool one_line = std::count(r.err.begin(), r.err.end(), '\n') == 1 &&
                              r.err.back() == '\n' && r.err.size() > name.size() + 1 &&
                              r.err.compare(0, name.size(), name) == 0;
        if (!one_line) return "status 1 without one line naming the program: " + first_line(r.err);
        return r.out.empty() || formatted ? "" : "status 1 after output not in the format";
    }
    return "exit status " + std::to_string(r.status) + ": " + report_line(r.err);
}

std::vector<std::string> faults(const Row& row, const std::vector<std::string>& inputs) {
    RunOptions options;
    options.seconds = kSanitized ? 60 : 20;
    std::vector<std::string> found(inputs.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < inputs.size();) {
            try {
                found[i] = fault(row, run(row.program, inputs[i], options));
            } catch (const std::exception& e) {
                found[i] = std::string("harness: ") + e.what();
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    std::vector<std::thread> pool;
    for (unsigned k = 0; k < threads; ++k) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
    return found;
}

std::string shown(const std::string& input) {
    std::string s;
    for (char c : input.substr(0, 160)) s += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "\"" + s + (input.size() > 160 ? "...\"" : "\"");
}

std::set<std::string> built_programs() {
    std::istringstream in(SUITE_PROGRAM_NAMES);
    std::set<std::string> names;
    for (std::string name; in >> name;) names.insert(name);
    return names;
}

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.program;
}

class Hostile : public ::testing::TestWithParam<Row> {};

TEST_P(Hostile, EndsInTimeWithAnswerOrOneErrorLine) {
    const Row& row = GetParam();
    ASSERT_EQ(built_programs().count(row.program), 1u) << "CMake builds no " << row.program;
    ASSERT_TRUE(std::filesystem::exists(program_path(row.program))) << row.program;
    const Examples ex = load_examples(row);
    ASSERT_FALSE(ex.tokens.empty()) << "no examples/" << row.task << "/*.in to mutate";
    std::vector<std::string> inputs = row.inputs;
    const std::vector<std::string> mutated = mutants(row, ex);
    inputs.insert(inputs.end(), mutated.begin(), mutated.end());

    const std::vector<std::string> found = faults(row, inputs);
    int total = 0;
    for (size_t i = 0; i < inputs.size(); ++i) {
        if (found[i].empty()) continue;
        if (++total <= kShownFaults)
            ADD_FAILURE() << row.program << " on " << shown(inputs[i]) << ": " << found[i];
    }
    EXPECT_EQ(total, 0) << "faulty runs of " << row.program << " (at most " << kShownFaults
                        << " shown above)";
    std::cout << row.program << ": " << inputs.size() << " hostile inputs (" << row.inputs.size()
              << " written, " << mutated.size() << " mutants), " << total << " faulty\n";
    RecordProperty("inputs", static_cast<int>(inputs.size()));
}

INSTANTIATE_TEST_SUITE_P(Programs, Hostile, ::testing::ValuesIn(table()),
                         [](const ::testing::TestParamInfo<Row>& param) {
                             std::string name = param.param.program;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(HostileTable, EveryBuiltProgramHasARow) {
    std::set<std::string> rows;
    for (const Row& row : table()) rows.insert(row.program);
    for (const std::string& program : built_programs())
        EXPECT_EQ(rows.count(program), 1u) << program << " has no row in the hostile table";
}

}  // namespace
