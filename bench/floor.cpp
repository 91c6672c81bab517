// The input-reading floor: `bench-floor MODE < input` reads every number of the input the way a
// suite program does (same stream setup, formatted extraction at the same widths) and does
// nothing else but write a checksum, so no program that reads the same input can be faster.
// Modes: 64 and 32 (every number at that width, unsynchronised streams), change (three 32-bit
// numbers, the second one's count of 32-bit values, then 64-bit numbers), 32-synced and 64-synced
// (the default synchronised streams), none (reads nothing). O(input) time, O(1) memory.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

// Ends the run with one line on standard error and status 1, with the operating system's reason.
[[noreturn]] void fail(const char* what, int error) {
    std::fprintf(stderr, "bench-floor: %s: %s\n", what, std::strerror(error));
    std::exit(1);
}

template <typename Number>
unsigned long long drain(unsigned long long checksum) {
    Number v = 0;
    while (std::cin >> v) checksum = checksum * 31 + static_cast<unsigned long long>(v);
    return checksum;
}

// Change counting: A, n and q, the n values at 32 bits, then the amounts at 64 bits.
unsigned long long change() {
    int A = 0, n = 0, q = 0;
    std::cin >> A >> n >> q;
    unsigned long long checksum = static_cast<unsigned long long>(A) + n + q;
    for (int i = 0; i < n; ++i) {
        int v = 0;
        if (!(std::cin >> v)) return checksum;
        checksum = checksum * 31 + static_cast<unsigned long long>(v);
    }
    return drain<long long>(checksum);
}

int main(int argc, char** argv) {
    const std::string mode = argc == 2 ? argv[1] : "";
    const bool synced = mode == "32-synced" || mode == "64-synced";
    if (!synced && mode != "64" && mode != "32" && mode != "change" && mode != "none") {
        std::fprintf(stderr, "usage: bench-floor 64|32|change|32-synced|64-synced|none\n");
        return 2;
    }
    if (mode == "none") return 0;
    std::signal(SIGPIPE, SIG_IGN);  // a closed pipe is a write error, reported as such
    if (!synced) {
        std::ios::sync_with_stdio(false);
        std::cin.tie(nullptr);
    }
    unsigned long long checksum = 0;
    if (mode == "64" || mode == "64-synced") {
        checksum = drain<long long>(0);
    } else if (mode == "32" || mode == "32-synced") {
        checksum = drain<int>(0);
    } else {
        checksum = change();
    }
    // The end of the input and a malformed number only fail the stream; a read that the operating
    // system refuses leaves it bad (unsynchronised) or the C stream in error (synchronised).
    if (std::cin.bad() || std::ferror(stdin)) fail("cannot read the input", errno);
    std::cout << checksum << '\n';
    std::cout.flush();
    if (!std::cout) fail("cannot write the checksum", errno);
    return 0;
}
