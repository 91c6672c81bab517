// Writing a package's files with the system's calls, so that every failure (a full disk, a file
// size limit) is reported with its reason, and putting them in place with renameat2.
#include "package/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "process/process.h"
#include "suite/source.h"

namespace package {

namespace {

namespace fs = std::filesystem;

// The time stamp of every file in a zip: 1 January 2000, 00:00 UTC.
constexpr time_t kStamp = 946684800;
// Limit in seconds on one run of the zip program, handed to process::run.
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

// O_EXCL makes an existing file or link at the path an error, so nothing is overwritten. Empty
// input still creates an empty file. A failure after the open leaves the partial file for the
// caller to remove.
std::string write_file(const std::string& path, const std::string& bytes) {
    const std::string failed = "cannot write " + path + ": ";
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return failed + reason(errno);
    // One write may take fewer bytes than asked: of 10000 bytes, if the first call takes 4096, the
    // next starts at offset 4096 with 5904 left.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so it is reported as a full disk. The number
            // is kept before close, which may change errno.
            const int error = n < 0 ? errno : ENOSPC;
            close(fd);
            return failed + reason(error);
        }
        done += static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only at close, so its result counts too.
    if (close(fd) != 0) return failed + reason(errno);
    return "";
}

bool read_file(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit on the output stream, not on the input, so it still reads as
    // a success.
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
    // The empty path does nothing, so callers can pass a folder that was never made.
    if (!path.empty()) fs::remove_all(path, ignored);
}

bool allowed_name(const std::string& name, std::size_t most) {
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '.' || c == '-';
    };
    return !name.empty() && name.size() <= most && name[0] != '.' && name[0] != '-' &&
           std::all_of(name.begin(), name.end(), plain);
}

std::string unnamable(const std::string& folder, const std::string& name) {
    if (allowed_name(name + ".ans")) return "";
    return folder + "/" + suite::shown(name) +
           ".in: a case's name holds only letters, digits, '_', '.' and '-', starts with neither "
           "'.' nor '-', and has at most 251 of them";
}

std::string folder_at(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && stat(path.c_str(), &st) != 0) {
        const int error = errno;
        std::error_code ignored;
        return "cannot create " + path + ": it is a symbolic link to " +
               fs::read_symlink(path, ignored).string() + ", " +
               (error == ENOENT ? "which does not exist"
                                : "which cannot be followed: " + reason(error));
    }
    return make_folder(path);
}

std::string replaceable(const std::string& path, bool folder, bool replace) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) {
        return errno == ENOENT ? "" : "cannot read " + path + ": " + reason(errno);
    }
    if (!replace) return path + " exists (--force replaces it)";
    if (folder) {
        struct stat yaml {};
        if (!S_ISDIR(st.st_mode)) return path + " is not a folder: --force replaces only a package";
        if (lstat((path + "/problem.yaml").c_str(), &yaml) != 0 || !S_ISREG(yaml.st_mode)) {
            return path + " holds no problem.yaml: --force replaces only a package";
        }
    } else if (!S_ISREG(st.st_mode)) {
        return path + " is not a plain file: --force replaces only a package's zip and PDF";
    }
    return "";
}

namespace {

// Exchanges the entry `name` of the folders `a` and `b` in one step; where the file system
// cannot, moves b's aside as `aside` in `a` and a's into `b` (undone by `exchanged_back`).
int exchange(int a, int b, const std::string& name, const std::string& aside) {
    if (renameat2(a, name.c_str(), b, name.c_str(), RENAME_EXCHANGE) == 0) return 0;
    if (errno != EINVAL) return -1;
    if (renameat2(b, name.c_str(), a, aside.c_str(), RENAME_NOREPLACE) != 0) return -1;
    if (renameat2(a, name.c_str(), b, name.c_str(), RENAME_NOREPLACE) == 0) return 1;
    const int error = errno;
    renameat2(a, aside.c_str(), b, name.c_str(), RENAME_NOREPLACE);
    errno = error;
    return -1;
}

void exchanged_back(int a, int b, const std::string& name, const std::string& aside, int how) {
    if (how == 0) {
        renameat2(a, name.c_str(), b, name.c_str(), RENAME_EXCHANGE);
    } else {
        renameat2(b, name.c_str(), a, name.c_str(), RENAME_NOREPLACE);
        renameat2(a, aside.c_str(), b, name.c_str(), RENAME_NOREPLACE);
    }
}

}  // namespace

