// bench-gen FAMILY SIZE SEED | bench-gen --list | bench-gen --json: one benchmark instance on
// standard output, or the families of every task.
#include "gen.h"
#include "suite/task.h"

int main(int argc, char** argv) {
    Served served;
    for (const suite::Task* task : suite::tasks())
        served.emplace_back(task->name(), &task->benchmarks());
    return generate_main("bench-gen", served, argc, argv);
}
