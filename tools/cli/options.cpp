// The subcommands' command-line frame and the run options they share.
#include "cli/options.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <stdexcept>

#include "process/process.h"

namespace cli {

namespace {

// The ranges of the numeric options: a size below 2 cannot show how the programs that answer
// differently on purpose differ, and the upper ends keep a run within memory and time.
constexpr long long kMostInstances = 1000000;
constexpr long long kLeastSize = 2, kMostSize = 100000;
constexpr long long kMostJobs = 256;
constexpr long long kMostTimeout = 3600;
constexpr long long kMostExhaustive = 99;

// The cast to int loses nothing: number() has already thrown for text outside lo .. hi, and the
// largest upper end passed in here is 1000000. Both ends must be non-negative, since a negative
// one would turn into a huge unsigned bound.
int bounded(const std::string& option, const std::string& text, long long lo, long long hi) {
    return static_cast<int>(number(option, text, static_cast<unsigned long long>(lo),
                                   static_cast<unsigned long long>(hi)));
}

}  // namespace

// at_ starts at the largest size_t, so the first increment wraps it round to 0, the first
// argument.
bool Arguments::next() {
    if (++at_ >= args_.size()) return false;
    name_ = args_[at_];
    value_.clear();
    const size_t eq = name_.find('=');
    // An argument that does not begin with "--" keeps its '=' as part of the name. The split is at
    // the first '=', so "--run=a=b" gives the name "--run" and the value "a=b", while "--out="
    // counts as having a value, the empty one.
    has_value_ = name_.rfind("--", 0) == 0 && eq != std::string::npos;
    if (has_value_) {
        value_ = name_.substr(eq + 1);
        name_ = name_.substr(0, eq);
    }
    return true;
}

// Without an attached value this moves on to the next argument, whatever it looks like: "--out
// --zip" yields "--zip" as the folder. A second call for the same option would therefore swallow
// another argument. name_ stays the option's, so a reference from name() still reads the option
// afterwards.
std::string Arguments::value() {
    if (has_value_) return value_;
    if (at_ + 1 >= args_.size()) throw UsageError{name_ + " needs a value"};
    return args_[++at_];
}

// Only looks ahead and checks no range: 500 after --exhaustive counts as its number and is then
// refused by the range check, not left over as a word.
bool Arguments::number_follows() const {
    return !has_value_ && at_ + 1 < args_.size() && !args_[at_ + 1].empty() &&
           args_[at_ + 1].find_first_not_of("0123456789") == std::string::npos;
}

std::optional<unsigned long long> whole_number(const std::string& text, unsigned long long lo,
                                               unsigned long long hi) {
    // The largest 64-bit number has 20 digits, so longer text is refused at once, even when its
    // extra digits are leading zeros.
    const bool digits = !text.empty() && text.size() <= 20 &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) return std::nullopt;
    unsigned long long value = 0;
    for (const char c : text) {
        const unsigned digit = static_cast<unsigned>(c - '0');
        // Tests before multiplying, because unsigned overflow would wrap silently. After
        // 1844674407370955161, a last digit of 5 passes, as (2^64 - 1 - 5) / 10 is that same
        // number; a last digit of 6 lowers the quotient by one and is refused.
        if (value > (~0ULL - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

std::string range_error(const std::string& option, unsigned long long lo, unsigned long long hi) {
    return option + " needs a whole number from " + std::to_string(lo) + " to " +
           std::to_string(hi);
}

unsigned long long number(const std::string& option, const std::string& text, unsigned long long lo,
                          unsigned long long hi) {
    const std::optional<unsigned long long> value = whole_number(text, lo, hi);
    if (!value) throw UsageError{range_error(option, lo, hi)};
    return *value;
}

std::string self_folder() {
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return ".";
    // readlink does not end the text with a zero byte, so the string is built from the returned
    // length.
    const std::string full(path.data(), static_cast<size_t>(length));
    return full.substr(0, full.rfind('/'));
}

SharedOptions run_defaults() {
    SharedOptions o;
    o.jobs = static_cast<int>(std::min<unsigned>(process::cores(), kMostJobs));
    o.bin = default_bin();
    return o;
}

// A folder counts as holding the programs when the first program of the suite is executable in it;
// the others are not looked for. The list of programs must not be empty, since front() is taken
// unchecked.
std::string default_bin() {
    const std::string self = self_folder();
    const std::string program = suite::programs().front().name;
    const auto holds = [&](const std::string& folder) {
        return access((folder + "/" + program).c_str(), X_OK) == 0;
    };
    if (holds(self)) return self;
    const char* path = std::getenv("PATH");
    // Takes one folder off the front of PATH per turn: "/x::/y" gives "/x", then an empty entry,
    // then "/y". Empty entries are skipped, though a shell reads them as the current folder. An
    // unset PATH counts as an empty one.
    for (std::string rest = path ? path : ""; !rest.empty();) {
        const size_t colon = rest.find(':');
        const std::string folder = rest.substr(0, colon);
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
        if (!folder.empty() && holds(folder)) return folder;
    }
    return self;
}

namespace {

// Recorded while the streams are being guarded, because once descriptor 0 is open on /dev/null the
// closure can no longer be seen.
bool input_closed = false;

// The edit distance of two short names, for suggestions.
size_t distance(const std::string& a, const std::string& b) {
    // One row of the edit table is enough: after turn i, row[j] is the number of insertions,
    // deletions and replacements between the first i letters of a and the first j of b. "strid"
    // and "stride" end at 1.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // Keeps the value of the row above before it is overwritten; it is the diagonal
            // neighbour of the next column.
            const size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = up;
        }
    }
    return row[b.size()];
}

}  // namespace

// Must run before anything else opens a file, which could otherwise land on a free number from 0
// to 2. Going upwards matters: open takes the lowest free descriptor, so with the lower ones
// filled it normally returns fd itself, and dup2 handles any other number.
void guard_standard_streams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1) continue;
        if (fd == 0) input_closed = true;
        const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

bool standard_input_closed() {
    return input_closed;
}

std::string unknown(const std::string& kind, const std::string& name,
                    const std::vector<std::string>& known) {
    constexpr size_t kNear = 2;  // edits that still count as a slip of the keyboard
    std::vector<std::string> near;
    for (const std::string& k : known) {
        // The prefix rule catches abbreviations that are too many edits away: "str" is three edits
        // from "stride" but still suggests it. Under three letters it is off, as so short a prefix
        // would match too much.
        const bool prefix = name.size() >= 3 && k.rfind(name, 0) == 0;
        if (prefix || distance(name, k) <= kNear) near.push_back(k);
    }
    std::string message = "unknown " + kind + " " + name;
    for (size_t i = 0; i < near.size(); ++i) {
        // Three names a, b and c read "; did you mean a, b or c"; the question mark is added after
        // the loop.
        message += (i == 0 ? "; did you mean " : i + 1 == near.size() ? " or " : ", ") + near[i];
    }
    return message + (near.empty() ? "" : "?");
}

std::vector<std::string> task_names() {
    std::vector<std::string> names;
    for (const suite::Task* t : suite::tasks()) names.push_back(t->name());
    return names;
}

// A false result leaves the reader where it was, so the caller can go on to test the same argument
// against its own options.
bool take_run_option(Arguments& a, SharedOptions& o) {
    const std::string& name = a.name();
    if (name == "--instances") {
        o.instances = bounded(name, a.value(), 1, kMostInstances);
    } else if (name == "--size") {
        o.size = bounded(name, a.value(), kLeastSize, kMostSize);
    } else if (name == "--seed") {
        // Calls number() directly, since a seed may use all 64 bits and bounded() returns an int.
        o.seed = number(name, a.value(), 0, ~0ULL);
    } else if (name == "--jobs") {
        o.jobs = bounded(name, a.value(), 1, kMostJobs);
    } else if (name == "--timeout") {
        o.timeout = bounded(name, a.value(), 1, kMostTimeout);
    } else if (name == "--exhaustive") {
        o.exhaustive = true;
        // The size is optional: "--exhaustive 5" takes the 5, while "--exhaustive stride" leaves
        // "stride" to be read as the next argument. An attached value is always taken, so
        // "--exhaustive=x" is a usage error instead of being ignored.
        if (a.has_value() || a.number_follows()) {
            o.exhaustive_size = bounded(name, a.value(), 1, kMostExhaustive);
        }
    } else if (name == "--bin") {
        o.bin = a.value();
    } else {
        return false;
    }
    return true;
}

std::string run_options_help() {
    std::string text =
        "  --instances N    random instances per task, 1 to " + std::to_string(kMostInstances) +
        " (default 200)\n"
        "  --size N         largest instance size, in elements, " +
        std::to_string(kLeastSize) + " to " + std::to_string(kMostSize) +
        " (default 30)\n"
        "  --seed S         seed of the instances, 0 to 18446744073709551615 (default 1); the "
        "same\n"
        "                   seed gives compare and stress the same instances\n"
        "  --timeout S      seconds of processor time before a run is killed, 1 to " +
        std::to_string(kMostTimeout) +
        " (default 10)\n"
        "  --jobs N         programs run at once, 1 to " +
        std::to_string(kMostJobs) +
        " (default: the processors this\n"
        "                   process may use)\n"
        "  --bin DIR        folder holding the task's programs (default: the folder of algosuite)\n"
        "  --exhaustive [N] every instance up to size N, 1 to " +
        std::to_string(kMostExhaustive) +
        ", in size order, in place of\n"
        "                   random ones (default N: each task's own, below); at most " +
        std::to_string(static_cast<long long>(suite::kMostExhaustive)) + ":\n";
    for (const suite::Task* t : suite::tasks()) {
        text += "                     " + t->name() + ": " + t->exhaustive().text + "; default " +
                std::to_string(t->exhaustive().default_size) + "\n";
    }
    return text;
}

std::string supervisor_help() {
    return "Each run has a supervisor of its own (libexec/algosuite/algosuite-supervise beside "
           "bin/)\n"
           "which, when the run ends or algosuite dies (by SIGKILL too), kills the run's process "
           "group\n"
           "and every process descended from the program, whatever group or session it moved "
           "to; only\n"
           "a process that something outside the run starts for it (a service manager, a server "
           "it\n"
           "asks) is beyond reach.\n";
}

int command(const std::string& name, int failed, const std::function<int()>& body) {
    const std::string prefix = "algosuite " + name;
    int status = failed;
    try {
        status = body();
    } catch (const UsageError& e) {
        std::cerr << prefix << ": " << e.message << "\nTry '" << prefix
                  << " --help' for its usage.\n";
        // Always 2, whatever `failed` is, so a wrong command line can be told from a failed run
        // where `failed` differs. UsageError does not derive from std::exception and needs this
        // handler of its own.
        return 2;
    } catch (const std::bad_alloc&) {
        std::cerr << prefix << ": not enough memory for this run\n";
        return failed;
    } catch (const std::exception& e) {
        std::cerr << prefix << ": " << e.what() << "\n";
        return failed;
    }
    // Output may still sit in the stream's buffer, and a full disk or a closed pipe shows only
    // when it is written out. Without the flush here, body's status could claim success for a
    // report that was lost.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << prefix << ": cannot write the report: " << std::strerror(errno) << "\n";
        return failed;
    }
    return status;
}

// Looks at every argument, values included, so "--out -h" asks for help too.
bool wants_help(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--help") != args.end() ||
           std::find(args.begin(), args.end(), "-h") != args.end();
}

}  // namespace cli
