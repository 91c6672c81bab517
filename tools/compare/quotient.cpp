// The quotient task for the comparison tool: drawing instances, judging the reference's answer, and
// shrinking a difference.
#include "suite/quotient.h"

#include "compare/adapter.h"

namespace compare {

namespace {

struct Quotient {
    using Instance = suite::quotient::Instance;
    static constexpr const char* kName = suite::quotient::kName;
    static const auto& rows() { return suite::quotient::programs(); }

    static std::string checked_by() { return "checked on its fixed cases"; }
    // The requested number is ignored: the count is the length of the case table, which keeps the
    // index in draw within its bounds.
    static int count(int) { return static_cast<int>(suite::quotient::cases().size()); }
    static Instance draw(std::mt19937_64&, int index, int) {
        return suite::quotient::cases()[index];
    }
    static std::string format(const Instance& in) { return suite::quotient::format(in); }
    static Judgement judge(const Instance& in, const std::string& answer) {
        return expect(in.expected, answer);
    }
    // Nothing is shrunk, since the expected answer is stored in the instance and would not follow
    // a change to its other fields.
    static std::vector<Instance> smaller(const Instance&) { return {}; }
    static bool valid(const Instance&) { return true; }
};

}  // namespace

std::unique_ptr<Task> quotient_task() {
    return std::make_unique<TaskOf<Quotient>>();
}

}  // namespace compare
