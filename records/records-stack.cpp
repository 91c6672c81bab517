// Number of non-strict records from each queried start position to the end of the array.
// Offline: queries are grouped by start, then one right-to-left pass keeps the records of the
// current suffix on a monotonic stack above a sentinel.
// O(n + m) time and memory.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <vector>

constexpr char kName[] = "records-stack";
constexpr int kSentinel = 1000000000;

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

void solve() {
    int n = 0, m = 0;
    std::cin >> n >> m;
    check_read();
    if (n < 0) n = 0;
    std::vector<int> a;
    for (int i = 0; i < n; ++i) {
        int v = 0;
        std::cin >> v;
        check_read();
        a.push_back(v);
        // Once the input has ended no query follows, so there is nothing to answer.
        if (!std::cin) return;
    }

    std::vector<int> start;  // 0-based start position of every query, in input order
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

    std::vector<int> answer(count, 0);
    // The sentinel stays at the bottom even below a larger value, so everything above it is
    // exactly the records of the current suffix.
    std::vector<int> stack = {kSentinel};
    for (int j = n - 1; j >= 0; --j) {
        while (stack.size() > 1 && stack.back() < a[j]) stack.pop_back();
        stack.push_back(a[j]);
        for (int k = first[j]; k < first[j + 1]; ++k) {
            answer[queries[k]] = static_cast<int>(stack.size() - 1);
        }
    }
    for (int v : answer) std::cout << v << '\n';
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
