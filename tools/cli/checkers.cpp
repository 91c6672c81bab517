// The checkers of every task: the instance read from its text, the answer split into lines of
// tokens, its shape checked first (a malformed answer) and its content second (a wrong answer).
#include "cli/checkers.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "process.h"
#include "suite/circle.h"
#include "suite/pairing.h"
#include "suite/quotient.h"
#include "suite/registry.h"

namespace cli {

namespace {

using Lines = std::vector<std::vector<std::string_view>>;

// The lines of `text` split into tokens at spaces, tabs and carriage returns. A final line
// without its newline still counts; the empty piece after the last newline does not.
Lines lines_of(std::string_view text) {
    // The tokens are views into `text`, so the result is usable only while that text stays alive
    // and unmoved. A blank line is kept as an entry without tokens: "a\n" gives one line, while
    // "a\n\n" gives two, the second empty, which line_count then reports as an extra line. Empty
    // text gives no lines.
    Lines lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::vector<std::string_view> tokens;
        for (size_t i = at; i < end;) {
            while (i < end && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
            // Skipping separators may have brought i to the end of the line, as with trailing
            // spaces. Then j equals i and nothing is pushed, so a token has at least one
            // character.
            size_t j = i;
            while (j < end && text[j] != ' ' && text[j] != '\t' && text[j] != '\r') ++j;
            if (j > i) tokens.push_back(text.substr(i, j - i));
            i = j;
        }
        lines.push_back(std::move(tokens));
        // Steps over the newline. For a last line without one, `at` lands beyond the size and the
        // loop ends.
        at = end + 1;
    }
    return lines;
}

// An optional minus sign and decimal digits that fit in 64 bits.
bool integer(std::string_view token, long long& value) {
    const bool negative = !token.empty() && token[0] == '-';
    const std::string_view digits = token.substr(negative ? 1 : 0);
    // Nineteen digits at most reach 9999999999999999999, which is below 2^64, so the sum below
    // cannot wrap and one comparison at the end is enough. Leading zeros count towards the
    // nineteen, and a plus sign fails the digit test.
    if (digits.empty() || digits.size() > 19) return false;
    unsigned long long magnitude = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    }
    // The negative side reaches one further: 9223372036854775808 is accepted after a minus sign
    // and refused without it.
    const unsigned long long most = negative ? 1ULL << 63 : (1ULL << 63) - 1;
    if (magnitude > most) return false;
    // Negating while still unsigned lets -9223372036854775808 through, where negating a signed
    // value of that size would overflow. `value` is written only on success.
    value = negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
    return true;
}

// Cuts a long token to its first 40 characters, so that the one-line message stays short whatever
// the output holds.
std::string quoted(std::string_view token) {
    constexpr size_t kShown = 40;
    if (token.size() > kShown) return "\"" + std::string(token.substr(0, kShown)) + "...\"";
    return "\"" + std::string(token) + "\"";
}

Judgement accepted() {
    return {Verdict::Accepted, "accepted"};
}
Judgement wrong(const std::string& why) {
    return {Verdict::Wrong, "wrong answer: " + why};
}
Judgement malformed(const std::string& why) {
    return {Verdict::Malformed, "malformed output: " + why};
}
Judgement unchecked(const std::string& why) {
    return {Verdict::Unchecked, why};
}

// Turns an index counted from 0 into the line number shown to the user, counted from 1.
std::string line_name(size_t index) {
    return "line " + std::to_string(index + 1);
}

// The answer must have exactly `count` lines.
std::optional<Judgement> line_count(const Lines& lines, size_t count) {
    if (lines.size() < count) return malformed("missing " + line_name(lines.size()));
    if (lines.size() > count) return malformed("extra " + line_name(count));
    return std::nullopt;
}

// Line `index` must hold exactly `count` tokens.
std::optional<Judgement> token_count(const Lines& lines, size_t index, size_t count) {
    // `index` must be a line that exists. The callers make sure of it by checking the number of
    // lines first, or in verdict_word by ruling out an empty output.
    const size_t has = lines[index].size();
    if (has == count) return std::nullopt;
    return malformed(line_name(index) + " has " + std::to_string(has) + " token" +
                     (has == 1 ? "" : "s") + ", expected " + std::to_string(count));
}

// A line of one word out of YES and NO.
std::optional<Judgement> verdict_word(const Lines& lines, bool& yes) {
    // Tested before token_count, which would otherwise read a first line that is not there.
    if (lines.empty()) return malformed("the output is empty, expected YES or NO");
    if (auto bad = token_count(lines, 0, 1)) return bad;
    const std::string_view w = lines[0][0];
    if (w != "YES" && w != "NO")
        return malformed("line 1 is " + quoted(w) + ", expected YES or NO");
    // `yes` is set only when nothing is returned, so a caller must deal with the returned
    // judgement before using it.
    yes = w == "YES";
    return std::nullopt;
}

std::string invalid(const std::string& why) {
    return "INPUT is not a valid instance: " + why;
}

// A task with one answer: the reference's output, compared line by line and token by token.
// Tokens that the reference writes as integers must be integers; words must be one of `words`.
class Exact : public Checker {
  public:
    // want_ holds views into expected_, so expected_ has to be initialised first, and that follows
    // the order of the declarations below, not of this list. Copying or moving the object could
    // leave the views pointing at the old string; prepare builds it in place on the heap.
    Exact(std::string expected, std::vector<std::string> words)
        : expected_(std::move(expected)), words_(std::move(words)), want_(lines_of(expected_)) {}

