// Greedy shrinking: move to the first smaller instance that still differs, until none does.
#include "runs/shrink.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

namespace runs {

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
                   const suite::Case& c, std::string& mine, std::string& theirs) {
    if (!c.runs(p)) return false;
    const std::string reference = runner.execute(programs[0].name, c.input()).answer;
    if (p == 0) {
        const suite::Agreement j = c.oracle(reference);
        mine = reference;
        theirs = j.expected;
        return j.oracle == suite::Oracle::Differs;
    }
    mine = runner.execute(programs[p].name, c.input()).answer;
    theirs = reference;
    return mine != theirs;
}

}  // namespace

// Candidates are tried in parallel batches, and the first one of a batch in order wins, so the
// result does not depend on the timing of the runs.
Shrunk shrink_failure(Progress& progress, int jobs, const std::string& label,
                      const suite::Case& start, Seen seen, const Probe& probe) {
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
        const auto size = measure(s.at->input());
        std::vector<std::unique_ptr<suite::Case>> batch;
        // The winner replaces s.owned only once the candidates of s.at are no longer made.
        std::unique_ptr<suite::Case> winner;
        Seen winner_seen;
        const auto try_batch = [&] {
            std::vector<char> hit(batch.size(), 0);
            std::vector<Seen> found(batch.size());
            parallel(static_cast<int>(batch.size()), jobs,
                     [&](int k) { hit[k] = probe(*batch[k], found[k]); });
            budget -= static_cast<int>(batch.size());
            for (size_t k = 0; k < batch.size() && !winner; ++k) {
                if (!hit[k]) continue;
                winner = std::move(batch[k]);
                winner_seen = std::move(found[k]);
            }
            batch.clear();
        };
        s.at->smaller([&](std::unique_ptr<suite::Case> c) {
            if (!(measure(c->input()) < size)) return true;
            batch.push_back(std::move(c));
            if (batch.size() < static_cast<size_t>(std::min(jobs, budget))) return true;
            try_batch();
            return !winner && budget > 0;
        });
        if (!winner && !batch.empty() && budget > 0) try_batch();
        if (winner) {
            s.owned = std::move(winner);
            s.at = s.owned.get();
            s.seen = std::move(winner_seen);
            ++s.steps;
            moved = true;
        }
    }
    return s;
}

void shrink(const Runner& runner, Progress& progress, int jobs,
            const std::vector<suite::Program>& programs, size_t p, const suite::Case& start,
            Tally& t) {
    if (!still_differs(runner, programs, p, start, t.mine, t.theirs)) {
        // A difference that does not come back (a timing-dependent run): show it as it was.
        t.input = start.input();
        t.mine = "(did not repeat)";
        return;
    }
    const Probe probe = [&](const suite::Case& c, Seen& seen) {
        return still_differs(runner, programs, p, c, seen.output, seen.expected);
    };
    Shrunk s = shrink_failure(progress, jobs,
                              "algosuite compare: shrinking the difference of " + programs[p].name,
                              start, {t.mine, t.theirs, "", ""}, probe);
    t.input = s.at->input();
    t.mine = s.seen.output;
    t.theirs = s.seen.expected;
    t.steps = s.steps;
}

}  // namespace runs
