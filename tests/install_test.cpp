// The installed command and its package. `algosuite` dispatches to its subcommands, gives the
// overview and each subcommand's usage, and reports usage errors and its own write errors. The
// package that `cpack` makes from this build: its file lists (tar -tzf of the .tar.gz, dpkg-deb -c
// of the .deb) must hold every built program and algosuite under bin/ and nothing else there, so
// that no generic name is installed, the runs' supervisor under libexec/algosuite/, and the nine
// task cards and the README under share/doc/algosuite/. The unpacked .tar.gz must run: its
// algosuite finds the programs beside it and the supervisor in its tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "process/process.h"
#include "run.h"
#include "suite/task.h"

namespace {

namespace fs = std::filesystem;

const std::string kAlgosuite = std::string(SUITE_BIN_DIR) + "/algosuite";
const std::string kSource = SUITE_SOURCE_DIR;
const std::string kBuild = SUITE_BUILD_DIR;
const std::string kManual = "share/man/man1/";
const std::string kDocs = "share/doc/algosuite/";
const std::string kSupervisor = "libexec/algosuite/algosuite-supervise";

// Whether an installed file is a program to run: under bin/, or the supervisor.
bool executable(const std::string& f) {
    return f.rfind("bin/", 0) == 0 || f == kSupervisor;
}

// Seconds granted to cpack, which also checks that the build is up to date.
constexpr double kPackSeconds = 600;

// The full path of a command found on PATH, or "" when there is none.
std::string on_path(const std::string& command) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string full = (folder.empty() ? "." : folder) + "/" + command;
        if (access(full.c_str(), X_OK) == 0) return full;
    }
    return "";
}

process::Result run(const std::string& program, const std::vector<std::string>& args,
                    double seconds = 120) {
    process::Options options;
    options.args = args;
    options.seconds = seconds;
    return process::run(program, "", options);
}

std::set<std::string> programs() {
    std::set<std::string> names;
    std::istringstream s(SUITE_PROGRAM_NAMES);
    for (std::string name; s >> name;) names.insert(name);
    return names;
}

// What the package must hold: every program and algosuite under bin/ with its manual page, the
// supervisor that algosuite starts each run through, and under the documentation folder the
// README, each task's card (the task being a program's name up to its first '-'), the copyright
// file and the changelog.
std::set<std::string> expected_files() {
    std::set<std::string> files = {"bin/algosuite",         kSupervisor,
                                   kManual + "algosuite.1", kDocs + "README.md",
                                   kDocs + "copyright",     kDocs + "changelog.gz"};
    for (const std::string& name : programs()) {
        files.insert("bin/" + name);
        files.insert(kManual + name + ".1");
        files.insert(kDocs + name.substr(0, name.find('-')) + ".md");
    }
    return files;
}

// Whether a file of the list is one of the task cards.
bool card(const std::string& f) {
    return f.rfind(kDocs, 0) == 0 && f.size() > 3 && f.compare(f.size() - 3, 3, ".md") == 0 &&
           f != kDocs + "README.md";
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The one file in `folder` whose name ends with `suffix`, or "" unless there is exactly one.
std::string package_file(const std::string& folder, const std::string& suffix) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > suffix.size() && name.rfind(suffix) == name.size() - suffix.size()) {
            found.push_back(entry.path().string());
        }
    }
    return found.size() == 1 ? found[0] : "";
}

// A package made by cpack and its file list as the listing tool writes it.
struct Listing {
    std::string package;  // its path, "" when cpack or the listing failed
    std::string list;
};