    Judgement judge(const std::string& output) const override {
        const Lines got = lines_of(output);
        if (auto bad = line_count(got, want_.size())) return *bad;
        // The whole shape is checked before any value is compared, so a malformed token outranks
        // an earlier wrong one. With "1 2" expected, "5 x" is malformed, although 5 already
        // differs from 1.
        for (size_t i = 0; i < want_.size(); ++i) {
            if (auto bad = token_count(got, i, want_[i].size())) return *bad;
            for (size_t k = 0; k < want_[i].size(); ++k) {
                long long want = 0, have = 0;
                // The reference's token decides what is allowed at this place: an integer there
                // demands an integer here, anything else demands one of words_. With an empty word
                // list, a place where the reference has no integer accepts nothing.
                if (integer(want_[i][k], want)) {
                    if (!integer(got[i][k], have)) {
                        return malformed(line_name(i) + " holds " + quoted(got[i][k]) +
                                         ", not an integer");
                    }
                } else if (std::find(words_.begin(), words_.end(), got[i][k]) == words_.end()) {
                    return malformed(line_name(i) + " holds " + quoted(got[i][k]) +
                                     ", not one of the task's words");
                }
            }
        }
        for (size_t i = 0; i < want_.size(); ++i) {
            for (size_t k = 0; k < want_[i].size(); ++k) {
                long long want = 0, have = 0;
                // Both are parsed again since the first pass kept no values. Integers compare by
                // value, so 07 matches 7, and words compare as exact strings. The first pass made
                // sure that both sides have the same line and token counts, which makes the
                // indexing valid.
                const bool numbers = integer(want_[i][k], want) && integer(got[i][k], have);
                if (numbers ? want != have : want_[i][k] != got[i][k]) {
                    return wrong(line_name(i) + " holds " + std::string(got[i][k]) + ", expected " +
                                 std::string(want_[i][k]));
                }
            }
        }
        return accepted();
    }
    std::string expected() const override { return expected_; }

