// What the subcommands share in reading their command lines: whole numbers within a checked
// range, and the folder of the running command, where the suite's programs are installed.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace cli {

// The whole number `text` within lo .. hi; nothing for anything else, a sign, a fraction or a
// number beyond 64 bits included.
std::optional<unsigned long long> whole_number(const std::string& text, unsigned long long lo,
                                               unsigned long long hi);

// The usage error of an option outside its range: "--size needs a whole number from 2 to 100000".
std::string range_error(const std::string& option, unsigned long long lo, unsigned long long hi);

// The folder of the running executable (/proc/self/exe), "." when it cannot be read.
std::string self_folder();

// Runs a subcommand's body and returns its status, turning what the safety rule asks of every
// tool into one line on standard error and status 1: a lack of memory, a failure of the process
// runner (pipe, fork, poll), and a report that could not be written to standard output.
// `prefix` starts the lines of the first two, `writer` that of the last.
int guarded(const std::string& prefix, const std::string& writer, const std::function<int()>& body);

}  // namespace cli
