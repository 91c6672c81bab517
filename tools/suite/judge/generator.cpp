// The generator of a task's problem package (algosuite package), which its generators.yaml runs
// to write every generated case again, byte for byte:
//   gen FAMILY SIZE SEED   an instance of a benchmark family (as `algosuite gen` writes it);
//   gen bound NAME         the instance at the ends of the package's bounds of that name;
//   gen draw NAME SEED     the random case of that name ("random-2") that SEED gives.
// algosuite package joins it, descriptor.h (which it writes, naming the task's descriptor and its
// benchmark families), the benchmark generator and the suite's sources that they include into one
// file. O(instance) time and memory.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "descriptor.h"
#include "gen.h"
#include "suite/task.h"

namespace {

using Descriptor = judged::Descriptor;

int misused(const std::string& why) {
    std::fprintf(stderr,
                 "gen: %s\nusage: gen FAMILY SIZE SEED | gen bound NAME | gen draw NAME SEED\n",
                 why.c_str());
    return 2;
}

// Writes the instance; a write that fails ends the run with status 1.
int write(const Descriptor::Instance& in) {
    const std::string text = Descriptor::format(in);
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "gen: cannot write the instance\n");
        return 1;
    }
    return 0;
}

// A seed as `algosuite package --seed` takes it: a whole number of 64 bits.
bool seed_of(const char* text, unsigned long long& seed) {
    if (*text < '0' || *text > '9') return false;
    char* end = nullptr;
    errno = 0;
    seed = std::strtoull(text, &end, 10);
    return errno == 0 && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "bound") {
        if (argc != 3) return misused("bound takes the name of a case");
        for (const auto& c : Descriptor::bound_cases()) {
            if (c.name == argv[2]) return write(c.instance);
        }
        return misused(std::string("no bound case is named ") + argv[2]);
    }
    if (what == "draw") {
        unsigned long long seed = 0;
        if (argc != 4 || !seed_of(argv[3], seed)) return misused("draw takes a name and a seed");
        for (const auto& c : suite::package_draws<Descriptor>(seed)) {
            if (c.name == argv[2]) return write(c.instance);
        }
        return misused(std::string("no random case is named ") + argv[2]);
    }
    return generate_main("gen", {{Descriptor::kName, &judged::benchmarks()}}, argc, argv);
}