  private:
    std::string expected_;
    std::vector<std::string> words_;
    // Must stay declared after expected_, because members are initialised in the order of their
    // declaration.
    Lines want_;  // views into expected_
};

// The task's reference program run on the input: its answer, or why there is none.
std::optional<std::string> reference_answer(const std::string& program, const std::string& input,
                                            const Reference& reference, Judgement& why) {
    // Each path that returns nothing fills `why` first, and prepare passes it on to its caller
    // unchanged.
    process::Options options;
    options.seconds = reference.seconds;
    const std::string path = reference.bin + "/" + program;
    const process::Result r = process::run(path, input, options);
    if (!r.started) {
        why = unchecked("cannot run the reference " + path);
        return std::nullopt;
    }
    // Comes before the look at signal and status, so a run marked as timed out is reported as such
    // and not as an invalid instance, whatever way it ended.
    if (r.timed_out) {
        why = unchecked("the reference " + program + " did not finish within " +
                        std::to_string(static_cast<long long>(reference.seconds)) + " s");
        return std::nullopt;
    }
    if (r.signal != 0 || r.status != 0) {
        // Only the first line of the error text is kept, to leave the verdict on one line. Without
        // a newline, find gives npos and substr takes the whole text.
        std::string message = r.err.substr(0, r.err.find('\n'));
        if (message.empty()) message = program + " ended without an answer";
        // A reference that ends with a signal or a nonzero status is taken to have refused the
        // instance, so its own message becomes the reason.
        why = unchecked(invalid(message));
        return std::nullopt;
    }
    return r.out;
}

// Pairing: every element of a code other than 1 needs an earlier pooled element (code 1) of a
// strictly smaller value, none used twice. Existence is decided by the reference's rule, which
// is optimal: each element takes the largest pooled value below its own.
class Pairing : public Checker {
  public:
    // Solves the instance once, so that judge only has to verify a proposed pairing. Both vectors
    // must have the same length, as t_ is indexed by the positions of a_.
    Pairing(std::vector<long long> a, std::vector<long long> t)
        : a_(std::move(a)), t_(std::move(t)) {
        // Ordered by value, then by position, so equal values can be pooled together and told
        // apart.
        std::multiset<std::pair<long long, size_t>> pool;
        std::string pairs;
        exists_ = true;
        for (size_t j = 0; j < a_.size(); ++j) {
            if (t_[j] == 1) {
                pool.insert({a_[j], j});
                continue;
            }
            // Counted even after the pairing has failed: judge needs the full number to check the
            // shape of a YES answer, also where the right answer is NO.
            ++needing_;
            if (!exists_) continue;
            // Position 0 makes this the first pooled entry whose value is at least a_[j], so the
            // entry before it is the largest strictly smaller one. With 3, 5 and 5 pooled and an
            // element of 5, it stops at the first 5 and the step back gives 3. If it is already
            // the beginning, nothing smaller is left.
            auto it = pool.lower_bound({a_[j], 0});
            if (it == pool.begin()) {
                exists_ = false;
                continue;
            }
            --it;
            pairs += std::to_string(it->second + 1) + " " + std::to_string(j + 1) + "\n";
            pool.erase(it);
        }
        // The pairs gathered before a failure are dropped. When no element needs a partner, the
        // answer is YES alone.
        expected_ = exists_ ? "YES\n" + pairs : "NO\n";
    }

