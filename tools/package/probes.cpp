// Making a package's validation data: token-level changes of inputs and answers, each kept only
// where the task's reader or checker gives the verdict its folder needs. O(cases + answers).
#include "package/probes.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "package/files.h"
#include "suite/layout.h"

namespace package {

namespace {

namespace fs = std::filesystem;

// Cases whose input and answer are this small make the output probes.
constexpr std::size_t kSmallInput = 1 << 16;
constexpr std::size_t kSmallAnswer = 1 << 12;
// Probes of each kind of output, and the junk's length.
constexpr std::size_t kOutputProbes = 2;
constexpr std::size_t kJunkBytes = 1000;
constexpr unsigned kJunkSeed = 1;

bool space(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::vector<std::string> tokens(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream s(text);
    for (std::string t; s >> t;) result.push_back(t);
    return result;
}

std::string replaced(const std::string& text, const std::string& from, const std::string& to) {
    std::string out;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(from, at);
        out += text.substr(at, next - at);
        if (next == std::string::npos) return out;
        out += to;
        at = next + from.size();
    }
}

// Every token of `text` with `before` put in front of it.
std::string prefixed(const std::string& text, const std::string& before) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!space(text[i]) && (i == 0 || space(text[i - 1]))) out += before;
        out += text[i];
    }
    return out;
}

bool integer(const std::string& t) {
    const std::size_t digits = t[0] == '-' ? 1 : 0;
    return t.size() > digits && t.find_first_not_of("0123456789", digits) == std::string::npos;
}

// The answer with the token at `at` made `with` ("" drops it), its lines kept.
std::string with_token(const std::string& answer, std::size_t at, const std::string& with) {
    std::string out;
    std::size_t count = 0;
    for (std::size_t i = 0; i < answer.size();) {
        if (space(answer[i])) {
            out += answer[i++];
            continue;
        }
        std::size_t end = i;
        while (end < answer.size() && !space(answer[end])) ++end;
        out += count++ == at ? with : answer.substr(i, end - i);
        i = end;
    }
    return out;
}

// The decimal digits `m` (no sign, no leading zero) plus or minus one.
std::string plus_one(std::string m) {
    std::size_t i = m.size();
    while (i > 0 && m[i - 1] == '9') m[--i] = '0';
    if (i == 0) return "1" + m;
    ++m[i - 1];
    return m;
}
std::string minus_one(std::string m) {
    std::size_t i = m.size();
    while (i > 0 && m[i - 1] == '0') m[--i] = '9';
    --m[i - 1];
    const std::size_t first = m.find_first_not_of('0');
    return first == std::string::npos ? "0" : m.substr(first);
}

// An integer written in decimal, plus one, with no limit of width.
std::string one_more(const std::string& n) {
    if (n.find_first_not_of("-0") == std::string::npos) return "1";
    if (n[0] != '-') return plus_one(n);
    const std::string m = minus_one(n.substr(1));
    return m == "0" ? m : "-" + m;
}

// One change of the answer each, as {what it is, the changed answer}; "" where it does not apply.
std::vector<std::pair<std::string, std::string>> broken_answers(const std::string& answer) {
    const std::vector<std::string> t = tokens(answer);
    std::vector<std::pair<std::string, std::string>> result;
    const auto first_number = std::find_if(t.begin(), t.end(), integer);
    if (first_number != t.end()) {
        const std::size_t at = static_cast<std::size_t>(first_number - t.begin());
        const std::string& n = *first_number;
        result.push_back({"off-by-one", with_token(answer, at, one_more(n))});
        result.push_back({"word-for-number", with_token(answer, at, "x")});
    }
    const std::map<std::string, std::string> other = {
        {"YES", "NO"}, {"NO", "YES"}, {"Yes", "No"}, {"No", "Yes"}};
    const auto word =
        std::find_if(t.begin(), t.end(), [&](const std::string& s) { return other.count(s) != 0; });
    if (word != t.end()) {
        result.push_back(
            {"other-word",
             with_token(answer, static_cast<std::size_t>(word - t.begin()), other.at(*word))});
    }
    // The longest token with its last character made another of its own characters (a letter of
    // an arrangement, a digit of a number).
    const auto longest = std::max_element(
        t.begin(), t.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
    if (longest != t.end()) {
        const std::string& s = *longest;
        const std::size_t other_char = s.find_first_not_of(s.back());
        if (other_char != std::string::npos) {
            result.push_back({"changed-character",
                              with_token(answer, static_cast<std::size_t>(longest - t.begin()),
                                         s.substr(0, s.size() - 1) + s[other_char])});
        }
    }
    if (!answer.empty()) {
        std::string shorter = answer.substr(0, answer.size() - 1);
        shorter = shorter.substr(0, shorter.rfind('\n') + 1);
        result.push_back({"missing-line", shorter});
    }
    result.push_back({"extra-token", answer + "0\n"});
    return result;
}

// Whitespace variants of an answer: one line, blank lines between lines, tabs between tokens.
std::vector<std::pair<std::string, std::string>> spaced_answers(const std::string& answer) {
    std::string one_line;
    for (const std::string& t : tokens(answer)) one_line += (one_line.empty() ? "" : " ") + t;
    return {{"one-line", one_line + "\n"},
            {"blank-lines", replaced(answer, "\n", "\n\n")},
            {"tabs", replaced(answer, " ", "\t")}};
}

bool rejected(const suite::Task& task, const std::string& input) {
    std::string error;
    const std::unique_ptr<suite::Case> c = task.read(input, error);
    return !c || !c->package_violation().empty() ||
           !suite::layout_breach(input, c->input()).empty();
}

std::string random_bytes(std::size_t count, bool printable) {
    std::mt19937 rng(kJunkSeed);
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
        bytes += static_cast<char>(printable ? ' ' + rng() % 95 : rng() % 256);
    }
    return bytes;
}