// Runs cpack on this build for `generator` with its packages in `folder` and lists the package
// ending with `suffix` by `tool LIST_OPTION PACKAGE`.
Listing pack(const std::string& generator, const std::string& suffix, const std::string& folder,
             const std::string& tool, const std::string& list_option) {
    EXPECT_NE(folder, "") << "no temporary folder";
    if (folder.empty()) return {};
    const process::Result r =
        run(SUITE_CPACK, {"--config", kBuild + "/CPackConfig.cmake", "-G", generator, "-B", folder},
            kPackSeconds);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    const std::string file = package_file(folder, suffix);
    EXPECT_NE(file, "") << "no single *" << suffix << " in " << folder << "\n" << r.out;
    if (file.empty()) return {};
    const process::Result list = run(tool, {list_option, file});
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_NE(list.out, "") << file << " lists nothing";
    if (list.status != 0 || list.out.empty()) return {};
    return {file, list.out};
}

// The lines of `text`.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream s(text);
    for (std::string line; std::getline(s, line);) result.push_back(line);
    return result;
}

// The files of a package's list, relative to its installation prefix `prefix` (folders, which
// end with '/', left out); an entry outside the prefix is kept whole, so that it shows up as an
// unexpected file.
std::set<std::string> files_under(const std::vector<std::string>& paths,
                                  const std::string& prefix) {
    std::set<std::string> files;
    for (const std::string& path : paths) {
        if (path.empty() || path.back() == '/') continue;
        files.insert(path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path);
    }
    return files;
}

void expect_exactly_the_suite(const std::set<std::string>& files, const std::string& package) {
    const std::set<std::string> expected = expected_files();
    for (const std::string& f : expected) {
        EXPECT_EQ(files.count(f), 1u) << package << " lacks " << f;
    }
    for (const std::string& f : files) {
        EXPECT_EQ(expected.count(f), 1u)
            << package << " holds " << f << ", which is not of the suite";
    }
}

const std::vector<std::string> kSubcommands = {"compare", "validate", "check",
                                               "stress",  "gen",      "tasks"};

// Every way of asking for the overview gives the same text: a usage line and one line for each
// subcommand, in order.
TEST(Command, OverviewNamesEverySubcommand) {
    const process::Result bare = run(kAlgosuite, {});
    EXPECT_EQ(bare.status, 0) << bare.err;
    EXPECT_EQ(bare.err, "");
    EXPECT_EQ(bare.out.rfind("usage: algosuite SUBCOMMAND [ARGS...]\n", 0), 0u) << bare.out;
    size_t at = 0;
    for (const std::string& sub : kSubcommands) {
        const size_t line = bare.out.find("\n  " + sub + " ", at);
        EXPECT_NE(line, std::string::npos) << sub << " missing or out of order:\n" << bare.out;
        if (line != std::string::npos) at = line + 1;
    }
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"help"}, {"--help"}, {"-h"}}) {
        const process::Result r = run(kAlgosuite, args);
        EXPECT_EQ(r.status, 0) << args[0];
        EXPECT_EQ(r.out, bare.out) << args[0];
        EXPECT_EQ(r.err, "") << args[0];
    }
}

// `algosuite help SUB` is `algosuite SUB --help`, byte for byte and in its status.
TEST(Command, HelpOfASubcommandIsItsOwnUsage) {
    for (const std::string& sub : kSubcommands) {
        const process::Result help = run(kAlgosuite, {"help", sub});
        const process::Result own = run(kAlgosuite, {sub, "--help"});
        EXPECT_EQ(help.signal, 0) << sub;
        EXPECT_EQ(help.status, own.status) << sub;
        EXPECT_EQ(help.out, own.out) << sub;
        EXPECT_EQ(help.err, own.err) << sub;
        EXPECT_NE(help.out + help.err, "") << sub;
    }
    const process::Result compare = run(kAlgosuite, {"help", "compare"});
    EXPECT_EQ(compare.status, 0);
    EXPECT_EQ(compare.out.rfind("usage: algosuite compare ", 0), 0u) << compare.out;
}

struct UsageError {
    std::vector<std::string> args;
    std::string message;
};