    Judgement judge(const std::string& output) const override {
        const Lines got = lines_of(output);
        bool yes = false;
        if (auto bad = verdict_word(got, yes)) return *bad;
        if (!yes) {
            // A NO with lines after it is malformed even where NO itself is wrong, as the shape is
            // settled first.
            if (auto bad = line_count(got, 1)) return *bad;
            return exists_ ? wrong("NO, but a valid pairing exists") : accepted();
        }
        if (auto bad = line_count(got, 1 + needing_)) return *bad;
        // Line k + 1 of the output fills places 2k and 2k + 1: the partner, then the element it
        // serves.
        std::vector<long long> numbers(2 * needing_);
        for (size_t k = 0; k < needing_; ++k) {
            if (auto bad = token_count(got, k + 1, 2)) return *bad;
            for (size_t e = 0; e < 2; ++e) {
                if (!integer(got[k + 1][e], numbers[2 * k + e])) {
                    return malformed(line_name(k + 1) + " holds " + quoted(got[k + 1][e]) +
                                     ", not an integer");
                }
            }
        }
        // Placed after the parsing, so that a YES with broken lines is reported as malformed
        // before it is called wrong.
        if (!exists_) return wrong("YES, but no valid pairing exists");
        // For each element, the index of the output line that used it as a partner. Pair lines
        // begin at index 1, so 0 is free to mean unused.
        std::vector<size_t> used_on(a_.size(), 0);
        const long long n = static_cast<long long>(a_.size());
        // k counts the pair lines while j walks over all the elements. It moves only at elements
        // whose code is not 1, and so stays below needing_.
        size_t k = 0;
        for (size_t j = 0; j < a_.size(); ++j) {
            if (t_[j] == 1) continue;
            const std::string line = line_name(k + 1);
            const long long i = numbers[2 * k], own = numbers[2 * k + 1];
            const std::string element = "element " + std::to_string(j + 1);
            // The pairs must come in the order of the elements that need one. With codes 1 1 2 2,
            // the first pair has to name element 3 and the second element 4; the same pairs
            // swapped are wrong.
            if (own != static_cast<long long>(j + 1)) {
                return wrong(line + " names element " + std::to_string(own) + ", but " + element +
                             " is the next that needs a partner");
            }
            const std::string partner = line + " has partner " + std::to_string(i);
            // This range test has to come before the lookups below, which use i - 1 as an index.
            if (i < 1 || i > n) return wrong(partner + ", which is not an element");
            if (i >= own) return wrong(partner + ", which does not come before " + element);
            if (t_[i - 1] != 1) {
                return wrong(partner + ", which is not pooled (its code is " +
                             std::to_string(t_[i - 1]) + ")");
            }
            // Equal values are refused too, in line with the strict search in the constructor.
            if (a_[i - 1] >= a_[j]) {
                return wrong(partner + " of value " + std::to_string(a_[i - 1]) +
                             ", which is not smaller than " + std::to_string(a_[j]) +
                             ", the value of " + element);
            }
            if (used_on[i - 1] != 0) {
                return wrong(partner + ", already the partner on " + line_name(used_on[i - 1]));
            }
            used_on[i - 1] = k + 1;
            ++k;
        }
        return accepted();
    }
    std::string expected() const override { return expected_; }

  private:
    std::vector<long long> a_, t_;
    size_t needing_ = 0;
    bool exists_ = true;
    std::string expected_;  // the reference's answer
};

// Circle: "NO" exactly where the reference builds none; else a B's and b G's with k changes.
class Circle : public Checker {
  public:
    Circle(long long a, long long b, long long k)
        : a_(a), b_(b), k_(k), buildable_(k >= 2 && k % 2 == 0 && 2 * std::min(a, b) >= k) {}

