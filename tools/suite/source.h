// The bytes of an instance or an output, read one at a time: from memory, or from a file,
// pipe or device in blocks, so that a reader needs no more memory than what it keeps. A read
// from a descriptor never waits for ever: a stretch with no byte longer than the idle limit
// ends the bytes with a failure, as does a failed system read; and a source may have a limit on
// its length, past which its bytes end with a failure too. Texts taken from a source and shown to
// a person are cut and escaped by `shown`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace suite {

// How many bytes of a token a message shows before it is cut.
constexpr std::size_t kShownBytes = 40;

// `bytes` as a message shows them: printable ASCII as it is, `"` and `\` and every other byte as
// \xNN, followed by "..." when `cut` (the text went on).
std::string shown(std::string_view bytes, bool cut = false);

// The same, quoted, cut after `most` bytes.
std::string quote(std::string_view bytes, std::size_t most = kShownBytes);

// How many characters of a program's text (an answer, its standard error) a report shows on one
// line before it is cut.
constexpr std::size_t kShownLine = 300;

// A program's text on one line, as a report shows it: its lines joined by " / " (the newlines at
// its end dropped), cut after `most` characters, every byte that is not printable escaped;
// "(nothing)" for an empty text.
std::string flat(std::string_view text, std::size_t most = kShownLine);

// The first `count` lines of a text (a program's standard error) on one line, as `flat` shows
// them, with " / ..." where more follow.
std::string first_lines(std::string_view text, std::size_t count);

class Source {
  public:
    // Why the bytes ended before their end.
    enum class Failure { None, Idle, Read, Limit, Copy };

    // The bytes of `text`, which must outlive the source.
    explicit Source(std::string_view text, std::uint64_t limit = 0);
    // The bytes of descriptor `fd` (not closed by the source), with no byte for `idle_seconds`
    // a failure; `limit` bytes at most (0 for no limit).
    Source(int fd, double idle_seconds, std::uint64_t limit = 0);

    // The next byte, or -1 at the end of the bytes (or at a failure).
    int peek() {
        if (at_ == end_ && !refill()) return -1;
        return static_cast<unsigned char>(*at_);
    }
    int get() {
        const int c = peek();
        if (c >= 0) {
            ++at_;
            ++taken_;
        }
        return c;
    }

    // Writes a copy of every byte later read from the descriptor to the file `fd` (not closed by
    // the source), so that a reader that needs the bytes of a pipe again reads them back in
    // blocks; a failed write of the copy ends the bytes with a failure.
    void copy_to(int fd) { copy_ = fd; }

    Failure failure() const { return failure_; }
    // The failure as a sentence: "no byte arrived for 60 s", "the read failed: REASON",
    // "it is longer than its limit of N bytes", "its copy cannot be written: REASON"; "" when
    // there is none.
    std::string why() const;
    std::uint64_t taken() const { return taken_; }  // bytes read so far
    std::uint64_t limit() const { return limit_; }

  private:
    bool refill();

    const char* at_ = nullptr;
    const char* end_ = nullptr;
    int fd_ = -1;
    double idle_seconds_ = 0;
    std::uint64_t limit_ = 0;
    std::uint64_t taken_ = 0;
    std::uint64_t read_ = 0;  // bytes taken into the buffer so far
    Failure failure_ = Failure::None;
    int error_ = 0;  // errno of a failed read or write of the copy
    std::vector<char> buffer_;
    int copy_ = -1;
};

inline bool space(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace suite
