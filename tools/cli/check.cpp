// algosuite check: whether an output is a correct answer to an instance of a task, whichever
// program wrote it, as one line of verdict and the checker's exit status. Both files are read as
// they come, the instance by the task's strict reader and the output one token at a time, so
// that memory follows the instance and the answer, not the files' sizes.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/reference.h"
#include "suite/source.h"
#include "suite/task.h"

namespace {

constexpr int kCannotCheck = static_cast<int>(suite::Verdict::Unchecked);
// An output may be this many times as long as the longest correct answer, plus the allowance.
constexpr std::uint64_t kLimitFactor = suite::kOutputFactor;
constexpr std::uint64_t kLimitAllowance = suite::kOutputAllowance;
constexpr unsigned long long kDefaultIdle = 60;
constexpr unsigned long long kMostIdle = 86400;

// The tasks whose instances have more than one answer, in the registry's order: "a, b and c".
std::string tasks_of_many_answers() {
    std::vector<std::string> names;
    for (const suite::Task* t : suite::tasks()) {
        if (!t->exact()) names.push_back(t->name());
    }
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

std::string usage_text() {
    return "usage: algosuite check TASK INPUT OUTPUT [--bin DIR] [--output-limit BYTES] [--idle "
           "S]\n"
           "Checks whether the file OUTPUT is a correct answer to the instance in the file INPUT\n"
           "(- reads standard input for one of them). Tasks with one answer compare it with the\n"
           "reference program's; " +
           tasks_of_many_answers() +
           " accept every answer the task "
           "allows.\n"
           "The output is read as tokens split at any whitespace (spaces, tabs, newlines, blank\n"
           "lines, a final newline or none); words compare as strings, case included. Every "
           "number\n"
           "of an answer, in every task, is a 64-bit integer in its shortest decimal form: a\n"
           "leading zero, a + or -0 (01, +1, -0 where the number is 1 or 0) make the answer "
           "wrong;\n"
           "a lone sign, a word, or a number too wide for 64 bits where a number belongs make the\n"
           "output malformed.\n"
           "  --bin DIR            folder holding the reference programs (default: the folder of\n"
           "                       algosuite, else the PATH)\n"
           "  --output-limit BYTES longest output read (default: " +
           std::to_string(kLimitFactor) + " times the longest correct answer, plus " +
           std::to_string(kLimitAllowance) +
           " bytes);\n"
           "                       a longer one is a wrong answer\n"
           "  --idle S             seconds without a byte from a file, pipe or device before the\n"
           "                       check gives up, 1 to " +
           std::to_string(kMostIdle) + " (default " + std::to_string(kDefaultIdle) +
           ")\n"
           "Prints one line of verdict. Exit status: 0 accepted, 1 wrong answer, 2 malformed "
           "output\n"
           "(a word where a number belongs, missing or extra tokens) or a usage error, 3 when the\n"
           "check cannot be made (an unreadable file, an INPUT that is not a valid instance of "
           "the\n"
           "task, a lack of memory).\n";
}

int say(const std::string& line, int status) {
    std::cout << line << "\n";
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "algosuite check: cannot write the verdict: " << std::strerror(errno) << "\n";
        return kCannotCheck;
    }
    return status;
}

// A file of the command line, open for reading without ever blocking on open.
struct File {
    std::string path;  // as given; "-" for standard input
    int fd = -1;
    std::string name() const { return path == "-" ? "standard input" : path; }
};

std::optional<std::string> open_file(File& f) {
    if (f.path == "-") {
        if (cli::standard_input_closed()) return "standard input is closed";
        f.fd = 0;
        return std::nullopt;
    }
    f.fd = open(f.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (f.fd < 0) return std::string(std::strerror(errno));
    return std::nullopt;
}

int check(const std::vector<std::string>& args) {
    std::vector<std::string> words;
    cli::Reference reference;
    reference.bin = cli::default_bin();
    std::optional<std::uint64_t> limit;
    double idle = kDefaultIdle;
    for (cli::Arguments a(args); a.next();) {
        const std::string& arg = a.name();
        if (arg == "--bin") {
            reference.bin = a.value();
        } else if (arg == "--output-limit") {
            limit = cli::number(arg, a.value(), 1, ~0ULL);
        } else if (arg == "--idle") {
            idle = static_cast<double>(cli::number(arg, a.value(), 1, kMostIdle));
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw cli::UsageError{"unknown option " + arg};
        } else {
            words.push_back(arg);
        }
    }
    if (words.size() != 3) throw cli::UsageError{"needs TASK, INPUT and OUTPUT"};
    if (words[1] == "-" && words[2] == "-") {
        throw cli::UsageError{"only one of INPUT and OUTPUT can be standard input"};
    }
    const suite::Task* task = suite::task(words[0]);
    if (!task) throw cli::UsageError{cli::unknown("task", words[0], cli::task_names())};
    File input{words[1]}, output{words[2]};
    for (File* f : {&input, &output}) {
        if (auto why = open_file(*f))
            return say("cannot read " + f->name() + ": " + *why, kCannotCheck);
    }
    suite::Source instance_bytes(input.fd, idle);
    std::string error;
    const auto instance = task->read(instance_bytes, error);
    if (instance_bytes.failure() != suite::Source::Failure::None) {
        return say("cannot read " + input.name() + ": " + instance_bytes.why(), kCannotCheck);
    }
    const auto invalid = [&](const std::string& why) {
        return say(input.name() + " is not a valid instance: " + why, kCannotCheck);
    };
    if (!instance) return invalid(error);
    // Within the limits of the reference, the first row.
    const std::string broken = instance->violation(0);
    if (!broken.empty()) return invalid(broken);
    suite::Judgement why;
    // The reference reads a regular file itself; a pipe or a device, read once, gets the text.
    struct stat kind {};
    const bool regular = input.path != "-" && fstat(input.fd, &kind) == 0 && S_ISREG(kind.st_mode);
    const auto answer =
        cli::reference_answer(*task, *instance, reference, why, regular ? input.path : "");
    if (!answer) return say(why.message, kCannotCheck);
    const std::uint64_t most =
        limit ? *limit : suite::output_limit(instance->answer_bytes(*answer));
    suite::Source output_bytes(output.fd, idle, most);
    const suite::Judgement j = instance->check(output_bytes, *answer);
    const suite::Source::Failure failure = output_bytes.failure();
    if (failure == suite::Source::Failure::Idle || failure == suite::Source::Failure::Read) {
        return say("cannot read " + output.name() + ": " + output_bytes.why(), kCannotCheck);
    }
    return say(j.message, static_cast<int>(j.verdict));
}

}  // namespace

int run_check(const std::vector<std::string>& args) {
    const std::string usage = usage_text();
    if (cli::wants_help(args)) {
        std::cout << usage;
        return 0;
    }
    return check(args);
}
