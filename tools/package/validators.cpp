// Joining a validator's main and the suite's sources it needs into one file: a depth-first walk
// of the quoted includes that places each file after the files it includes. O(total length).
#include "package/validators.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "package/files.h"

namespace package {

namespace {

namespace fs = std::filesystem;

// The name in `#include "NAME"`, or "" where the line is no quoted include.
std::string quoted_include(const std::string& line) {
    // Blanks may stand before and after the `#`, as in `#  include "a.h"`. An include in angle
    // brackets gives "", so read leaves that line in the body for the compiler to resolve.
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return "";
    at = line.find_first_not_of(" \t", at + 1);
    const std::string word = "include";
    if (at == std::string::npos || line.compare(at, word.size(), word) != 0) return "";
    at = line.find_first_not_of(" \t", at + word.size());
    if (at == std::string::npos || line[at] != '"') return "";
    const std::size_t end = line.find('"', at + 1);
    return end == std::string::npos ? "" : line.substr(at + 1, end - at - 1);
}

bool pragma_once(const std::string& line) {
    std::istringstream words(line);
    std::string hash, pragma, once, rest;
    words >> hash;
    if (hash == "#") {
        words >> pragma;
    } else if (hash.size() > 1 && hash[0] == '#') {
        pragma = hash.substr(1);
    }
    words >> once;
    return pragma == "pragma" && once == "once" && !(words >> rest);
}

// Includes nested deeper than this are refused, as the compiler refuses them.
constexpr int kDeepest = 200;

// Files are held in parts_ and named by their index there, because parts_ grows during the walk
// and a reference or pointer into it could dangle. One Joiner serves one join: its state is not
// reset.
class Joiner {
  public:
    Joiner(const std::vector<std::string>& folders, const std::vector<SourceFile>& generated)
        : folders_(folders), generated_(generated) {}

    // The walk from the main comes first and fills order_ and implementations_. The text then
    // takes headers, .cpp files and the main, in that order, so declarations precede their use.
    // `text` is left alone on failure.
    bool join(const std::string& main, std::string& text, std::string& error) {
        const std::size_t root = add(fs::path(main).filename().string(), main, nullptr);
        if (!visit(root, false)) return fail(error);
        // The .cpp beside each header, each with what it includes in turn; more may join meanwhile.
        for (std::size_t i = 0; i < implementations_.size(); ++i) {
            // The loop goes by index because visit may append to implementations_ as it runs.
            // Headers that only a .cpp needs join order_ here, and so still land before all the
            // .cpp files.
            if (!visit(implementations_[i], false)) return fail(error);
        }
        text.clear();
        for (std::size_t p : order_) place(p, text);
        for (std::size_t p : implementations_) place(p, text);
        place(root, text);
        return true;
    }

  private:
    // One file of the joined source.
    struct Part {
        std::string label;         // the name it is included by, or the main's file name
        fs::path path;             // empty for a generated file
        const SourceFile* memory;  // the generated file, or null
        std::string body;          // without `#pragma once` and the quoted includes
        std::vector<std::size_t> includes;
        // Open marks a part whose includes are still being walked; meeting it again in that state
        // is a cycle.
        enum { Unread, Open, Placed } state = Unread;
    };

    // Returns the index of the part, making it on first sight. The canonical path is the key, so
    // `a.h` and `x/../a.h` in one folder are one part, and the label of the first include stays.
    // The newline before a generated name keeps its key apart from those of files on disk.
    std::size_t add(const std::string& label, const fs::path& path, const SourceFile* memory) {
        std::error_code failed;
        const fs::path canonical = fs::weakly_canonical(path, failed);
        const std::string key = memory != nullptr ? "\n" + memory->name
                                : failed          ? path.lexically_normal().string()
                                                  : canonical.string();
        const auto [at, added] = index_.emplace(key, parts_.size());
        if (added) parts_.push_back({label, path, memory, "", {}});
        return at->second;
    }

    // The part that `#include "NAME"` in part `from` names, or false with `why_` set.
    bool find(const std::string& name, std::size_t from, std::size_t& found) {
        // Generated files are tried first, so one of them hides a file of the same name on disk.
        for (const SourceFile& g : generated_) {
            if (g.name == name) {
                found = add(name, {}, &g);
                return true;
            }
        }
        std::vector<fs::path> tried;
        // As with a compiler's quoted includes, the folder of the including file comes before the
        // listed ones. A generated file has no folder, so its includes are looked up in the list
        // alone.
        if (parts_[from].memory == nullptr) tried.push_back(parts_[from].path.parent_path());
        for (const std::string& folder : folders_) tried.push_back(folder);
        for (const fs::path& folder : tried) {
            const fs::path path = folder / name;
            std::error_code failed;
            if (fs::is_regular_file(path, failed)) {
                found = add(name, path, nullptr);
                return true;
            }
        }
        why_ = where(from) + ": no file " + name + " among the include folders";
        return false;
    }

    std::string where(std::size_t p) const {
        return parts_[p].memory != nullptr ? parts_[p].label : parts_[p].path.string();
    }

    // Splits the part into its includes, in order of appearance, and its remaining lines. find may
    // grow parts_, so the part is indexed afresh each time.
    bool read(std::size_t p) {
        std::string text;
        if (parts_[p].memory != nullptr) {
            text = parts_[p].memory->text;
        } else if (!read_file(parts_[p].path.string(), text)) {
            why_ = "cannot read " + parts_[p].path.string();
            return false;
        }
        std::istringstream lines(text);
        std::string body;
        bool blank = true;  // no blank line at the start, nor two in a row where includes went
        for (std::string line; std::getline(lines, line);) {
            const std::string name = quoted_include(line);
            if (!name.empty()) {
                std::size_t found = 0;
                if (!find(name, p, found)) return false;
                parts_[p].includes.push_back(found);
                continue;
            }
            if (pragma_once(line)) continue;
            // A line holding just a carriage return counts as blank too.
            const bool empty = line.find_first_not_of(" \t\r") == std::string::npos;
            if (empty && blank) continue;
            blank = empty;
            body += line + "\n";
        }
        while (body.size() >= 2 && body.compare(body.size() - 2, 2, "\n\n") == 0) body.pop_back();
        parts_[p].body = body;
        return true;
    }

