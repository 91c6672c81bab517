// algosuite tasks: not built yet; this stand-in keeps the command whole until it is.
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"

int run_tasks(const std::vector<std::string>&) {
    std::cerr << "algosuite tasks: not built yet\n";
    return 2;
}
