// Reading the bytes of a source in blocks, with an idle limit and a length limit.
#include "suite/source.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace suite {

namespace {

// Hands out bytes between at_ and end_, and refills that range from a descriptor when the two
// meet. A refill waits, reads one block, applies the limit, writes the copy and only then exposes
// the bytes. Once failure_ is set no further refill happens, and why() puts the reason into words.
// The text helpers all end in shown(), which makes bytes printable.
constexpr std::size_t kBlock = 1 << 16;

// Writes all `size` bytes to `fd`; false with errno set where a write fails.
bool write_all(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the caller to report.
            if (n == 0) errno = EIO;
            return false;
        }
        // A write may take only part of the bytes; the loop goes on with the rest.
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string shown(std::string_view bytes, bool cut) {
    std::string text;
    for (const char ch : bytes) {
        // Where char is signed, a byte such as 0xE9 would be negative and print wrongly as hex
        // without this conversion.
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            text += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            text += escape;
        }
    }
    if (cut) text += "...";
    return text;
}

std::string quote(std::string_view bytes, std::size_t most) {
    // The cut counts bytes before escaping, so 40 unprintable bytes still show as 160 characters.
    return "\"" + shown(bytes.substr(0, most), bytes.size() > most) + "\"";
}

std::string flat(std::string_view text, std::size_t most) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string(" / ") : std::string(1, c);
    // Repeats for several final newlines: "a\n\n" becomes "a / / " in pieces of three characters
    // and ends as "a".
    while (out.size() >= 3 && out.compare(out.size() - 3, 3, " / ") == 0)
        out.resize(out.size() - 3);
    if (out.empty()) return "(nothing)";
    return shown(std::string_view(out).substr(0, most), out.size() > most);
}

std::string first_lines(std::string_view text, std::size_t count) {
    std::string lines;
    std::size_t at = 0;
    for (std::size_t k = 0; k < count && at < text.size(); ++k) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        lines += std::string(k ? "\n" : "") + std::string(text.substr(at, end - at));
        at = end + 1;
    }
    // With count 2, "a\nb\nc" gives "a / b / ...", while "a\nb\n" leaves at equal to the size and
    // gets no dots.
    return flat(lines + (at < text.size() ? "\n..." : ""));
}

Source::Source(std::string_view text, std::uint64_t limit) : limit_(limit) {
    // The pointers refer to the caller's text itself; fd_ stays -1, so refill() has nothing to
    // fetch.
    at_ = text.data();
    end_ = text.data() + text.size();
    if (limit != 0 && text.size() > limit) {
        end_ = text.data() + limit;
        failure_ = Failure::Limit;  // takes effect when the bytes within the limit are read
    }
    read_ = static_cast<std::uint64_t>(end_ - at_);
    buffer_.clear();
}

Source::Source(int fd, double idle_seconds, std::uint64_t limit)
    : fd_(fd), idle_seconds_(idle_seconds), limit_(limit), buffer_(kBlock) {
    // An empty range makes the first peek() call refill().
    at_ = end_ = buffer_.data();
}

bool Source::refill() {
    // A memory source, and a descriptor source past a failure or its limit, has no more bytes.
    if (fd_ < 0 || failure_ != Failure::None) return false;
    const int idle_ms = static_cast<int>(idle_seconds_ * 1000);
    for (;;) {
        pollfd p{fd_, POLLIN, 0};
        // The idle limit covers one wait, not the whole input, and starts afresh after an
        // interrupted call.
        const int ready = poll(&p, 1, idle_ms);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            failure_ = Failure::Idle;
            return false;
        }
        // A failed poll is treated as a failed read, with its errno still in place.
        const ssize_t n = ready < 0 ? -1 : ::read(fd_, buffer_.data(), buffer_.size());
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) {
            error_ = errno;
            failure_ = Failure::Read;
            return false;
        }
        if (n == 0) {
            fd_ = -1;  // the end: later calls read nothing more
            return false;
        }
        std::uint64_t got = static_cast<std::uint64_t>(n);
        if (limit_ != 0 && read_ + got > limit_) {
            // With a limit of 100000 and two reads of 65536, the second is cut to 34464 bytes.
            // These are still delivered, and the next refill stops. Input exactly as long as the
            // limit ends without a failure, because the following read returns 0.
            got = limit_ - read_;
            failure_ = Failure::Limit;
            if (got == 0) return false;
        }
        read_ += got;
        // The copy gets only bytes within the limit, and is written first, so no byte reaches the
        // reader without being in it.
        if (copy_ >= 0 && !write_all(copy_, buffer_.data(), static_cast<std::size_t>(got))) {
            error_ = errno;
            failure_ = Failure::Copy;
            return false;
        }
        at_ = buffer_.data();
        end_ = buffer_.data() + got;
        return true;
    }
}

std::string Source::why() const {
    switch (failure_) {
        case Failure::None:
            return "";
        case Failure::Idle:
            return "no byte arrived for " + std::to_string(static_cast<long long>(idle_seconds_)) +
                   " s";
        case Failure::Read:
            return std::string("the read failed: ") + std::strerror(error_);
        case Failure::Limit:
            return "it is longer than its limit of " + std::to_string(limit_) + " bytes";
        case Failure::Copy:
            return std::string("its copy cannot be written: ") + std::strerror(error_);
    }
    return "";
}

}  // namespace suite
