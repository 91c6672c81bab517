// The program rows of the descriptors (TASK/suite/TASK.h) against everything else that names the
// programs: the build (every TASK/TASK-METHOD.cpp of a listed task), the task cards, the top
// README, the programs' head comments and own copies of the descriptors' constants, the hostile
// sweep and the benchmark cases; and every task of the registry and every subcommand of algosuite
// against the parts they need. Each failure names the program, task or subcommand and the place
// where it is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "process/process.h"
#include "run.h"
#include "suite/family.h"
#include "suite/task.h"
#include "tables.h"

namespace {

const std::string kBin = SUITE_BIN_DIR;
const std::string kSource = SUITE_SOURCE_DIR;
const std::string kTests = SUITE_TEST_DIR;  // the test executables

// One line of `algosuite compare --list`.
struct Listed {
    std::string task, name, relation, range, cost, floor;
};

std::vector<std::string> fields(const std::string& line, char separator) {
    std::vector<std::string> result;
    std::istringstream s(line);
    for (std::string field; std::getline(s, field, separator);) result.push_back(field);
    return result;
}

std::vector<std::string> lines(const std::string& text) {
    return fields(text, '\n');
}

std::set<std::string> built() {
    const std::vector<std::string> names = built_programs();
    return {names.begin(), names.end()};
}

process::Result run_with(const std::string& program, const std::vector<std::string>& args) {
    process::Options options;
    options.args = args;
    options.seconds = 120;
    return process::run(program, "", options);
}

// The registry as the tools read it.
std::vector<Listed> registry() {
    const process::Result r = run_with(kBin + "/algosuite", {"compare", "--list"});
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<Listed> rows;
    for (const std::string& line : lines(r.out)) {
        const std::vector<std::string> f = fields(line, '\t');
        EXPECT_EQ(f.size(), 6u) << "algosuite compare --list: not six tab-separated fields: "
                                << line;
        if (f.size() == 6) rows.push_back({f[0], f[1], f[2], f[3], f[4], f[5]});
    }
    return rows;
}

// The task folder of a program: its name up to the first '-'.
std::string folder_of(const std::string& program) {
    return program.substr(0, program.find('-'));
}

// The text of the comment lines that open a program's source, joined by spaces so that a cost
// broken across two lines is still found.
std::string head_comment(const std::string& program) {
    std::string head;
    for (const std::string& line :
         lines(file_text(kSource + "/" + folder_of(program) + "/" + program + ".cpp"))) {
        if (line.rfind("//", 0) != 0) break;
        const size_t text = line.find_first_not_of("/ ");
        head += " " + (text == std::string::npos ? "" : line.substr(text));
    }
    return head;
}

// Whether a task card has the program's section: a heading "## NAME", as the cards write it,
// perhaps in backticks and followed by a note such as "(reference)".
bool has_section(const std::string& card, const std::string& program) {
    for (const std::string& line : lines(card)) {
        for (const std::string& name : {program, "`" + program + "`"}) {
            const std::string heading = "## " + name;
            if (line == heading || line.rfind(heading + " ", 0) == 0) return true;
        }
    }
    return false;
}

TEST(Rows, EveryBuiltProgramIsInTheRegistryAndTheDocs) {
    const std::vector<Listed> rows = registry();
    const std::string readme = file_text(kSource + "/README.md");
    ASSERT_FALSE(readme.empty()) << "README.md not read";
    for (const std::string& program : built()) {
        const bool listed = std::any_of(rows.begin(), rows.end(),
                                        [&](const Listed& row) { return row.name == program; });
        EXPECT_TRUE(listed) << program << ": built but in no row of " << folder_of(program)
                            << "/suite/" << folder_of(program) << ".h (algosuite compare --list)";
        const std::string card_path = folder_of(program) + "/README.md";
        EXPECT_TRUE(has_section(file_text(kSource + "/" + card_path), program))
            << program << ": no section heading \"## " << program << "\" in " << card_path;
        EXPECT_NE(readme.find("`" + program + "`"), std::string::npos)
            << program << ": not named in backticks in README.md";
    }
}

TEST(Rows, EveryRowNamesABuiltProgram) {
    const std::set<std::string> programs = built();
    std::map<std::string, int> references;
    for (const Listed& row : registry()) {
        EXPECT_TRUE(programs.count(row.name))
            << row.name << ": a row of " << row.task << "/suite/" << row.task << ".h, but no "
            << row.task << "/" << row.name << ".cpp is built";
        EXPECT_EQ(folder_of(row.name), row.task)
            << row.name << ": a row of task " << row.task << " named after another folder";
        if (row.relation == "reference") ++references[row.task];
    }
    for (const auto& [task, count] : references) {
        EXPECT_EQ(count, 1) << task << ": " << count << " reference rows in " << task << "/suite/"
                            << task << ".h";
    }
}

TEST(Rows, EveryCostIsTheOneOfTheHeadComment) {
    for (const Listed& row : registry()) {
        const std::string head = head_comment(row.name);
        EXPECT_NE(head.find(row.cost), std::string::npos)
            << row.name << ": the cost \"" << row.cost << "\" of its row in " << row.task
            << "/suite/" << row.task << ".h is not in the head comment of " << row.task << "/"
            << row.name << ".cpp:" << head;
    }
}

// A program's section of its task card: from its heading to the next one.
std::string section(const std::string& card, const std::string& program) {
    std::string text;
    bool inside = false;
    for (const std::string& line : lines(card)) {
        if (line.rfind("## ", 0) == 0) inside = has_section(line, program);
        if (inside) text += line + "\n";
    }
    return text;
}

TEST(Rows, EveryCostIsTheOneOfTheTaskCard) {
    for (const Listed& row : registry()) {
        const std::string card = row.task + "/README.md";
        EXPECT_NE(section(file_text(kSource + "/" + card), row.name).find(row.cost),
                  std::string::npos)
            << row.name << ": the cost \"" << row.cost << "\" of its row in " << row.task
            << "/suite/" << row.task << ".h is not in its section of " << card;
    }
}

// The hostile sweep has one row per program, named after it with '_' for '-'.
TEST(Rows, EveryBuiltProgramIsInTheHostileSweep) {
    const process::Result r = run_with(kTests + "/test-hostile", {"--gtest_list_tests"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string prefix = "EndsInTimeWithAnswerOrOneErrorLine/";
    std::set<std::string> swept;
    bool inside = false;
    for (const std::string& line : lines(r.out)) {
        if (!line.empty() && line[0] != ' ') inside = line == "Programs/Hostile.";
        const size_t at = line.find(prefix);
        if (!inside || at == std::string::npos) continue;
        std::string name = fields(line.substr(at + prefix.size()), ' ').front();
        std::replace(name.begin(), name.end(), '_', '-');
        swept.insert(name);
    }
    const std::set<std::string> programs = built();
    for (const std::string& program : programs) {
        EXPECT_TRUE(swept.count(program))
            << program << ": no row Programs/Hostile." << prefix << "... in test-hostile";
    }
    for (const std::string& name : swept) {
        EXPECT_TRUE(programs.count(name))
            << name << ": a row of the hostile sweep in test-hostile, but not built";
    }
}

// The benchmark cases, as `bench/run --list` writes them from the tasks' families (program, cases,
// cost guards, tab-separated, "-" for none): every built program is measured in some case, has a
// cost guard (but those its task's rows name unguarded, with the reason), and is built.
TEST(Rows, EveryBuiltProgramHasABenchmarkCase) {
    const process::Result r =
        run_with("/usr/bin/env", {"python3", kSource + "/bench/run", "--list", "--bin", kBin});
    ASSERT_EQ(r.status, 0) << r.err;
    std::map<std::string, std::vector<std::string>> listed;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
        ASSERT_EQ(fields.size(), 3u) << "bench/run --list: not three fields: " << line;
        listed[fields[0]] = fields;
    }
    std::set<std::string> unguarded;
    for (const tables::Unguarded& u : tables::every_row(&tables::TaskRows::unguarded)) {
        unguarded.insert(u.program);
    }
    const std::set<std::string> programs = built();
    for (const std::string& program : programs) {
        const auto it = listed.find(program);
        if (it == listed.end()) {
            ADD_FAILURE() << program << ": missing from bench/run --list";
            continue;
        }
        const std::string task = folder_of(program);
        EXPECT_NE(it->second[1], "-")
            << program << ": the model of no family in " << task << "/suite/families.h";
        if (unguarded.count(program) == 0) {
            EXPECT_NE(it->second[2], "-")
                << program << ": the guard of no family in " << task << "/suite/families.h";
        }
    }
    for (const auto& [name, fields] : listed) {
        EXPECT_TRUE(programs.count(name)) << name << ": listed by bench/run, but not built";
    }
}

// A program's own copy of a constant that the task's descriptor states (each task's rows:
// tables::Copy): the program shares no source, so its copy is checked here.
TEST(Rows, ProgramsCopyTheDescriptorsConstants) {
    for (const suite::Task* task : suite::tasks()) {
        for (const tables::Copy& c : tables::rows_of(task->name()).copies) {
            const std::string source = task->name() + "/" + c.source;
            const std::string text = file_text(kSource + "/" + source);
            const std::string line = c.name + " = " + c.value + ";";
            EXPECT_NE(text.find(line), std::string::npos)
                << source << ": no \"" << line << "\", the value of its task's descriptor";
        }
    }
}

// The families of `bench-gen --list`, by the name before the first space of each line.
std::set<std::string> families() {
    const process::Result r = run_with(kBin + "/bench-gen", {"--list"});
    EXPECT_EQ(r.status, 0) << r.err;
    std::set<std::string> result;
    for (const std::string& line : lines(r.out)) {
        if (line.empty() || line[0] == ' ') continue;
        result.insert(line.substr(0, line.find(' ')));
    }
    return result;
}

// Every task of the registry has each part the suite gives a task, in its folder: a descriptor with
// rows and a reference first (its other parts the compiler demands), a card, a folder of
// examples, a test executable, a benchmark family with its size in the packages, its rows of the
// shared tests, lists of equivalent mutants only for its programs (its hostile rows are checked
// by test-hostile itself).
TEST(Rows, EveryTaskHasEveryPart) {
    const std::set<std::string> benchmark = families();
    for (const suite::Task* task : suite::tasks()) {
        const std::string& name = task->name();
        ASSERT_FALSE(task->programs().empty()) << name << ": no program rows";
        EXPECT_EQ(task->programs().front().relation, suite::Relation::Reference)
            << name << ": its first row is not the reference";
        EXPECT_FALSE(task->summary().empty() || task->input_layout().empty() ||
                     task->output_layout().empty() || task->checked_by().empty())
            << name << ": a descriptor text is empty";
        EXPECT_GT(task->exhaustive().default_size, 0) << name << ": no exhaustive size";
        EXPECT_FALSE(file_text(kSource + "/" + name + "/README.md").empty())
            << name << ": no card " << name << "/README.md";
        EXPECT_TRUE(std::filesystem::is_directory(kSource + "/" + name + "/examples"))
            << name << ": no folder " << name << "/examples";
        EXPECT_TRUE(std::filesystem::exists(kTests + "/test-" + name))
            << name << ": no test executable test-" << name << " (" << name << "/tests/" << name
            << "_test.cpp)";
        const bool measured =
            std::any_of(benchmark.begin(), benchmark.end(),
                        [&](const std::string& f) { return f.rfind(name + "-", 0) == 0; });
        EXPECT_TRUE(measured) << name << ": no family " << name << "-... in bench-gen --list ("
                              << name << "/suite/families.h)";
        for (const suite::Family& f : task->benchmarks().families) {
            EXPECT_EQ(f.name.rfind(name + "-", 0), 0u)
                << name << "/suite/families.h: the family " << f.name << " is not named " << name
                << "-...";
            EXPECT_GT(f.package_size, 0)
                << name << "/suite/families.h: the family " << f.name << " has no package size";
        }
        EXPECT_EQ(tables::registered_task_rows().count(name), 1u)
            << name << ": no rows of the shared tests registered; " << name
            << "/tests/rows.cpp must call register_task_rows(\"" << name << "\", ...)";
        const std::filesystem::path lists = kSource + "/" + name + "/mutate";
        if (!std::filesystem::is_directory(lists)) continue;
        // A program's list, or the list of a source of the descriptor (tools/mutate --toolkit).
        std::set<std::string> programs;
        for (const suite::Program& p : task->programs()) programs.insert(p.name + ".txt");
        for (const auto& entry :
             std::filesystem::directory_iterator(kSource + "/" + name + "/suite")) {
            programs.insert(entry.path().filename().string() + ".txt");
        }
        for (const auto& entry : std::filesystem::directory_iterator(lists)) {
            EXPECT_TRUE(programs.count(entry.path().filename().string()))
                << entry.path() << ": a list of equivalent mutants of no program of " << name
                << " and no source of its descriptor";
        }
    }
    for (const auto& [name, rows] : tables::registered_task_rows()) {
        EXPECT_NE(suite::task(name), nullptr) << name << ": rows of the shared tests of no task";
    }
    EXPECT_FALSE(tables::sample().task.empty()) << "no task's rows give a sample";
}

// Every subcommand that `algosuite help` lists has a test suite of its name (Compare, Gen for
// BenchGen, ...) in some test executable, and the README names it.
TEST(Rows, EverySubcommandHasATestAndIsInTheReadme) {
    const process::Result help = run_with(kBin + "/algosuite", {"help"});
    ASSERT_EQ(help.status, 0) << help.err;
    std::set<std::string> suites;
    for (const auto& entry : std::filesystem::directory_iterator(kTests)) {
        const std::string file = entry.path().filename().string();
        if (file.rfind("test-", 0) != 0) continue;
        const process::Result listed = run_with(entry.path().string(), {"--gtest_list_tests"});
        for (const std::string& line : lines(listed.out)) {
            if (line.empty() || line[0] == ' ') continue;
            std::string suite = line.substr(0, line.find('.'));
            suites.insert(suite.substr(suite.rfind('/') + 1));
        }
    }
    const std::string readme = file_text(kSource + "/README.md");
    int subcommands = 0;
    for (const std::string& line : lines(help.out)) {
        if (line.rfind("  ", 0) != 0) continue;
        const std::string sub = fields(line.substr(2), ' ').front();
        ++subcommands;
        std::string suite = sub;
        suite[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(suite[0])));
        const bool tested = std::any_of(suites.begin(), suites.end(), [&](const std::string& s) {
            return s.size() >= suite.size() &&
                   s.compare(s.size() - suite.size(), suite.size(), suite) == 0;
        });
        EXPECT_TRUE(tested) << "algosuite " << sub << ": no test suite " << suite << " (or ..."
                            << suite << ") in any test executable";
        EXPECT_NE(readme.find("algosuite " + sub), std::string::npos)
            << "algosuite " << sub << ": not named in README.md";
    }
    EXPECT_GT(subcommands, 0) << help.out;
}

// The folder the README puts on PATH holds only what a user runs: the programs, algosuite and the
// benchmark tools.
TEST(Rows, BinHoldsOnlyWhatAUserRuns) {
    std::set<std::string> allowed = built();
    allowed.insert({"algosuite", "bench-gen", "bench-floor"});
    for (const auto& entry : std::filesystem::directory_iterator(kBin)) {
        const std::string file = entry.path().filename().string();
        EXPECT_TRUE(allowed.count(file)) << kBin << "/" << file << ": not a program a user runs";
    }
}

// The layers of tools/ as tools/README.md draws them: a row per folder, naming the folders of
// later rows whose headers its files may include.
std::vector<std::pair<std::string, std::set<std::string>>> tool_layers() {
    std::vector<std::pair<std::string, std::set<std::string>>> layers;
    for (const std::string& line : lines(file_text(kSource + "/tools/README.md"))) {
        if (line.rfind("| `", 0) != 0) continue;
        const size_t end = line.find("/`");
        const size_t last = line.rfind('|', line.size() - 2);
        std::set<std::string> includes;
        std::istringstream cell(line.substr(last + 1));
        for (std::string word; cell >> word;) {
            const size_t slash = word.find("/`");
            if (word[0] == '`' && slash != std::string::npos)
                includes.insert(word.substr(1, slash - 1));
        }
        layers.emplace_back(line.substr(3, end - 3), includes);
    }
    return layers;
}

TEST(Layers, NoToolIncludesAHigherLayer) {
    namespace fs = std::filesystem;
    const auto layers = tool_layers();
    std::map<std::string, std::set<std::string>> allowed;
    for (size_t k = 0; k < layers.size(); ++k) {
        for (const std::string& below : layers[k].second) {
            const bool later = std::any_of(layers.begin() + static_cast<long>(k) + 1, layers.end(),
                                           [&](const auto& row) { return row.first == below; });
            EXPECT_TRUE(later) << layers[k].first << "/ names " << below
                               << "/, which is not drawn below it in tools/README.md";
        }
        allowed[layers[k].first] = layers[k].second;
    }
    const std::string tools = kSource + "/tools";
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(tools)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string relative = fs::relative(entry.path(), tools).string();
        if (relative.find('/') == std::string::npos) continue;  // sanitize.cpp
        const std::string folder = relative.substr(0, relative.find('/'));
        ASSERT_EQ(allowed.count(folder), 1u)
            << "tools/" << folder << "/ has no row in tools/README.md";
        for (const std::string& line : lines(file_text(entry.path().string()))) {
            if (line.rfind("#include \"", 0) != 0) continue;
            const std::string name = line.substr(10, line.find('"', 10) - 10);
            const std::string first = name.substr(0, name.find('/'));
            if (name.find('/') == std::string::npos || first == ".." ||
                !fs::is_directory(tools + "/" + first))
                continue;
            ++checked;
            EXPECT_TRUE(first == folder || allowed[folder].count(first) == 1)
                << "tools/" << relative << " includes " << name << ", of a layer above tools/"
                << folder << "/ or beside it";
        }
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
