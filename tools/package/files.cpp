// Writing a package's files with the system's calls, so that every failure (a full disk, a file
// size limit) is reported with its reason.
#include "package/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "process/process.h"

namespace package {

namespace {

namespace fs = std::filesystem;

// The time stamp of every file in a zip: 1 January 2000, 00:00 UTC.
constexpr time_t kStamp = 946684800;
constexpr double kZipSeconds = 300;

std::string reason(int error) {
    return std::strerror(error);
}

// The process's file mode creation mask, read without changing it (umask() sets it, which
// another thread could see): the Umask line of /proc/self/status, else the usual 022.
mode_t umask_now() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0) {
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8) & 0777);
        }
    }
    return 022;
}

}  // namespace

std::string write_file(const std::string& path, const std::string& bytes) {
    const std::string failed = "cannot write " + path + ": ";
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return failed + reason(errno);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            close(fd);
            return failed + reason(error);
        }
        done += static_cast<std::size_t>(n);
    }
    if (close(fd) != 0) return failed + reason(errno);
    return "";
}

bool read_file(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    bytes = text.str();
    return in.is_open() && !in.bad();
}

std::string make_folder(const std::string& path) {
    std::error_code failed;
    fs::create_directories(path, failed);
    if (failed) return "cannot create " + path + ": " + failed.message();
    return "";
}

std::string temporary_folder(const std::string& prefix, std::string& error) {
    std::string name = prefix + "-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) {
        error = "cannot create a folder " + prefix + "-...: " + reason(errno);
        return "";
    }
    // mkdtemp makes it for its owner alone; a package folder gets what mkdir gives.
    if (chmod(name.c_str(), 0777 & ~umask_now()) != 0) {
        error = "cannot set the mode of " + name + ": " + reason(errno);
        remove_folder(name);
        return "";
    }
    return name;
}

void remove_file(const std::string& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

void remove_folder(const std::string& path) {
    std::error_code ignored;
    if (!path.empty()) fs::remove_all(path, ignored);
}

std::string put_in_place(const std::string& made, const std::string& target, bool replace) {
    std::error_code failed;
    const bool there = fs::symlink_status(target, failed).type() != fs::file_type::not_found;
    if (there && !replace) return target + " exists (--force replaces it)";
    std::string old;
    if (there) {
        std::string error;
        old = temporary_folder(target + ".old", error);
        if (old.empty()) return error;
        // The old package moves aside first, so that no moment shows a half of each.
        if (std::rename(target.c_str(), (old + "/package").c_str()) != 0) {
            const int error_number = errno;
            remove_folder(old);
            return "cannot replace " + target + ": " + reason(error_number);
        }
    }
    if (std::rename(made.c_str(), target.c_str()) != 0) {
        const int error_number = errno;
        if (!old.empty()) std::rename((old + "/package").c_str(), target.c_str());
        remove_folder(old);
        return "cannot move the package to " + target + ": " + reason(error_number);
    }
    remove_folder(old);
    return "";
}

std::vector<std::string> files_under(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code failed;
    for (auto it = fs::recursive_directory_iterator(folder, failed);
         !failed && it != fs::recursive_directory_iterator(); it.increment(failed)) {
        if (it->is_regular_file()) files.push_back(fs::relative(it->path(), folder).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string write_zip(const std::string& zip, const std::string& folder,
                      const std::string& zip_path) {
    const std::vector<std::string> files = files_under(folder);
    std::string list;
    for (const std::string& f : files) {
        const timespec stamps[2] = {{kStamp, 0}, {kStamp, 0}};
        if (utimensat(AT_FDCWD, (folder + "/" + f).c_str(), stamps, 0) != 0) {
            return "cannot set the time of " + folder + "/" + f + ": " + reason(errno);
        }
        list += f + "\n";
    }
    process::Options options;
    // The names in the zip are relative to the package folder: zip runs there, reading the
    // sorted names from its input; -X leaves out owners and extra time fields.
    options.args = {"-c", "cd \"$1\" && exec \"$2\" -q -X -D -@ \"$3\"",
                    "sh", folder,
                    zip,  fs::absolute(zip_path).string()};
    options.seconds = kZipSeconds;
    options.environment = {"TZ=UTC", "PATH=/usr/bin:/bin"};
    const process::Result r = process::run("/bin/sh", list, options);
    if (r.status != 0) {
        const std::string said = r.err.substr(0, r.err.find('\n'));
        return "cannot write " + zip_path + ": " + (said.empty() ? "zip failed" : said);
    }
    return "";
}

}  // namespace package