std::string swap_in(const std::string& stage, const std::string& out,
                    const std::vector<Entry>& entries, bool replace) {
    const int from = open(stage.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int to = open(out.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::string why;
    if (from < 0 || to < 0) why = "cannot open " + (from < 0 ? stage : out) + ": " + reason(errno);
    // Exports into one folder put their entries in place one export at a time.
    while (why.empty() && flock(to, LOCK_EX) != 0) {
        if (errno != EINTR || process::stop_requested())
            why = "cannot lock " + out + ": " + reason(errno);
    }
    std::vector<std::function<void()>> undo;
    for (std::size_t k = 0; why.empty() && k < entries.size(); ++k) {
        const Entry& e = entries[k];
        const std::string place = out + "/" + e.name, aside = ".old-" + e.name;
        if (!e.made && !replace) continue;
        why = replaceable(place, e.folder, replace);
        struct stat st {};
        const bool there = lstat(place.c_str(), &st) == 0;
        if (!why.empty() || (!e.made && !there)) continue;
        const char* name = e.name.c_str();
        if (e.made && there) {
            const int how = exchange(from, to, e.name, aside);
            if (how < 0) why = "cannot replace " + place + ": " + reason(errno);
            if (how >= 0) undo.push_back([=] { exchanged_back(from, to, e.name, aside, how); });
        } else if (e.made) {
            if (renameat2(from, name, to, name, RENAME_NOREPLACE) != 0) {
                why = errno == EEXIST ? place + " exists (--force replaces it)"
                                      : "cannot put " + place + " in place: " + reason(errno);
            } else {
                undo.push_back([=] { renameat2(to, name, from, name, RENAME_NOREPLACE); });
            }
        } else if (renameat2(to, name, from, name, RENAME_NOREPLACE) != 0) {
            why = "cannot remove " + place + ": " + reason(errno);
        } else {
            undo.push_back([=] { renameat2(from, name, to, name, RENAME_NOREPLACE); });
        }
    }
    if (!why.empty()) {
        for (auto it = undo.rbegin(); it != undo.rend(); ++it) (*it)();
    }
    for (int fd : {from, to}) {
        if (fd >= 0) close(fd);  // closing the folder releases its lock
    }
    return why;
}

std::vector<std::string> files_under(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code failed;
    // Paths under the folder start with it and a slash: the rest is the relative path.
    const std::size_t prefix = (fs::path(folder) / "").string().size();
    for (auto it = fs::recursive_directory_iterator(folder, failed);
         !failed && it != fs::recursive_directory_iterator(); it.increment(failed)) {
        std::error_code ignored;
        if (it->is_regular_file(ignored)) files.push_back(it->path().string().substr(prefix));
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string write_zip(const std::string& zip, const std::string& folder,
                      const std::string& zip_path, const std::string& shown) {
    const std::vector<std::string> files = files_under(folder);
    std::string list;
    for (const std::string& f : files) {
        // zip reads the names one a line: a newline would split a name in two.
        if (f.find('\n') != std::string::npos) {
            return "cannot write " + shown + ": the name " + suite::quote(f, f.size()) +
                   " holds a newline";
        }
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
    if (r.status == 0) return "";
    // zip says why on its standard output.
    const std::string& said = r.err.empty() ? r.out : r.err;
    return "cannot write " + shown + ": " +
           (r.interrupted  ? "stopped"
            : !r.started   ? "cannot run /bin/sh: " + r.failure
            : said.empty() ? zip + " failed with status " + std::to_string(r.status)
                           : suite::flat(said));
}

}  // namespace package
