// The formats' judging rules: verdict names, time limits, folders and per-group rules.
#include "package/rules.h"

#include <algorithm>
#include <cmath>

namespace package {

std::string format_name(Format format) {
    return format == Format::Legacy ? "legacy" : "2025-09";
}

const char* code_name(Code code) {
    switch (code) {
        case Code::AC:
            return "AC";
        case Code::WA:
            return "WA";
        case Code::TLE:
            return "TLE";
        case Code::RTE:
            return "RTE";
    }
    return "";
}

Timing timing(Format format, double slowest) {
    Timing t;
    if (format == Format::Legacy) {
        // Halves round up: 2.5 gives 3.
        const auto rounded = [](double x) { return std::floor(x + 0.5); };
        t.limit = std::max(1.0, rounded(slowest * kTimeMultiplier));
        // A slowest run of 10 s gives limit 30 and cap max(31, 15) = 31; one of 0.2 s gives
        // round(0.6) = 1 and cap 2. The cap stays at least one second above the limit.
        t.cap = std::max(t.limit + 1, rounded(slowest * kSafetyMargin));
        return t;
    }
    // The smallest multiple of the resolution with slowest * multiplier <= limit, found on whole
    // steps so that a product that lands on a step gives that step.
    const double least = slowest * kAcToTimeLimit;
    // A slowest run of 1.2 s needs 2.4, so 3 steps: limit 3, cap 4.5. The loop takes back a step
    // that the division's rounding added.
    double steps = std::max(1.0, std::ceil(least / kTimeResolution));
    while ((steps - 1) >= 1 && (steps - 1) * kTimeResolution >= least) steps -= 1;
    t.limit = steps * kTimeResolution;
    t.cap = t.limit * kTimeLimitToTle;
    return t;
}

// std::includes needs both ranges sorted, which std::set gives. The sets are tried from the
// narrowest, since {AC} also fits the three after it; {WA, TLE} fits none and is rejected. An
// empty set counts as accepted.
std::string current_folder(const std::set<Code>& codes) {
    const auto only = [&](std::set<Code> allowed) {
        return std::includes(allowed.begin(), allowed.end(), codes.begin(), codes.end());
    };
    if (only({Code::AC})) return "accepted";
    if (only({Code::AC, Code::WA})) return "wrong_answer";
    if (only({Code::AC, Code::TLE})) return "time_limit_exceeded";
    if (only({Code::AC, Code::RTE})) return "run_time_error";
    return "rejected";
}

// The two vectors run in parallel, so `codes` needs an entry for each group. A group without
// verdicts gets no rule; {AC, TLE} permits both and requires TLE.
std::vector<Rule> group_rules(const std::vector<std::string>& groups,
                              const std::vector<std::set<Code>>& codes) {
    std::vector<Rule> rules;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (codes[g].empty()) continue;
        Rule r{groups[g], codes[g], {}};
        for (Code c : codes[g]) {
            if (c != Code::AC) r.required.insert(c);
        }
        rules.push_back(r);
    }
    return rules;
}

std::string codes_text(const std::set<Code>& codes) {
    std::string text = "[";
    // The text is longer than "[" once a code is in it, which is when a comma is due. Codes follow
    // the order of the enum, and an empty set gives "[]".
    for (Code c : codes) text += std::string(text.size() > 1 ? ", " : "") + code_name(c);
    return text + "]";
}

}  // namespace package