    Judgement judge(const std::string& output) const override {
        const Lines got = lines_of(output);
        bool yes = false;
        if (auto bad = verdict_word(got, yes)) return *bad;
        // The number of lines depends on the word: a YES carries the string on a second line, a NO
        // stands alone.
        if (auto bad = line_count(got, yes ? 2 : 1)) return *bad;
        if (!yes) return buildable_ ? wrong("NO, but the circle can be built") : accepted();
        if (auto bad = token_count(got, 1, 1)) return *bad;
        const std::string_view s = got[1][0];
        // Looks for a foreign letter before the question of whether a circle exists, so that such
        // a string is malformed and not wrong. Only the first offending character is shown.
        const size_t other = s.find_first_not_of("BG");
        if (other != std::string_view::npos) {
            return malformed("line 2 holds " + quoted(s.substr(other, 1)) +
                             ", not only the letters B and G");
        }
        if (!buildable_) return wrong("YES, but the reference builds no circle here");
        const long long bs = std::count(s.begin(), s.end(), 'B');
        // Whatever is not a B is a G, because the search above found no other letter.
        const long long gs = static_cast<long long>(s.size()) - bs;
        if (bs != a_ || gs != b_) {
            return wrong("the string has " + std::to_string(bs) + " B and " + std::to_string(gs) +
                         " G, expected " + std::to_string(a_) + " and " + std::to_string(b_));
        }
        long long changes = 0;
        // The remainder joins the last letter to the first, so the seam of the circle counts as
        // well. BBGBG has 4 changes, the last one between its final G and its first B. The string
        // is not empty, as a token has at least one character.
        for (size_t i = 0; i < s.size(); ++i) changes += s[i] != s[(i + 1) % s.size()] ? 1 : 0;
        if (changes != k_) {
            return wrong("the string has " + std::to_string(changes) +
                         " changes around the circle, expected " + std::to_string(k_));
        }
        return accepted();
    }
    std::string expected() const override {
        if (!buildable_) return "NO\n";
        constexpr long long kShownLetters = 200;
        const std::string any = "YES and a string of " + std::to_string(a_) + " B and " +
                                std::to_string(b_) + " G with " + std::to_string(k_) +
                                " changes around the circle";
        // Large instances get the description alone, which keeps the text short and avoids
        // building a huge string.
        if (a_ + b_ > kShownLetters) return any + "\n";
        // B..B G..G followed by k / 2 - 1 pairs BG: two changes at the first block's ends, two
        // per pair.
        const long long pairs = k_ / 2 - 1;
        // Each pair added later takes one B and one G, so both blocks are shortened by that many.
        // For 3 B, 2 G and k = 4 there is one pair, giving BB, G and BG: BBGBG. buildable_ ensures
        // that each block keeps at least one letter.
        std::string s(a_ - pairs, 'B');
        s += std::string(b_ - pairs, 'G');
        for (long long p = 0; p < pairs; ++p) s += "BG";
        return any + ", such as\nYES\n" + s + "\n";
    }

  private:
    long long a_, b_, k_;
    bool buildable_;
};

// Quotient: the answer of the scan over blocks 0 .. B - 1 for some B, a positive multiple of
// 100 (the clock is read every 100 blocks): the candidate of the last qualifying block below B,
// or -1 when none qualifies. Products wrap modulo 2^64.
class Quotient : public Checker {
  public:
    static constexpr unsigned long long kPeriod = 100;  // blocks between two clock readings
    static constexpr unsigned long long kLastBlock = LLONG_MAX - 1;  // the scan's counter bound
    static constexpr long long kMostTests = 200000000;  // blocks tested before giving up

    // Held unsigned because the products are meant to wrap, and overflow in signed arithmetic is
    // undefined.
    Quotient(long long x, long long y)
        : x_(static_cast<unsigned long long>(x)), y_(static_cast<unsigned long long>(y)) {}

