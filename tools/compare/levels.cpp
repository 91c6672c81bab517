// The levels task for the comparison tool: drawing instances, judging the reference's answer, and
// shrinking a difference.
#include "suite/levels.h"

#include "compare/adapter.h"

namespace compare {

namespace {

// Connects the levels task to the comparison through static functions, called by TaskOf to draw
// instances and by CaseOf to handle a single one. An answer is right only if it equals, character
// for character, the one computed by suite::levels::answer. Shrinking works from coarse to fine:
// whole cases go first, then entries within a case, then the numbers of single entries.
struct Levels {
    using Instance = suite::levels::Instance;
    static constexpr const char* kName = suite::levels::kName;
    static const auto& rows() { return suite::levels::programs(); }

    static std::string checked_by() { return "checked by brute force"; }
    static int count(int requested) { return requested; }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        return suite::levels::generate(rng, 1 + rng() % 5, size,
                                       pick(rng, {3LL, 100LL, 1000000000000LL}));
    }
    static std::string format(const Instance& in) { return suite::levels::format(in); }
    static Judgement judge(const Instance& in, const std::string& answer) {
        return expect(suite::levels::answer(in), answer);
    }
    static std::vector<Instance> smaller(const Instance& in) {
        std::vector<Instance> result;
        for (auto& cases : without_runs(in.cases)) result.push_back({cases});
        for (size_t c = 0; c < in.cases.size(); ++c) {
            const suite::levels::Case& one = in.cases[c];
            // Copies the whole instance and replaces only case c, so each candidate differs from
            // the input in one case.
            auto with = [&](suite::levels::Case changed) {
                Instance s = in;
                s.cases[c] = std::move(changed);
                result.push_back(std::move(s));
            };
            // Runs are cut from the list of positions rather than from t and x themselves, so both
            // lose the same entries and stay paired.
            for (const auto& kept : without_runs(positions(one.t.size()))) {
                suite::levels::Case s;
                for (size_t k : kept) {
                    s.t.push_back(one.t[k]);
                    s.x.push_back(one.x[k]);
                }
                with(s);
            }
            for (size_t k = 0; k < one.t.size(); ++k) {
                // Levels already in 1 .. 3 are left alone, so this step cannot offer the same
                // change again.
                if (one.t[k] < 1 || one.t[k] > 3) {
                    suite::levels::Case s = one;
                    s.t[k] = 2;
                    with(s);
                }
            }
            for (auto& x : with_one_toward_zero(one.x)) with({one.t, x});
        }
        return result;
    }
    static bool valid(const Instance&) { return true; }
};

}  // namespace

std::unique_ptr<Task> levels_task() {
    return std::make_unique<TaskOf<Levels>>();
}

}  // namespace compare
