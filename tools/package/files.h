// The files of a package: written whole or reported with the system's reason, into a stage
// folder beside the package, where the zip of its files and the rendered statement are made too;
// the three then take their places in one step, each exchanged with the old one, so that the
// package's place never stands empty once it has held a package.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace package {

// Writes `bytes` to a new file `path`: "" or "cannot write PATH: REASON".
std::string write_file(const std::string& path, const std::string& bytes);

// Reads a whole file; false when it cannot.
bool read_file(const std::string& path, std::string& bytes);

// Why the example FOLDER/NAME.in cannot give a case's files NAME.in and NAME.ans, which a judge
// and a zip must hold: a name that is not allowed (shown escaped); "" where it can.
std::string unnamable(const std::string& folder, const std::string& name);

// Makes the folder `path` and the folders above it: "" or "cannot create PATH: REASON".
std::string make_folder(const std::string& path);

// A new empty folder named after `prefix` with a unique suffix ("DIR/.stride-Ab12Cd"): its path,
// or "" with `error` set.
std::string temporary_folder(const std::string& prefix, std::string& error);

// Removes a file, if it exists.
void remove_file(const std::string& path);

// Removes a folder and everything in it, if it exists.
void remove_folder(const std::string& path);

// Whether a judge and a zip hold `name` as a file's name: letters, digits, '_', '.' and '-',
// neither '.' nor '-' first, at most `most` bytes.
bool allowed_name(const std::string& name, std::size_t most = 255);

// Why the example FOLDER/NAME.in cannot give a case's files NAME.in and NAME.ans, which a judge
// and a zip must hold: a name that is not allowed (shown escaped); "" where it can.
std::string unnamable(const std::string& folder, const std::string& name);

// Makes the folder `path` and the folders above it, or names what stands in the way (a
// symbolic link to nothing, a file): "" or "cannot create PATH: REASON".
std::string folder_at(const std::string& path);

// One thing an export puts in the folder of the packages: its name there, whether this export
// made it (else an old one is only taken away where --force replaces), and whether it is the
// package's folder or a file beside it.
struct Entry {
    std::string name;
    bool made = false;
    bool folder = false;
};

// Whether `path` may take an entry: absent, or with `replace` a package's folder (one holding
// problem.yaml) or a plain file as the entry is; "" or why not.
std::string replaceable(const std::string& path, bool folder, bool replace);

// Puts the entries made in `stage` in their places in `out`, each exchanged with the old one
// there in one step (the old one moves into `stage`), and with `replace` takes an old entry that
// was not made into `stage` too; exports into one folder do this one at a time. "" or what went
// wrong, with every place as it was before.
std::string swap_in(const std::string& stage, const std::string& out,
                    const std::vector<Entry>& entries, bool replace);

// Every file under `folder`, as paths relative to it, sorted.
std::vector<std::string> files_under(const std::string& folder);

// Writes `zip_path` holding the files of `folder` at its top level, in sorted order and with
// one fixed time stamp, so that equal folders give equal zips; runs the zip program `zip`. ""
// or "cannot write SHOWN: " and the reason, zip's own where it fails.
std::string write_zip(const std::string& zip, const std::string& folder,
                      const std::string& zip_path, const std::string& shown);

}  // namespace package
