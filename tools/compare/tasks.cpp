// The tasks of the suite as the comparison tool sees them: programs and relations, instance
// drawing through the shared generators, checks through the shared brute-force oracles, and the
// ways to shrink an instance.
#include <string>
#include <vector>

#include "compare/task.h"
#include "oracle/stride.h"

namespace compare {

namespace {

// Random instances spread their sizes over 0 .. size, so that many are small enough for the
// brute force.
long long spread(std::mt19937_64& rng, int size) {
    return rng() % (size + 1);
}

Judgement expect(const std::string& expected, const std::string& answer) {
    return {answer == expected ? Check::Agrees : Check::Differs, expected};
}

struct Stride {
    using Instance = oracle::stride::Instance;
    static constexpr const char* kName = "stride";
    static constexpr long long kTop = 1000000228;            // largest value of the task
    static constexpr long long kBruteForceSteps = 20000000;  // thresholds times elements

    static std::vector<Program> programs() {
        return {{"stride-blocks", Relation::Reference, ""},
                {"stride-unionfind", Relation::Agrees, ""},
                {"stride-unionfind-scan", Relation::Agrees, ""},
                {"stride-setwalk", Relation::Agrees, ""},
                {"stride-setwalk-pruned", Relation::Agrees, ""},
                {"stride-unitgap", Relation::Differs, ""}};
    }
    static std::string checked_by() { return "checked by brute force"; }
    static int count(int requested) { return requested; }
    static Instance draw(std::mt19937_64& rng, int, int size) {
        const long long n = spread(rng, size);
        const long long tops[] = {3, n + 1, 1000, kTop};
        return oracle::stride::generate(rng, n, tops[rng() % 4]);
    }
    static std::string format(const Instance& in) { return oracle::stride::format(in); }
    static bool runs(const Instance&, size_t) { return true; }
    static Judgement judge(const Instance& in, const std::string& answer) {
        long long top = 0;
        for (long long v : in.a) top = std::max(top, v);
        if ((top + 1) * static_cast<long long>(in.a.size() + 1) > kBruteForceSteps) return {};
        return expect(std::to_string(oracle::stride::best(in, in.t)) + "\n", answer);
    }
    static std::vector<Instance> smaller(const Instance& in) {
        std::vector<Instance> result;
        for (auto& a : without_runs(in.a)) result.push_back({in.t, a});
        for (long long t : lowered(in.t, 0LL)) result.push_back({t, in.a});
        if (ranked(in.a, 1LL) != in.a) result.push_back({in.t, ranked(in.a, 1LL)});
        for (auto& a : with_one_lowered(in.a, 1LL)) result.push_back({in.t, a});
        return result;
    }
    static bool valid(const Instance& in) {
        if (in.t < 0) return false;
        for (long long v : in.a) {
            if (v < 1 || v > kTop) return false;
        }
        return true;
    }
};

}  // namespace

std::vector<std::unique_ptr<Task>> tasks() {
    std::vector<std::unique_ptr<Task>> result;
    result.push_back(std::make_unique<TaskOf<Stride>>());
    return result;
}

}  // namespace compare
