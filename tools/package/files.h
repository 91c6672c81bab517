// The files of a package: written whole or reported with the system's reason, into a temporary
// folder beside the package that takes the package's name only when complete, and a zip of its
// files.
#pragma once

#include <string>
#include <vector>

namespace package {

// Writes `bytes` to a new file `path`: "" or "cannot write PATH: REASON".
std::string write_file(const std::string& path, const std::string& bytes);

// Reads a whole file; false when it cannot.
bool read_file(const std::string& path, std::string& bytes);

// Makes the folder `path` and the folders above it: "" or "cannot create PATH: REASON".
std::string make_folder(const std::string& path);

// A new empty folder named after `prefix` with a unique suffix ("DIR/.stride-Ab12Cd"): its path,
// or "" with `error` set.
std::string temporary_folder(const std::string& prefix, std::string& error);

// Removes a file, if it exists.
void remove_file(const std::string& path);

// Removes a folder and everything in it, if it exists.
void remove_folder(const std::string& path);

// Puts the complete folder `made` in the place of `target`, replacing a folder there when
// `replace` (the old one removed whole): "" or what went wrong.
std::string put_in_place(const std::string& made, const std::string& target, bool replace);

// Every file under `folder`, as paths relative to it, sorted.
std::vector<std::string> files_under(const std::string& folder);

// Writes `zip_path` holding the files of `folder` at its top level, in sorted order and with
// one fixed time stamp, so that equal folders give equal zips; runs the zip program `zip`.
std::string write_zip(const std::string& zip, const std::string& folder,
                      const std::string& zip_path);

}  // namespace package
