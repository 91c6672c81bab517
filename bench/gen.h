// The benchmark instance generator, run as `bench-gen` and as `algosuite gen`: argv[1 ..] are
// FAMILY SIZE SEED or --list; messages and the usage line name the tool as `name`. Returns the
// exit status (or ends the process with status 1 or 2 on an error).
#pragma once

int generate_main(const char* name, int argc, char** argv);
