// algosuite check, run as a process: the reference's answers accepted on random instances of
// every task, damaged answers rejected with the status of what is wrong, and the checks that
// cannot be made.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "process.h"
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

// Other programs' correct answers: a pairing other than the reference's, another circle.
struct Case {
    std::string name, task, input, output;
    int status;
    std::string message;  // the verdict line
};

const std::vector<Case> kCases = {
    {"the reference's pairing", "pairing", "3\n0 0 1\n1 1 0\n", "YES\n2 3\n", 0, "accepted"},
    {"another valid pairing", "pairing", "3\n0 0 1\n1 1 0\n", "YES\n1 3\n", 0, "accepted"},
    {"NO where none exists", "pairing", "2\n5 1\n1 0\n", "NO\n", 0, "accepted"},
    {"nothing needs a partner", "pairing", "2\n5 1\n1 1\n", "YES\n", 0, "accepted"},
    {"another valid circle", "circle", "2 2 2\n", "YES\nGGBB\n", 0, "accepted"},
    {"k = 0 is NO", "circle", "3 0 0\n", "NO\n", 0, "accepted"},
    {"final newline missing", "stride", "2 0\n1 1\n", "2", 0, "accepted"},
    {"the settled quotient answer", "quotient", "4 5\n", "11\n", 0, "accepted"},
    {"a quotient answer of 100 blocks", "quotient", "3 3\n", "299\n", 0, "accepted"},
    {"no quotient block qualifies", "quotient", "1 5\n", "-1\n", 0, "accepted"},
    {"a wrapping quotient answer", "quotient", "4611686018427387904 0\n", "9223372036854775807\n",
     0, "accepted"},

    {"a wrong number", "stride", "2 0\n1 1\n", "3\n", 1,
     "wrong answer: line 1 holds 3, expected 2"},
    {"a wrong second line", "records", "3 2\n1 2 3\n1 0\n2 0\n", "3\n1\n", 1,
     "wrong answer: line 2 holds 1, expected 2"},
    {"a wrong word", "levels", "1\n1\n3\n5\n", "Yes\n", 1,
     "wrong answer: line 1 holds Yes, expected No"},
    {"a wrong second number", "split", "1\n0\n0\n", "0 2\n", 1,
     "wrong answer: line 1 holds 2, expected 1"},
    {"a partner not smaller", "pairing", "3\n5 1 5\n1 1 0\n", "YES\n1 3\n", 1,
     "wrong answer: line 2 has partner 1 of value 5, which is not smaller than 5, the value of "
     "element 3"},
    {"a partner used twice", "pairing", "4\n1 1 5 6\n1 1 0 0\n", "YES\n1 3\n1 4\n", 1,
     "wrong answer: line 3 has partner 1, already the partner on line 2"},
    {"a partner that comes later", "pairing", "3\n1 5 1\n1 0 1\n", "YES\n3 2\n", 1,
     "wrong answer: line 2 has partner 3, which does not come before element 2"},
    {"a partner that is no element", "pairing", "2\n1 5\n1 0\n", "YES\n7 2\n", 1,
     "wrong answer: line 2 has partner 7, which is not an element"},
    {"a partner of another code", "pairing", "4\n1 2 3 5\n1 0 1 0\n", "YES\n1 2\n2 4\n", 1,
     "wrong answer: line 3 has partner 2, which is not pooled (its code is 0)"},
    {"lines out of input order", "pairing", "3\n1 2 5\n1 1 0\n", "YES\n1 2\n", 1,
     "wrong answer: line 2 names element 2, but element 3 is the next that needs a partner"},
    {"YES where none exists", "pairing", "2\n5 1\n1 0\n", "YES\n1 2\n", 1,
     "wrong answer: YES, but no valid pairing exists"},
    {"NO where one exists", "pairing", "2\n1 5\n1 0\n", "NO\n", 1,
     "wrong answer: NO, but a valid pairing exists"},
    {"circle YES where the reference builds none", "circle", "3 0 0\n", "YES\nBBB\n", 1,
     "wrong answer: YES, but the reference builds no circle here"},
    {"circle NO where one is built", "circle", "1 1 2\n", "NO\n", 1,
     "wrong answer: NO, but the circle can be built"},
    {"wrong letter counts", "circle", "2 2 2\n", "YES\nBBBG\n", 1,
     "wrong answer: the string has 3 B and 1 G, expected 2 and 2"},
    {"wrong change count", "circle", "2 2 4\n", "YES\nBBGG\n", 1,
     "wrong answer: the string has 2 changes around the circle, expected 4"},
    {"a quotient answer no time budget gives", "quotient", "4 5\n", "7\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives 7"},
    {"a quotient candidate that is not the last of its hundred", "quotient", "3 3\n", "290\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives 290"},
    {"-1 where a block qualifies", "quotient", "4 5\n", "-1\n", 1,
     "wrong answer: no number of blocks processed, a multiple of 100, gives -1"},

    {"a missing line", "records", "3 2\n1 2 3\n1 0\n2 0\n", "3\n", 2,
     "malformed output: missing line 2"},
    {"a missing pair line", "pairing", "3\n1 5 6\n1 0 0\n", "YES\n1 2\n", 2,
     "malformed output: missing line 3"},
    {"an extra line", "stride", "2 0\n1 1\n", "2\n2\n", 2, "malformed output: extra line 2"},
    {"an extra line after NO", "pairing", "2\n5 1\n1 0\n", "NO\n1 2\n", 2,
     "malformed output: extra line 2"},
    {"trailing garbage on a line", "stride", "2 0\n1 1\n", "2 x\n", 2,
     "malformed output: line 1 has 2 tokens, expected 1"},
    {"not a number", "stride", "2 0\n1 1\n", "two\n", 2,
     "malformed output: line 1 holds \"two\", not an integer"},
    {"a word of another case", "levels", "1\n1\n3\n5\n", "no\n", 2,
     "malformed output: line 1 holds \"no\", not one of the task's words"},
    {"a wrong first word", "pairing", "2\n5 1\n1 0\n", "Yes\n", 2,
     "malformed output: line 1 is \"Yes\", expected YES or NO"},
    {"empty output", "circle", "1 1 2\n", "", 2,
     "malformed output: the output is empty, expected YES or NO"},
    {"a pair line of three numbers", "pairing", "2\n1 5\n1 0\n", "YES\n1 2 3\n", 2,
     "malformed output: line 2 has 3 tokens, expected 2"},
    {"a letter other than B and G", "circle", "1 1 2\n", "YES\nBX\n", 2,
     "malformed output: line 2 holds \"X\", not only the letters B and G"},
    {"a quotient word", "quotient", "4 5\n", "eleven\n", 2,
     "malformed output: line 1 holds \"eleven\", not a 64-bit integer"},
    {"a number beyond 64 bits", "stride", "2 0\n1 1\n", "99999999999999999999\n", 2,
     "malformed output: line 1 holds \"99999999999999999999\", not an integer"},

    {"an input that ends early", "pairing", "3\n1 2\n", "NO\n", 3,
     "INPUT is not a valid instance: the input ends before a[3]"},
    {"a token after the last number", "circle", "1 1 2 7\n", "YES\nBG\n", 3,
     "INPUT is not a valid instance: token 4, \"7\", follows the last number"},
    {"a count beyond 32 bits", "circle", "3000000000 1 2\n", "NO\n", 3,
     "INPUT is not a valid instance: a = 3000000000 breaks a <= 2147483647, the 32-bit read of "
     "circle-blocks"},
    {"a level outside the reference's limits", "levels", "1\n1\n4\n5\n", "Yes\n", 3,
     "INPUT is not a valid instance: t[1] of case 1 = 4 breaks 1 <= t[i] <= 3"},
    {"a word in the input", "quotient", "4 five\n", "11\n", 3,
     "INPUT is not a valid instance: token 2, \"five\", is not an integer"},
};

TEST(Check, TableOfAnswers) {
    for (const Case& c : kCases) {
        const process::Result r = check(c.task, c.input, c.output);
        EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.out << r.err;
        EXPECT_EQ(r.out, c.message + "\n") << c.name;
    }
}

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
         "algosuite check: needs TASK, INPUT and OUTPUT\nusage: algosuite check"},
        {{"check", "stride", in}, 2, "err", "algosuite check: needs TASK, INPUT and OUTPUT"},
        {{"check", "stride", in, out, out},
         2,
         "err",
         "algosuite check: needs TASK, INPUT and OUTPUT"},
        {{"check", "--fast", "stride", in, out},
         2,
         "err",
         "algosuite check: unknown option --fast"},
        {{"check", "nosuchtask", in, out}, 2, "err", "algosuite check: unknown task nosuchtask"},
        {{"check", "stride", in, "/nonexistent/out"},
         3,
         "out",
         "cannot read /nonexistent/out: No such file or directory"},
        {{"check", "stride", "/tmp", out}, 3, "out", "cannot read /tmp"},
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

TEST(Check, HelpIsUsage) {
    const process::Result r = algosuite({"check", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("usage: algosuite check TASK INPUT OUTPUT", 0), 0u) << r.out;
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
