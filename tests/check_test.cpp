// algosuite check, run as a process: the reference's answers accepted on random instances of
// every task, damaged answers rejected with the status of what is wrong, and the checks that
// cannot be made.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "process/process.h"
#include "run.h"
#include "suite/change.h"
#include "suite/circle.h"
#include "suite/levels.h"
#include "suite/pairing.h"
#include "suite/quotient.h"
#include "suite/records.h"
#include "suite/split.h"
#include "suite/stride.h"
#include "suite/sweeps.h"
#include "verdicts.h"

namespace {

namespace fs = std::filesystem;

const std::string kAlgosuite = std::string(SUITE_BIN_DIR) + "/algosuite";

// A folder for the input and output files of the checks, removed at the end.
class Files {
  public:
    Files() {
        char name[] = "/tmp/check-test-XXXXXX";
        path_ = mkdtemp(name);
    }
    ~Files() { fs::remove_all(path_); }
    std::string write(const std::string& name, const std::string& text) const {
        const std::string file = path_ + "/" + name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

  private:
    std::string path_;
};

process::Result algosuite(const std::vector<std::string>& args, const std::string& input = "") {
    process::Options options;
    options.args = args;
    options.seconds = 120;
    return process::run(kAlgosuite, input, options);
}

process::Result check(const std::string& task, const std::string& input,
                      const std::string& output) {
    const Files files;
    return algosuite({"check", task, files.write("in", input), files.write("out", output)});
}

// A task's instance text as drawn by its generator.
struct Drawn {
    std::string task, reference;
    std::string (*draw)(std::mt19937_64& rng);
};

const std::vector<Drawn> kDrawn = {
    {"stride", "stride-blocks",
     [](std::mt19937_64& rng) {
         return suite::stride::format(suite::stride::generate(rng, rng() % 40, 1 + rng() % 1000));
     }},
    {"change", "change-binomial",
     [](std::mt19937_64& rng) {
         return suite::change::format(suite::change::generate(rng, 8, 40, 1000, 10));
     }},
    {"split", "split-threshold",
     [](std::mt19937_64& rng) {
         return suite::split::format(suite::split::generate(rng, rng() % 30, 5));
     }},
    {"pairing", "pairing-nearest",
     [](std::mt19937_64& rng) {
         const long long n = rng() % 30;
         return suite::pairing::format(rng() % 2 ? suite::pairing::generate(rng, n, 5)
                                                 : suite::pairing::generate_served(rng, n, 5));
     }},
    {"circle", "circle-blocks",
     [](std::mt19937_64& rng) { return suite::circle::format(suite::circle::generate(rng, 30)); }},
    {"records", "records-stack",
     [](std::mt19937_64& rng) {
         return suite::records::format(
             suite::records::generate(rng, 1 + rng() % 30, rng() % 10, 1 + rng() % 5));
     }},
    {"sweeps", "sweeps-simulate",
     [](std::mt19937_64& rng) {
         return suite::sweeps::format(
             suite::sweeps::generate(rng, 1 + rng() % 20, rng() % 10, 1, 5));
     }},
    {"levels", "levels-tally",
     [](std::mt19937_64& rng) {
         // The generator's other levels lie outside the reference's limits.
         suite::levels::Instance in = suite::levels::generate(rng, 1 + rng() % 4, 10, 5);
         for (suite::levels::Case& c : in.cases) {
             for (long long& t : c.t) t = t < 1 || t > 3 ? 2 : t;
         }
         return suite::levels::format(in);
     }},
};

TEST(Check, ReferenceAnswersAreAccepted) {
    constexpr int kInstances = 25;
    std::mt19937_64 rng(12);
    for (const Drawn& d : kDrawn) {
        for (int i = 0; i < kInstances; ++i) {
            const std::string input = d.draw(rng);
            const Outcome answer = run(d.reference, input);
            ASSERT_EQ(answer.status, 0) << d.task << "\n" << input;
            const process::Result r = check(d.task, input, answer.out);
            EXPECT_EQ(r.status, 0) << d.task << "\n" << input << answer.out << r.out;
            EXPECT_EQ(r.out, "accepted\n") << d.task << "\n" << input;
        }
    }
}

// The timed quotient search has its own test below: a drawn instance costs 0.9 s a run.
TEST(Check, EveryTaskHasADrawnRow) {
    std::vector<std::string> named;
    for (const Drawn& d : kDrawn) named.push_back(d.task);
    expect_every_task(named, "kDrawn", {"quotient"});
}

TEST(Check, QuotientAnswersOfTheSearchAreAccepted) {
    for (const char* input : {"4 5\n", "3 3\n", "1 0\n", "-3 -5\n", "4611686018427387904 0\n"}) {
        const Outcome answer = run("quotient-timed", input);
        ASSERT_EQ(answer.status, 0) << input;
        const process::Result r = check("quotient", input, answer.out);
        EXPECT_EQ(r.status, 0) << input << answer.out << r.out;
    }
}

// Verdicts on outputs: the rows of tests/verdicts.h, which the package's output validator reads
// as well. INPUT in a message stands for the input file's path.
class Verdicts : public testing::TestWithParam<CheckRow> {};

TEST_P(Verdicts, Line) {
    const CheckRow& c = GetParam();
    const Files files;
    const std::string input = files.write("in", c.input);
    const process::Result r = algosuite({"check", c.task, input, files.write("out", output_of(c))});
    std::string message = c.message;
    if (message.rfind("INPUT ", 0) == 0) message.replace(0, 5, input);
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    EXPECT_EQ(r.out, message + "\n");
}

INSTANTIATE_TEST_SUITE_P(Check, Verdicts, testing::ValuesIn(check_rows()),
                         [](const testing::TestParamInfo<CheckRow>& row) {
                             std::string name = row.param.name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

TEST(Check, StandardInputServesOneFile) {
    const Files files;
    const process::Result r =
        algosuite({"check", "stride", "-", files.write("out", "2\n")}, "2 0\n1 1\n");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "accepted\n");
}

TEST(Check, LargePairingIsChecked) {
    // Every element pools a value, the next needs one above it: a pairing of 50000 pairs.
    constexpr int kPairs = 50000;
    std::string a, t, pairs = "YES\n";
    for (int i = 0; i < kPairs; ++i) {
        a += std::to_string(i) + " " + std::to_string(i + 1) + " ";
        t += "1 0 ";
        pairs += std::to_string(2 * i + 1) + " " + std::to_string(2 * i + 2) + "\n";
    }
    const std::string input = std::to_string(2 * kPairs) + "\n" + a + "\n" + t + "\n";
    const process::Result r = check("pairing", input, pairs);
    EXPECT_EQ(r.status, 0) << r.out;
    const process::Result no = check("pairing", input, "NO\n");
    EXPECT_EQ(no.status, 1) << no.out;
}

struct Unchecked {
    std::vector<std::string> args;
    int status;           // 2 for a usage error, 3 when the check cannot be made
    std::string where;    // "out" or "err"
    std::string message;  // the start of the text
};

TEST(Check, ChecksThatCannotBeMade) {
    const Files files;
    const std::string in = files.write("in", "2 0\n1 1\n"), out = files.write("out", "2\n");
    const std::vector<Unchecked> cases = {
        {{"check"},
         2,
         "err",
         "algosuite check: needs TASK, INPUT and OUTPUT\nTry 'algosuite check --help' for its "
         "usage.\n"},
        {{"check", "stride", in}, 2, "err", "algosuite check: needs TASK, INPUT and OUTPUT"},
        {{"check", "stride", in, out, out},
         2,
         "err",
         "algosuite check: needs TASK, INPUT and OUTPUT"},
        {{"check", "--fast", "stride", in, out},
         2,
         "err",
         "algosuite check: unknown option --fast"},
        {{"check", "nosuchtask", in, out}, 2, "err", "algosuite check: unknown task nosuchtask\n"},
        {{"check", "strid", in, out},
         2,
         "err",
         "algosuite check: unknown task strid; did you mean stride?\n"},
        {{"check", "stride", in, "/nonexistent/out"},
         3,
         "out",
         "cannot read /nonexistent/out: No such file or directory"},
        {{"check", "stride", "/tmp", out},
         3,
         "out",
         "cannot read /tmp: the read failed: Is a directory\n"},
        {{"check", "stride", in, out, "--bin", "/nonexistent"},
         3,
         "out",
         "cannot run the reference /nonexistent/stride-blocks"},
        {{"check", "stride", "-", "-"},
         2,
         "err",
         "algosuite check: only one of INPUT and OUTPUT can be standard input"},
    };
    for (const Unchecked& u : cases) {
        const process::Result r = algosuite(u.args);
        EXPECT_EQ(r.status, u.status) << u.message << "\n" << r.out << r.err;
        EXPECT_EQ((u.where == "out" ? r.out : r.err).rfind(u.message, 0), 0u) << u.message << "\n"
                                                                              << r.out << r.err;
    }
}

// Files and streams that other people hand the checker and the validator: endless, binary, silent
// or huge. Each row is a shell command (A the algosuite command, IN a valid stride instance whose
// answer is 2, FIFO a named pipe nobody writes), the status it must end with, the start of its
// standard output, and a ceiling on the peak memory of the whole command, several times what it
// needs, far below what holding the stream would take.
struct HostileFile {
    std::string name, command;
    int status;
    std::string out;
};

void PrintTo(const HostileFile& h, std::ostream* out) {
    *out << h.name;
}

constexpr long kMemoryCeilingKib = 64 * 1024;

const std::vector<HostileFile> kHostileFiles = {
    {"100 MB of spaces as OUTPUT",
     "head -c 100000000 /dev/zero | tr '\\0' ' ' | A check stride IN -", 1,
     "wrong answer: the output is longer than its limit of 1048584 bytes\n"},
    {"200 MB of lines as OUTPUT", "yes 2 | head -n 100000000 | A check stride IN -", 2,
     "malformed output: token 2 (line 2), \"2\", follows the end of the answer\n"},
    {"zeros as OUTPUT", "A check stride IN /dev/zero", 2,
     "malformed output: token 1 (line 1) is \"\\x00\\x00"},
    {"zeros as INPUT", "A check stride /dev/zero IN", 3,
     "/dev/zero is not a valid instance: token 1, \"\\x00"},
    {"random bytes as INPUT", "A check stride /dev/urandom IN", 3, "/dev/urandom is not a valid"},
    {"zeros to validate", "A validate stride < /dev/zero", 1, "token 1, \"\\x00"},
    {"random bytes to validate", "A validate stride /dev/urandom", 1, "/dev/urandom: token 1, "},
    {"a silent FIFO as INPUT", "A check stride FIFO IN --idle 1", 3,
     "cannot read FIFO: no byte arrived for 1 s\n"},
    {"a silent FIFO as OUTPUT", "A check stride IN FIFO --idle 1", 3,
     "cannot read FIFO: no byte arrived for 1 s\n"},
    {"a number of 100 million digits",
     "head -c 100000000 /dev/zero | tr '\\0' 7 | A validate stride", 1,
     "n = 7777777777777777777777777777777777777777... breaks n <= 9223372036854775807\n"},
    {"a word of 100 million letters",
     "head -c 100000000 /dev/zero | tr '\\0' x | A validate stride", 1,
     "token 1, \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\", is not an integer\n"},
    {"a slow but live pipe", "(echo 3 1; sleep 2; echo 5 1 4) | A validate stride --idle 5", 0,
     "stride-blocks: within its limits\n"},
};

class HostileFiles : public testing::TestWithParam<HostileFile> {};

TEST_P(HostileFiles, EndInTimeWithinMemory) {
    const HostileFile& h = GetParam();
    const Files files;
    const std::string in = files.write("in", "2 0\n1 1\n");
    const std::string fifo = in + ".fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string command = h.command;
    for (const auto& [word, value] :
         {std::pair<std::string, std::string>{"FIFO", fifo}, {"IN", in}, {"A", kAlgosuite}}) {
        for (size_t at = 0; (at = command.find(word, at)) != std::string::npos;) {
            const bool alone =
                (at == 0 || command[at - 1] == ' ' || command[at - 1] == '|') &&
                (at + word.size() == command.size() || command[at + word.size()] == ' ');
            if (alone) {
                command.replace(at, word.size(), value);
                at += value.size();
            } else {
                at += word.size();
            }
        }
    }
    process::Options options;
    options.seconds = 60;
    options.args = {"-c", command};
    const process::Result r = process::run("/bin/sh", "", options);
    std::string out = h.out;
    for (size_t at; (at = out.find("FIFO")) != std::string::npos;) out.replace(at, 4, fifo);
    EXPECT_EQ(r.status, h.status) << r.out << r.err;
    EXPECT_EQ(r.out.rfind(out, 0), 0u) << r.out;
    EXPECT_FALSE(r.timed_out);
    EXPECT_LT(r.peak_kib, kMemoryCeilingKib);
    unlink(fifo.c_str());
}

INSTANTIATE_TEST_SUITE_P(Check, HostileFiles, testing::ValuesIn(kHostileFiles),
                         [](const testing::TestParamInfo<HostileFile>& row) {
                             std::string name = row.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

// A closed standard input is not mistaken for the first file opened.
TEST(Check, ClosedStandardInputIsNamed) {
    const Files files;
    process::Options options;
    options.args = {"check", "stride", files.write("in", "2 0\n1 1\n"), "-"};
    options.in = {process::Stream::Closed, ""};
    const process::Result r = process::run(kAlgosuite, "", options);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "cannot read standard input: standard input is closed\n");
}

TEST(Check, HelpIsUsage) {
    const process::Result r = algosuite({"check", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("usage: algosuite check TASK INPUT OUTPUT", 0), 0u) << r.out;
    // The one rule for every number of an answer.
    EXPECT_NE(r.out.find("is a 64-bit integer in its shortest decimal form"), std::string::npos)
        << r.out;
}

TEST(Check, WriteErrorIsReported) {
    const Files files;
    process::Options options;
    options.args = {"check", "stride", files.write("in", "2 0\n1 1\n"), files.write("out", "2\n")};
    options.out = {process::Stream::File, "/dev/full"};
    const process::Result r = process::run(kAlgosuite, "", options);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err.rfind("algosuite check: cannot write the verdict:", 0), 0u) << r.err;
}

}  // namespace
