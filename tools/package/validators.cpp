// Following the includes of a validator's main through tools/suite/. O(files) reads.
#include "package/validators.h"

#include <filesystem>
#include <set>
#include <sstream>

#include "package/files.h"

namespace package {

namespace {

// Gathers a validator's sources with a worklist: each file read has its suite includes cut to
// relative ones and their targets queued in turn. Names are marked as seen when queued, so a file
// is copied once and headers that include each other cannot loop.
const std::string kInclude = "#include \"suite/";

std::string descriptor(const std::string& task) {
    return "// The task whose instances the validator beside this file judges: its descriptor,\n"
           "// copied here from tools/suite/ with what it includes. Written by algosuite package.\n"
           "#pragma once\n\n#include \"" +
           task + ".h\"\n\nnamespace judged {\nusing Descriptor = suite::" + task +
           "::Descriptor;\n}  // namespace judged\n";
}

}  // namespace

bool validator_sources(const std::string& suite, const std::string& task, const std::string& main,
                       std::vector<SourceFile>& files, std::string& error) {
    namespace fs = std::filesystem;
    files = {{"descriptor.h", descriptor(task)}};
    // The generated descriptor.h is not scanned for includes, so the task's header that it names
    // has to be queued here beside the main.
    std::vector<std::string> queue = {"judge/" + main, task + ".h"};
    std::set<std::string> seen(queue.begin(), queue.end());
    const auto follow = [&](const std::string& name) {
        if (seen.insert(name).second) queue.push_back(name);
    };
    while (!queue.empty()) {
        const std::string name = queue.back();
        queue.pop_back();
        std::string text;
        if (!read_file(suite + "/" + name, text)) {
            error = "cannot read " + suite + "/" + name;
            // The files gathered before the failure stay in `files`, a partial set.
            return false;
        }
        std::istringstream lines(text);
        std::string flat;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(kInclude, 0) == 0) {
                // For `#include "suite/task.h"` the prefix is 16 characters and the last quote is
                // at 22, which leaves the 6 of `task.h`.
                const std::string included =
                    line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
                follow(included);
                line = "#include \"" + line.substr(kInclude.size());
            }
            flat += line + "\n";
        }
        const fs::path path(name);
        const std::string own = path.stem().string() + ".cpp";
        // No include line leads to a header's .cpp, and without it the link would lack its
        // definitions.
        if (path.extension() == ".h" && fs::exists(suite + "/" + own)) follow(own);
        files.push_back({path.filename().string(), flat});
    }
    return true;
}

}  // namespace package
