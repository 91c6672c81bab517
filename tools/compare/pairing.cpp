// The pairing task for the comparison tool: drawing instances, judging the reference's answer, and
// shrinking a difference.
#include "suite/pairing.h"

#include "compare/adapter.h"

namespace compare {

namespace {

struct Pairing {
    using Instance = suite::pairing::Instance;
    static constexpr const char* kName = suite::pairing::kName;
    static const auto& rows() { return suite::pairing::programs(); }
    static constexpr size_t kSearchElements = 16;  // largest n for the exhaustive search

    static std::string checked_by() { return "valid pairs, NO iff none exist"; }
    static int count(int requested) { return requested; }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        // Half the instances have a valid pairing by construction; most random ones have none.
        const long long n = spread(rng, size);
        const long long top = pick(rng, {2LL, 5LL, n + 1, 1000000000LL});
        if (rng() % 2) return suite::pairing::generate_served(rng, n, top);
        return suite::pairing::generate(rng, n, top);
    }
    static std::string format(const Instance& in) { return suite::pairing::format(in); }
    // A "YES" must carry a valid pairing; a "NO" must mean that none exists, which the
    // exhaustive search decides on small instances.
    static Judgement judge(const Instance& in, const std::string& answer) {
        const bool searched = in.a.size() <= kSearchElements;
        auto wanted = [&]() -> std::string {
            if (!searched) return "a valid pairing or NO";
            return suite::pairing::exists(in) ? "YES and a valid pairing" : "NO";
        };
        if (answer == "NO\n") {
            if (!searched) return {};
            const std::string expected = wanted();
            return {expected == "NO" ? Check::Agrees : Check::Differs, expected};
        }
        const std::string wrong = suite::pairing::check(in, answer);
        if (wrong.empty()) return {Check::Agrees, "YES and a valid pairing"};
        if (answer.rfind("YES\n", 0) == 0) return {Check::Differs, wanted() + ", not: " + wrong};
        return {Check::Differs, wanted()};
    }
    static std::vector<Instance> smaller(const Instance& in) {
        std::vector<Instance> result;
        for (const auto& kept : without_runs(positions(in.a.size()))) {
            Instance s;
            for (size_t i : kept) {
                s.a.push_back(in.a[i]);
                s.t.push_back(in.t[i]);
            }
            result.push_back(s);
        }
        Instance codes = in;
        for (long long& t : codes.t) t = t == 1 ? 1 : 0;
        if (codes.t != in.t) result.push_back(codes);
        if (ranked(in.a, 1LL) != in.a) result.push_back({ranked(in.a, 1LL), in.t});
        for (auto& a : with_one_toward_zero(in.a)) result.push_back({a, in.t});
        return result;
    }
    static bool valid(const Instance& in) { return in.a.size() == in.t.size(); }
};

}  // namespace

std::unique_ptr<Task> pairing_task() {
    return std::make_unique<TaskOf<Pairing>>();
}

}  // namespace compare
