// Copying the checkout: every entry of SUITE_SOURCE_DIR but build*/ and .git, recursively, with
// symbolic links copied as links.
#include "checkout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

Checkout::Checkout(const std::string& prefix) : temp_(prefix) {
    if (temp_.path().empty()) {
        ADD_FAILURE() << "cannot make a folder /tmp/" << prefix << "-...";
        return;
    }
    const fs::path from(SUITE_SOURCE_DIR), to = fs::path(temp_.path()) / "checkout";
    std::error_code failed;
    fs::create_directory(to, failed);
    // If the source folder cannot be opened, the loop has no entries and the error is reported
    // below it.
    for (const auto& entry : fs::directory_iterator(from, failed)) {
        const std::string name = entry.path().filename().string();
        // This applies to top-level names only; a deeper folder whose name begins with build is
        // copied.
        if (name == ".git" || name.rfind("build", 0) == 0) continue;
        fs::copy(entry.path(), to / name,
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks, failed);
        // Stop at once, since the next successful copy would clear the error.
        if (failed) break;
    }
    if (failed) {
        ADD_FAILURE() << "cannot copy " << from << " to " << to << ": " << failed.message();
        return;
    }
    // Set last, so a copy that failed halfway leaves the path empty.
    path_ = to.string();
}

void Checkout::replace(const std::string& relative, const std::string& text) const {
    const fs::path file = fs::path(path_) / relative;
    // An error here needs no check of its own: without the folder the file cannot be opened, and
    // the stream test below fails.
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) ADD_FAILURE() << "cannot write " << file;
}
