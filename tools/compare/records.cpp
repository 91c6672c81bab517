// The records task for the comparison tool: drawing instances, judging the reference's answer, and
// shrinking a difference.
#include "suite/records.h"

#include "compare/adapter.h"

namespace compare {

namespace {

struct Records {
    using Instance = suite::records::Instance;
    static constexpr const char* kName = suite::records::kName;
    static const auto& rows() { return suite::records::programs(); }

    static std::string checked_by() { return "checked by brute force"; }
    static int count(int requested) { return requested; }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        // One element is set apart from the spread, so size 30 passes 29 to it; a query needs an
        // element to start at, and max keeps the argument from falling below 0.
        const long long n = 1 + spread(rng, std::max(0, size - 1));
        return suite::records::generate(rng, n, spread(rng, size),
                                        pick(rng, {2LL, 10LL, suite::records::kLargestValue}));
    }
    static std::string format(const Instance& in) { return suite::records::format(in); }
    static Judgement judge(const Instance& in, const std::string& answer) {
        return expect(suite::records::answer(in), answer);
    }
    // A start moves with the elements removed before it; a start past the new end leaves with its
    // query.
    static std::vector<Instance> smaller(const Instance& in) {
        std::vector<Instance> result;
        for (auto& q : without_runs(in.queries)) result.push_back({in.a, q});
        // Elements go before values are simplified. Each candidate is built afresh from the kept
        // positions, with the queries rewritten to suit the shorter array.
        for (const auto& kept : without_runs(positions(in.a.size()))) {
            Instance s;
            for (size_t p : kept) s.a.push_back(in.a[p]);
            for (suite::records::Query q : in.queries) {
                // Starts count from 1 and positions from 0, hence the shift both ways: with the
                // first two of five elements removed, a start of 4 is position 3, moves to 1 and
                // becomes 2.
                q.x = 1 + moved(kept, q.x - 1);
                if (q.x <= static_cast<long long>(s.a.size())) s.queries.push_back(q);
            }
            result.push_back(s);
        }
        // Offered only when ranking changes something, as an identical instance would be no
        // progress.
        if (ranked(in.a, 0LL) != in.a) result.push_back({ranked(in.a, 0LL), in.queries});
        for (auto& a : with_one_toward_zero(in.a)) result.push_back({a, in.queries});
        // Each candidate changes a single field of a single query in a full copy of the instance;
        // y goes straight to 0 rather than by steps.
        for (size_t i = 0; i < in.queries.size(); ++i) {
            for (long long x : lowered(in.queries[i].x, 1LL)) {
                result.push_back(in);
                result.back().queries[i].x = x;
            }
            if (in.queries[i].y != 0) {
                result.push_back(in);
                result.back().queries[i].y = 0;
            }
        }
        return result;
    }
    // Starts must lie in 1 .. the array's length, so an empty array is valid only without queries.
    static bool valid(const Instance& in) {
        for (long long v : in.a) {
            if (v > suite::records::kLargestValue) return false;
        }
        for (const auto& q : in.queries) {
            if (q.x < 1 || q.x > static_cast<long long>(in.a.size())) return false;
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<Task> records_task() {
    return std::make_unique<TaskOf<Records>>();
}

}  // namespace compare
