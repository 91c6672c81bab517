// The circle task for the comparison tool: drawing instances, judging the reference's answer, and
// shrinking a difference.
#include "suite/circle.h"

#include "compare/adapter.h"

namespace compare {

namespace {

// Supplies the circle-specific half of a comparison through static functions, which TaskOf calls
// to draw instances and CaseOf calls to format, judge and simplify one. An instance is the triple
// a, b, k. Judging does not compare with one fixed text, since a check decides whether the circle
// given is acceptable.
struct Circle {
    using Instance = suite::circle::Instance;
    static constexpr const char* kName = suite::circle::kName;
    static const auto& rows() { return suite::circle::programs(); }

    static std::string checked_by() { return "valid circle, NO iff none is built"; }
    static int count(int requested) { return requested; }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        return suite::circle::generate(rng, std::max(2, size));
    }
    static std::string format(const Instance& in) { return suite::circle::format(in); }
    static Judgement judge(const Instance& in, const std::string& answer) {
        // Only the unbuildable case has a single right answer, so only there is the text compared
        // exactly.
        if (!suite::circle::buildable(in)) return expect("NO\n", answer);
        const std::string wrong = suite::circle::check(in, answer);
        if (!wrong.empty()) return {Check::Differs, "YES and a valid circle, not: " + wrong};
        return {Check::Agrees, "YES and a valid circle"};
    }
    static std::vector<Instance> smaller(const Instance& in) {
        std::vector<Instance> result;
        for (long long a : toward_zero(in.a)) result.push_back({a, in.b, in.k});
        for (long long b : toward_zero(in.b)) result.push_back({in.a, b, in.k});
        for (long long k : toward_zero(in.k)) result.push_back({in.a, in.b, k});
        // Fewer letters with fewer changes: both counts and k together.
        result.push_back({in.a / 2, in.b / 2, in.k / 4 * 2});
        // Taking 2 from k leaves its parity as it was: (5, 4, 6) gives (4, 3, 4).
        result.push_back({in.a - 1, in.b - 1, in.k - 2});
        return result;
    }
    static bool valid(const Instance&) { return true; }
};

}  // namespace

std::unique_ptr<Task> circle_task() {
    return std::make_unique<TaskOf<Circle>>();
}

}  // namespace compare
