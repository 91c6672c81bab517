// The sweeps task for the comparison tool: drawing instances, judging the reference's answer, and
// shrinking a difference.
#include "suite/sweeps.h"

#include "compare/adapter.h"

namespace compare {

namespace {

// Supplies the sweeps task to the TaskOf adapter: an instance is a sequence a and a list of
// queries, each with a start l and a number k. Judging builds the expected text by simulating
// every query the answer asks for on a. Shrinking drops queries, then elements, and then lowers
// values, k and l while keeping each query within the limits of valid().
struct Sweeps {
    using Instance = suite::sweeps::Instance;
    static constexpr const char* kName = suite::sweeps::kName;
    static const auto& rows() { return suite::sweeps::programs(); }

    static std::string checked_by() { return "checked by brute force"; }
    static int count(int requested) { return requested; }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        // The sequence gets at least one element if spread returns no negative number, and max
        // keeps its argument from going below 0 when size is 0.
        const long long n = 1 + spread(rng, std::max(0, size - 1));
        const long long m = spread(rng, size);
        switch (rng() % 4) {
            case 0:
                return suite::sweeps::generate(rng, n, m, 1, 3);
            case 1:
                return suite::sweeps::generate(rng, n, m, 1, n);
            case 2:
                return suite::sweeps::generate(rng, n, m, -2, 5);
            default:
                return suite::sweeps::generate(rng, n, m, 1, 1000000000);
        }
    }
    static std::string format(const Instance& in) { return suite::sweeps::format(in); }
    static Judgement judge(const Instance& in, const std::string& answer) {
        return expect(suite::sweeps::answer(in,
                                            [&](const suite::sweeps::Query& q) {
                                                return suite::sweeps::simulate(in.a, q);
                                            }),
                      answer);
    }
    // A start moves with the elements removed before it, and stays within 1 .. n + 1.
    static std::vector<Instance> smaller(const Instance& in) {
        std::vector<Instance> result;
        for (auto& q : without_runs(in.queries)) result.push_back({in.a, q});
        for (const auto& kept : without_runs(positions(in.a.size()))) {
            Instance s;
            for (size_t p : kept) s.a.push_back(in.a[p]);
            for (suite::sweeps::Query q : in.queries) {
                // Starts count from 1 and positions from 0, hence the subtraction and the
                // addition. A start may be n + 1, so moved also has to accept the position just
                // past the last element.
                q.l = 1 + moved(kept, q.l - 1);
                s.queries.push_back(q);
            }
            result.push_back(s);
        }
        if (ranked(in.a, 1LL) != in.a) result.push_back({ranked(in.a, 1LL), in.queries});
        for (auto& a : with_one_toward_zero(in.a)) result.push_back({a, in.queries});
        for (size_t i = 0; i < in.queries.size(); ++i) {
            // Each candidate is a full copy with one field of one query changed. The floors, 0 for
            // k and 1 for l, are the lower limits in valid().
            for (long long k : lowered(in.queries[i].k, 0LL)) {
                result.push_back(in);
                result.back().queries[i].k = k;
            }
            for (long long l : lowered(in.queries[i].l, 1LL)) {
                result.push_back(in);
                result.back().queries[i].l = l;
            }
        }
        return result;
    }
    static bool valid(const Instance& in) {
        for (const auto& q : in.queries) {
            // For an empty sequence this leaves 1 as the only start. The values in a are not
            // restricted here.
            if (q.l < 1 || q.l > static_cast<long long>(in.a.size()) + 1 || q.k < 0) return false;
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<Task> sweeps_task() {
    return std::make_unique<TaskOf<Sweeps>>();
}

}  // namespace compare
