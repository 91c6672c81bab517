// The change task for the comparison tool: drawing instances, judging the reference's answer, and
// shrinking a difference.
#include "suite/change.h"

#include <numeric>

#include "compare/adapter.h"

namespace compare {

namespace {

struct Change {
    using Instance = suite::change::Instance;
    static constexpr const char* kName = suite::change::kName;
    static const auto& rows() { return suite::change::programs(); }
    static constexpr long long kBruteForceAmount = 300;  // largest amount for the brute force
    static constexpr long long kHuge = 1000000000000000000;

    static std::string checked_by() { return "checked by brute force"; }
    static int count(int requested) { return requested; }
    // Half the instances hold at most 10 values, so that change-matrix runs on them; the sum of
    // the values, the order of its recurrence, stays small. Amounts are small enough for the
    // brute force, for change-table, or up to 10^18.
    static Instance draw(std::mt19937_64& rng, int, int size) {
        const int most_values =
            rng() % 2 ? static_cast<int>(suite::change::kMatrixValues) : std::max(1, size);
        const long long largest = pick(rng, {30LL, kBruteForceAmount, 1000000LL, kHuge});
        return suite::change::generate(rng, most_values, std::max(40, most_values), largest,
                                       std::max(1, size / 3));
    }
    static std::string format(const Instance& in) { return suite::change::format(in); }
    static Judgement judge(const Instance& in, const std::string& answer) {
        if (suite::change::largest_amount(in) > kBruteForceAmount) return {};
        return expect(suite::change::answers(in), answer);
    }
    static std::vector<Instance> smaller(const Instance& in) {
        std::vector<Instance> result;
        for (auto& m : without_runs(in.amounts)) result.push_back({in.A, in.values, m});
        for (auto& v : without_runs(in.values)) result.push_back({in.A, v, in.amounts});
        int common = 1;
        for (int v : in.values) common = std::lcm(common, v);
        if (common < in.A) result.push_back({common, in.values, in.amounts});
        for (size_t i = 0; i < in.values.size(); ++i) {
            // A divisor of a value divides A too; 1 first, then the largest proper one.
            const int v = in.values[i];
            for (int d : {1, v / smallest_factor(v)}) {
                if (d >= v) continue;
                result.push_back(in);
                result.back().values[i] = d;
            }
        }
        for (auto& m : with_one_lowered(in.amounts, 0LL)) result.push_back({in.A, in.values, m});
        return result;
    }
    static bool valid(const Instance& in) {
        if (in.A < 1 || in.values.empty()) return false;
        for (int v : in.values) {
            if (v < 1 || in.A % v != 0) return false;
        }
        for (long long m : in.amounts) {
            if (m < 0) return false;
        }
        return true;
    }
    static int smallest_factor(int v) {
        for (int d = 2; d * d <= v; ++d) {
            if (v % d == 0) return d;
        }
        return v;
    }
};

}  // namespace

std::unique_ptr<Task> change_task() {
    return std::make_unique<TaskOf<Change>>();
}

}  // namespace compare
