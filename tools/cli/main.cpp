// The suite's one installed command: `algosuite SUBCOMMAND ARGS...` runs a subcommand of
// tools/cli/commands.h; `algosuite help` gives the overview, `algosuite help SUB` the usage of one.
// Its one frame, cli::command, runs every subcommand and turns whatever it throws into one line,
// `algosuite SUB: ...`: a usage error with status 2, anything else (a lack of memory, a process or
// thread the machine refuses) with the subcommand's status for a run that cannot be made.
#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"

namespace {

struct Subcommand {
    const char* name;
    int (*run)(const std::vector<std::string>&);
    const char* summary;
    int failed = 1;  // the status where it cannot go on: 3 where the README gives 3 for it
};

const Subcommand kSubcommands[] = {
    {"compare", run_compare,
     "run every program of a task on the same instances and check their stated relations"},
    {"validate", run_validate,
     "read an instance in a task's layout and name the first bound of each program it breaks", 3},
    {"check", run_check, "judge whether an output is a correct answer to an instance", 3},
    {"stress", run_stress,
     "run your own programs on seeded instances, each failure shrunk to a smallest instance"},
    {"gen", run_gen, "write a benchmark instance of a family, size and seed"},
    {"tasks", run_tasks, "list the tasks, their programs with relation and limits, and layouts"},
    {"package", run_package, "write tasks as problem packages that contest judges load"},
};

const Subcommand* find(const std::string& name) {
    for (const Subcommand& s : kSubcommands) {
        if (name == s.name) return &s;
    }
    return nullptr;
}

void overview(std::ostream& out) {
    out << "usage: algosuite SUBCOMMAND [ARGS...]\n"
           "The toolkit of the suite's twenty programs for nine tasks.\n";
    for (const Subcommand& s : kSubcommands) {
        out << "  " << s.name << std::string(10 - std::strlen(s.name), ' ') << s.summary << "\n";
    }
    out << "`algosuite help SUBCOMMAND` or `algosuite SUBCOMMAND --help` gives its usage;\n"
           "`algosuite --version` the version.\n";
}

int usage_error(const std::string& message) {
    std::cerr << "algosuite: " << message << "\nTry 'algosuite --help' for the subcommands.\n";
    return 2;
}

std::string unknown_subcommand(const std::string& name) {
    std::vector<std::string> names;
    for (const Subcommand& s : kSubcommands) names.push_back(s.name);
    return cli::unknown("subcommand", name, names);
}

int dispatch(const std::vector<std::string>& args) {
    if (!args.empty() && (args[0] == "--version" || args[0] == "version")) {
        if (args.size() > 1) return usage_error(args[0] + " takes no arguments");
        std::cout << "algosuite " << SUITE_VERSION << "\n";
        return 0;
    }
    const bool help = args.empty() || args[0] == "help" || args[0] == "--help" || args[0] == "-h";
    if (help && args.size() <= 1) {
        overview(std::cout);
        return 0;
    }
    if (help) {
        if (args.size() > 2) return usage_error("help takes one subcommand");
        const Subcommand* s = find(args[1]);
        if (!s) return usage_error(unknown_subcommand(args[1]));
        return cli::command(s->name, s->failed, [&] { return s->run({"--help"}); });
    }
    const Subcommand* s = find(args[0]);
    if (!s) return usage_error(unknown_subcommand(args[0]));
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    return cli::command(s->name, s->failed, [&] { return s->run(rest); });
}

}  // namespace

int main(int argc, char** argv) {
    cli::guard_standard_streams();
    int status = 1;
    try {
        // A caller may start the program with no arguments at all, not even its name.
        const std::vector<std::string> args =
            argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
        status = dispatch(args);
    } catch (const std::bad_alloc&) {
        std::cerr << "algosuite: not enough memory\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "algosuite: " << e.what() << "\n";
        return 1;
    }
    // Each subcommand reports the write errors of its own output; this one catches the overview's
    // and any that a subcommand ending in success left unsaid.
    if (!std::cout.flush() && status == 0) {
        std::cerr << "algosuite: cannot write the output: " << std::strerror(errno) << "\n";
        return 1;
    }
    return status;
}
