// What the checkers of the tasks share: an output read one token at a time, as a judge's
// default comparison reads it (tokens are split at any whitespace: spaces, tabs, newlines, blank
// lines, a final newline or none), the one rule for every number an answer holds, and the
// verdicts' one-line messages, which say where an output is rejected (token and line) and show
// both tokens cut and escaped.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "suite/source.h"
#include "suite/task.h"

namespace suite::checker {

// Bytes of a token kept whole; a longer token keeps its head and its length.
constexpr std::size_t kKept = 64;

struct Token {
    std::size_t number = 0;  // counted from 1
    std::uint64_t line = 0;  // counted from 1
    std::uint64_t length = 0;
    std::string head;  // its first kKept bytes
    // The token as a numeral, followed byte by byte however long it is: a leading sign, whether
    // every other byte is a decimal digit, how many digits, how many of them from the first that
    // is not 0, and the value of those while there are at most 19.
    char sign = 0;  // '-' or '+', else 0
    bool decimal = true;
    std::uint64_t digits = 0;
    std::uint64_t significant = 0;
    unsigned long long magnitude = 0;
    bool whole() const { return length == head.size(); }
    bool is(std::string_view text) const { return whole() && head == text; }
};

// "token 3 (line 2)".
std::string where(const Token& t);
// The token, quoted and escaped, cut when long.
std::string shown(const Token& t);

class Output {
  public:
    explicit Output(Source& source) : source_(source) {}
    // The next token; false at the end of the output or at a failure of its source. `each`,
    // when given, sees every byte of the token as it is read, however long the token is.
    bool next(Token& t, const std::function<void(char)>& each = {});
    // The verdict where the output ended at a failure of its source: a wrong answer past its
    // limit, no verdict for a failed read.
    std::optional<Judgement> failed() const;
    std::size_t tokens() const { return count_; }

  private:
    Source& source_;
    std::size_t count_ = 0;
    std::uint64_t line_ = 1;
};

// A verdict for a token beyond the end of the answer, or for an output that ends early.
Judgement extra(const Token& t);
Judgement missing(const Output& out, std::size_t wanted);
// The end of an answer: the output must hold no further token (and must not have failed).
std::optional<Judgement> finish(Output& out);

// The one rule for every number an answer holds. A number is written in its shortest decimal
// form: an optional minus sign and digits, without a leading zero, a plus sign or "-0". A 64-bit
// value written in another form ("01", "+1", "-0", "00") is a wrong answer; a token that is no
// sign followed by digits (a word, a lone sign, "1.0") or whose value lies beyond 64 bits
// ("9223372036854775808") is malformed.
enum class Form { Shortest, Other, Wide, None };

// The form of a token, with its value in `value` where it is Shortest or Other.
Form form(const Token& t, long long& value);

// The verdict on a token where the answer holds a number: none where the token is one in its
// shortest form (its value then in `value`), else a wrong answer or a malformed output, as the
// rule above says.
std::optional<Judgement> number(const Token& t, long long& value);

}  // namespace suite::checker