// A usage error of the command itself: one line naming it, then the overview, on standard error.
TEST(Command, UsageErrors) {
    const std::vector<UsageError> errors = {
        {{"nosuch"}, "algosuite: unknown subcommand nosuch"},
        {{"Compare"}, "algosuite: unknown subcommand Compare; did you mean compare?"},
        {{"stres"}, "algosuite: unknown subcommand stres; did you mean stress?"},
        {{"--all"}, "algosuite: unknown subcommand --all"},
        {{""}, "algosuite: unknown subcommand "},
        {{"help", "nosuch"}, "algosuite: unknown subcommand nosuch"},
        {{"help", "compare", "stress"}, "algosuite: help takes one subcommand"},
        {{"--version", "x"}, "algosuite: --version takes no arguments"},
    };
    for (const UsageError& e : errors) {
        const process::Result r = run(kAlgosuite, e.args);
        EXPECT_EQ(r.status, 2) << e.message;
        EXPECT_EQ(r.out, "") << e.message;
        EXPECT_EQ(r.err, e.message + "\nTry 'algosuite --help' for the subcommands.\n")
            << e.message;
    }
}

TEST(Command, VersionIsPrinted) {
    for (const std::string word : {"--version", "version"}) {
        const process::Result r = run(kAlgosuite, {word});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "algosuite " SUITE_VERSION "\n");
    }
}

// The overview that cannot be written is a failure, not a success.
TEST(Command, WriteErrorIsReported) {
    process::Options options;
    options.args = {"help"};
    options.out = {process::Stream::File, "/dev/full"};
    const process::Result r = process::run(kAlgosuite, "", options);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "algosuite: cannot write the output: No space left on device\n");
}

TEST(Install, ExpectsEveryProgramAndEveryCard) {
    const std::set<std::string> expected = expected_files();
    size_t in_bin = 0, cards = 0;
    for (const std::string& f : expected) {
        in_bin += f.rfind("bin/", 0) == 0;
        cards += card(f);
    }
    EXPECT_EQ(programs().size(), suite::programs().size());
    EXPECT_EQ(in_bin, programs().size() + 1);
    EXPECT_EQ(cards, suite::tasks().size());
    for (const std::string& f : expected) {
        if (!card(f)) continue;
        const std::string task = f.substr(kDocs.size(), f.size() - kDocs.size() - 3);
        EXPECT_TRUE(fs::exists(kSource + "/" + task + "/README.md")) << task;
    }
}

