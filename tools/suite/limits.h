// The strict reading of a task's input layout, shared by every task's descriptor: every token an
// integer, nothing after the last number; on failure a message such as `token 4, "abc", is not
// an integer`, `the input ends before a[3]` or `token 9, "7", follows the last number`. Numbers
// are held wide, so that the bounds of the descriptors (tools/suite/task.h) see the value that
// was written.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "suite/source.h"

namespace suite {

// A number as read, exact up to 38 digits; longer ones keep their sign and their text.
using Wide = __int128;

constexpr Wide kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr Wide kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr Wide kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr Wide kInt64Min = std::numeric_limits<std::int64_t>::min();

namespace detail {

// Numbers of up to 38 digits are held exactly; longer ones are held as 10^38, far beyond every
// bound, and keep their text for the messages.
constexpr int kExactDigits = 38;
constexpr Wide kBeyondExact = static_cast<Wide>(10000000000000000000ULL) * 10000000000000000000ULL;

}  // namespace detail

// Decimal text of a wide number.
inline std::string to_text(Wide value) {
    if (value == 0) return "0";
    const bool negative = value < 0;
    std::string digits;
    while (value != 0) {
        const int digit = static_cast<int>(value % 10);
        digits += static_cast<char>('0' + (digit < 0 ? -digit : digit));
        value /= 10;
    }
    if (negative) digits += '-';
    return std::string(digits.rbegin(), digits.rend());
}

// The result of a strict reader: the instance, or what is wrong with the text.
template <class Instance>
struct Reading {
    bool ok = false;
    Instance instance;
    std::string error;
};

// The first number of an instance that its field in the Instance cannot hold (a 64-bit value
// beyond 64 bits, a 32-bit field's value beyond 32 bits): its token, counted from 1 (0 when every
// number fits), its value and its decimal text. Every program's read is at most as wide as the
// field, so the number breaks a read bound of every program that reads it; its field holds the
// nearest value it can.
struct Beyond {
    std::size_t token = 0;
    Wide value = 0;
    std::string text;
};

// How a number is named in messages: "n", "a[3]", "t[2] of case 4" (positions from 1; index and
// group 0 when absent).
struct Name {
    Name(const char* base_, std::size_t index_ = 0, std::size_t group_ = 0)
        : base(base_), index(index_), group(group_) {}
    std::string text() const;

    const char* base;
    std::size_t index;
    std::size_t group;
};

// The tokens of an input, read one at a time in the layout's order from a source. The reading
// stops at the first byte that decides: a byte that no integer holds, or any token after the
// last number, so that a stream of junk is refused at once; a token is never held whole, only
// its head for the messages.
class Tokens {
  public:
    explicit Tokens(Source& source) : source_(source) {}

    // Reads the next number; false, with error() set, when the input ends before it or its
    // token is not an integer.
    bool number(const Name& name, Wide& value);

    // Reads a number into a field of type Field, recording it in `beyond` when it is the first
    // that its field cannot hold.
    template <class Field>
    bool field(const Name& name, Field& out, Beyond& beyond) {
        Wide value = 0;
        if (!number(name, value)) return false;
        const Wide top = std::numeric_limits<Field>::max(),
                   bottom = std::numeric_limits<Field>::min();
        if ((value > top || value < bottom) && beyond.token == 0) beyond = {count_, value, last_};
        out = static_cast<Field>(value > top ? top : value < bottom ? bottom : value);
        return true;
    }

    // Reads `count` numbers named base[1] .. base[count] (of case `group` when not 0) into `out`.
    template <class Field>
    bool fields(const char* base, std::size_t count, std::vector<Field>& out, Beyond& beyond,
                std::size_t group = 0) {
        for (std::size_t i = 1; i <= count; ++i) {
            Field v{};
            if (!field({base, i, group}, v, beyond)) return false;
            out.push_back(v);
        }
        return true;
    }

    // Reads a count of later numbers, so that it is never looped over below zero or beyond what
    // any program of the task reads: a count below 0 or above `top` is a bound in the one
    // sentence shape, named `range` when given ("0 <= n <= 1073741823"), else "n >= 0" and
    // "n <= TOP".
    bool count(const Name& name, std::size_t& out, const std::string& range = "",
               Wide top = kInt64Max);

