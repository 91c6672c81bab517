/*
 * Prepares the inputs sent to a program and judges how each run ends. Hand-written inputs pass
 * through as exact bytes, while examples are cut into tokens whose leading integers get a slot
 * letter from the row's layout. The slot decides which large numbers a mutant may hold at that
 * place. load_examples comes before mutants, which draws on its token lists and allowed values.
 * faults runs the program on a list of inputs from several threads and returns one verdict per
 * input, in input order.
 */
#include "hostile/engine.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "run.h"
#include "table.h"

namespace hostile {

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kSeed = 20240617;
constexpr unsigned kMostThreads = 8;
constexpr size_t kLongestMutatedExample = 100;  // tokens

std::string file_text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The files DIR/*.in in name order; none when DIR does not exist.
std::vector<fs::path> inputs_in(const fs::path& dir) {
    std::vector<fs::path> files;
    if (!fs::is_directory(dir)) return files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".in")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Turns a count read from an instance into a usable length: -3 gives 0, and 5 with 3 numbers left
// gives 3. Testing the sign first keeps a negative count from becoming a huge size_t.
size_t clamp_count(long long c, size_t left) {
    return c <= 0 ? 0 : std::min(static_cast<size_t>(c), left);
}

Strings tokens_of(const std::string& text) {
    std::istringstream in(text);
    Strings tokens;
    for (std::string t; in >> t;) tokens.push_back(t);
    return tokens;
}

// Reads a token as the programs' formatted extraction would see an integer: an optional sign
// and digits. Values beyond 64 bits saturate.
bool integer_token(const std::string& t, long long& value) {
    // A sign is skipped only when something follows it, so a lone "-" reaches the digit loop and
    // is refused there.
    size_t i = t.size() > 1 && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i == t.size()) return false;
    __int128 v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        // Stopping at LLONG_MAX + 1 keeps the 128-bit value from overflowing on long tokens, yet
        // leaves room for -9223372036854775808, whose magnitude is one more than LLONG_MAX. A
        // positive value that large is clamped to LLONG_MAX below.
        v = std::min<__int128>(v * 10 + (t[i] - '0'), static_cast<__int128>(LLONG_MAX) + 1);
    }
    if (t[0] == '-') v = -v;
    value = static_cast<long long>(std::clamp<__int128>(v, LLONG_MIN, LLONG_MAX));
    return true;
}

// The numbers up to the first token that is no integer (reading stops there) and their slots.
std::string slots_of(const Sweep& row, const Strings& tokens, Numbers& numbers) {
    long long v = 0;
    for (const std::string& t : tokens) {
        if (!integer_token(t, v)) break;
        numbers.push_back(v);
    }
    // Callers index numbers and tokens by position in this string, so a layout must not return
    // more letters than it was given numbers.
    return row.layout(numbers);
}

// A mutant stays within the sweep when every number it holds, read in the slot it lands in
// after drops and duplicates, is small or one its slot allows.
bool admissible(const Sweep& row, const Examples& ex, const std::string& text) {
    const Strings tokens = tokens_of(text);
    Numbers numbers;
    const std::string slots = slots_of(row, tokens, numbers);
    for (size_t i = 0; i < slots.size(); ++i) {
        if (numbers[i] >= -row.small && numbers[i] <= row.small) continue;
        const auto it = ex.allowed.find(slots[i]);
        // The token is compared as spelled, not by value: with small at 1000, "+5000" is refused
        // where only "5000" is allowed.
        if (it == ex.allowed.end() || it->second.count(tokens[i]) == 0) return false;
    }
    return true;
}

std::string join(const Strings& tokens) {
    std::string text;
    for (size_t i = 0; i < tokens.size(); ++i) text += (i == 0 ? "" : " ") + tokens[i];
    return text + "\n";
}

// Mixes the program's name into the seed, so each program has its own random sequence, the same on
// every run.
std::uint64_t seed_of(const std::string& program) {
    std::uint64_t h = 1469598103934665603ULL;  // FNV-1a, stable across platforms
    for (unsigned char c : program) h = (h ^ c) * 1099511628211ULL;
    return kSeed ^ h;
}

std::string first_line(const std::string& s) {
    return s.substr(0, s.find('\n'));
}

// The line of a sanitizer report that says what went wrong, else the first line.
std::string report_line(const std::string& err) {
    for (const char* mark : {"runtime error:", "ERROR:"}) {
        const size_t at = err.find(mark);
        // When the mark is on the first line, rfind gives npos, and adding 1 wraps it to 0, the
        // start of the text.
        if (at != std::string::npos) return first_line(err.substr(err.rfind('\n', at) + 1));
    }
    return first_line(err);
}

// What is wrong with one run, or "" when it ended as the suite's programs must.
std::string fault(const Sweep& row, const Outcome& r) {
    if (r.timed_out) return "no end within the time limit";
    if (r.signal != 0) {
        return "killed by signal " + std::to_string(r.signal) + ": " + report_line(r.err);
    }
    Lines lines;
    const bool formatted = split_lines(r.out, lines) && row.format(lines);
    if (r.status == 0) {
        if (!r.err.empty()) return "status 0 with standard error " + first_line(r.err);
        return formatted ? "" : "output not in the program's format: " + first_line(r.out);
    }
    if (r.status == 1) {
        const std::string name = row.program + ": ";
        // The newline count comes first, so back() is never called on an empty string. The size
        // test demands at least one character of message between the prefix and the newline.
        const bool one_line = std::count(r.err.begin(), r.err.end(), '\n') == 1 &&
                              r.err.back() == '\n' && r.err.size() > name.size() + 1 &&
                              r.err.compare(0, name.size(), name) == 0;
        if (!one_line) return "status 1 without one line naming the program: " + first_line(r.err);
        return r.out.empty() || formatted ? "" : "status 1 after output not in the format";
    }
    return "exit status " + std::to_string(r.status) + ": " + report_line(r.err);
}

}  // namespace

void PrintTo(const Sweep& row, std::ostream* out) {
    *out << row.program;
}

Strings operator+(Strings a, const Strings& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string pad(std::string slots, size_t size, char letter) {
    while (slots.size() < size) slots += letter;
    return slots.substr(0, size);
}

// Taking the smaller of at and size keeps the subtraction from wrapping when an instance ends
// before position at.
size_t fill(std::string& slots, size_t at, long long count, char letter, size_t size) {
    const size_t k = clamp_count(count, size - std::min(at, size));
    for (size_t i = 0; i < k; ++i) slots += letter;
    return at + k;
}

// Gives one letter per number, even for a truncated instance. For 2 1 10 20 3 4 with letters a and
// b the result is "nqvvab"; for the single number 7 it is "n".
std::string queries_layout(const Numbers& x, char first, char second) {
    std::string s = pad("nq", std::min<size_t>(x.size(), 2), 'q');
    const size_t start = fill(s, 2, x.empty() ? 0 : x[0], 'v', x.size());
    for (size_t at = start; at < x.size(); ++at) s += (at - start) % 2 == 0 ? first : second;
    return s;
}

Strings written_inputs(const Sweep& row) {
    std::vector<fs::path> dirs;
    if (row.junk) dirs.push_back(fs::path(SUITE_SOURCE_DIR) / "tests" / "hostile" / "junk");
    dirs.push_back(example_folder(row.task, "hostile"));
    for (const std::string& group : row.groups) {
        const fs::path dir = example_folder(row.task, "hostile") / group;
        // A group named by the row must exist, whereas a task without a hostile folder simply adds
        // no inputs.
        if (!fs::is_directory(dir)) throw std::runtime_error("no input group " + dir.string());
        dirs.push_back(dir);
    }
    Strings inputs;
    for (const fs::path& dir : dirs)
        for (const fs::path& file : inputs_in(dir)) inputs.push_back(file_text(file));
    return inputs;
}

Examples load_examples(const Sweep& row) {
    Examples ex;
    // The replacement sets are allowed from the start; otherwise admissible would refuse mutants
    // that hold a large replacement.
    for (const auto& [slot, set] : row.sets) ex.allowed[slot].insert(set.begin(), set.end());
    const std::vector<fs::path> inputs = example_inputs(row.task);
    for (const std::string& name : row.costly_examples + row.unswept_examples) {
        const auto named = [&](const fs::path& file) { return file.stem() == name; };
        // A misspelled or renamed example stops the sweep here instead of silently losing its
        // exception.
        if (std::none_of(inputs.begin(), inputs.end(), named))
            throw std::runtime_error("no example " + name + ".in in " + row.task + "/examples");
    }
    for (const fs::path& file : inputs) {
        const Strings& unswept = row.unswept_examples;
        if (std::find(unswept.begin(), unswept.end(), file.stem().string()) != unswept.end())
            continue;
        const Strings tokens = tokens_of(file_text(file));
        // A long row adds no shape of input that a short one lacks, only the cost of its many
        // prefixes and edits; the example table still answers it.
        if (tokens.size() > kLongestMutatedExample) continue;
        // The tokens are stored before the costly test, so a costly example is still mutated while
        // its numbers stay out of allowed.
        ex.tokens.push_back(tokens);
        const Strings& costly = row.costly_examples;
        if (std::find(costly.begin(), costly.end(), file.stem().string()) != costly.end()) continue;
        Numbers numbers;
        const std::string slots = slots_of(row, ex.tokens.back(), numbers);
        for (size_t i = 0; i < slots.size(); ++i) ex.allowed[slots[i]].insert(ex.tokens.back()[i]);
    }
    return ex;
}

// Collects mutants in a set, which removes duplicates and fixes their order. The systematic edits
// come first: each replacement, drop and duplicate of one token, and each proper prefix of the
// text. The random mutants follow.
Strings mutants(const Sweep& row, const Examples& ex) {
    std::set<std::string> out;
    auto add = [&](const std::string& text) {
        if (admissible(row, ex, text)) out.insert(text);
    };
    // Slots are worked out anew for the tokens given, because an earlier drop or insert may have
    // shifted them. A position without a slot, or a slot without a set, yields no replacements.
    auto set_of = [&](const Strings& tokens, size_t i) {
        Numbers numbers;
        const std::string slots = slots_of(row, tokens, numbers);
        const auto it = i < slots.size() ? row.sets.find(slots[i]) : row.sets.end();
        return it == row.sets.end() ? Strings{} : it->second;
    };
    for (const auto& tokens : ex.tokens) {
        const std::string text = join(tokens);
        for (size_t i = 0; i < tokens.size(); ++i) {
            for (const std::string& r : set_of(tokens, i)) {
                auto t = tokens;
                t[i] = r;
                add(join(t));
            }
            auto dropped = tokens, doubled = tokens;
            dropped.erase(dropped.begin() + i);
            doubled.insert(doubled.begin() + i, tokens[i]);
            add(join(dropped));
            add(join(doubled));
        }
        // Cuts fall between characters, so they also shorten numbers: "12 345" gives "12 3". The
        // first cut is the empty input, and the last lacks only the final newline.
        for (size_t cut = 0; cut < text.size(); ++cut) add(text.substr(0, cut));
    }
    // Without examples there is nothing to pick from, and below(0) would divide by zero.
    if (ex.tokens.empty()) return {out.begin(), out.end()};
    std::mt19937_64 rng(seed_of(row.program));
    // A plain remainder gives the same picks with every standard library, which
    // std::uniform_int_distribution does not promise.
    auto below = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    for (int m = 0; m < row.random_mutants; ++m) {
        auto tokens = ex.tokens[below(ex.tokens.size())];
        const size_t edits = 2 + below(3);
        for (size_t e = 0; e < edits && !tokens.empty(); ++e) {
            const size_t i = below(tokens.size());
            const Strings set = set_of(tokens, i);
            switch (below(5)) {
                case 0:
                    if (!set.empty()) tokens[i] = set[below(set.size())];
                    break;
                case 1:
                    tokens.erase(tokens.begin() + i);
                    break;
                case 2:
                    tokens.insert(tokens.begin() + i, tokens[i]);
                    break;
                case 3:
                    // Writes a small number from -2 to 12.
                    tokens[i] = std::to_string(static_cast<long long>(below(15)) - 2);
                    break;
                default:
                    if (i + 1 < tokens.size()) std::swap(tokens[i], tokens[i + 1]);
            }
        }
        std::string text = join(tokens);
        if (below(4) == 0) text = text.substr(0, below(text.size() + 1));
        add(text);
    }
    const Strings all(out.begin(), out.end());
    if (all.size() <= row.most_mutants) return all;
    Strings chosen;
    for (size_t k = 0; k < row.most_mutants; ++k)
        chosen.push_back(all[k * all.size() / row.most_mutants]);
    return chosen;
}

Strings faults(const Sweep& row, const Strings& inputs) {
    RunOptions options;
    options.seconds = kSanitized ? 60 : 20;
    Strings found(inputs.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to one thread only. As found already has its full
        // size, threads write to separate elements and need no lock.
        for (size_t i; (i = next++) < inputs.size();) {
            try {
                found[i] = fault(row, run(row.program, inputs[i], options));
            } catch (const std::exception& e) {
                // An exception leaving a thread's function would end the whole test process, so it
                // becomes the verdict for this input.
                found[i] = std::string("harness: ") + e.what();
            }
        }
    };
    const unsigned threads = std::min(process::cores(), kMostThreads);
    std::vector<std::thread> pool;
    for (unsigned k = 0; k < threads; ++k) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
    return found;
}

}  // namespace hostile
