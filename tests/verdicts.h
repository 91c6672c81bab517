// The verdicts of the checkers on outputs, one table for every place that judges an answer with
// the suite's checkers (algosuite check, and the output validator of a problem package, which is
// the same checker built on its own), each task's rows from its TASK/tests/rows.cpp (verdicts,
// slots, longest): other programs' correct answers (another pairing, another
// circle, quotient answers that no run reaches), outputs that differ only in whitespace, outputs
// that break exactly one rule of their task, every class of token in the place of a number of
// each task, outputs at their length limit and one byte past it, and inputs that cannot be
// checked.
#pragma once

#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tables.h"

using tables::CheckRow;

// The whole output of a row: its text and its padding.
inline std::string output_of(const CheckRow& row) {
    static const std::string kSpaces = " \t\n\r\v\f";
    std::string output = row.output;
    output.reserve(row.output.size() + row.padding);
    for (std::size_t i = 0; i < row.padding; ++i) output += kSpaces[i % kSpaces.size()];
    return output;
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
    // 2^64 + 1: twenty digits, which a 64-bit value kept past the 19th digit would wrap to 1.
    {"two to the 64 plus one", "18446744073709551617", Kind::TooWide, ""},
    {"a lone minus", "-", Kind::NoNumber, ""},
    {"a lone plus", "+", Kind::NoNumber, ""},
    {"a word", "one", Kind::NoNumber, ""},
    {"a sign after the digits", "V-", Kind::NoNumber, ""},
    // The bytes on either side of the digits, '/' and ':'.
    {"a slash after the digits", "V/", Kind::NoNumber, ""},
    {"a colon after the digits", "V:", Kind::NoNumber, ""},
};

inline std::string with_value(std::string text, const std::string& value) {
    for (std::size_t at; (at = text.find('V')) != std::string::npos;) text.replace(at, 1, value);
    return text;
}

// Every class of token in every slot, with the verdict the one rule for numbers gives; where the
// answer holds a word, every class is malformed.
inline std::vector<CheckRow> token_rows() {
    std::vector<CheckRow> rows;
    for (const tables::Slot& s : tables::every_row(&tables::TaskRows::slots)) {
        for (const TokenClass& c : kClasses) {
            const std::string token = with_value(c.token, s.value.empty() ? "1" : s.value);
            const std::string is = s.where + " is " + shown(token);
            CheckRow row{
                s.name + ": " + c.name, s.input, s.before + token + s.after, 2, "", 0, s.task};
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
inline std::vector<CheckRow> limit_rows() {
    std::vector<CheckRow> rows;
    std::map<std::string, int> seen;  // a task's second row and later are numbered
    for (const tables::Longest& l : tables::every_row(&tables::TaskRows::longest)) {
        const std::size_t limit = 4 * l.longest + (1 << 20);
        const std::size_t padding = limit - l.answer.size();
        const int k = ++seen[l.task];
        const std::string output = l.task + " output" + (k > 1 ? " " + std::to_string(k) : "");
        rows.push_back({output + " at its limit in whitespace", l.input, l.answer, 0, "accepted",
                        padding, l.task});
        rows.push_back({output + " one byte past its limit in whitespace", l.input, l.answer, 1,
                        "wrong answer: the output is longer than its limit of " +
                            std::to_string(limit) + " bytes",
                        padding + 1, l.task});
    }
    return rows;
}

}  // namespace verdicts

// Every row: each task's written rows, every class of token in the place of a number of each
// task, and the outputs at and past their limits.
inline const std::vector<CheckRow>& check_rows() {
    static const std::vector<CheckRow> all = [] {
        std::vector<CheckRow> rows = tables::every_row(&tables::TaskRows::verdicts);
        for (std::vector<CheckRow> more : {verdicts::token_rows(), verdicts::limit_rows()}) {
            rows.insert(rows.end(), more.begin(), more.end());
        }
        return rows;
    }();
    return all;
}
