// algosuite gen FAMILY SIZE SEED | algosuite gen --list | algosuite gen --json: the benchmark
// instance generator, one seeded instance of a family on standard output (the same bytes for the
// same arguments), over the families of every task.
#include "../bench/gen.h"

#include <string>
#include <vector>

#include "cli/commands.h"
#include "suite/task.h"

int run_gen(const std::vector<std::string>& args) {
    std::vector<std::string> words = {"algosuite gen"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    Served served;
    for (const suite::Task* task : suite::tasks())
        served.emplace_back(task->name(), &task->benchmarks());
    return generate_main("algosuite gen", served, static_cast<int>(words.size()), argv.data());
}
