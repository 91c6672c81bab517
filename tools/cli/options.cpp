// Reading the subcommands' numeric options and finding the command's own folder.
#include "cli/options.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>
#include <stdexcept>
#include <vector>

namespace cli {

std::optional<unsigned long long> whole_number(const std::string& text, unsigned long long lo,
                                               unsigned long long hi) {
    const bool digits = !text.empty() && text.size() <= 20 &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) return std::nullopt;
    unsigned long long value = 0;
    for (const char c : text) {
        const unsigned digit = static_cast<unsigned>(c - '0');
        if (value > (~0ULL - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

std::string range_error(const std::string& option, unsigned long long lo, unsigned long long hi) {
    return option + " needs a whole number from " + std::to_string(lo) + " to " +
           std::to_string(hi);
}

std::string self_folder() {
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return ".";
    const std::string full(path.data(), length);
    return full.substr(0, full.rfind('/'));
}

int guarded(const std::string& prefix, const std::string& writer,
            const std::function<int()>& body) {
    int status = 1;
    try {
        status = body();
    } catch (const std::bad_alloc&) {
        std::cerr << prefix << ": not enough memory for this run\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << prefix << ": " << e.what() << "\n";
        return 1;
    }
    std::cout.flush();
    if (!std::cout) {
        std::cerr << writer << ": cannot write the report: " << std::strerror(errno) << "\n";
        return 1;
    }
    return status;
}

}  // namespace cli
