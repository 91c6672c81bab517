// The input validator of a task's problem package (algosuite package): reads one instance on
// standard input and exits 42 when it lies within the package's bounds in the strict layout, 43
// otherwise, naming on standard error the first layout rule or bound it breaks, as algosuite
// validate names it. algosuite package joins it, descriptor.h (which it writes, naming the task)
// and the suite's sources that they include into the one file a judge builds. The input is read
// in blocks up to a limit: a file, as a judge gives it, twice (the instance, then its layout),
// in the memory of one block; a pipe's bytes are copied as they are read to an unlinked file (in
// TMPDIR, else /tmp), which the second pass reads as it reads a file. O(input length) time,
// O(instance) memory.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

// A file for the copy of a pipe's bytes, with no name, in TMPDIR (where it is set) or else /tmp;
// -1 with `why` set where none can be made.
int unnamed_file(std::string& why) {
    std::vector<std::string> folders;
    if (const char* tmpdir = std::getenv("TMPDIR"); tmpdir != nullptr && *tmpdir != '\0')
        folders.push_back(tmpdir);
    folders.push_back("/tmp");
    for (const std::string& folder : folders) {
        int fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
            std::string name = folder + "/input-validator-XXXXXX";
            fd = mkostemp(name.data(), O_CLOEXEC);
            if (fd >= 0) unlink(name.c_str());
        }
        if (fd >= 0) return fd;
        why += (why.empty() ? "" : "; ") + folder + ": " + std::strerror(errno);
    }
    return -1;
}

}  // namespace

int main() {
    const off_t start = lseek(0, 0, SEEK_CUR);
    suite::Source source(0, kIdleSeconds, kMostBytes);
    // A pipe's bytes are read again from their copy, a file's from where they began.
    int again_fd = 0;
    off_t again_at = start;
    if (start < 0) {
        std::string why;
        again_fd = unnamed_file(why);
        if (again_fd < 0) {
            std::fprintf(stderr, "cannot read the input: no file for its copy (%s)\n", why.c_str());
            return kFailed;
        }
        // A copy past a file-size limit fails as a write, not by the signal.
        std::signal(SIGXFSZ, SIG_IGN);
        source.copy_to(again_fd);
        again_at = 0;
    }
    const suite::Reading<Descriptor::Instance> r = Descriptor::read(source);
    if (const int verdict = failure(source); verdict >= 0) return verdict;
    if (!r.ok) return invalid(r.error);
    const std::string broken = suite::package_violation<Descriptor>(r.instance);
    if (!broken.empty()) return invalid(broken);
    const std::string written = Descriptor::format(r.instance);
    if (lseek(again_fd, again_at, SEEK_SET) != again_at) {
        std::fprintf(stderr, "cannot read the input again\n");
        return kFailed;
    }
    suite::Source again(again_fd, kIdleSeconds, kMostBytes);
    const std::string breach = suite::layout_breach(again, written);
    if (const int verdict = failure(again); verdict >= 0) return verdict;
    if (!breach.empty()) return invalid(breach);
    return kValid;
}
