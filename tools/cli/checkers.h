// Judging an answer to an instance of a task, whichever program wrote it: the instance is read
// once into a checker, which then judges any number of answers. Tasks with one answer compare it
// with the reference program's; pairing, circle and quotient accept every answer the task allows.
#pragma once

#include <memory>
#include <string>

namespace cli {

// The checker's verdict, numbered as the exit status of `algosuite check`.
enum class Verdict { Accepted = 0, Wrong = 1, Malformed = 2, Unchecked = 3 };

struct Judgement {
    Verdict verdict = Verdict::Accepted;
    std::string message;  // one line: "accepted", or what is wrong
};

// One instance, read and ready to judge answers to it.
class Checker {
  public:
    virtual ~Checker() = default;
    virtual Judgement judge(const std::string& output) const = 0;
    // What a correct answer is, for reports: the reference's answer, or a description of the
    // answers the task allows.
    virtual std::string expected() const = 0;
};

// Where the reference programs are and how long one may run.
struct Reference {
    std::string bin;
    double seconds = 60;
};

// Reads `input` as an instance of `task`. On failure returns null and sets `why` (verdict
// Unchecked) to what made the check impossible: an unknown task, an input that is not a valid
// instance (naming the bound it breaks), or a reference that could not be run.
std::unique_ptr<Checker> prepare(const std::string& task, const std::string& input,
                                 const Reference& reference, Judgement& why);

// Why `input` is not an instance of `task` within the limits of its program `program`: the
// reader's error or the first bound it breaks; "" when it is one.
std::string outside(const std::string& task, const std::string& input, const std::string& program);

}  // namespace cli
