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
void shrink(const Runner& runner, Progress& progress, int jobs,
            const std::vector<suite::Program>& programs, size_t p, const Case& start, Tally& t) {
    std::unique_ptr<Case> current;
    const Case* at = &start;
    if (!still_differs(runner, programs, p, start, t.mine, t.theirs)) {
        // A difference that does not come back (a timing-dependent run): show it as it was.
        t.input = start.input();
        t.mine = "(did not repeat)";
        return;
    }
    int budget = kShrinkBudget;
    bool moved = true;
    while (moved && budget > 0) {
        moved = false;
        progress.show("compare: shrinking the difference of " + programs[p].name + ": " +
                          std::to_string(t.steps) + " steps, " +
                          std::to_string(kShrinkBudget - budget) + " candidates tried",
                      false);
        std::vector<std::unique_ptr<Case>> candidates;
        const auto size = measure(at->input());
        for (auto& c : at->smaller()) {
            if (measure(c->input()) < size) candidates.push_back(std::move(c));
        }
        for (size_t from = 0; from < candidates.size() && !moved && budget > 0;) {
            const size_t batch = std::min<size_t>(
                {candidates.size() - from, static_cast<size_t>(jobs), static_cast<size_t>(budget)});
            std::vector<char> hit(batch, 0);
            std::vector<std::string> mine(batch), theirs(batch);
            parallel(static_cast<int>(batch), jobs, [&](int k) {
                hit[k] =
                    still_differs(runner, programs, p, *candidates[from + k], mine[k], theirs[k]);
            });
            budget -= static_cast<int>(batch);
            for (size_t k = 0; k < batch; ++k) {
                if (!hit[k]) continue;
                current = std::move(candidates[from + k]);
                at = current.get();
                t.mine = mine[k];
                t.theirs = theirs[k];
                ++t.steps;
                moved = true;
                break;
            }
            from += batch;
        }
    }
    t.input = at->input();
}

}  // namespace compare
