// The comparison tool's options, as read from its command line by main.cpp, and the reader of
// the options it shares with algosuite stress.
#pragma once

#include <string>
#include <vector>

namespace compare {

struct Options {
    int instances = 200;
    int size = 30;
    unsigned long long seed = 1;
    std::string bin;
    bool markdown = false;
    int jobs = 1;
    double timeout = 10;
    bool all = false;
    bool list = false;
    // Every instance up to a size in place of random ones; a size of 0 takes each task's default.
    bool exhaustive = false;
    int exhaustive_size = 0;
    std::vector<std::string> names;
};

// A usage error of a command line: the message goes before the usage text, status 2.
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

// The options with the defaults of this machine: as many jobs as cores (at most the option's
// upper end), the programs beside the running command.
Options run_defaults();

// Reads the argument at hand when it is one of the run's options, each range-checked: --instances,
// --size, --seed, --jobs, --timeout, --exhaustive [N] and --bin; false when it is none of them.
bool take_run_option(Arguments& a, Options& o);

}  // namespace compare
