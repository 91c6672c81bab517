// The command-line frame of algosuite's subcommands: one reader of arguments, whole numbers
// within a checked range, the run options that compare and stress share (with their help
// written once), the folder of the running command, and the frame that turns a usage error, a
// lack of memory and an unwritable report into one line on standard error and the subcommand's
// status.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runs/options.h"
#include "suite/task.h"

namespace cli {

// A usage error of a command line: "algosuite SUB: MESSAGE", then the usage, status 2.
struct UsageError {
    std::string message;
};

// A command line walked one argument at a time: "--name=value" is split into the name and its
// value; value() takes that value or the next argument.
class Arguments {
  public:
    explicit Arguments(const std::vector<std::string>& args) : args_(args) {}
    bool next();  // moves to the next argument, false past the last
    const std::string& name() const { return name_; }
    bool has_value() const { return has_value_; }
    std::string value();
    bool number_follows() const;  // the next argument is a whole number given apart

  private:
    const std::vector<std::string>& args_;
    size_t at_ = static_cast<size_t>(-1);
    std::string name_, value_;
    bool has_value_ = false;
};

// The whole number `text` within lo .. hi; nothing for anything else, a sign, a fraction or a
// number beyond 64 bits included.
std::optional<unsigned long long> whole_number(const std::string& text, unsigned long long lo,
                                               unsigned long long hi);

// The usage error of an option outside its range: "--size needs a whole number from 2 to 100000".
std::string range_error(const std::string& option, unsigned long long lo, unsigned long long hi);

// The value of `option` as a whole number within lo .. hi, else a UsageError.
unsigned long long number(const std::string& option, const std::string& text, unsigned long long lo,
                          unsigned long long hi);

// The folder of the running executable (/proc/self/exe), "." when it cannot be read.
std::string self_folder();

// Where the suite's programs are by default: beside algosuite, else the first folder of PATH
// that holds them (an algosuite copied or installed alone), else beside algosuite.
std::string default_bin();

// Standard input, output and error closed when algosuite started are opened on /dev/null, so
// that no file it opens takes their place; this says whether standard input was closed.
void guard_standard_streams();
bool standard_input_closed();

// "unknown task strid; did you mean stride?": a usage message for a name that is none of
// `known`, with the nearest known names where one is close.
std::string unknown(const std::string& kind, const std::string& name,
                    const std::vector<std::string>& known);

// The names of the tasks, in the suite's order.
std::vector<std::string> task_names();

using runs::SharedOptions;

// The run options with the defaults of this machine: as many jobs as this process may use
// processors (at most the option's upper end), the programs beside the running command.
SharedOptions run_defaults();

// Reads the argument at hand when it is one of the run options, each range-checked:
// --instances, --size, --seed, --jobs, --timeout, --exhaustive [N] and --bin; false when it is
// none of them.
bool take_run_option(Arguments& a, SharedOptions& o);

// The help of the run options, a line or more each, with every task's exhaustive instances.
std::string run_options_help();

// What the usage texts of stress, compare and package say of the runs' supervisor: what it kills
// and what stays beyond its reach.
std::string supervisor_help();

// The frame of every subcommand, which tools/cli/main.cpp runs it in: runs `body` and returns its
// status. A UsageError prints "algosuite NAME: MESSAGE" and a pointer to its --help on standard
// error, status 2; a lack of memory, a failure of the process runner (a pipe, process or thread
// the machine refuses) or any other exception one line and `failed`; a report that could not be
// written to standard output one line and `failed`.
int command(const std::string& name, int failed, const std::function<int()>& body);

// Whether the arguments ask for the usage (--help or -h anywhere).
bool wants_help(const std::vector<std::string>& args);

}  // namespace cli
