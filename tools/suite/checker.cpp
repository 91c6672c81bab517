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

Lines lines_of(std::string_view text) {
    Lines lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::vector<std::string_view> tokens;
        for (size_t i = at; i < end;) {
            while (i < end && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
            size_t j = i;
            while (j < end && text[j] != ' ' && text[j] != '\t' && text[j] != '\r') ++j;
            if (j > i) tokens.push_back(text.substr(i, j - i));
            i = j;
        }
        lines.push_back(std::move(tokens));
        at = end + 1;
    }
    return lines;
}

bool integer(std::string_view token, long long& value) {
    const bool negative = !token.empty() && token[0] == '-';
    const std::string_view digits = token.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > 19) return false;
    unsigned long long magnitude = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    }
    const unsigned long long most = negative ? 1ULL << 63 : (1ULL << 63) - 1;
    if (magnitude > most) return false;
    value = negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
    return true;
}

std::string quoted(std::string_view token) {
    constexpr size_t kShown = 40;
    std::string text(1, '"');
    text.append(token.substr(0, kShown));
    text.append(token.size() > kShown ? "...\"" : "\"");
    return text;
}

std::string line_name(size_t index) {
    return "line " + std::to_string(index + 1);
}

std::optional<Judgement> line_count(const Lines& lines, size_t count) {
    if (lines.size() < count) return malformed("missing " + line_name(lines.size()));
    if (lines.size() > count) return malformed("extra " + line_name(count));
    return std::nullopt;
}

std::optional<Judgement> token_count(const Lines& lines, size_t index, size_t count) {
    const size_t has = lines[index].size();
    if (has == count) return std::nullopt;
    return malformed(line_name(index) + " has " + std::to_string(has) + " token" +
                     (has == 1 ? "" : "s") + ", expected " + std::to_string(count));
}

std::optional<Judgement> verdict_word(const Lines& lines, bool& yes) {
    if (lines.empty()) return malformed("the output is empty, expected YES or NO");
    if (auto bad = token_count(lines, 0, 1)) return bad;
    const std::string_view w = lines[0][0];
    if (w != "YES" && w != "NO")
        return malformed("line 1 is " + quoted(w) + ", expected YES or NO");
    yes = w == "YES";
    return std::nullopt;
}

}  // namespace checker

// Line by line and token by token: first the shape (lines, tokens, integers where the answer
// has integers, the task's words elsewhere), then the values.
Judgement check_exact(const std::string& output, const std::string& expected,
                      const std::vector<std::string>& words) {
    const checker::Lines want = checker::lines_of(expected), got = checker::lines_of(output);
    if (auto bad = checker::line_count(got, want.size())) return *bad;
    for (size_t i = 0; i < want.size(); ++i) {
        if (auto bad = checker::token_count(got, i, want[i].size())) return *bad;
        for (size_t k = 0; k < want[i].size(); ++k) {
            long long value = 0;
            if (checker::integer(want[i][k], value)) {
                if (!checker::integer(got[i][k], value)) {
                    return malformed(checker::line_name(i) + " holds " +
                                     checker::quoted(got[i][k]) + ", not an integer");
                }
            } else if (std::find(words.begin(), words.end(), got[i][k]) == words.end()) {
                return malformed(checker::line_name(i) + " holds " + checker::quoted(got[i][k]) +
                                 ", not one of the task's words");
            }
        }
    }
    for (size_t i = 0; i < want.size(); ++i) {
        for (size_t k = 0; k < want[i].size(); ++k) {
            long long w = 0, h = 0;
            const bool numbers = checker::integer(want[i][k], w) && checker::integer(got[i][k], h);
            if (numbers ? w != h : want[i][k] != got[i][k]) {
                return wrong(checker::line_name(i) + " holds " + std::string(got[i][k]) +
                             ", expected " + std::string(want[i][k]));
            }
        }
    }
    return accepted();
}

Agreement agreement(const std::string& expected, const std::string& answer,
                    const std::vector<std::string>& words) {
    const bool agrees = check_exact(answer, expected, words).verdict == Verdict::Accepted;
    return {agrees ? Oracle::Agrees : Oracle::Differs, expected};
}

}  // namespace suite
