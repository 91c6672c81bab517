// One task as a problem package, in the legacy version of the problem package format (which
// Kattis-style judges and DOMjudge import) or in its version 2025-09: problem.yaml with the time
// limit, the statement made from the task card, the sample and secret cases with the reference's
// answers, the input validator and, where the default comparison cannot judge the task, the
// output validator (each one self-contained source file), and every program of the task under
// submissions/, placed by the verdicts it gets: derived from its row (relation, range, bounds)
// and confirmed by runs with the judge's build line and limits. The 2025-09 package also states
// each program's verdicts per test group (submissions/submissions.yaml) and holds inputs and
// outputs that its validators must reject or accept.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "package/cases.h"
#include "package/rules.h"
#include "suite/task.h"

namespace package {

enum class Statement { Tex, Pdf };

struct Options {
    std::string out = "packages";  // the folder of the packages
    std::string source;            // the suite's checkout: its programs, cards, examples
    std::string compiler;          // g++
    std::string zip;               // the zip program where --zip asks for a zip, else ""
    std::string pdflatex;          // pdflatex, "" where it is not installed
    Format format = Format::Legacy;
    Statement statement = Statement::Tex;
    std::uint64_t memory = 0;  // the memory limit in MiB that --memory states, 0 for none
    bool force = false;        // replace an existing package folder
    unsigned long long seed = 1;
    unsigned jobs = 1;  // runs and builds at once
};

// The verdicts of a program on one test group of the package.
struct GroupCodes {
    std::string group;  // "sample", "secret/families"
    std::set<Code> codes;
};

// A program of the task and where it goes: its folder under submissions/ and the first case
// that shows it, with what the judge saw there; in the 2025-09 format also its verdicts on each
// test group.
struct Placed {
    std::string program, category, first_case, seen;
    std::vector<GroupCodes> groups;
};

struct Report {
    Format format = Format::Legacy;
    std::size_t samples = 0, secrets = 0;
    std::vector<std::pair<std::string, std::size_t>> groups;  // secret test groups and sizes
    Timing time;
    double slowest = 0;                    // the slowest run that sets the time limit
    std::string slowest_run;               // "PROGRAM on CASE"
    std::uint64_t memory = 0, output = 0;  // MiB; a memory of 0 is not stated
    std::uint64_t peak = 0;                // the largest peak of the accepted runs, in bytes
    std::vector<Placed> programs;
    std::size_t invalid_inputs = 0, invalid_outputs = 0, valid_outputs = 0;
    std::vector<Reached> reached;  // what the cases reach of each bound of the package
    std::string folder, zip, pdf;  // what was written
};

// The memory limit a package states at the least, and the one a judge typically gives when the
// package states none (the runs of the export use it then).
constexpr std::uint64_t kLeastMemory = 256;
constexpr std::uint64_t kJudgeMemory = 2048;

// Writes the package of `task` to OUT/TASK (and OUT/TASK.zip, and the rendered statement
// OUT/TASK.pdf), made in a stage folder beside them and put in place at the end, saying each
// stage to `progress`; false, with `error` set, nothing left behind and an old package as it
// was, where it cannot be made or a stop was requested (process::request_stop).
bool export_task(const suite::Task& task, const Options& options,
                 const std::function<void(const std::string&)>& progress, Report& report,
                 std::string& error);

}  // namespace package
