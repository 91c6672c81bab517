// The input validator of a task's problem package (algosuite package): reads one instance on
// standard input and exits 42 when it lies within the package's bounds in the strict layout, 43
// otherwise, naming on standard error the first layout rule or bound it breaks, as algosuite
// validate names it. algosuite package joins it, descriptor.h (which it writes, naming the task)
// and the suite's sources that they include into the one file a judge builds. O(input length)
// time and memory.
#include <cstddef>
#include <cstdio>
#include <string>

#include "descriptor.h"
#include "suite/layout.h"
#include "suite/task.h"

namespace {

using Descriptor = judged::Descriptor;

constexpr int kValid = 42;
constexpr int kInvalid = 43;
constexpr int kFailed = 1;  // not a verdict: the judge reports it as an error of the validator
// The longest input read: far beyond every file of a package, short of a judge's memory.
constexpr std::size_t kMostBytes = std::size_t{1} << 30;

int invalid(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return kInvalid;
}

}  // namespace

int main() {
    std::string text;
    char block[1 << 16];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, stdin)) > 0;) {
        text.append(block, got);
        if (text.size() > kMostBytes) {
            return invalid("the input is longer than " + std::to_string(kMostBytes) + " bytes");
        }
    }
    if (std::ferror(stdin)) {
        std::fprintf(stderr, "cannot read the input\n");
        return kFailed;
    }
    suite::Source source(text);
    const suite::Reading<Descriptor::Instance> r = Descriptor::read(source);
    if (!r.ok) return invalid(r.error);
    const std::string broken = suite::package_violation<Descriptor>(r.instance);
    if (!broken.empty()) return invalid(broken);
    const std::string breach = suite::layout_breach(text, Descriptor::format(r.instance));
    if (!breach.empty()) return invalid(breach);
    return kValid;
}
