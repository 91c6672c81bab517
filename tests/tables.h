// The rows each task gives the suite's shared tests. A task states all of them in one file,
// TASK/tests/rows.cpp, which fills a TaskRows and registers it under the task's name
// (register_task_rows, at start-up, as the hostile rows register); every shared test loops over
// the tasks in the registry's order and takes each task's rows of its table from here, with the
// task's name filled in (every_row). TaskRows.EveryTaskHasARowFile (test-rows) names a task that
// registers none. The shapes below are grouped by the test executable that reads them.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "suite/task.h"

namespace tables {

// ---- test-validate: algosuite validate and algosuite tasks ----

// One broken bound: the instance, the program whose line names it, and that line's message.
// An empty program stands for the reader: the whole output is the message, for every program.
struct Broken {
    std::string name, program, input, message;
    std::string task = "";
};

// A bound that no instance can break before the memory of a machine runs out.
struct Unreachable {
    std::string program, label;
};

// A label that the task's card words differently, with the card's words.
struct Restated {
    std::string label, words;
};

// A valid instance and the positions of its counts (from 1): every other number, made too wide
// for 64 bits on either side, breaks the read width of every program that reads it.
struct Valid {
    std::string input;
    std::set<std::size_t> counts;
    std::string task = "";
};

// The strict reader on one input: the whole standard output of algosuite validate and its status.
struct Reading {
    std::string name, input, out;
    int status;
    std::string task = "";
};

// A bound on a product or a sum tried at its limit, one below it or one above it, judged for the
// program that --program names.
enum class Side { At, Below, Above };
struct Edge {
    std::string name, program, label;
    Side side;
    std::string input;
    std::string broken;  // above the limit: what the program's line says after "breaks"
    std::string task = "";
};

// A generator of the task's instances, in the text its format writes, and the reader giving
// back the same text. `breaks`, where not empty, is the one bound an instance may break on
// purpose ("breaks 1 <= t[i] <= 3"), at one of the values `at` (" = 4 breaks"), and some do.
struct Generated {
    std::string name;
    std::function<std::string(std::mt19937_64&)> instance;
    std::function<std::string(const std::string&)> reread;
    std::string breaks = "";
    std::vector<std::string> at = {};
    std::string task = "";
};

// A number in 0 .. k - 1 drawn from `rng`, for the generators' rows.
inline long long below(std::mt19937_64& rng, long long k) {
    return static_cast<long long>(rng() % k);
}

// The rereader of a task's strict reader and format, for Generated.
template <class Instance>
std::function<std::string(const std::string&)> rereader(
    suite::Reading<Instance> (*read)(suite::Source&), std::string (*format)(const Instance&)) {
    return [read, format](const std::string& text) {
        suite::Source source(text);
        const suite::Reading<Instance> r = read(source);
        return r.ok ? format(r.instance) : r.error;
    };
}

// An instance outside one program's limits but within another's: the status of algosuite validate
// follows the program it judges (the reference, or `program` given with --program, before the
// task where `program_first`), and `out`, where not empty, is its whole output.
struct JudgedStatus {
    std::string program, input;
    int status;
    std::string out = "";
    bool program_first = false;
    std::string task = "";
};

// An instance breaking several bounds: the whole output of algosuite validate names the first
// broken bound of each program in input order.
struct FirstBroken {
    std::string input, out;
    std::string task = "";
};

// A block that `algosuite tasks TASK` writes as it stands.
struct Listing {
    std::string text;
    std::string task = "";
};

// ---- test-check: algosuite check ----

// Instances of the task as drawn by its generator, and the reference that answers them.
struct Drawn {
    std::string reference;
    std::string (*draw)(std::mt19937_64& rng);
    std::string task = "";
};

// Instances whose answers by `program` algosuite check accepts, for a task without a drawn row.
struct Answered {
    std::string program;
    std::vector<std::string> inputs;
    std::string task = "";
};

// A verdict of the checker on an output: 0 accepted, 1 wrong answer, 2 malformed, 3 the check
// cannot be made; INPUT in the message stands for the input file's path. `padding` bytes of
// whitespace follow the output (spaces, tabs, newlines, carriage returns, vertical tabs and form
// feeds in turn), so that the rows of outputs past a megabyte stay small until run.
struct CheckRow {
    std::string name, input, output;
    int status;
    std::string message;
    std::size_t padding = 0;
    std::string task = "";
};

// The place of one token in a correct output, where each class of token is put instead.
struct Slot {
    std::string name, input;
    std::string before, after;  // the output around the token
    std::string where;          // "token 2 (line 2)"
    std::string value;          // the number the answer holds there, "" where it holds a word
    bool exact;                 // the task has one answer, compared token by token
    std::string not_a_word;     // where the answer holds a word: the end of the checker's message
    std::string task = "";
};

// An answer and the length of the longest correct answer of its instance.
struct Longest {
    std::string input, answer;
    std::size_t longest;
    std::string task = "";
};

// A small instance of the task with an answer of one token, for the checks that cannot be made
// and the streams that other people hand the checker.
struct Sample {
    std::string input, answer;
    std::string task = "";
};

// A text made only when a test asks for it: the large inputs and answers, which every process of a
// shared test would otherwise build at its start.
using Text = std::function<std::string()>;

// A check of a long answer of a large instance, judged by its status.
struct Large {
    std::string name;
    Text input, output;
    int status;
    std::string task = "";
};

// A file or stream that other people hand the checker or the validator: a shell command (A the
// algosuite command, IN a file holding `in`, FIFO a named pipe nobody writes), the status it must
// end with, the start of its standard output.
struct HostileFile {
    std::string name, command;
    int status;
    std::string out;
    std::string in;
    std::string task = "";
};

// ---- test-compare: algosuite compare ----

// A stand-in for `program` with a planted fault (a shell script; REAL in it names the real
// program, BINDIR the folder of the built programs), what compare says of it on standard error,
// and what its report shows of the smallest instance ("" for none).
struct CompareStandIn {
    std::string name, program, script, message, shrunk;
    std::string task = "";
};

// A stand-in of `program` that runs `real` and writes one more line where `condition` holds of
// the words of its input, so that it differs on some instances only.
struct Mixed {
    std::string name, program, real, condition;
    int instances;
    std::string seed;
    std::string relation;  // as the table writes it
    std::string other;     // what the report says it differs from
    std::string failure;   // the failure line, K and N standing for the counts; "" for none
    std::string task = "";
};

// The start of a line that `algosuite compare --list` writes.
struct Listed {
    std::string line;
    std::string task = "";
};

// ---- test-stress: algosuite stress, and the exhaustive runs of compare ----

// A stand-in of a user's program with a planted fault (REAL names the folder of the built
// programs) and the lines of the report that show its smallest failing instance.
struct StressStandIn {
    std::string name, script, shrunk;
    std::string task = "";
};

// The exhaustive instances of the task up to `size`: how many there are, whether stress runs the
// reference on them as well as compare, and compare's failure line where a program that differs
// on purpose does not differ yet at the size ("" where every program shows its relation).
struct Exhaustive {
    std::string program;
    int size;
    long long total;
    bool stressed = true;
    std::string unshown = "";
    std::string task = "";
};

// A stand-in that runs `real` and writes one more line where `condition` holds of the words of
// its input: it fails on some instances only, neither the first nor most.
struct PartialFailure {
    std::string real, condition;
    int instances;
    std::string seed, size;
    std::string task = "";
};

// A stand-in whose shrunk failure stress shows with a command that reproduces it (`printed`, the
// printf that feeds the instance), and what the stand-in writes on it.
struct Reproduced {
    std::string script, printed, output;
    std::string task = "";
};

// A program that passes the task's first instances, and the printf of the first instance, which
// the runs that end badly are shown on.
struct BadRuns {
    std::string good, printed;
    std::string task = "";
};

// A stand-in that fails beyond a narrower program's limits only: stress within that program's
// limits passes, stress without fails with `verdict`.
struct Narrower {
    std::string script, within, size, verdict;
    std::string task = "";
};

// A stand-in wrong on exactly one exhaustive instance: its number, the instances up to the size,
// and the report's lines of it.
struct OneFailing {
    std::string script, size;
    int instance;
    long long total;
    std::string shown;
    std::string task = "";
};

// The smallest witness of a program that differs on purpose, as compare --exhaustive shows it.
struct Witness {
    std::string size, line, input;
    std::string task = "";
};

// An exhaustive size with more instances than a run may hold, and how many it gives.
struct TooMany {
    std::string size, count;
    std::string task = "";
};

// ---- test-io: read and write errors, readers that stop early, huge counts ----

// An instance with a long answer, for a reader that closes the pipe after the first bytes.
struct LongAnswer {
    std::string program;
    Text input;
};

// A count far beyond the numbers that follow. A row marked `memory` sizes its containers from
// the count before it reads them, within the machine's physical memory but past the cap: it ends
// with the memory line. A row marked `piecewise` holds many small allocations, none past the
// sanitizer build's cap on each single allocation, so there it is held to an answer or one line.
struct HugeCount {
    std::string program, input;
    bool memory = false;
    bool piecewise = false;
    std::size_t cap = std::size_t{1} << 30;
};

// ---- test-package: algosuite package ----

// The statuses of a package's input validator, and the words of its sentences on the strict
// layout.
constexpr int kValid = 42;
constexpr int kInvalid = 43;
inline const std::string kLayout = "breaks the strict layout: ";

// An input and what the package's input validator says about it: nothing and `status` kValid, or
// the first layout rule or bound broken and kInvalid.
struct Sentence {
    std::string input;
    int status;
    std::string err;
    std::string task = "";
};

// A solution of the task in another language (a file of the task's folder), accepted on every
// case of its package under submissions/accepted/ as `submission`, run by `interpreter`.
struct Foreign {
    std::string file, submission, interpreter;
};

// ---- test-rows: the registry against everything that names the programs ----

// A program's own copy of a constant that the task's descriptor states: `source` in the task's
// folder holds "NAME = VALUE;".
struct Copy {
    std::string source, name, value;
};

// A program without a cost guard, and why.
struct Unguarded {
    std::string program, why;
};

// Every row a task gives the shared tests.
struct TaskRows {
    // test-validate
    std::vector<Broken> broken;
    std::vector<Unreachable> unreachable;
    std::vector<Restated> restated;
    std::vector<Valid> valid;
    std::vector<Reading> readings;
    std::vector<Edge> edges;
    std::vector<Generated> generated;
    std::vector<JudgedStatus> judged;
    std::vector<FirstBroken> first_broken;
    std::vector<Listing> listing;
    // test-check
    std::vector<Drawn> drawn;
    std::string no_drawn_row;  // why the task has none, where it has none
    std::vector<Answered> answered;
    std::vector<CheckRow> verdicts;
    std::vector<Slot> slots;
    std::vector<Longest> longest;
    std::vector<Sample> sample;  // at most one
    std::vector<HostileFile> hostile_files;
    std::vector<Large> large;
    // test-compare
    std::vector<CompareStandIn> compare_stand_ins;
    std::vector<Mixed> mixed;
    std::vector<Listed> listed;
    // test-stress
    std::vector<StressStandIn> stress_stand_ins;
    std::vector<Exhaustive> exhaustive;
    std::vector<PartialFailure> partial_failures;
    std::vector<Reproduced> reproduced;
    std::vector<BadRuns> bad_runs;
    std::vector<Narrower> narrower;
    std::vector<OneFailing> one_failing;
    std::vector<Witness> witnesses;
    std::vector<TooMany> too_many;
    // test-io
    std::vector<LongAnswer> long_answers;
    std::vector<HugeCount> huge_counts;
    std::vector<std::string> without_count;  // programs that read no count first
    // test-package
    std::vector<Sentence> sentences;
    bool sanitized_export = false;  // its packages are exported in the sanitizer build too
    bool quick_export = false;      // among the quickest exports: the export's own tests use it
    std::vector<Foreign> foreign;
    // test-rows
    std::vector<Copy> copies;
    std::vector<Unguarded> unguarded;
};

// The rows shown by their names where a parameterised test prints them.
inline void PrintTo(const Broken& row, std::ostream* out) {
    *out << row.name;
}
inline void PrintTo(const Reading& row, std::ostream* out) {
    *out << row.name;
}
inline void PrintTo(const Edge& row, std::ostream* out) {
    *out << row.name;
}
inline void PrintTo(const Generated& row, std::ostream* out) {
    *out << row.name;
}
inline void PrintTo(const CheckRow& row, std::ostream* out) {
    *out << row.name;
}
inline void PrintTo(const HostileFile& row, std::ostream* out) {
    *out << row.name;
}

using RowsOf = TaskRows (*)();

// Registers a task's rows; each task's rows file calls it once, at start-up.
bool register_task_rows(const std::string& task, RowsOf rows);

// Every task's rows by the task's name, as the files registered them.
const std::map<std::string, RowsOf>& registered_task_rows();

// The rows of the task, made once; empty where it registered none.
const TaskRows& rows_of(const std::string& task);

// Whether a row has the member `task`.
template <class Row, class = void>
struct HasTask : std::false_type {};
template <class Row>
struct HasTask<Row, std::void_t<decltype(std::declval<Row&>().task)>> : std::true_type {};

// Every task's rows of one table, the tasks in the registry's order, with the task's name set
// where the row has one: every_row(&TaskRows::broken).
template <class Row>
std::vector<Row> every_row(std::vector<Row> TaskRows::*table) {
    std::vector<Row> all;
    for (const suite::Task* task : suite::tasks()) {
        for (Row row : rows_of(task->name()).*table) {
            if constexpr (HasTask<Row>::value) row.task = task->name();
            all.push_back(std::move(row));
        }
    }
    return all;
}

// The sample of the first task that gives one, for the tests of a tool that need some instance
// with a short answer; SampleGiven (test-rows) fails where no task gives one.
inline const Sample& sample() {
    static const Sample first = [] {
        const std::vector<Sample> all = every_row(&TaskRows::sample);
        return all.empty() ? Sample{"", "", ""} : all.front();
    }();
    return first;
}

// The test name of a row of `task`: its name, after the task's name unless it starts with it
// (in any case), in the characters GoogleTest allows; so that two tasks' rows never share a
// test name, and a copied task's rows need no new names.
inline std::string test_name(const std::string& task, const std::string& name) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string full = lower.rfind(task, 0) == 0 ? name : task + "_" + name;
    for (char& c : full) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return full;
}

