// Large benchmark instances for every program of the suite: `bench-gen FAMILY SIZE SEED` writes
// one instance of the family to standard output, the same bytes for the same three arguments;
// `bench-gen --list` lists the families, what their size means and its range, and `bench-gen
// --json` states every family's data for the benchmark runner (bench/run): its task, its sizes
// and their range, the sizes to measure, each program's cost model, the cost guards, the size of
// its package case, and each task's budgets. Each task states its families once, in
// TASK/suite/families.h; each is a worst case or a typical case of some programs' costs.
// O(size) time, O(size) memory at most. The same generator runs as `algosuite gen`; messages
// name whichever tool runs it.
#include "gen.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <random>
#include <string>
#include <vector>

namespace {

const char* tool = "bench-gen";  // the name in messages and the usage line

// Ends the run with one line on standard error and status 1; `error`, when not 0, is the
// operating system's reason.
[[noreturn]] void fail(const char* what, int error = 0) {
    if (error != 0) {
        std::fprintf(stderr, "%s: %s: %s\n", tool, what, std::strerror(error));
    } else {
        std::fprintf(stderr, "%s: %s\n", tool, what);
    }
    std::exit(1);
}

[[noreturn]] void write_failed(int error) {
    fail("cannot write the instance", error);
}

[[noreturn]] void usage(const std::string& what) {
    std::fprintf(stderr, "%s: %s\nusage: %s FAMILY SIZE SEED | %s --list | %s --json\n", tool,
                 what.c_str(), tool, tool, tool);
    std::exit(2);
}

// A decimal integer of at most `limit` without sign, with digits only; false otherwise.
bool parse_digits(const char* text, unsigned long long limit, unsigned long long& value) {
    value = 0;
    if (*text == '\0') return false;
    for (; *text; ++text) {
        if (*text < '0' || *text > '9') return false;
        const unsigned digit = static_cast<unsigned>(*text - '0');
        if (digit > limit || value > (limit - digit) / 10) return false;
        value = value * 10 + digit;
    }
    return true;
}

// A seed is a whole number 0 .. 2^64 - 1, as the seeds of algosuite stress and compare.
bool parse_seed(const char* text, unsigned long long& seed) {
    return parse_digits(text, ~0ULL, seed);
}

void list_families(const Served& served) {
    for (const auto& [task, benchmarks] : served) {
        for (const suite::Family& f : benchmarks->families)
            std::printf("%-22s %lld .. %lld  %s\n", f.name.c_str(), f.lo, f.hi, f.meaning.c_str());
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) fail("cannot write the list", errno);
}

// A JSON string: quoted, with the quote, the backslash and control bytes escaped.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string numbers(const std::vector<long long>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        out += (i ? ", " : "") + std::to_string(values[i]);
    return out + "]";
}

std::string real(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string family_json(const std::string& task, const suite::Family& f) {
    std::string out = "{\"name\": " + quoted(f.name) + ", \"task\": " + quoted(task) +
                      ", \"meaning\": " + quoted(f.meaning) + ", \"lo\": " + std::to_string(f.lo) +
                      ", \"hi\": " + std::to_string(f.hi) +
                      ", \"measured\": " + numbers(f.measured) + ", \"axis\": " + quoted(f.axis) +
                      ", \"variable\": " + quoted(f.variable) +
                      ", \"multiple\": " + std::to_string(f.multiple) + ", \"parameters\": [";
    for (std::size_t i = 0; i < f.parameters.size(); ++i) {
        out += std::string(i ? ", " : "") + "[" + quoted(f.parameters[i].first) + ", " +
               quoted(f.parameters[i].second) + "]";
    }
    out += "], \"models\": [";
    for (std::size_t i = 0; i < f.models.size(); ++i) {
        const suite::Model& m = f.models[i];
        out += std::string(i ? ", " : "") + "{\"program\": " + quoted(m.program) +
               ", \"cost\": " + quoted(m.cost) + ", \"note\": " + quoted(m.note) +
               ", \"slow\": " + (m.slow ? "true" : "false") + "}";
    }
    out += "], \"guards\": [";
    for (std::size_t i = 0; i < f.guards.size(); ++i) {
        const suite::Guard& g = f.guards[i];
        out += std::string(i ? ", " : "") + "{\"program\": " + quoted(g.program) +
               ", \"size\": " + std::to_string(g.size) + ", \"ceiling\": " + real(g.ceiling) + "}";
    }
    return out + "], \"package_size\": " + std::to_string(f.package_size) +
           ", \"package_counts\": " + quoted(f.package_counts) + "}";
}

// Every family and every task's budgets, one JSON object: {"tasks": [{"task", "budgets",
// "families"}]}, the tasks and their families in order.
void json(const Served& served) {
    std::string out = "{\"tasks\": [";
    for (std::size_t t = 0; t < served.size(); ++t) {
        const auto& [task, benchmarks] = served[t];
        out += std::string(t ? ",\n " : "\n ") + "{\"task\": " + quoted(task) + ", \"budgets\": {";
        for (std::size_t i = 0; i < benchmarks->budgets.size(); ++i) {
            out += std::string(i ? ", " : "") + quoted(benchmarks->budgets[i].program) + ": " +
                   real(benchmarks->budgets[i].factor);
        }
        out += "}, \"families\": [";
        for (std::size_t i = 0; i < benchmarks->families.size(); ++i)
            out += std::string(i ? ",\n  " : "\n  ") + family_json(task, benchmarks->families[i]);
        out += "]}";
    }
    out += "]}\n";
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0)
        fail("cannot write the list", errno);
}

}  // namespace

int generate_main(const char* name, const Served& served, int argc, char** argv) {
    tool = name;
    // A reader that closes the pipe early ends the generator quietly, as it ends the programs.
    std::signal(SIGPIPE, SIG_DFL);
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        list_families(served);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--json") == 0) {
        json(served);
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf(
            "usage: %s FAMILY SIZE SEED | %s --list | %s --json\n"
            "Writes one seeded instance of FAMILY at SIZE (the same bytes for the same "
            "three\narguments); SEED is a whole number 0 .. 18446744073709551615. --json "
            "states every\nfamily's data for the benchmark runner. The families, their sizes' "
            "meaning and range:\n",
            tool, tool, tool);
        list_families(served);
        return 0;
    }
    if (argc != 4) usage("expected three arguments");
    const suite::Family* family = nullptr;
    for (const auto& [task, benchmarks] : served) {
        for (const suite::Family& f : benchmarks->families) {
            if (f.name == argv[1]) family = &f;
        }
    }
    if (!family) usage(std::string("unknown family ") + argv[1] + " (" + tool + " --list)");
    unsigned long long size = 0, seed = 0;
    if (!parse_digits(argv[2], static_cast<unsigned long long>(family->hi), size) ||
        static_cast<long long>(size) < family->lo) {
        usage("the size of " + family->name + " must be an integer in " +
              std::to_string(family->lo) + " .. " + std::to_string(family->hi) + ": " + argv[2]);
    }
    if (!parse_seed(argv[3], seed))
        usage(std::string("the seed must be a whole number 0 .. 18446744073709551615: ") + argv[3]);
    suite::Out out(stdout, write_failed);
    suite::Generator g{std::mt19937_64(seed), out};
    try {
        family->write(g, static_cast<long long>(size));
    } catch (const std::exception&) {  // only allocations throw
        fail("not enough memory for this instance");
    }
    out.flush();
    return 0;
}