    Judgement judge(const std::string& output) const override {
        const Lines got = lines_of(output);
        if (auto bad = line_count(got, 1)) return *bad;
        if (auto bad = token_count(got, 0, 1)) return *bad;
        long long v = 0;
        if (!integer(got[0][0], v)) {
            return malformed("line 1 holds " + quoted(got[0][0]) + ", not a 64-bit integer");
        }
        // If no block below some B qualifies, none below 100 does either, so the first period
        // settles this case. A -1 can also be the candidate of a qualifying block; when some early
        // block qualifies, the search below decides that.
        if (v == -1 && !qualifies_in(0, kPeriod)) return accepted();
        // Adding in unsigned arithmetic keeps the largest 64-bit answer from overflowing, and
        // turns -1 into 0.
        const unsigned long long target = static_cast<unsigned long long>(v) + 1;
        // Has to be handled before the count of trailing zeros, which is undefined for 0. Here
        // each candidate is -1, and so is the result when no block qualifies.
        if (x_ == 0) {
            return v == -1
                       ? accepted()
                       : wrong("every candidate is -1, the answer is " + std::string(got[0][0]));
        }
        const int k = __builtin_ctzll(x_);
        // A multiple of x keeps at least the k trailing zero bits of x, even after wrapping. With
        // x = 6, so k = 1, the answer 10 needs 11 to be such a multiple, which is impossible as 11
        // is odd.
        if (target % (1ULL << k) != 0) return wrong(no_block(got[0][0]));
        // b + 1 = r + j * 2^(64 - k): the solutions of x * (b + 1) = v + 1 modulo 2^64.
        const unsigned long long odd = x_ >> k;
        // Newton's iteration for the inverse modulo 2^64. An odd number is its own inverse modulo
        // 8, so the start is right in 3 bits and each step doubles that: 6, 12, 24, 48, 96. The
        // sixth step changes nothing.
        unsigned long long inverse = odd;
        for (int step = 0; step < 6; ++step) inverse *= 2 - odd * inverse;
        // Zero is set apart because a shift by 64 bits is undefined.
        const unsigned long long mask = k == 0 ? ~0ULL : (1ULL << (64 - k)) - 1;
        // With x = 6 and the answer 11, the target is 12: half of it, 6, times the inverse of 3
        // gives r = 2, hence block 1, and indeed 6 * 2 - 1 = 11.
        const unsigned long long r = ((target >> k) * inverse) & mask;
        const unsigned long long period = mask + 1;  // 0 stands for 2^64
        long long tests = 0;
        // `next` is b + 1, which must be at least 1, so a remainder of 0 starts one period later.
        // If that period is 2^64, it is held as 0 and the loop does not run, leaving no block that
        // gives the answer.
        for (unsigned long long next = r == 0 ? period : r; next != 0 && next - 1 <= kLastBlock;) {
            const unsigned long long b = next - 1;
            // The smallest multiple of 100 above b: 100 for block 99, 200 for block 100. No larger
            // one needs a try, since a block followed by no qualifying one up to a later multiple
            // is also the last one below this.
            const unsigned long long end = (b / kPeriod + 1) * kPeriod;
            if (qualifies(b) && !qualifies_in(b + 1, end)) return accepted();
            // Charges the rest of the period, at most 100, even if the tests stopped earlier. The
            // bound matters when x has many trailing zero bits: the solutions then lie close
            // together and could be tried almost without end.
            tests += static_cast<long long>(end - b);
            if (tests > kMostTests) {
                return unchecked("cannot decide: too many blocks give the candidate " +
                                 std::string(got[0][0]));
            }
            // A period of 0 means that there is a single solution. Otherwise the sum is tested
            // before it is made, since a wrapped `next` would start over at small blocks.
            if (period == 0 || next > ~0ULL - period) break;
            next += period;
        }
        return wrong(no_block(got[0][0]));
    }
    std::string expected() const override {
        // Later blocks overwrite earlier ones, so the last qualifying block of the first hundred
        // remains. With x = 1 and y = 0 the candidate of block b is b, all blocks but 0 qualify,
        // and the example shown is 99.
        long long first = -1;
        for (unsigned long long b = 0; b < kPeriod; ++b) {
            if (qualifies(b)) first = candidate(b);
        }
        return "the candidate of the last qualifying block below some multiple of 100, such as " +
               std::to_string(first) + " after 100 blocks\n";
    }

  private:
    long long candidate(unsigned long long b) const {
        return static_cast<long long>(x_ * (b + 1) - 1);
    }
    bool qualifies(unsigned long long b) const {
        // Both sides wrap as unsigned and are then compared as signed values, so a product that
        // wraps past 2^63 counts as negative.
        return static_cast<long long>(y_ * b) < candidate(b);
    }
    bool qualifies_in(unsigned long long from, unsigned long long to) const {
        for (unsigned long long b = from; b < to; ++b) {
            if (qualifies(b)) return true;
        }
        return false;
    }
    static std::string no_block(std::string_view answer) {
        return "no number of blocks processed, a multiple of 100, gives " + std::string(answer);
    }