    // Places part `p` after every part it includes; a header brings the .cpp beside it.
    bool visit(std::size_t p, bool included, int depth = 0) {
        // Placed is tested before Open, so a header reached by two routes is fine and appears
        // once. If a.h includes b.h and b.h includes a.h, the second arrival at a.h finds it Open
        // and fails.
        if (parts_[p].state == Part::Placed) return true;
        if (depth > kDeepest) {
            why_ = where(p) + ": includes nested deeper than " + std::to_string(kDeepest);
            return false;
        }
        if (parts_[p].state == Part::Open) {
            why_ = where(p) + " includes itself through the files it includes";
            return false;
        }
        parts_[p].state = Part::Open;
        if (!read(p)) return false;
        for (std::size_t i = 0; i < parts_[p].includes.size(); ++i) {
            if (!visit(parts_[p].includes[i], true, depth + 1)) return false;
        }
        parts_[p].state = Part::Placed;
        // The main and the .cpp files stop here, since join places them itself. Headers are
        // appended after their includes: main to a.h to b.h gives b.h, a.h.
        if (!included) return true;
        order_.push_back(p);
        const fs::path path = parts_[p].path;
        // The .cpp is queued and not visited now, which keeps it behind all the headers. A
        // generated part has an empty path, hence no extension, and brings none.
        if (path.extension() == ".h") {
            const fs::path own = fs::path(path).replace_extension(".cpp");
            std::error_code failed;
            if (fs::is_regular_file(own, failed)) {
                // The label follows the header's: `suite/layout.h` gives `suite/layout.cpp`.
                const std::size_t cpp =
                    add(fs::path(parts_[p].label).replace_extension(".cpp").string(), own, nullptr);
                if (std::find(implementations_.begin(), implementations_.end(), cpp) ==
                    implementations_.end()) {
                    implementations_.push_back(cpp);
                }
            }
        }
        return true;
    }

    void place(std::size_t p, std::string& text) const {
        text += "\n// ---- " + parts_[p].label + " ----\n" + parts_[p].body;
    }

    // Hands over the reason that find, read or visit left in why_, and returns false so that join
    // can return it directly.
    bool fail(std::string& error) const {
        error = why_;
        return false;
    }

    // Held by reference: both vectors must outlive the Joiner, as they do in join_sources, where
    // it lasts for one statement.
    const std::vector<std::string>& folders_;
    const std::vector<SourceFile>& generated_;
    std::vector<Part> parts_;
    // From the key that add builds to the index in parts_.
    std::map<std::string, std::size_t> index_;
    std::vector<std::size_t> order_;            // the included files, each after its includes
    std::vector<std::size_t> implementations_;  // the .cpp beside included headers
    std::string why_;
};

}  // namespace

bool join_sources(const std::string& main, const std::vector<std::string>& folders,
                  const std::vector<SourceFile>& generated, std::string& text, std::string& error) {
    return Joiner(folders, generated).join(main, text, error);
}

// Builds a `descriptor.h` in memory that includes the task's own descriptor and gives it the fixed
// name judged::Descriptor, so a main that includes "descriptor.h" needs no task name. `descriptor`
// and `families` are searched for in `folders`. `descriptor` must not itself be "descriptor.h",
// which would resolve to the generated file and fail as a cycle.
bool package_source(const std::string& main, const std::vector<std::string>& folders,
                    const std::string& task, const std::string& descriptor, std::string& text,
                    std::string& error, const std::string& families) {
    std::string named =
        "// The task of the program, " + task +
        (families.empty() ? ": its descriptor" : ": its descriptor and benchmark families") +
        ", named by algosuite package.\n#include \"" + descriptor + "\"\n";
    if (!families.empty()) named += "#include \"" + families + "\"\n";
    // `task` is pasted in as a namespace inside suite, so it has to be a valid C++ identifier.
    named += "\nnamespace judged {\nusing Descriptor = suite::" + task + "::Descriptor;\n";
    if (!families.empty()) {
        named += "inline const suite::Benchmarks& benchmarks() {\n    return suite::" + task +
                 "::benchmarks();\n}\n";
    }
    const std::vector<SourceFile> generated = {
        {"descriptor.h", named + "}  // namespace judged\n"}};
    // Joining into a local leaves the caller's `text` unchanged when it fails.
    std::string joined;
    if (!join_sources(main, folders, generated, joined, error)) return false;
    // The file name becomes words for the heading: `input_validator.cpp` gives "input validator".
    std::string what = fs::path(main).stem().string();
    for (char& c : what) {
        if (c == '_') c = ' ';
    }
    text = "// The " + what + " of the problem package of task " + task +
           ", in one self-contained\n// source file that a judge builds alone: g++ -O2 "
           "-std=gnu++20 " +
           fs::path(main).filename().string() +
           "\n"
           "// Written by algosuite package from the suite's sources: the task's descriptor and "
           "every\n"
           "// header of the suite that the program needs, each once and after the headers it "
           "includes,\n"
           "// then the .cpp files that implement them, then the program's main; a line\n"
           "// `// ---- NAME ----` starts the part that comes from the file NAME.\n" +
           joined;
    return true;
}

}  // namespace package
