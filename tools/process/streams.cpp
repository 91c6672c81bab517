#include "process/streams.h"

#include <fcntl.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "process/process.h"

namespace process {

namespace {

constexpr std::size_t kChunk = 1 << 16;
// How often, at the least, a requested stop is looked for.
constexpr int kLookMilliseconds = 50;

}  // namespace

void Feed::write_some() {
    const ssize_t n = write(fd.get(), text.data() + written, text.size() - written);
    if (n > 0) written += static_cast<std::size_t>(n);
    // A program that stops reading early closes the pipe: the rest is not needed.
    if (n < 0 && errno != EAGAIN && errno != EINTR) written = text.size();
    if (written == text.size() && !keep_open) fd.reset();
}

bool Collect::read_some(char* buffer, std::size_t size) {
    const ssize_t n = read(fd.get(), buffer, size);
    if (n <= 0) {
        if (n == 0 || (errno != EINTR && errno != EAGAIN)) fd.reset();
        return false;
    }
    std::size_t taken = static_cast<std::size_t>(n);
    if (keep != 0 && text.size() + taken > keep) {
        taken = keep - std::min(keep, text.size());
        full = true;
    }
    text.append(buffer, taken);
    if (close_after != 0 && text.size() >= close_after) fd.reset();
    return true;
}

void Collect::drain(char* buffer, std::size_t size) {
    // A process left behind that holds the pipe open (beyond the supervisor's reach) adds
    // nothing to the answer: the pipe is read only as far as it holds bytes now.
    if (fd.open()) fcntl(fd.get(), F_SETFL, O_NONBLOCK);
    while (fd.open() && read_some(buffer, size)) {
    }
}

Moved move(Streams& streams, int report, Descriptor& command, const std::atomic<bool>* cancel) {
    Moved moved;
    char buffer[kChunk];
    Collect* const collected[] = {&streams.out, &streams.err};
    for (;;) {
        if (command.open() &&
            (streams.out.full || stop_requested() || (cancel != nullptr && *cancel))) {
            moved.overflowed = streams.out.full;
            moved.interrupted = !moved.overflowed;
            command.reset();  // the supervisor ends the run and reports
        }
        pollfd fds[4] = {{report, POLLIN, 0}};
        Collect* readers[4] = {};
        nfds_t count = 1;
        for (Collect* c : collected) {
            if (!c->fd.open()) continue;
            readers[count] = c;
            fds[count++] = {c->fd.get(), POLLIN, 0};
        }
        const nfds_t feed = streams.in.wants() ? count : 0;
        if (feed != 0) fds[count++] = {streams.in.fd.get(), POLLOUT, 0};
        const int ready = poll(fds, count, kLookMilliseconds);
        if (ready < 0 && errno != EINTR) throw std::runtime_error("run: poll failed");
        if (ready <= 0) continue;
        if (fds[0].revents != 0) break;
        for (nfds_t k = 1; k < count; ++k) {
            if (fds[k].revents == 0) continue;
            if (k == feed) {
                streams.in.write_some();
            } else {
                readers[k]->read_some(buffer, sizeof buffer);
            }
        }
    }
    for (Collect* c : collected) c->drain(buffer, sizeof buffer);
    return moved;
}

}  // namespace process
