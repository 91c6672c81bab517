// The output validator of a task's problem package (algosuite package), for the tasks with many
// correct answers: `VALIDATOR INPUT ANSWER FEEDBACK_DIR [flags] < OUTPUT` judges the output as
// algosuite check does, with the same checker, read one token at a time up to an output limit,
// and exits 42 for a correct answer, 43 for a wrong or malformed one, with the verdict in
// FEEDBACK_DIR/judgemessage.txt. algosuite package joins it, descriptor.h (which it writes,
// naming the task) and the suite's sources that they include into the one file a judge builds.
// O(instance + output) time, O(instance) memory.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "descriptor.h"
#include "suite/source.h"
#include "suite/task.h"

namespace {

using Descriptor = judged::Descriptor;

constexpr int kCorrect = 42;
constexpr int kWrong = 43;
constexpr int kFailed = 1;  // not a verdict: the judge reports it as an error of the validator
// Seconds without a byte of the output before the validator gives up (within a judge's 60 s).
constexpr double kIdleSeconds = 30;

int failed(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return kFailed;
}

bool whole_file(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = bytes.str();
    return !in.bad() && in.is_open();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4)
        return failed("usage: output_validator INPUT ANSWER FEEDBACK_DIR [flags] < OUTPUT");
    std::string input, answer;
    if (!whole_file(argv[1], input)) return failed(std::string("cannot read ") + argv[1]);
    if (!whole_file(argv[2], answer)) return failed(std::string("cannot read ") + argv[2]);
    suite::Source instance_bytes(input);
    const suite::Reading<Descriptor::Instance> r = Descriptor::read(instance_bytes);
    if (!r.ok) return failed(std::string(argv[1]) + " is not a valid instance: " + r.error);
    suite::Source output(
        0, kIdleSeconds,
        suite::output_limit(suite::longest_answer<Descriptor>(r.instance, answer)));
    const suite::Judgement j = suite::judge<Descriptor>(r.instance, output, answer);
    if (j.verdict == suite::Verdict::Unchecked) return failed(j.message);
    const std::string path = std::string(argv[3]) + "/judgemessage.txt";
    std::FILE* feedback = std::fopen(path.c_str(), "w");
    if (feedback == nullptr) return failed("cannot write " + path + ": " + std::strerror(errno));
    const bool written = std::fprintf(feedback, "%s\n", j.message.c_str()) >= 0;
    if (std::fclose(feedback) != 0 || !written) {
        return failed("cannot write " + path + ": " + std::strerror(errno));
    }
    return j.verdict == suite::Verdict::Accepted ? kCorrect : kWrong;
}