// The .tar.gz: its list, the bytes of its documents, and a run of the unpacked command.
TEST(Install, TarballHoldsTheSuiteAndRuns) {
    const std::string tar = on_path("tar");
    if (tar.empty()) GTEST_SKIP() << "tar is not installed";
    TempFolder folder("package-test");
    const auto [package, list] = pack("TGZ", ".tar.gz", folder.path(), tar, "-tzf");
    ASSERT_NE(package, "");
    const std::vector<std::string> paths = lines(list);
    // Every entry lies in the one top folder named after the package file.
    const std::string name = fs::path(package).filename().string();
    const std::string top = name.substr(0, name.size() - std::string(".tar.gz").size()) + "/";
    expect_exactly_the_suite(files_under(paths, top), package);

    const std::string unpacked = folder.path() + "/unpacked";
    fs::create_directory(unpacked);
    const process::Result x = run(tar, {"-xzf", package, "-C", unpacked});
    ASSERT_EQ(x.status, 0) << x.err;
    const std::string root = unpacked + "/" + top;
    for (const std::string& f : expected_files()) {
        if (!card(f)) continue;
        const std::string doc = f.substr(kDocs.size());
        const std::string source = kSource + "/" + doc.substr(0, doc.size() - 3) + "/README.md";
        EXPECT_EQ(read_file(root + f), read_file(source)) << f;
    }
    EXPECT_EQ(read_file(root + kDocs + "copyright"), read_file(kSource + "/LICENSE"));
    // The installed README links to the cards by their installed names: every relative link
    // resolves where it is installed, and none leads into the source tree.
    const std::string readme = read_file(root + kDocs + "README.md");
    int links = 0;
    for (size_t at = 0; (at = readme.find("](", at)) != std::string::npos; ++links) {
        const size_t end = readme.find(')', at);
        const std::string target = readme.substr(at + 2, end - at - 2);
        at = end;
        if (target.find("://") != std::string::npos || target[0] == '#') continue;
        EXPECT_TRUE(fs::exists(root + kDocs + target)) << "README.md links to " << target;
    }
    EXPECT_GE(links, 9);
    // The manual pages are roff that man reads: a page per program and one for algosuite.
    const std::string man = on_path("man");
    if (!man.empty()) {
        for (const std::string& page : {std::string("algosuite"), built_programs().front()}) {
            const process::Result shown = run(man, {"-l", root + kManual + page + ".1"});
            EXPECT_EQ(shown.status, 0) << page << shown.err;
            EXPECT_NE(shown.out.find("NAME"), std::string::npos) << page;
        }
    }
    for (const std::string& f : expected_files()) {
        if (executable(f)) {
            EXPECT_EQ(access((root + f).c_str(), X_OK), 0) << f << " is not executable";
        }
    }
    // The unpacked command runs the unpacked programs, found beside it.
    const process::Result help = run(root + "bin/algosuite", {"help"});
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(help.out.rfind("usage: algosuite ", 0), 0u) << help.out;
    const process::Result compared =
        run(root + "bin/algosuite",
            {"compare", "--instances", "5", "--seed", "2", suite::tasks().front()->name()});
    EXPECT_EQ(compared.status, 0) << compared.out << compared.err;
    EXPECT_NE(compared.out.find("shows its stated relation"), std::string::npos) << compared.out;
}

// The .deb: its list, installed under /usr, with executable programs owned by root, and its
// control fields.
TEST(Install, DebHoldsTheSuite) {
    const std::string dpkg_deb = on_path("dpkg-deb");
    if (dpkg_deb.empty()) GTEST_SKIP() << "dpkg-deb is not installed";
    TempFolder folder("package-test");
    const auto [package, list] = pack("DEB", ".deb", folder.path(), dpkg_deb, "-c");
    ASSERT_NE(package, "");
    // A line of dpkg-deb -c: mode, owner/group, size, date, time, path.
    constexpr size_t kFields = 6;
    std::vector<std::string> paths;
    std::map<std::string, std::string> modes, owners;
    for (const std::string& line : lines(list)) {
        std::istringstream s(line);
        std::vector<std::string> f;
        for (std::string field; s >> field;) f.push_back(field);
        ASSERT_EQ(f.size(), kFields) << "not a plain entry: " << line;
        paths.push_back(f[5]);
        modes[f[5]] = f[0];
        owners[f[5]] = f[1];
    }
    const std::string prefix = "./usr/";
    expect_exactly_the_suite(files_under(paths, prefix), package);
    for (const std::string& f : expected_files()) {
        const std::string path = prefix + f;
        if (!modes.count(path)) continue;
        EXPECT_EQ(modes[path], executable(f) ? "-rwxr-xr-x" : "-rw-r--r--") << path;
        EXPECT_EQ(owners[path], "root/root") << path;
    }

    const std::map<std::string, std::string> fields = {
        {"Package", "algosuite\n"},
        {"Architecture", ""},
        {"Maintainer", "The algosuite developers <algosuite@example.org>\n"},
        {"Version", ""}};
    for (const auto& [field, value] : fields) {
        const process::Result r = run(dpkg_deb, {"--field", package, field});
        EXPECT_EQ(r.status, 0) << field << "\n" << r.err;
        EXPECT_GT(r.out.size(), 1u) << field << " is empty";
        if (!value.empty()) {
            EXPECT_EQ(r.out, value) << field;
        }
    }
}

}  // namespace
