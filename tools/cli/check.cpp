// algosuite check: whether an output is a correct answer to an instance of a task, whichever
// program wrote it, as one line of verdict and the checker's exit status.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/reference.h"
#include "suite/task.h"

namespace {

const char* const kUsage =
    "usage: algosuite check TASK INPUT OUTPUT [--bin DIR]\n"
    "Checks whether the file OUTPUT is a correct answer to the instance in the file INPUT\n"
    "(- reads standard input for one of them). Tasks with one answer compare it with the\n"
    "reference program's; pairing, circle and quotient accept every answer the task allows.\n"
    "  --bin DIR   folder holding the reference programs (default: the folder of algosuite)\n"
    "Prints one line of verdict. Exit status: 0 accepted, 1 wrong answer, 2 malformed output\n"
    "(wrong words, missing or extra lines or tokens) or a usage error, 3 when the check cannot\n"
    "be made (an unreadable file, an INPUT that is not a valid instance of the task).\n";

constexpr int kCannotCheck = static_cast<int>(suite::Verdict::Unchecked);

// The whole file at `path` (- for standard input); false with errno set when it cannot be read.
bool slurp(const std::string& path, std::string& text) {
    const int fd = path == "-" ? 0 : open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::vector<char> buffer(1 << 16);
    bool ok = true;
    while (true) {
        const ssize_t got = read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ok = false;
        if (got <= 0) break;
        text.append(buffer.data(), static_cast<size_t>(got));
    }
    const int error = errno;
    if (fd != 0) close(fd);
    errno = error;
    return ok;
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

int check(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    cli::Reference reference;
    reference.bin = cli::self_folder();
    for (cli::Arguments a(args); a.next();) {
        const std::string& arg = a.name();
        if (arg == "--bin") {
            reference.bin = a.value();
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw cli::UsageError{"unknown option " + arg};
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 3) throw cli::UsageError{"needs TASK, INPUT and OUTPUT"};
    if (files[1] == "-" && files[2] == "-") {
        throw cli::UsageError{"only one of INPUT and OUTPUT can be standard input"};
    }
    const suite::Task* task = suite::task(files[0]);
    if (!task) throw cli::UsageError{"unknown task " + files[0]};
    std::string input, output;
    for (int k = 1; k <= 2; ++k) {
        if (!slurp(files[k], k == 1 ? input : output)) {
            return say("cannot read " + files[k] + ": " + std::strerror(errno), kCannotCheck);
        }
    }
    std::string error;
    const auto instance = task->read(input, error);
    if (!instance) return say(cli::invalid(error), kCannotCheck);
    // Within the limits of the reference, the first row.
    const std::string broken = instance->violation(0);
    if (!broken.empty()) return say(cli::invalid(broken), kCannotCheck);
    suite::Judgement why;
    const auto answer = cli::reference_answer(*task, *instance, reference, why);
    if (!answer) return say(why.message, kCannotCheck);
    const suite::Judgement j = instance->check(output, *answer);
    return say(j.message, static_cast<int>(j.verdict));
}

}  // namespace

int run_check(const std::vector<std::string>& args) {
    if (cli::wants_help(args)) {
        std::cout << kUsage;
        return 0;
    }
    return cli::command("check", kUsage, kCannotCheck, [&] { return check(args); });
}