// The task's examples outside the package's bounds or the strict layout, then junk and a case
// made loose in one way each.
bool invalid_inputs(const suite::Task& task, const std::vector<Case>& cases,
                    const std::string& outside, std::vector<Probe>& probes, std::string& error) {
    std::vector<fs::path> files;
    std::error_code failed;
    // A task may have no examples outside its limits.
    if (fs::exists(outside)) {
        for (const auto& entry : fs::directory_iterator(outside, failed)) {
            if (entry.path().extension() == ".in") files.push_back(entry.path());
        }
    }
    if (failed) {
        error = "cannot read " + outside + ": " + failed.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const fs::path& file : files) {
        std::string text;
        if (!read_file(file.string(), text)) {
            error = "cannot read " + file.string();
            return false;
        }
        error = unnamable(outside, file.stem().string());
        if (!error.empty()) return false;
        inputs.push_back({file.stem().string(), text});
    }
    inputs.push_back({"empty-input", ""});
    inputs.push_back({"random-bytes", random_bytes(kJunkBytes, false)});
    inputs.push_back({"printable-junk", random_bytes(kJunkBytes, true)});
    const Case& c = cases.front();
    const std::string spaced =
        c.input.find(' ') != std::string::npos ? replaced(c.input, " ", "  ") : " " + c.input;
    for (const auto& [what, text] : std::vector<std::pair<std::string, std::string>>{
             {"extra-spaces", spaced},
             {"extra-newlines", replaced(c.input, "\n", "\n\n")},
             {"leading-zeros", prefixed(c.input, "0")},
             {"plus-signs", prefixed(c.input, "+")},
             {"carriage-returns", replaced(c.input, "\n", "\r\n")},
             {"junk-appended", c.input + "junk\n"},
             {"no-final-newline", c.input.substr(0, c.input.size() - 1)}}) {
        inputs.push_back({what + "-" + c.name, text});
    }
    std::set<std::string> seen;
    for (const auto& [name, text] : inputs) {
        if (rejected(task, text) && seen.insert(text).second)
            probes.push_back({name, text, "", ""});
    }
    return true;
}

}  // namespace

bool make_probes(const suite::Task& task, const std::vector<Case>& cases,
                 const std::vector<std::string>& answers, const std::vector<std::string>& others,
                 const std::string& outside, Probes& probes, std::string& error) {
    probes = Probes();
    if (!invalid_inputs(task, cases, outside, probes.inputs, error)) return false;
    std::map<std::string, std::size_t> made;                // probes of each kind so far
    std::set<std::pair<std::string, std::string>> outputs;  // the input and output of each
    const auto add = [&](std::vector<Probe>& to, const std::string& kind, const Case& c,
                         const std::string& ans, const std::string& out, bool accept) {
        if (made[kind] >= kOutputProbes || out == ans || outputs.count({c.input, out})) return;
        const suite::Verdict v = c.instance->check(out, ans).verdict;
        if ((v == suite::Verdict::Accepted) != accept || v == suite::Verdict::Unchecked) return;
        outputs.insert({c.input, out});
        const std::size_t n = ++made[kind];
        to.push_back(
            {kind + (n > 1 ? "-" + std::to_string(n) : "") + "-" + c.name, c.input, ans, out});
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        const std::string& ans = answers[k];
        // An empty answer has no token to break and no whitespace to change.
        if (c.input.size() > kSmallInput || ans.size() > kSmallAnswer || ans.empty()) continue;
        for (const auto& [kind, out] : broken_answers(ans))
            add(probes.invalid, kind, c, ans, out, false);
        for (const auto& [kind, out] : spaced_answers(ans))
            add(probes.valid, kind, c, ans, out, true);
        if (!others[k].empty() && tokens(others[k]) != tokens(ans)) {
            add(probes.valid, "other-answer", c, ans, others[k], true);
        }
        for (const std::string& out : c.instance->alternatives(ans)) {
            add(probes.valid, "other-answer", c, ans, out, true);
        }
    }
    return true;
}

}  // namespace package
