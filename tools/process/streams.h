// Moving a run's standard streams: the input written as the program reads it, its output and
// error read as they come, until the supervisor reports that the run is over. One struct per
// stream; the loop treats every stream alike.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

#include "process/descriptor.h"

namespace process {

// The program's standard input: the text still to write, through a pipe that does not block;
// closed once all is written, unless kept open.
struct Feed {
    Descriptor fd;
    std::string_view text;
    std::size_t written = 0;
    bool keep_open = false;

    bool wants() const { return fd.open() && written < text.size(); }
    void write_some();
};

// A standard output or error: keeps the first `keep` bytes (0 for all) and is `full` once more
// arrived; closes its pipe once `close_after` bytes have arrived (0 for never), as a reader that
// stops early does.
struct Collect {
    Descriptor fd;
    std::string text;
    std::size_t keep = 0;
    std::size_t close_after = 0;
    bool full = false;

    bool read_some(char* buffer, std::size_t size);  // false at the end or when nothing came
    void drain(char* buffer, std::size_t size);      // what the pipe still holds, without waiting
};

struct Streams {
    Feed in;
    Collect out, err;
};

// How moving the streams ended the run: early, once standard output was full or a stop was
// requested (or the run cancelled), or not (the supervisor ended it).
struct Moved {
    bool overflowed = false;
    bool interrupted = false;
};

// Moves the streams until the supervisor's report arrives on `report`; ends the run early by
// closing `command`, where standard output is full, a stop is requested or `cancel` (if given)
// is set. Whatever the pipes still hold then is read.
Moved move(Streams& streams, int report, Descriptor& command,
           const std::atomic<bool>* cancel = nullptr);

}  // namespace process
