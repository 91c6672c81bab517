// algosuite check: not built yet; this stand-in keeps the command whole until it is.
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"

int run_check(const std::vector<std::string>&) {
    std::cerr << "algosuite check: not built yet\n";
    return 2;
}
