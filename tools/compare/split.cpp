// The split task for the comparison tool: drawing instances, judging the reference's answer, and
// shrinking a difference.
#include "suite/split.h"

#include "compare/adapter.h"

namespace compare {

namespace {

// Supplies the split task to the TaskOf adapter through static functions that draw, print, judge
// and shrink a pair of sequences of equal length. Judging builds the expected text from the
// instance and compares the reference's answer with it. Shrinking offers removals of positions
// first, then both sequences with their values ranked, then changes to one value at a time.
struct Split {
    using Instance = suite::split::Instance;
    static constexpr const char* kName = suite::split::kName;
    static const auto& rows() { return suite::split::programs(); }

    static std::string checked_by() { return "checked by brute force"; }
    static int count(int requested) { return requested; }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        const long long n = spread(rng, size);
        return suite::split::generate(rng, n, pick(rng, {3LL, 100LL, 1000000000LL}));
    }
    static std::string format(const Instance& in) { return suite::split::format(in); }
    static Judgement judge(const Instance& in, const std::string& answer) {
        const long long x = suite::split::threshold_split(in);
        return expect(suite::split::answer(in, x), answer);
    }
    // Both sequences keep one length: an element leaves each, the same positions or the last
    // one of the other sequence.
    static std::vector<Instance> smaller(const Instance& in) {
        std::vector<Instance> result;
        const size_t n = in.a.size();
        for (const auto& kept : without_runs(positions(n))) {
            Instance s;
            for (size_t i : kept) {
                s.a.push_back(in.a[i]);
                s.b.push_back(in.b[i]);
            }
            result.push_back(s);
        }
        // The index stops before the last position, where both cuts would remove the same position
        // from each sequence. With a = 1 2 3, b = 4 5 6 and i = 0, the first candidate is 2 3 with
        // 4 5.
        for (size_t i = 0; i + 1 < n; ++i) {
            result.push_back(in);
            result.back().a.erase(result.back().a.begin() + i);
            result.back().b.pop_back();
            result.push_back(in);
            result.back().b.erase(result.back().b.begin() + i);
            result.back().a.pop_back();
        }
        // Both sequences go through ranked as one list, so that their values are mapped together.
        // Cutting the result at n relies on ranked keeping the length and the positions.
        std::vector<int> both = in.a;
        both.insert(both.end(), in.b.begin(), in.b.end());
        both = ranked(both, 0);
        result.push_back({{both.begin(), both.begin() + n}, {both.begin() + n, both.end()}});
        for (auto& a : with_one_toward_zero(in.a)) result.push_back({a, in.b});
        for (auto& b : with_one_toward_zero(in.b)) result.push_back({in.a, b});
        return result;
    }
    static bool valid(const Instance& in) { return in.a.size() == in.b.size(); }
};

}  // namespace

std::unique_ptr<Task> split_task() {
    return std::make_unique<TaskOf<Split>>();
}

}  // namespace compare
