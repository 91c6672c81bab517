// How each problem package format judges the programs of a package: the verdict of a run, the
// time limit that follows from the runs, and where each program goes among the submissions. The
// legacy format judges a rejected program by its first failing case and takes the time limit from
// the slowest accepted run; the 2025-09 format judges every case, states per test group which
// verdicts a program is permitted and required to get, and infers the time limit from those
// rules (its section "Timelimit inference").
#pragma once

#include <set>
#include <string>
#include <vector>

namespace package {

enum class Format { Legacy, Current };  // legacy; 2025-09

// "legacy" or "2025-09".
std::string format_name(Format format);

// The verdict of one run, as both formats write it.
enum class Code { AC, WA, TLE, RTE };
const char* code_name(Code code);  // "AC", "WA", "TLE", "RTE"

// The time limit of a package and the cap of its runs: a run that uses more processor time than
// `limit` is too slow; one stopped at `cap` is too slow at either, and one between the two would
// get a verdict that depends on the judge's machine, which the export refuses.
struct Timing {
    double limit = 1;
    double cap = 2;
};

// Legacy: limit = max(1, round(slowest * 3)) whole seconds, the cap (the verifier's higher limit
// for rejected programs) max(limit + 1, round(slowest * 1.5)).
constexpr double kTimeMultiplier = 3;
constexpr double kSafetyMargin = 1.5;
// 2025-09: the format's default multipliers, written out in problem.yaml, and its default time
// resolution: limit = the smallest multiple of the resolution at least slowest * 2.0, cap =
// limit * 1.5, where slowest is the slowest run that a rule without TLE covers.
constexpr double kAcToTimeLimit = 2.0;
constexpr double kTimeLimitToTle = 1.5;
constexpr double kTimeResolution = 1.0;

Timing timing(Format format, double slowest);

// A rule of submissions.yaml over one test group ("sample", "secret/families"): the verdicts a
// program may get on every case of the group, and those of which it must get one at least
// (empty: no requirement).
struct Rule {
    std::string group;
    std::set<Code> permitted, required;
};

// The submissions/ folder of a program of the 2025-09 format from every verdict it gets:
// accepted (all AC), wrong_answer (AC or WA), time_limit_exceeded (AC or TLE), run_time_error
// (AC or RTE), else rejected.
std::string current_folder(const std::set<Code>& codes);

// The rules of a program over its groups: where it gets only AC, [AC]; elsewhere the verdicts
// it gets, of which the failing ones are required.
std::vector<Rule> group_rules(const std::vector<std::string>& groups,
                              const std::vector<std::set<Code>>& codes);

// A verdict list as YAML: "[AC, TLE]".
std::string codes_text(const std::set<Code>& codes);

}  // namespace package
