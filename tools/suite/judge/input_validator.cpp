// The input validator of a task's problem package (algosuite package): reads one instance on
// standard input and exits 42 when it lies within the package's bounds in the strict layout, 43
// otherwise, naming on standard error the first layout rule or bound it breaks, as algosuite
// validate names it. algosuite package joins it, descriptor.h (which it writes, naming the task)
// and the suite's sources that they include into the one file a judge builds. The input is read
// in blocks up to a limit: a file, as a judge gives it, twice (the instance, then its layout),
// in the memory of one block; a pipe's bytes are kept for the second pass. O(input length)
// time, O(instance) memory for a file, O(input length) for a pipe.
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <string>

#include "descriptor.h"
#include "suite/layout.h"
#include "suite/source.h"
#include "suite/task.h"

namespace {

using Descriptor = judged::Descriptor;

constexpr int kValid = 42;
constexpr int kInvalid = 43;
constexpr int kFailed = 1;  // not a verdict: the judge reports it as an error of the validator
// The longest input read: far beyond every file of a package, short of a judge's memory.
constexpr std::size_t kMostBytes = std::size_t{1} << 30;
// Seconds without a byte of a pipe before the validator gives up (within a judge's 60 s).
constexpr double kIdleSeconds = 30;

int invalid(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return kInvalid;
}

// The verdict where the bytes ended with a failure: past the limit an invalid input, else an
// error of the validator; -1 where they did not.
int failure(const suite::Source& source) {
    switch (source.failure()) {
        case suite::Source::Failure::None:
            return -1;
        case suite::Source::Failure::Limit:
            return invalid("the input is longer than " + std::to_string(kMostBytes) + " bytes");
        default:
            std::fprintf(stderr, "cannot read the input: %s\n", source.why().c_str());
            return kFailed;
    }
}

}  // namespace

int main() {
    const off_t start = lseek(0, 0, SEEK_CUR);
    std::string kept;
    suite::Source source(0, kIdleSeconds, kMostBytes);
    if (start < 0) source.keep(&kept);
    const suite::Reading<Descriptor::Instance> r = Descriptor::read(source);
    if (const int verdict = failure(source); verdict >= 0) return verdict;
    if (!r.ok) return invalid(r.error);
    const std::string broken = suite::package_violation<Descriptor>(r.instance);
    if (!broken.empty()) return invalid(broken);
    const std::string written = Descriptor::format(r.instance);
    std::string breach;
    if (start < 0) {
        breach = suite::layout_breach(kept, written);
    } else {
        if (lseek(0, start, SEEK_SET) != start) {
            std::fprintf(stderr, "cannot read the input again\n");
            return kFailed;
        }
        suite::Source again(0, kIdleSeconds, kMostBytes);
        breach = suite::layout_breach(again, written);
        if (const int verdict = failure(again); verdict >= 0) return verdict;
    }
    if (!breach.empty()) return invalid(breach);
    return kValid;
}
