// The stride task for the comparison tool: drawing instances, judging the reference's answer, and
// shrinking a difference.
#include "suite/stride.h"

#include "compare/adapter.h"

namespace compare {

namespace {

// Supplies the stride task to the TaskOf adapter: an instance is a gap t and a sequence a. Judging
// compares the answer with a brute-force best, but only when that search is small enough.
// Shrinking cuts the sequence first and then lowers t and the values, down to the limits that
// valid() sets.
struct Stride {
    using Instance = suite::stride::Instance;
    static constexpr const char* kName = suite::stride::kName;
    static const auto& rows() { return suite::stride::programs(); }
    static constexpr long long kBruteForceSteps = 20000000;  // thresholds times elements

    static std::string checked_by() { return "checked by brute force"; }
    static int count(int requested) { return requested; }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        const long long n = spread(rng, size);
        return suite::stride::generate(
            rng, n, pick(rng, {3LL, n + 1, 1000LL, suite::stride::kLargestValue}));
    }
    static std::string format(const Instance& in) { return suite::stride::format(in); }
    static Judgement judge(const Instance& in, const std::string& answer) {
        long long top = 0;
        for (long long v : in.a) top = std::max(top, v);
        // The default Judgement means the check was skipped. With 1000 elements a largest value of
        // 19979 costs 19980 * 1001 = 19999980 steps and is checked, while 19980 goes over the
        // limit.
        if ((top + 1) * static_cast<long long>(in.a.size() + 1) > kBruteForceSteps) return {};
        return expect(std::to_string(suite::stride::best(in, in.t)) + "\n", answer);
    }
    static std::vector<Instance> smaller(const Instance& in) {
        std::vector<Instance> result;
        for (auto& a : without_runs(in.a)) result.push_back({in.t, a});
        for (long long t : lowered(in.t, 0LL)) result.push_back({t, in.a});
        // A sequence that ranked leaves unchanged would be no smaller than the instance itself.
        if (ranked(in.a, 1LL) != in.a) result.push_back({in.t, ranked(in.a, 1LL)});
        for (auto& a : with_one_lowered(in.a, 1LL)) result.push_back({in.t, a});
        return result;
    }
    static bool valid(const Instance& in) {
        if (in.t < 0) return false;
        for (long long v : in.a) {
            if (v < 1 || v > suite::stride::kLargestValue) return false;
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<Task> stride_task() {
    return std::make_unique<TaskOf<Stride>>();
}

}  // namespace compare
