#include "compare/options.h"

#include <algorithm>
#include <optional>

#include "cli/options.h"
#include "process.h"

namespace compare {

namespace {

// The ranges of the numeric options: a size below 2 cannot show how the programs that answer
// differently on purpose differ, and the upper ends keep a run within memory and time.
constexpr long long kMostInstances = 1000000;
constexpr long long kLeastSize = 2, kMostSize = 100000;
constexpr long long kMostJobs = 256;
constexpr long long kMostTimeout = 3600;
constexpr long long kMostExhaustive = 99;

// The whole number `text` as the value of `option`, within lo .. hi; anything else, a number
// beyond 64 bits included, is a usage error.
unsigned long long number(const std::string& option, const std::string& text, unsigned long long lo,
                          unsigned long long hi) {
    const std::optional<unsigned long long> value = cli::whole_number(text, lo, hi);
    if (!value) throw UsageError{cli::range_error(option, lo, hi)};
    return *value;
}

int bounded(const std::string& option, const std::string& text, long long lo, long long hi) {
    return static_cast<int>(number(option, text, static_cast<unsigned long long>(lo),
                                   static_cast<unsigned long long>(hi)));
}

}  // namespace

bool Arguments::next() {
    if (++at_ >= args_.size()) return false;
    name_ = args_[at_];
    value_.clear();
    const size_t eq = name_.find('=');
    has_value_ = name_.rfind("--", 0) == 0 && eq != std::string::npos;
    if (has_value_) {
        value_ = name_.substr(eq + 1);
        name_ = name_.substr(0, eq);
    }
    return true;
}

std::string Arguments::value() {
    if (has_value_) return value_;
    if (at_ + 1 >= args_.size()) throw UsageError{name_ + " needs a value"};
    return args_[++at_];
}

bool Arguments::number_follows() const {
    return !has_value_ && at_ + 1 < args_.size() && !args_[at_ + 1].empty() &&
           args_[at_ + 1].find_first_not_of("0123456789") == std::string::npos;
}

Options run_defaults() {
    Options o;
    o.jobs = static_cast<int>(std::clamp<unsigned>(process::cores(), 1,
                                                   static_cast<unsigned>(kMostJobs)));
    o.bin = cli::self_folder();
    return o;
}

bool take_run_option(Arguments& a, Options& o) {
    const std::string& name = a.name();
    if (name == "--instances") {
        o.instances = bounded(name, a.value(), 1, kMostInstances);
    } else if (name == "--size") {
        o.size = bounded(name, a.value(), kLeastSize, kMostSize);
    } else if (name == "--seed") {
        o.seed = number(name, a.value(), 0, ~0ULL);
    } else if (name == "--jobs") {
        o.jobs = bounded(name, a.value(), 1, kMostJobs);
    } else if (name == "--timeout") {
        o.timeout = bounded(name, a.value(), 1, kMostTimeout);
    } else if (name == "--exhaustive") {
        o.exhaustive = true;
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

}  // namespace compare
