// algosuite check: whether an output is a correct answer to an instance of a task, whichever
// program wrote it, as one line of verdict and the checker's exit status.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/checkers.h"
#include "cli/commands.h"
#include "cli/options.h"

namespace {

const char* const kUsage =
    "usage: algosuite check TASK INPUT OUTPUT [--bin DIR]\n"
    "Checks whether the file OUTPUT is a correct answer to the instance in the file INPUT\n"
    "(- reads standard input for one of them). Tasks with one answer compare it with the\n"
    "reference program's; pairing, circle and quotient accept every answer the task allows.\n"
    "  --bin DIR   folder holding the reference programs (default: the folder of algosuite)\n"
    "Prints one line of verdict. Exit status: 0 accepted, 1 wrong answer, 2 malformed output\n"
    "(wrong words, missing or extra lines or tokens), 3 when the check cannot be made (a usage\n"
    "error, an unreadable file, an INPUT that is not a valid instance of the task).\n";

constexpr int kCannotCheck = 3;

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
        std::cerr << "algosuite: cannot write the verdict: " << std::strerror(errno) << "\n";
        return kCannotCheck;
    }
    return status;
}

}  // namespace

int run_check(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    cli::Reference reference;
    reference.bin = cli::self_folder();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--bin" || arg.rfind("--bin=", 0) == 0) {
            if (arg == "--bin" && i + 1 >= args.size()) {
                std::cerr << "algosuite check: --bin needs a value\n" << kUsage;
                return kCannotCheck;
            }
            reference.bin = arg == "--bin" ? args[++i] : arg.substr(6);
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::cerr << "algosuite check: unknown option " << arg << "\n" << kUsage;
            return kCannotCheck;
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 3) {
        std::cerr << "algosuite check: needs TASK, INPUT and OUTPUT\n" << kUsage;
        return kCannotCheck;
    }
    if (files[1] == "-" && files[2] == "-") {
        std::cerr << "algosuite check: only one of INPUT and OUTPUT can be standard input\n";
        return kCannotCheck;
    }
    std::string input, output;
    for (int k = 1; k <= 2; ++k) {
        if (!slurp(files[k], k == 1 ? input : output)) {
            return say("cannot read " + files[k] + ": " + std::strerror(errno), kCannotCheck);
        }
    }
    try {
        cli::Judgement why;
        const auto checker = cli::prepare(files[0], input, reference, why);
        if (!checker) return say(why.message, kCannotCheck);
        const cli::Judgement j = checker->judge(output);
        return say(j.message, static_cast<int>(j.verdict));
    } catch (const std::bad_alloc&) {
        return say("not enough memory for this check", kCannotCheck);
    } catch (const std::exception& e) {  // the process runner's pipe, fork or poll failed
        return say(std::string("cannot run the reference: ") + e.what(), kCannotCheck);
    }
}
