// bench-gen FAMILY SIZE SEED | bench-gen --list: one benchmark instance on standard output.
#include "gen.h"

int main(int argc, char** argv) {
    return generate_main("bench-gen", argc, argv);
}