    // Whether the input holds no token after the last number read (error() set otherwise).
    bool end();

    const std::string& error() const { return error_; }

  private:
    // Skips whitespace; false at the end of the input.
    bool skip();
    // The rest of the token at hand, for a message: up to kShownBytes bytes of it, escaped.
    std::string rest_shown(std::string head);

    Source& source_;
    std::size_t count_ = 0;  // tokens taken so far
    std::string last_;       // decimal text of the last number read, cut when long
    std::string error_;
};

// The end of a strict reader that has read every number of the layout when `ok`: the instance
// when no token follows, else what is wrong.
template <class Instance>
Reading<Instance> finished(Reading<Instance>& r, Tokens& s, bool ok) {
    r.ok = ok && s.end();
    if (!r.ok) r.error = s.error();
    return std::move(r);
}

// The definitions of the members declared above.

inline std::string Name::text() const {
    std::string result = base;
    if (index > 0) result += "[" + std::to_string(index) + "]";
    if (group > 0) result += " of case " + std::to_string(group);
    return result;
}

inline bool Tokens::skip() {
    while (space(source_.peek())) source_.get();
    return source_.peek() >= 0;
}

inline std::string Tokens::rest_shown(std::string head) {
    while (head.size() <= kShownBytes && source_.peek() >= 0 && !space(source_.peek())) {
        head += static_cast<char>(source_.get());
    }
    return quote(head);
}

inline bool Tokens::number(const Name& name, Wide& value) {
    if (!skip()) {
        error_ = source_.failure() != Source::Failure::None
                     ? "the input cannot be read before " + name.text() + ": " + source_.why()
                     : "the input ends before " + name.text();
        return false;
    }
    ++count_;
    std::string head;
    const bool negative = source_.peek() == '-';
    if (negative) head += static_cast<char>(source_.get());
    // Digits up to the first non-zero one are dropped; 38 significant digits are held exactly,
    // longer numbers as 10^38, far beyond every bound.
    Wide magnitude = 0;
    std::size_t digits = 0, significant = 0;
    std::string text;
    for (int c; (c = source_.peek()) >= 0 && !space(c);) {
        if (c < '0' || c > '9') {
            error_ =
                "token " + std::to_string(count_) + ", " + rest_shown(head) + ", is not an integer";
            return false;
        }
        source_.get();
        ++digits;
        if (head.size() <= kShownBytes) head += static_cast<char>(c);
        if (significant == 0 && c == '0') continue;
        ++significant;
        if (significant <= static_cast<std::size_t>(detail::kExactDigits)) {
            magnitude = magnitude * 10 + (c - '0');
        }
        if (text.size() < kShownBytes) text += static_cast<char>(c);
    }
    if (digits == 0) {
        error_ =
            "token " + std::to_string(count_) + ", " + rest_shown(head) + ", is not an integer";
        return false;
    }
    if (significant > static_cast<std::size_t>(detail::kExactDigits))
        magnitude = detail::kBeyondExact;
    if (text.empty()) text = "0";
    if (significant > kShownBytes) text += "...";
    value = negative ? -magnitude : magnitude;
    last_ = (negative && significant > 0 ? "-" : "") + text;
    return true;
}

inline bool Tokens::count(const Name& name, size_t& out, const std::string& range, Wide top) {
    Wide value = 0;
    if (!number(name, value)) return false;
    if (value < 0 || value > top) {
        const std::string side = value < 0 ? " >= 0" : " <= " + to_text(top);
        error_ =
            name.text() + " = " + last_ + " breaks " + (range.empty() ? name.base + side : range);
        return false;
    }
    out = static_cast<size_t>(value);
    return true;
}

inline bool Tokens::end() {
    if (!skip()) {
        if (source_.failure() == Source::Failure::None) return true;
        error_ = "the input cannot be read after the last number: " + source_.why();
        return false;
    }
    error_ =
        "token " + std::to_string(count_ + 1) + ", " + rest_shown("") + ", follows the last number";
    return false;
}

}  // namespace suite
