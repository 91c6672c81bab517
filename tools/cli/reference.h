// The reference program's answer to an instance, which the checker of a task with one answer
// per instance compares an output with: what `algosuite check` and `algosuite stress` judge by.
#pragma once

#include <optional>
#include <string>

#include "suite/task.h"

namespace cli {

// Where the reference programs are and how long one may run.
struct Reference {
    std::string bin;
    double seconds = 60;
};

// "INPUT is not a valid instance: WHY", the verdict on an instance that cannot be judged.
std::string invalid(const std::string& why);

// The answer the task's checker compares an output with: the reference program's output on the
// instance where the task is exact, "" where it is not; nothing, with `why` set (a verdict of
// Unchecked), when the reference could not give one. The reference reads the file `path` where
// one is given, else the instance's text.
std::optional<std::string> reference_answer(const suite::Task& task, const suite::Case& c,
                                            const Reference& reference, suite::Judgement& why,
                                            const std::string& path = "");

}  // namespace cli
