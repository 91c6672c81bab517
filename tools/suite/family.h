// The benchmark families of a task, each stated once: the generator of its instances, what its
// size means and the sizes it accepts, the sizes the benchmark runner measures with the cost
// model of each program that the runner's growth check fits, its cost guards, and the size of its
// case in the task's problem packages. A task states them in TASK/suite/families.h, its
// `benchmarks()`; bench-gen and `algosuite gen` write their instances, `bench-gen --json` gives
// the rest to bench/run as data, and the export writes each family's package case in-process.
#pragma once

#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace suite {

// Buffered decimal output of an instance, to a file (a write that fails calls `failed` with the
// operating system's reason, which ends the run) or into a string: instances run to tens of
// millions of numbers.
class Out {
  public:
    Out(std::FILE* file, void (*failed)(int error));
    explicit Out(std::string& into);
    // A number, after one space unless it opens its line: the separator is written before the
    // number, never held at the end of a buffer that a flush may already have written.
    void num(long long v);
    void line();
    void flush();

  private:
    std::FILE* file_ = nullptr;
    void (*failed_)(int error) = nullptr;
    std::string* into_ = nullptr;
    std::vector<char> buf_;
    std::size_t used_ = 0;
    bool line_start_ = true;
};

// What a family's generator writes with: the seeded random numbers and the output.
struct Generator {
    std::mt19937_64 rng;
    Out& out;
    long long below(long long bound) { return static_cast<long long>(rng() % bound); }
    void num(long long v) { out.num(v); }
    void line() { out.line(); }
};

// A program's cost on a family, for the growth check of bench/run: an arithmetic expression
// (numbers, + - * / // **, parentheses, lg, ln, ceil, floor, min, max) over the family's size
// and parameters, with the case's parameters of the program's cost in words (shown beside the
// row's cost, "A = 60, n = 10"), and whether the method is deliberately slow (measured only up to
// the size where a run takes about bench/run's --slow-limit).
struct Model {
    std::string program;
    std::string cost;
    std::string note;
    bool slow = false;
};

// A cost guard: one run of the program on the family's instance of that size, shaped for the
// path a mechanism of its method keeps within its cost, against a ceiling of processor time.
struct Guard {
    std::string program;
    long long size;
    double ceiling;  // seconds
};

// One family, written with named setters:
//   family("TASK-random").sized("n, random values", 1, kStreamed).writes(write_random)
//       .measured_at(ladder(1000000, 6), "n").model("TASK-METHOD", "2 * n")
//       .guard("TASK-METHOD", 200000, 2.0).in_packages(200000, "n")
struct Family {
    std::string name;     // TASK-REST
    std::string meaning;  // what its size means
    long long lo = 1, hi = 1;
    void (*write)(Generator& g, long long size) = nullptr;
    std::vector<long long> measured;  // the sizes bench/run measures
    std::string axis;                 // the size as the tables name it ("n", "a+b", "n = m")
    std::string variable = "n";       // the size's name in the models
    long long multiple = 1;           // a slow method's last size is a multiple of it
    std::vector<std::pair<std::string, std::string>>
        parameters;  // in order, each over the ones before
    std::vector<Model> models;
    std::vector<Guard> guards;
    long long package_size = 0;  // its case in the problem packages; 0 for none
    std::string package_counts;  // what that size counts in the case's name ("n": NAME-n200000)

    Family& sized(std::string what, long long least, long long most) {
        meaning = std::move(what);
        lo = least;
        hi = most;
        return *this;
    }
    Family& writes(void (*generator)(Generator& g, long long size)) {
        write = generator;
        return *this;
    }
    Family& measured_at(std::vector<long long> sizes, std::string named, long long step = 1) {
        measured = std::move(sizes);
        axis = std::move(named);
        multiple = step;
        return *this;
    }
    Family& size_named(std::string letter) {
        variable = std::move(letter);
        return *this;
    }
    Family& with(std::string parameter, std::string expression) {
        parameters.emplace_back(std::move(parameter), std::move(expression));
        return *this;
    }
    Family& model(std::string program, std::string cost, std::string note = "") {
        models.push_back({std::move(program), std::move(cost), std::move(note), false});
        return *this;
    }
    Family& slow_model(std::string program, std::string cost, std::string note = "") {
        models.push_back({std::move(program), std::move(cost), std::move(note), true});
        return *this;
    }
    Family& guard(std::string program, long long size, double ceiling) {
        guards.push_back({std::move(program), size, ceiling});
        return *this;
    }
    Family& in_packages(long long size, std::string counts) {
        package_size = size;
        package_counts = std::move(counts);
        return *this;
    }
};

inline Family family(std::string name) {
    Family f;
    f.name = std::move(name);
    return f;
}

// A program whose time bench/run holds to a multiple of the input-reading floor's.
struct Budget {
    std::string program;
    double factor;
};

// Everything a task states about its benchmarks.
struct Benchmarks {
    std::vector<Family> families;
    std::vector<Budget> budgets;
};

// `count` sizes halving down from `top`, rounded down to a multiple of `multiple`, ascending.
std::vector<long long> ladder(long long top, int count, long long multiple = 1);
// `count` sizes doubling up from `first`.
std::vector<long long> doubling(long long first, int count);

// The instance of `f` at `size` that `seed` gives, as `bench-gen FAMILY SIZE SEED` writes it.
std::string instance_of(const Family& f, long long size, unsigned long long seed);

// The largest sizes keep a generator's own memory (at most about 250 MB for the families that
// hold the instance) and the counts it writes within bounds; sizes are 64-bit signed.
constexpr long long kMillion = 1000000;
constexpr long long kHeld = 10 * kMillion;       // families that hold O(size) numbers in memory
constexpr long long kStreamed = 100 * kMillion;  // families that write O(size) numbers directly

// The largest value the families write where a task reads values, 10^9, within every task's
// values (the packages' cases check each instance against its task's bounds).
constexpr long long kFamilyValue = 1000000000;

}  // namespace suite
