// The checkers' shared reading of an output, and the checker of the tasks with one answer.
#include "suite/checker.h"

#include <algorithm>

namespace suite {

Judgement accepted() {
    return {Verdict::Accepted, "accepted"};
}

Judgement wrong(const std::string& why) {
    return {Verdict::Wrong, "wrong answer: " + why};
}

Judgement malformed(const std::string& why) {
    return {Verdict::Malformed, "malformed output: " + why};
}

namespace checker {

std::string where(const Token& t) {
    return "token " + std::to_string(t.number) + " (line " + std::to_string(t.line) + ")";
}

std::string shown(const Token& t) {
    // The dots mark a token whose head lost bytes though the head itself fits in kShownBytes; a
    // longer head is left to quote, which gets the same bound.
    return quote(t.head, kShownBytes) + (t.whole() || t.head.size() > kShownBytes ? "" : "...");
}

// Newlines are counted only while skipping the space before a token, so t.line is the line the
// token starts on. On false, t keeps its old contents.
bool Output::next(Token& t, const std::function<void(char)>& each) {
    int c = source_.peek();
    for (; space(c); c = source_.peek()) {
        if (source_.get() == '\n') ++line_;
    }
    // A negative byte means either the end or a failure of the source, so callers follow a false
    // with failed() to tell them apart.
    if (c < 0) return false;
    t.number = ++count_;
    t.line = line_;
    t.length = 0;
    t.head.clear();
    for (; c >= 0 && !space(c); c = source_.peek()) {
        source_.get();
        ++t.length;
        // The head stops growing at kKept while length goes on, so memory stays bounded and a
        // 65-byte token is no longer whole().
        if (t.head.size() < kKept) t.head += static_cast<char>(c);
        if (each) each(static_cast<char>(c));
    }
    return true;
}

std::optional<Judgement> Output::failed() const {
    switch (source_.failure()) {
        case Source::Failure::None:
            return std::nullopt;
        case Source::Failure::Limit:
            return wrong("the output is longer than its limit of " +
                         std::to_string(source_.limit()) + " bytes");
        case Source::Failure::Idle:
        case Source::Failure::Read:
            return Judgement{Verdict::Unchecked, "cannot read the output: " + source_.why()};
    }
    return std::nullopt;
}

Judgement extra(const Token& t) {
    return malformed(where(t) + ", " + shown(t) + ", follows the end of the answer");
}

Judgement missing(const Output& out, std::size_t wanted) {
    // A failure of the source is reported first; otherwise an output stopped at its limit would be
    // called malformed for ending early.
    if (auto bad = out.failed()) return *bad;
    const std::size_t has = out.tokens();
    if (has == 0) return malformed("the output is empty");
    return malformed("the output ends after token " + std::to_string(has) + ", the answer has " +
                     std::to_string(wanted) + " token" + (wanted == 1 ? "" : "s"));
}

std::optional<Judgement> finish(Output& out) {
    Token t;
    if (out.next(t)) return extra(t);
    return out.failed();
}

// Leaves value untouched when it returns false. A leading plus is refused, while "01" and "-0"
// pass.
bool integer(const Token& t, long long& value) {
    if (!t.whole()) return false;
    const std::string_view token = t.head;
    const bool negative = !token.empty() && token[0] == '-';
    const std::string_view digits = token.substr(negative ? 1 : 0);
    // Nineteen digits reach at most 10^19 - 1, which is below 2^64, so magnitude cannot wrap in
    // the loop below.
    if (digits.empty() || digits.size() > 19) return false;
    unsigned long long magnitude = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    }
    // The negative side reaches one further: 9223372036854775808 is accepted only after a minus
    // sign.
    const unsigned long long most = negative ? 1ULL << 63 : (1ULL << 63) - 1;
    if (magnitude > most) return false;
    // The negation is done unsigned, since 2^63 has no positive long long to negate.
    value = negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
    return true;
}

namespace {

// A sign and digits: what a program could have meant as a number ("01", "+1").
bool numeral(const Token& t) {
    const std::string_view s = t.head;
    const size_t start = !s.empty() && (s[0] == '-' || s[0] == '+') ? 1 : 0;
    return t.whole() && start < s.size() &&
           std::all_of(s.begin() + static_cast<long>(start), s.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

}  // namespace checker

// Token by token: the output's tokens must be the answer's, equal as strings; a token that is not
// even a number where the answer has a number, or not one of the task's words, and missing or
// extra tokens make the output malformed.
Judgement check_exact(Source& output, const std::string& expected,
                      const std::vector<std::string>& words) {
    Source answer(expected);
    checker::Output want(answer), got(output);
    checker::Token w, g;
    while (want.next(w)) {
        if (!got.next(g)) {
            // Reads the rest of the answer only so that want.tokens() is its full count for the
            // message.
            while (want.next(w)) {
            }
            return checker::missing(got, want.tokens());
        }
        long long value = 0;
        // The answer's token decides which kind is required; value itself is not used. With "7"
        // expected, "x" is malformed, but "07" is a numeral and goes on to the string comparison,
        // which makes it wrong.
        if (checker::integer(w, value)) {
            if (!checker::numeral(g)) {
                return malformed(checker::where(g) + " is " + checker::shown(g) +
                                 ", not an integer");
            }
        } else if (std::none_of(words.begin(), words.end(),
                                [&](const std::string& word) { return g.is(word); })) {
            return malformed(checker::where(g) + " is " + checker::shown(g) +
                             ", not one of the task's words");
        }
        if (!g.is(w.head)) {
            return wrong(checker::where(g) + " is " + checker::shown(g) + ", expected " +
                         checker::shown(w));
        }
    }
    // The answer is used up here, so another token in the output is an extra one.
    if (auto bad = checker::finish(got)) return *bad;
    return accepted();
}

Judgement check_exact(const std::string& output, const std::string& expected,
                      const std::vector<std::string>& words) {
    Source source(output);
    return check_exact(source, expected, words);
}

Agreement agreement(const std::string& expected, const std::string& answer,
                    const std::vector<std::string>& words) {
    // check_exact takes the output first, the reverse of this function's order. Any verdict but
    // Accepted, malformed included, counts as Differs.
    const bool agrees = check_exact(answer, expected, words).verdict == Verdict::Accepted;
    return {agrees ? Oracle::Agrees : Oracle::Differs, expected};
}

}  // namespace suite
