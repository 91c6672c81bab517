// The comparison tool's options, as read from its command line by main.cpp.
#pragma once

#include <string>
#include <vector>

namespace compare {

struct Options {
    int instances = 200;
    int size = 30;
    unsigned long long seed = 1;
    std::string bin;
    bool markdown = false;
    int jobs = 1;
    double timeout = 10;
    bool all = false;
    bool list = false;
    std::vector<std::string> names;
};

}  // namespace compare
