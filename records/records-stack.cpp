// Number of non-strict records from each queried start position to the end of the array.
// Offline: queries are grouped by start, then one right-to-left pass keeps the records of the
// current suffix on a monotonic stack above a sentinel.
// O(n + m) time and memory.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string_view>
#include <vector>

constexpr char kName[] = "records-stack";
constexpr int kSentinel = 1000000000;
constexpr size_t kOutputBlock = 65536;  // bytes of answer lines handed to the stream at once

// Ends the run with one line on standard error and status 1; `error`, when not 0, is the
// operating system's reason.
[[noreturn]] void fail(const char* what, int error = 0) {
    if (error != 0) {
        std::fprintf(stderr, "%s: %s: %s\n", kName, what, std::strerror(error));
    } else {
        std::fprintf(stderr, "%s: %s\n", kName, what);
    }
    std::exit(1);
}

// The end of the input and a malformed number only fail the stream; a read that the operating
// system refuses also leaves it bad.
void check_read() {
    if (std::cin.bad()) fail("cannot read the input", errno);
}

// Flushes standard output: a write that did not reach it leaves the stream failed.
void check_write() {
    std::cout.flush();
    if (!std::cout) fail("cannot write the answer", errno);
}

// A bound of the count of numbers in the input when it is a regular file (each takes a digit and
// a separator but the last), or 0 when its length is unknown (a pipe, a terminal). Storage for a
// count read from the input is reserved up to this bound only: an instance that fits is stored
// without growing, and a count beyond the input reserves nothing that is never filled.
long long numbers_held() {
    struct stat input;
    if (fstat(STDIN_FILENO, &input) != 0 || !S_ISREG(input.st_mode)) return 0;
    return input.st_size / 2 + 1;
}

// Writes every answer and a newline character. The lines are formed in blocks and each block is
// handed to the stream in one insertion: the stream's own number formatting costs several times
// as much. Nothing fails once the answers are written, so no line waits in a block at an exit.
void write(const std::vector<int>& answer) {
    static char block[kOutputBlock];
    constexpr size_t kLongestLine = 12;  // "-2147483648" and the newline character
    size_t used = 0;
    for (int v : answer) {
        if (kOutputBlock - used < kLongestLine) {
            std::cout << std::string_view(block, used);
            used = 0;
        }
        char* const end = std::to_chars(block + used, block + kOutputBlock, v).ptr;
        *end = '\n';
        used = static_cast<size_t>(end + 1 - block);
    }
    std::cout << std::string_view(block, used);
}

void solve() {
    int n = 0, m = 0;
    std::cin >> n >> m;
    check_read();
    if (n < 0) n = 0;
    const long long held = numbers_held();
    std::vector<int> a;
    a.reserve(static_cast<size_t>(std::min<long long>(n, held)));
    for (int i = 0; i < n; ++i) {
        int v = 0;
        std::cin >> v;
        check_read();
        a.push_back(v);
        // Once the input has ended no query follows, so there is nothing to answer.
        if (!std::cin) return;
    }

    std::vector<int> start;  // 0-based start position of every query, in input order
    start.reserve(static_cast<size_t>(std::clamp<long long>(m, 0, held / 2)));
    for (int i = 0; i < m; ++i) {
        int x = 0, y = 0;
        std::cin >> x;
        check_read();
        if (!std::cin) break;
        std::cin >> y;
        check_read();
        if (x < 1 || x > n) {
            fail("the query start x must lie in 1 .. n");
        }
        start.push_back(x - 1);
    }

    // The query lists of all positions in one array, by a counting pass: the queries that start
    // at position j are queries[first[j]] .. queries[first[j + 1] - 1], in input order. One
    // array instead of n small growing lists keeps the right-to-left pass reading memory in
    // order.
    const int count = static_cast<int>(start.size());
    std::vector<int> first(static_cast<size_t>(n) + 1, 0), queries(count);
    for (int j : start) ++first[j];
    for (int j = 1; j < n; ++j) first[j] += first[j - 1];  // now the end of list j
    first[n] = count;
    // Filled from the last query back, each list from its end, so that first[j] moves back to
    // the beginning of list j.
    for (int i = count - 1; i >= 0; --i) queries[--first[start[i]]] = i;

    // The starts are not read again, so the answers take their place.
    std::vector<int>& answer = start;
    // The sentinel stays at the bottom even below a larger value, so everything above it is
    // exactly the records of the current suffix. It holds at most every value once.
    std::vector<int> stack;
    stack.reserve(a.size() + 1);
    stack.push_back(kSentinel);
    for (int j = n - 1; j >= 0; --j) {
        while (stack.size() > 1 && stack.back() < a[j]) stack.pop_back();
        stack.push_back(a[j]);
        for (int k = first[j]; k < first[j + 1]; ++k) {
            answer[queries[k]] = static_cast<int>(stack.size() - 1);
        }
    }
    write(answer);
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    try {
        solve();
    } catch (const std::exception&) {  // only allocations throw: bad_alloc or length_error
        fail("not enough memory for this instance");
    }
    check_write();
    return 0;
}
