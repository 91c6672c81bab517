#include "process/start.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "process/supervisor.h"

extern char** environ;

namespace process {

namespace {

namespace sv = supervisor;

// Standard error is kept up to this many bytes; the rest is read and dropped.
constexpr size_t kErrorLimit = 1 << 20;

struct Pipe {
    Descriptor read, write;
};

// A pipe whose ends are close-on-exec and above the standard streams, so that binding the
// supervisor's standard streams never overwrites one.
Pipe make_pipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw Fault("make a pipe", errno);
    Pipe pipe{Descriptor(ends[0]), Descriptor(ends[1])};
    for (Descriptor* end : {&pipe.read, &pipe.write}) {
        if (end->get() > 2) continue;
        const int high = fcntl(end->get(), F_DUPFD_CLOEXEC, 3);
        if (high < 0) throw Fault("make a pipe", errno);
        end->reset(high);
    }
    return pipe;
}

// The file a stream of the program is bound to, opened close-on-exec.
Descriptor open_stream(const Stream& stream, int flags) {
    if (stream.kind != Stream::File) return {};
    const int fd = open(stream.path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        throw std::runtime_error("run: cannot open " + stream.path + ": " + std::strerror(errno));
    }
    return Descriptor(fd);
}

// A stream of the program: the pipe of the runner's (unless it is bound elsewhere), the file
// opened for it, and the descriptor the program gets (-1 where it starts closed).
struct Bound {
    Pipe pipe;
    Descriptor file;
    int fd = -1;

    Bound(const Stream& stream, bool reads) {
        if (stream.kind == Stream::Pipe) {
            pipe = make_pipe();
            fd = reads ? pipe.read.get() : pipe.write.get();
        } else if (stream.kind == Stream::File) {
            file = open_stream(stream, reads ? O_RDONLY : O_WRONLY);
            fd = file.get();
        } else if (stream.kind == Stream::Given) {
            // A copy above the standard streams, so that binding one stream never overwrites
            // the descriptor of another.
            const int high = fcntl(stream.fd, F_DUPFD_CLOEXEC, 3);
            if (high < 0) {
                throw std::runtime_error(std::string("run: cannot use a given descriptor: ") +
                                         std::strerror(errno));
            }
            file.reset(high);
            fd = high;
        }
    }
};

std::string find_supervisor() {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        const std::string exe(self, static_cast<size_t>(n));
        const std::string folder = exe.substr(0, exe.rfind('/'));
        const std::string beside =
            folder.substr(0, folder.rfind('/')) + "/libexec/algosuite/" + sv::kName;
        if (access(beside.c_str(), X_OK) == 0) return beside;
    }
    return SUITE_SUPERVISOR;
}

// The supervisor's arguments (supervisor.h), the program's path and arguments last.
std::vector<std::string> arguments(const std::string& path, const Options& o, int report,
                                   int command) {
    const unsigned flags = (o.in.kind == Stream::Closed ? sv::kInputClosed : 0) |
                           (o.out.kind == Stream::Closed ? sv::kOutputClosed : 0) |
                           (o.err.kind == Stream::Closed ? sv::kErrorClosed : 0) |
                           (o.trace_peak ? sv::kTracePeak : 0);
    const double guard = o.guard_seconds > 0 ? o.guard_seconds : o.seconds * kGuardFactor;
    std::vector<std::string> words = {supervisor_path(),
                                      std::to_string(getpid()),
                                      std::to_string(report),
                                      std::to_string(command),
                                      std::to_string(o.seconds),
                                      std::to_string(guard),
                                      std::to_string(o.idle_seconds),
                                      std::to_string(o.address_space),
                                      std::to_string(o.file_size),
                                      std::to_string(o.processor_cap),
                                      std::to_string(flags),
                                      path};
    words.insert(words.end(), o.args.begin(), o.args.end());
    return words;
}

// The descriptors the supervisor starts with: the program's standard streams as 0, 1 and 2 (a
// closed one left as it is, for the supervisor closes it in the program), and its own two pipes
// under their numbers, no longer close-on-exec.
struct Actions {
    posix_spawn_file_actions_t actions;
    Actions() { posix_spawn_file_actions_init(&actions); }
    ~Actions() { posix_spawn_file_actions_destroy(&actions); }
    void bind(int fd, int target) {
        if (fd >= 0) posix_spawn_file_actions_adddup2(&actions, fd, target);
    }
};

// The supervisor in a process group of its own, out of reach of the terminal's signals, with no
// signal blocked.
struct Attributes {
    posix_spawnattr_t attributes;
    Attributes() {
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    }
    ~Attributes() { posix_spawnattr_destroy(&attributes); }
};

}  // namespace

const std::string& supervisor_path() {
    static const std::string path = find_supervisor();
    return path;
}

Started::Started(Started&& other) noexcept
    : supervisor(std::exchange(other.supervisor, -1)),
      report(std::move(other.report)),
      command(std::move(other.command)),
      streams(std::move(other.streams)) {}

Started::~Started() {
    if (supervisor <= 0) return;
    command.reset();  // the supervisor ends the run and exits
    while (waitpid(supervisor, nullptr, 0) < 0 && errno == EINTR) {
    }
}

Started start(const std::string& path, const std::string& input, const Options& options) {
    Started run;
    Bound in(options.in, true), out(options.out, false), err(options.err, false);
    Pipe report = make_pipe(), command = make_pipe();
    Actions actions;
    actions.bind(in.fd, 0);
    actions.bind(out.fd, 1);
    actions.bind(err.fd, 2);
    actions.bind(report.write.get(), report.write.get());
    actions.bind(command.read.get(), command.read.get());
    const Attributes attributes;

    const std::vector<std::string> words =
        arguments(path, options, report.write.get(), command.read.get());
    std::vector<char*> argv;
    for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> env;
    for (const std::string& e : options.environment) env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);
    char** const child_env = options.environment.empty() ? environ : env.data();
    const int error = posix_spawn(&run.supervisor, words[0].c_str(), &actions.actions,
                                  &attributes.attributes, argv.data(), child_env);
    if (error != 0) {
        run.supervisor = -1;
        if (error == EAGAIN || error == ENOMEM) throw Fault("start a process", error);
        throw std::runtime_error("run: cannot start the run supervisor " + words[0] + ": " +
                                 std::strerror(error));
    }
    run.report = std::move(report.read);
    run.command = std::move(command.write);
    if (options.in.kind == Stream::Pipe && (!input.empty() || options.keep_stdin)) {
        fcntl(in.pipe.write.get(), F_SETFL, O_NONBLOCK);
        run.streams.in.fd = std::move(in.pipe.write);
    }
    run.streams.in.text = input;
    run.streams.in.keep_open = options.keep_stdin;
    run.streams.out.fd = std::move(out.pipe.read);
    run.streams.out.keep = options.output_limit;
    run.streams.out.close_after = options.stop_reading_after;
    run.streams.err.fd = std::move(err.pipe.read);
    run.streams.err.keep = kErrorLimit;
    return run;
}

}  // namespace process