    unsigned long long x_, y_;
};

// The tasks with one answer, and the words their answers may hold beside integers.
struct ExactTask {
    const char* task;
    std::vector<std::string> words;
};

// A task listed here is judged by running its reference; prepare handles the others in branches of
// their own. The list is built on the first call and lives until the program ends, so the returned
// reference stays valid.
const std::vector<ExactTask>& exact_tasks() {
    static const std::vector<ExactTask> all = {
        {"stride", {}},  {"change", {}}, {"split", {}},
        {"records", {}}, {"sweeps", {}}, {"levels", {"Yes", "No"}},
    };
    return all;
}

}  // namespace

// Returns a reason why the input cannot be given to this program; prepare takes an empty result to
// mean that it can. An unknown task or program also yields a reason, and so counts as a refusal.
std::string outside(const std::string& task, const std::string& input, const std::string& program) {
    const suite::Statement* statement = suite::statement(task);
    if (!statement) return "unknown task " + task;
    std::string error;
    std::vector<std::string> verdicts;
    if (!statement->validate(input, error, verdicts)) return error;
    // verdicts runs parallel to programs, one entry for each at the same position. Stopping at the
    // shorter of the two keeps both lookups in range.
    for (size_t p = 0; p < statement->programs.size() && p < verdicts.size(); ++p) {
        if (statement->programs[p].name == program) return verdicts[p];
    }
    return "no program " + program + " in " + task;
}

// Gives a checker, or null with the reason in `why`, which is left untouched on success. Only the
// tasks of exact_tasks run the reference program; the other checkers work out from the instance
// what is acceptable.
std::unique_ptr<Checker> prepare(const std::string& task, const std::string& input,
                                 const Reference& reference, Judgement& why) {
    const suite::Statement* statement = suite::statement(task);
    if (!statement) {
        why = unchecked("unknown task " + task);
        return nullptr;
    }
    // The first program of the statement serves as the reference, both for the limits on the input
    // and for the answer.
    const std::string& program = statement->programs[0].name;
    if (task == "pairing") {
        // Large instances are the rule here: one strict reading, and the walk over the bounds
        // only when a number is beyond the 64-bit reads, the one bound the reader leaves open.
        suite::Reading<suite::pairing::Instance> r = suite::pairing::read(input);
        if (!r.ok) {
            why = unchecked(invalid(r.error));
            return nullptr;
        }
        if (r.instance.beyond.token != 0) {
            why = unchecked(invalid(suite::pairing::violation(r.instance, program)));
            return nullptr;
        }
        // The vectors are moved, not copied, so r.instance must not be used after this.
        return std::make_unique<Pairing>(std::move(r.instance.a), std::move(r.instance.t));
    }
    // The strict reader of the task's layout, and the bounds of its reference (the first row).
    const std::string broken = outside(task, input, program);
    if (!broken.empty()) {
        why = unchecked(invalid(broken));
        return nullptr;
    }
    // Comes after the check of the limits, so the reference is started only on an input that
    // passed it.
    for (const ExactTask& e : exact_tasks()) {
        if (task != e.task) continue;
        auto answer = reference_answer(program, input, reference, why);
        if (!answer) return nullptr;
        return std::make_unique<Exact>(std::move(*answer), e.words);
    }
    if (task == "circle") {
        // The result is used without looking at its status, because outside has already accepted
        // the same text above. The same holds for quotient below.
        const auto r = suite::circle::read(input);
        return std::make_unique<Circle>(r.instance.a, r.instance.b, r.instance.k);
    }
    if (task == "quotient") {
        const auto r = suite::quotient::read(input);
        return std::make_unique<Quotient>(r.instance.x, r.instance.y);
    }
    // Reached by a task that has a statement but neither an entry in exact_tasks nor a branch
    // here. A new task needs one of the two.
    why = unchecked("no checker for task " + task);
    return nullptr;
}

}  // namespace cli
