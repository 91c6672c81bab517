// Running the reference program of a task for the checker.
#include "cli/reference.h"

#include "process/process.h"

namespace cli {

std::string invalid(const std::string& why) {
    return "INPUT is not a valid instance: " + why;
}

std::optional<std::string> reference_answer(const suite::Task& task, const suite::Case& c,
                                            const Reference& reference, suite::Judgement& why,
                                            const std::string& input) {
    // An empty string, not an empty optional: the caller can go on to judge, as no reference is
    // needed.
    if (!task.exact()) return std::string();
    const std::string& program = task.programs()[0].name;
    process::Options options;
    options.seconds = reference.seconds;
    if (!input.empty()) options.in = {process::Stream::File, input};
    const std::string path = reference.bin + "/" + program;
    // Each failure below leaves through here, so `why` is set whenever nothing is returned.
    const auto unchecked = [&](const std::string& message) {
        why = {suite::Verdict::Unchecked, message};
        return std::nullopt;
    };
    process::Result r;
    try {
        // With a file given, standard input comes from it and the text passed is empty; otherwise
        // the instance's own text is passed.
        r = process::run(path, input.empty() ? c.input() : "", options);
    } catch (const process::Fault& e) {
        return unchecked("cannot run the reference " + program + ": " + e.what());
    }
    if (!r.started) {
        return unchecked("cannot run the reference " + path +
                         " (--bin DIR names the folder of the "
                         "suite's programs)");
    }
    // A stop and a time-out are tested before the signal and status, so that a run ended from
    // outside is not reported as an invalid instance.
    if (r.interrupted) return unchecked("the reference " + program + " was stopped");
    if (r.timed_out) {
        return unchecked("the reference " + program + " did not finish within " +
                         std::to_string(static_cast<long long>(reference.seconds)) + " s");
    }
    if (r.signal != 0 || r.status != 0) {
        // Only the first line of standard error is kept; without a newline, find() gives npos and
        // substr() takes the whole text.
        std::string message = r.err.substr(0, r.err.find('\n'));
        if (message.empty()) message = program + " ended without an answer";
        return unchecked(invalid(message));
    }
    return r.out;
}

}  // namespace cli
