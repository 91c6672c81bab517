// algosuite gen FAMILY SIZE SEED | algosuite gen --list: the benchmark instance generator, one
// seeded instance of a family on standard output (the same bytes for the same arguments).
#include "../bench/gen.h"

#include <string>
#include <vector>

#include "cli/commands.h"

int run_gen(const std::vector<std::string>& args) {
    std::vector<std::string> words = {"algosuite gen"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    return generate_main("algosuite gen", static_cast<int>(words.size()), argv.data());
}
