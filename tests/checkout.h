// A doctored checkout: a copy of the suite's checkout (SUITE_SOURCE_DIR, without its build
// folders and .git) in a fresh temporary folder, with any of its files replaced or added, for a
// tool that reads a checkout (`algosuite package --source DIR`). The copy keeps every other file
// where the checkout has it, whatever its layout.
#pragma once

#include <string>

#include "run.h"

class Checkout {
  public:
    // The copy, in a new folder /tmp/PREFIX-XXXXXX; removed with everything in it at the end of
    // its scope. Its path is empty where it could not be made (the test has failed then).
    explicit Checkout(const std::string& prefix = "checkout");

    // Writes `text` as the file `relative` of the copy (a path such as "TASK/TASK-METHOD.cpp"),
    // in place of the one there or as a new one, with the folders above it.
    void replace(const std::string& relative, const std::string& text) const;

    const std::string& path() const { return path_; }

  private:
    TempFolder temp_;
    std::string path_;
};
