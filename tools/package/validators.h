// The sources of a package's validators, copied from the suite: the main of the validator
// (tools/suite/judge/), the task's descriptor and every file of tools/suite/ that they include,
// with the .cpp of each header that has one, flat in one folder with their includes made
// relative, and descriptor.h naming the task. A judge builds them with its line alone.
#pragma once

#include <string>
#include <vector>

namespace package {

struct SourceFile {
    std::string name;  // in the validator's folder
    std::string text;
};

// The sources of validator `main` (input_validator.cpp or output_validator.cpp) for `task`,
// read from `suite` (the checkout's tools/suite); false, with `error` set, where one cannot be
// read.
bool validator_sources(const std::string& suite, const std::string& task, const std::string& main,
                       std::vector<SourceFile>& files, std::string& error);

}  // namespace package
