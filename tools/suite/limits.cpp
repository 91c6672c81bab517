// The strict token reader and the walk over an instance's bounds (tools/suite/limits.h).
#include "suite/limits.h"

#include <algorithm>

namespace suite {

namespace {

// Numbers of more digits keep this magnitude (every bound lies far below it) and their text.
constexpr int kExactDigits = 38;

bool space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Whether a token is an optional '-' and one or more decimal digits.
bool integer(const std::string& token) {
    // For an empty token start and size are both 0, and for a lone "-" both are 1, so the next
    // line refuses both. "+5" fails later because '+' is not a digit.
    const size_t start = !token.empty() && token[0] == '-' ? 1 : 0;
    if (start == token.size()) return false;
    return std::all_of(token.begin() + start, token.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string to_text(Wide value) {
    if (value == 0) return "0";
    const bool negative = value < 0;
    std::string digits;
    while (value != 0) {
        // The remainder of a negative value is zero or negative, so the sign is dropped digit by
        // digit. Negating the whole value first would overflow for the smallest Wide.
        const int digit = static_cast<int>(value % 10);
        digits += static_cast<char>('0' + (digit < 0 ? -digit : digit));
        value /= 10;
    }
    if (negative) digits += '-';
    return std::string(digits.rbegin(), digits.rend());
}

std::string read_width(int bits) {
    return bits == 0 ? "nothing" : "every number as " + std::to_string(bits) + " bits";
}

std::string Name::text() const {
    std::string result = base;
    if (index > 0) result += "[" + std::to_string(index) + "]";
    if (group > 0) result += " of case " + std::to_string(group);
    return result;
}

// Whitespace is skipped first, so an empty result means the input has ended; number() and end()
// rely on that.
std::string Tokens::next() {
    while (at_ < text_.size() && space(text_[at_])) ++at_;
    const size_t start = at_;
    while (at_ < text_.size() && !space(text_[at_])) ++at_;
    return text_.substr(start, at_ - start);
}

bool Tokens::number(const Name& name, Wide& value) {
    const std::string token = next();
    if (token.empty()) {
        error_ = "the input ends before " + name.text();
        return false;
    }
    // Counted before the integer check, so that the message numbers the bad token itself.
    ++count_;
    if (!integer(token)) {
        error_ = "token " + std::to_string(count_) + ", \"" + token + "\", is not an integer";
        return false;
    }
    const bool negative = token[0] == '-';
    // Stops at the last digit, so "-007" leaves "7" and "000" leaves "0", never an empty text.
    size_t first = negative ? 1 : 0;
    while (first + 1 < token.size() && token[first] == '0') ++first;
    const std::string digits = token.substr(first);
    const bool exact = digits.size() <= static_cast<size_t>(kExactDigits);
    Wide magnitude = 0;
    // 38 nines still fit in the 127 value bits of a Wide; a 39th digit could overflow.
    for (size_t i = 0; i < digits.size() && i < static_cast<size_t>(kExactDigits); ++i) {
        magnitude = magnitude * 10 + (digits[i] - '0');
    }
    if (!exact) {
        for (int i = 0; i < kExactDigits; ++i) magnitude = i == 0 ? 1 : magnitude * 10;
    }
    value = negative ? -magnitude : magnitude;
    // "-0" is recorded as "0", in line with its value.
    last_ = (negative && digits != "0" ? "-" : "") + digits;
    return true;
}

bool Tokens::count(const Name& name, size_t& out, const std::string& range, Wide top) {
    Wide value = 0;
    if (!number(name, value)) return false;
    // Checked before the cast, since -1 would turn into a huge size_t. On failure `out` keeps its
    // old value.
    if (value < 0 || value > top) {
        const std::string side = value < 0 ? " >= 0" : " <= " + to_text(top);
        error_ =
            name.text() + " = " + last_ + " breaks " + (range.empty() ? name.base + side : range);
        return false;
    }
    out = static_cast<size_t>(value);
    return true;
}

bool Tokens::end() {
    const std::string token = next();
    if (token.empty()) return true;
    error_ = "token " + std::to_string(count_ + 1) + ", \"" + token + "\", follows the last number";
    return false;
}

// Call once per number, in input order: count_ must match the token numbers of the reader, so that
// the number recorded in beyond_ replaces the clamped value of its field.
bool Walk::read(long long field, const Name& name, const std::string& kind) {
    ++count_;
    const bool wide = beyond_.token == count_;
    value_ = wide ? beyond_.value : Wide{field};
    text_ = wide ? beyond_.text : to_text(value_);
    name_ = name.text();
    // A width of 0 has no read bound; any width other than 32 is held to the 64-bit limits.
    if (bits_ == 0) return true;
    const Wide top = bits_ == 32 ? kInt32Max : kInt64Max;
    const Wide bottom = bits_ == 32 ? kInt32Min : kInt64Min;
    const std::string read = ", the " + std::to_string(bits_) + "-bit read of " + program_;
    if (value_ > top) return holds(false, kind + " <= " + to_text(top) + read);
    if (value_ < bottom) return holds(false, kind + " >= " + to_text(bottom) + read);
    return true;
}

// Only the first breach is kept as the message; later ones still return false.
bool Walk::holds(bool ok, const std::string& label) {
    if (!ok && message_.empty()) message_ = name_ + " = " + text_ + " breaks " + label;
    return ok;
}

// For a value other than the number last read, so the caller passes its name.
bool Walk::holds(bool ok, const std::string& name, Wide value, const std::string& label) {
    if (!ok && message_.empty()) message_ = name + " = " + to_text(value) + " breaks " + label;
    return ok;
}

}  // namespace suite
