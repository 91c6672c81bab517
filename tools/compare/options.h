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
    // Every instance up to a size in place of random ones; a size of 0 takes each task's default.
    bool exhaustive = false;
    int exhaustive_size = 0;
    std::vector<std::string> names;
};

}  // namespace compare
