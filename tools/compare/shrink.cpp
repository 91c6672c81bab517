// Greedy shrinking: move to the first smaller instance that still differs, until none does.
#include "compare/shrink.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

namespace compare {

namespace {

constexpr int kShrinkBudget = 3000;  // candidate instances tried per shrink

// The size of an instance for shrinking: how many numbers its input holds, then their total
// magnitude. Every step of the shrinking lowers it, so the shrinking ends.
std::pair<size_t, long double> measure(const std::string& input) {
    std::istringstream words(input);
    size_t count = 0;
    long double total = 0;
    for (std::string word; words >> word;) {
        ++count;
        total += std::fabs(std::strtold(word.c_str(), nullptr));
    }
    return {count, total};
}

// Whether the instance still shows program p's difference; fills in both answers if so.
bool still_differs(const Runner& runner, const std::vector<suite::Program>& programs, size_t p,
                   const Case& c, std::string& mine, std::string& theirs) {
    if (!c.runs(p)) return false;
    const std::string reference = runner.execute(programs[0].name, c.input()).answer;
    if (p == 0) {
        const Judgement j = c.judge(reference);
        mine = reference;
        theirs = j.expected;
        return j.check == Check::Differs;
    }
    mine = runner.execute(programs[p].name, c.input()).answer;
    theirs = reference;
    return mine != theirs;
}

}  // namespace

// Candidates are tried in parallel batches, and the first one of a batch in order wins, so the
// result does not depend on the timing of the runs.
Shrunk shrink_failure(Progress& progress, int jobs, const std::string& label, const Case& start,
                      std::vector<std::string> seen, const Probe& probe) {
    Shrunk s;
    s.at = &start;
    s.seen = std::move(seen);
    int budget = kShrinkBudget;
    bool moved = true;
    while (moved && budget > 0) {
        moved = false;
        progress.show(label + ": " + std::to_string(s.steps) + " steps, " +
                          std::to_string(kShrinkBudget - budget) + " candidates tried",
                      false);
        std::vector<std::unique_ptr<Case>> candidates;
        const auto size = measure(s.at->input());
        for (auto& c : s.at->smaller()) {
            if (measure(c->input()) < size) candidates.push_back(std::move(c));
        }
        for (size_t from = 0; from < candidates.size() && !moved && budget > 0;) {
            const size_t batch = std::min<size_t>(
                {candidates.size() - from, static_cast<size_t>(jobs), static_cast<size_t>(budget)});
            std::vector<char> hit(batch, 0);
            std::vector<std::vector<std::string>> found(batch);
            parallel(static_cast<int>(batch), jobs,
                     [&](int k) { hit[k] = probe(*candidates[from + k], found[k]); });
            budget -= static_cast<int>(batch);
            for (size_t k = 0; k < batch; ++k) {
                if (!hit[k]) continue;
                s.owned = std::move(candidates[from + k]);
                s.at = s.owned.get();
                s.seen = std::move(found[k]);
                ++s.steps;
                moved = true;
                break;
            }
            from += batch;
        }
    }
    return s;
}

void shrink(const Runner& runner, Progress& progress, int jobs,
            const std::vector<suite::Program>& programs, size_t p, const Case& start, Tally& t) {
    if (!still_differs(runner, programs, p, start, t.mine, t.theirs)) {
        // A difference that does not come back (a timing-dependent run): show it as it was.
        t.input = start.input();
        t.mine = "(did not repeat)";
        return;
    }
    const Probe probe = [&](const Case& c, std::vector<std::string>& seen) {
        seen.assign(2, "");
        return still_differs(runner, programs, p, c, seen[0], seen[1]);
    };
    Shrunk s =
        shrink_failure(progress, jobs, "compare: shrinking the difference of " + programs[p].name,
                       start, {t.mine, t.theirs}, probe);
    t.input = s.at->input();
    t.mine = s.seen[0];
    t.theirs = s.seen[1];
    t.steps = s.steps;
}

}  // namespace compare
