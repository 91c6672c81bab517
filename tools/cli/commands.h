// The subcommands of algosuite, one function each, dispatched by tools/cli/main.cpp.
#pragma once

#include <string>
#include <vector>

// Each subcommand of algosuite: its arguments after the subcommand's name; returns the exit status.
int run_compare(const std::vector<std::string>& args);
int run_validate(const std::vector<std::string>& args);
int run_check(const std::vector<std::string>& args);
int run_stress(const std::vector<std::string>& args);
int run_gen(const std::vector<std::string>& args);
int run_tasks(const std::vector<std::string>& args);
int run_package(const std::vector<std::string>& args);
