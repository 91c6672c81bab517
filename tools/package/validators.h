// The source of a package's validators: the main of the validator (tools/suite/judge/), the
// task's descriptor and every header and .cpp of the suite that they need, joined into one C++
// file that a judge builds alone (`g++ -O2 -std=gnu++20 FILE`), as one folder of a judge may hold
// one source file only.
#pragma once

#include <string>
#include <vector>

namespace package {

// A file that exists only in memory, by the name a quoted include gives it.
struct SourceFile {
    std::string name;
    std::string text;
};

// Joins the C++ file `main` and every file it includes in quotes, found in `generated` by name,
// else beside the including file, else in `folders` in order (as a compiler's -I), into one
// text that compiles alone: each included file once and after every file it includes, then
// the .cpp beside each included header (X.cpp beside X.h, with what it includes in turn), then
// `main`. Each part is marked by its name as included; `#pragma once` and the quoted includes
// go, standard includes stay where they are. False, with `error` set, where a file cannot be
// read or found, or files include each other in a circle. O(total length) time.
bool join_sources(const std::string& main, const std::vector<std::string>& folders,
                  const std::vector<SourceFile>& generated, std::string& text, std::string& error);

// The one source file of the package's program `main` (a path to tools/suite/judge/
// input_validator.cpp, output_validator.cpp or generator.cpp) of `task`, whose descriptor
// `suite::TASK::Descriptor` is in the header that `#include "DESCRIPTOR"` names: join_sources with
// descriptor.h (which main includes) naming the task, under a head comment saying what the file is
// and that algosuite package wrote it from the suite's sources. Where `families` names the header
// of the task's benchmark families (`suite::TASK::benchmarks()`), descriptor.h includes it too, as
// `judged::benchmarks()`.
bool package_source(const std::string& main, const std::vector<std::string>& folders,
                    const std::string& task, const std::string& descriptor, std::string& text,
                    std::string& error, const std::string& families = "");

}  // namespace package
