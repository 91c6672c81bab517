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

namespace {

constexpr std::uint64_t kMostDigits = 19;  // 2^63 has 19 digits

// Follows the numeral of a token by one more byte.
void follow(Token& t, char c) {
    if (t.length == 0 && (c == '-' || c == '+')) {
        t.sign = c;
        return;
    }
    if (c < '0' || c > '9') {
        t.decimal = false;
        return;
    }
    ++t.digits;
    if (t.significant == 0 && c == '0') return;
    if (++t.significant <= kMostDigits) {
        t.magnitude = t.magnitude * 10 + static_cast<unsigned>(c - '0');
    }
}

}  // namespace

bool Output::next(Token& t, const std::function<void(char)>& each) {
    int c = source_.peek();
    for (; space(c); c = source_.peek()) {
        if (source_.get() == '\n') ++line_;
    }
    if (c < 0) return false;
    t.number = ++count_;
    t.line = line_;
    t.length = 0;
    t.head.clear();
    t.sign = 0;
    t.decimal = true;
    t.digits = t.significant = 0;
    t.magnitude = 0;
    for (; c >= 0 && !space(c); c = source_.peek()) {
        source_.get();
        follow(t, static_cast<char>(c));
        ++t.length;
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
        case Source::Failure::Copy:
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

Form form(const Token& t, long long& value) {
    if (!t.decimal || t.digits == 0) return Form::None;
    const unsigned long long most = t.sign == '-' ? 1ULL << 63 : (1ULL << 63) - 1;
    if (t.significant > kMostDigits || t.magnitude > most) return Form::Wide;
    value = t.sign == '-' ? static_cast<long long>(0 - t.magnitude)
                          : static_cast<long long>(t.magnitude);
    // "0" alone, or digits from the first that is not 0, with a minus sign only before those.
    const bool shortest = t.magnitude == 0 ? t.sign == 0 && t.digits == 1
                                           : t.sign != '+' && t.digits == t.significant;
    return shortest ? Form::Shortest : Form::Other;
}

std::optional<Judgement> number(const Token& t, long long& value) {
    switch (form(t, value)) {
        case Form::Shortest:
            return std::nullopt;
        case Form::Other:
            return wrong(where(t) + " is " + shown(t) + ", not the shortest form of " +
                         std::to_string(value));
        case Form::Wide:
            return malformed(where(t) + " is " + shown(t) + ", an integer too wide for 64 bits");
        case Form::None:
            break;
    }
    return malformed(where(t) + " is " + shown(t) + ", not an integer");
}

}  // namespace checker

// Token by token: the output's tokens must be the answer's, equal as strings; where the answer has
// a number, a token that is not one (a word, a lone sign, a number too wide for 64 bits) makes the
// output malformed, as does a token that is not one of the task's words where the answer has a
// word, and a missing or an extra token. A number in another form than the shortest differs from
// the answer's as a string: a wrong answer.
Judgement check_exact(Source& output, const std::string& expected,
                      const std::vector<std::string>& words) {
    Source answer(expected);
    checker::Output want(answer), got(output);
    checker::Token w, g;
    while (want.next(w)) {
        if (!got.next(g)) {
            while (want.next(w)) {
            }
            return checker::missing(got, want.tokens());
        }
        long long value = 0;
        if (checker::form(w, value) == checker::Form::Shortest) {
            const std::optional<Judgement> j = checker::number(g, value);
            if (j && j->verdict == Verdict::Malformed) return *j;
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