// A parameterised test's names of the rows: test_name of each row's task and name.
struct RowName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& row) const {
        return test_name(row.param.task, row.param.name);
    }
};

// The name of the task after `task` in the registry's order (the first after the last).
inline std::string other_task(const std::string& task) {
    const std::vector<const suite::Task*>& all = suite::tasks();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]->name() == task) return all[(i + 1) % all.size()]->name();
    }
    return all.front()->name();
}

// The task's name without its last letter, which the tools' usage errors take for a misspelling.
inline std::string misspelt(const std::string& task) {
    return task.substr(0, task.size() - 1);
}

// Fails once for each task of the registry whose rows lack the table `name` (`table` empty),
// naming the task's rows file; `except` are tasks that lack it for a reason their rows give.
template <class Row>
void expect_every_task_has(std::vector<Row> TaskRows::*table, const std::string& name,
                           const std::set<std::string>& except = {}) {
    for (const suite::Task* task : suite::tasks()) {
        if ((rows_of(task->name()).*table).empty() && except.count(task->name()) == 0) {
            ADD_FAILURE() << task->name() << ": no row of the table " << name << " in "
                          << task->name() << "/tests/rows.cpp";
        }
    }
}

// The shell script's words REAL and BINDIR, replaced.
std::string replaced(std::string text, const std::string& word, const std::string& value);

// A stand-in script that writes one more line when the number at word `word` of the input is
// odd, after the output of `real` (a path, or REAL, which the test replaces).
std::string extra_line_when_odd(const std::string& real, int word);

}  // namespace tables
