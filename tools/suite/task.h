// The shape of a task's descriptor, and the one type-erased view of a task that every tool and
// test reads. Each task writes its descriptor once, in TASK/suite/TASK.h: a struct of static
// members over its Instance type (what each member is, below at TaskOf); the registry lists the
// descriptors in the order of tasks.txt (tools/suite/registry.cpp; CMake writes the list), and
// everything else that treats every task alike (the subcommands of algosuite, the test tables,
// the benchmark runner's order) reads them through `tasks()`.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "suite/limits.h"
#include "suite/source.h"

namespace suite {

struct Benchmarks;  // suite/family.h

enum class Relation {
    Reference,  // the task's reference program, checked against a brute force or fixed answers
    Agrees,     // writes the reference's output on every instance it runs on
    Differs,    // writes another output than the reference on some instances
};

// "reference", "agrees" or "differs".
std::string relation_name(Relation relation);

// The width of a program's reads of the numbers: every number as 32 or 64 bits, nothing at
// all, or 32 bits but 64 for the numbers its layout marks wide (a descriptor's kAmounts says which
// in words, its kAmountsFloor names the benchmark floor's mode that reads so).
enum class Width { Nothing, Bits32, Bits64, Amounts64 };

// One number of an instance in input order as the programs read it, or a quantity formed from
// the numbers before it (a sum, a product), which bounds may name as well.
struct Number {
    Name name;         // in messages: "a[3]", "a[1] + ... + a[3]", "K * M"
    const char* slot;  // what the bounds call it: "a[i]", "a[1] + ... + a[i]", "K * M"
    Wide value;        // as its field in the Instance holds it, or the formed quantity
    bool formed = false;
    bool wide = false;  // read as 64 bits under Width::Amounts64
};

// Visits the numbers of an instance in input order until `visit` returns false.
using Visit = std::function<bool(const Number&)>;

// One end of a package bound, for the report of the values that a package's cases reach: the
// end as the label writes it ("1", "n", "200000"; "" where the bound has no end on that side),
// the end as a number where it is one, and why no case reaches it where none need to (a
// file-size ceiling, a rule with no extreme; "" where a case must reach it).
struct End {
    std::string text;
    std::optional<Wide> at;
    std::string excuse;
};

// A bound's quantity in one instance: its smallest and largest value there and whether they
// reach the bound's lower and upper ends; `held` false where the instance holds no such number
// (a row without queries).
struct Reach {
    bool held = false;
    Wide least = 0, most = 0;
    bool low = false, high = false;
};

// What a package bound tests: its two ends and, where its quantity is not simply the values of
// its slot against numeric ends (a sum over the cases, starts against n), the measure of it.
template <class Instance>
struct Extent {
    End low, high;
    Reach (*measure)(const Instance& in) = nullptr;
};

// A named bound of a program's limits: the slot it bounds, its label as the task card writes it
// (formed from the constants it checks), and its test. A broken bound reads
// "NAME = VALUE breaks LABEL" plus the detail, where there is one ("v[2] = 5 breaks v[i] divides
// A = 12"). A bound of a task's package also states its extent: a case of the package reaches
// each of its ends, or the end says why none does.
template <class Instance>
struct Bound {
    const char* slot;
    std::string label;
    bool (*holds)(Wide value, const Instance& in);
    std::string (*detail)(const Instance& in) = nullptr;
    Extent<Instance> extent = {};
};

// The extent of a bound LO <= slot <= HI: the slot's values against the two numbers.
template <class Instance>
Extent<Instance> between(Wide lo, Wide hi) {
    return {{to_text(lo), lo, ""}, {to_text(hi), hi, ""}};
}

// The bound LO <= NAME <= HI, its label formed from the two constants; NAME is the slot unless
// `name` gives another ("a[i], b[i]" for a bound of two slots), its extent between them.
template <class Instance, long long Lo, long long Hi>
Bound<Instance> range(const char* slot, const char* name = nullptr) {
    return {slot, to_text(Lo) + " <= " + (name != nullptr ? name : slot) + " <= " + to_text(Hi),
            [](Wide v, const Instance&) { return v >= Lo && v <= Hi; }, nullptr,
            between<Instance>(Lo, Hi)};
}

// The bound `b` with the extent `e`, for a bound that the package shares with a program's row.
template <class Instance>
Bound<Instance> reaching(Bound<Instance> b, Extent<Instance> e) {
    b.extent = std::move(e);
    return b;
}

// The bound `b` whose lower end no case reaches, for the reason given.
template <class Instance>
Bound<Instance> unreached_low(Bound<Instance> b, std::string why) {
    b.extent.low.excuse = std::move(why);
    return b;
}

// The bound `b` as a rule with no extreme to reach ("v[i] divides A"), for the reason given: no
// quantity is measured.
template <class Instance>
Bound<Instance> rule(Bound<Instance> b, const std::string& why) {
    b.extent = {
        {"", std::nullopt, why}, {"", std::nullopt, why}, [](const Instance&) { return Reach{}; }};
    return b;
}

// The reach of bound `b` in an instance: its measure, or the values of its slot among the
// numbers that `walk` visits.
template <class Instance>
Reach reach(const Instance& in, bool (*walk)(const Instance&, const Visit&),
            const Bound<Instance>& b) {
    if (b.extent.measure != nullptr) return b.extent.measure(in);
    Reach r;
    walk(in, [&](const Number& x) {
        if (std::strcmp(x.slot, b.slot) != 0) return true;
        r.least = r.held ? std::min(r.least, x.value) : x.value;
        r.most = r.held ? std::max(r.most, x.value) : x.value;
        r.held = true;
        return true;
    });
    r.low = r.held && b.extent.low.at && r.least == *b.extent.low.at;
    r.high = r.held && b.extent.high.at && r.most == *b.extent.high.at;
    return r;
}

// One program of a task: its relation to the reference, the range where it runs (the label for
// people and the predicate for the tools, both empty for every instance), its cost exactly as
// its head comment writes it, how it reads the numbers (the benchmark floor reads the same way;
// `synced` where it keeps the C streams synchronised), and the bounds of its limits in input
// order. A descriptor writes each row with named setters, one a field:
//   row<Instance>("TASK-METHOD").same_as_reference()
//       .runs_only_where("n <= 10", [](const Instance& in) { return in.a.size() <= 10; })
//       .cost("O(2^n * n)").reads64().limits({kCount, kValue})
template <class Instance>
struct Row {
    std::string name;
    Relation relation = Relation::Agrees;
    std::string range;
    std::function<bool(const Instance&)> runs;
    std::string cost_text;
    Width width = Width::Bits64;
    bool synced = false;
    std::vector<Bound<Instance>> bounds;

    // Its relation to the task's reference: the reference itself, the same output wherever it
    // runs, or another output on some instances, on purpose.
    Row& reference() { return relation = Relation::Reference, *this; }
    Row& same_as_reference() { return relation = Relation::Agrees, *this; }
    Row& differs_on_purpose() { return relation = Relation::Differs, *this; }
    // The instances it runs on, where not every one: the label and its test.
    Row& runs_only_where(std::string label, std::function<bool(const Instance&)> test) {
        range = std::move(label);
        runs = std::move(test);
        return *this;
    }
    // Its cost, word for word as its head comment writes it.
    Row& cost(std::string text) { return cost_text = std::move(text), *this; }
    // How it reads the numbers: every number as 32 or 64 bits, nothing, or 32 bits with the
    // numbers its layout marks wide as 64; `synced_streams` where it keeps the C streams
    // synchronised.
    Row& reads32() { return width = Width::Bits32, *this; }
    Row& reads64() { return width = Width::Bits64, *this; }
    Row& reads_nothing() { return width = Width::Nothing, *this; }
    Row& reads_amounts64() { return width = Width::Amounts64, *this; }
    Row& synced_streams() { return synced = true, *this; }
    // The named bounds of its limits, in input order.
    Row& limits(std::vector<Bound<Instance>> all) { return bounds = std::move(all), *this; }
};

// The row of the program `name`, its fields set by the setters above.
template <class Instance>
Row<Instance> row(std::string name) {
    Row<Instance> r;
    r.name = std::move(name);
    return r;
}

// "NAME = VALUE breaks BOUND": the first bound of the list that the instance breaks, in input
// order, its read width first ("a[3] = 3000000000 breaks a[i] <= 2147483647, the 32-bit read
// of TASK-METHOD"), or "" when it lies within them all.
template <class Instance>
std::string violation(const Instance& in, bool (*walk)(const Instance&, const Visit&),
                      const std::string& program, Width width,
                      const std::vector<Bound<Instance>>& bounds) {
    std::string message;
    std::size_t count = 0;
    walk(in, [&](const Number& x) {
        Wide value = x.value;
        bool beyond = false;
        if (!x.formed) {
            ++count;
            beyond = in.beyond.token == count;
            if (beyond) value = in.beyond.value;
        }
        const auto broken = [&](const std::string& label) {
            message = x.name.text() + " = " + (beyond ? in.beyond.text : to_text(value)) +
                      " breaks " + label;
            return false;
        };
        const int bits = width == Width::Nothing                                           ? 0
                         : width == Width::Bits64 || (width == Width::Amounts64 && x.wide) ? 64
                                                                                           : 32;
        if (!x.formed && bits != 0) {
            const Wide top = bits == 32 ? kInt32Max : kInt64Max;
            const Wide bottom = bits == 32 ? kInt32Min : kInt64Min;
            const std::string read = ", the " + std::to_string(bits) + "-bit read of " + program;
            if (value > top) return broken(std::string(x.slot) + " <= " + to_text(top) + read);
            if (value < bottom)
                return broken(std::string(x.slot) + " >= " + to_text(bottom) + read);
        }
        for (const Bound<Instance>& b : bounds) {
            if (std::strcmp(b.slot, x.slot) != 0 || b.holds(value, in)) continue;
            return broken(b.label + (b.detail ? b.detail(in) : ""));
        }
        return true;
    });
    return message;
}

// The verdict of a checker on an output, numbered as the exit status of `algosuite check`.
enum class Verdict { Accepted = 0, Wrong = 1, Malformed = 2, Unchecked = 3 };

struct Judgement {
    Verdict verdict = Verdict::Accepted;
    std::string message;  // one line: "accepted", or what is wrong
};

Judgement accepted();
Judgement wrong(const std::string& why);
Judgement malformed(const std::string& why);

// The reference's answer on one instance against the brute force, for the comparison of the
// programs: agreed, differed, or not checked (the instance is too large for the brute force);
// `expected` says what the brute force wants, for the report of a difference.
enum class Oracle { Skipped, Agrees, Differs };

struct Agreement {
    Oracle oracle = Oracle::Skipped;
    std::string expected;
};

// The checker of a task whose every instance has one answer: the output must hold the tokens of
// the reference's answer, equal as strings, and otherwise is malformed where a token is not a
// number where the answer has one, or not one of `words`.
Judgement check_exact(Source& output, const std::string& expected,
                      const std::vector<std::string>& words);
Judgement check_exact(const std::string& output, const std::string& expected,
                      const std::vector<std::string>& words);

// The reference's answer against the brute force's expected one, as check_exact judges it.
Agreement agreement(const std::string& expected, const std::string& answer,
                    const std::vector<std::string>& words);

// Every instance of a task up to a size N, in size order (fewer elements first, then in
// lexicographic order of their numbers): what `--exhaustive N` of compare and stress run.
struct Exhaustive {
    std::string text;  // the instances of size up to N
    // The largest N whose instances run within a minute on a 15-core machine: the processor
    // time of a run per program and instance (about 3 ms; 0.9 s for quotient) times the runs,
    // over 15 processors.
    int default_size;
    // How many instances the size gives; a long double, since an unchecked size overflows.
    long double (*count)(int size);
};

// Fewer exhaustive instances than this fit in memory with every program's answers.
constexpr long double kMostExhaustive = 10000000;

// An instance with a name, as a file of a package names it ("most-sweeps-n5000").
template <class Instance>
struct Named {
    std::string name;
    Instance instance;
};

// The first bound of a task's problem package (algosuite package) that the instance breaks: the
// package's own bounds (D::package_bounds(), narrower than the reference's limits, so that a
// judge's files stay small), then the reference's limits, in input order; "" within them all.
// What the package's input validator enforces and its statement states.
template <class D>
std::string package_violation(const typename D::Instance& in) {
    using Instance = typename D::Instance;
    const Row<Instance>& reference = D::rows()[0];
    std::vector<Bound<Instance>> bounds = D::package_bounds();
    bounds.insert(bounds.end(), reference.bounds.begin(), reference.bounds.end());
    return violation(in, D::walk, reference.name, reference.width, bounds);
}

// The random cases of a task's problem package: the first kPackageDraws instances (or every
// fixed one) of the sequence that `seed` starts, of size kPackageDrawSize, each the first draw
// within the package's bounds out of kPackageDrawTries, named "random-K" (or "fixed-K"). The
// export and the package's generator both make them here, so that the generator writes the same
// bytes.
constexpr int kPackageDraws = 4;
constexpr int kPackageDrawSize = 30;
constexpr int kPackageDrawTries = 1000;
template <class D>
std::vector<Named<typename D::Instance>> package_draws(unsigned long long seed) {
    std::vector<Named<typename D::Instance>> result;
    std::mt19937_64 rng(seed);
    const int count = D::kFixed ? D::count(kPackageDraws) : kPackageDraws;
    for (int i = 0; i < count; ++i) {
        const std::string name = (D::kFixed ? "fixed-" : "random-") + std::to_string(i + 1);
        for (int tries = 0; tries < kPackageDrawTries; ++tries) {
            typename D::Instance in = D::draw(rng, i, kPackageDrawSize);
            if (!package_violation<D>(in).empty()) continue;
            result.push_back({name, std::move(in)});
            break;
        }
    }
    return result;
}

// The checker of task D on an output, as `algosuite check` and the package's output validator
// judge it: `reference` is the reference's answer where the task is exact (unused otherwise).
template <class D>
Judgement judge(const typename D::Instance& in, Source& output, const std::string& reference) {
    if constexpr (D::kExact) {
        return check_exact(output, reference, D::words());
    } else {
        return D::check(in, output);
    }
}

// The length in bytes of the longest correct answer: the reference's answer where the task is
// exact, else the longest the task allows.
template <class D>
std::uint64_t longest_answer(const typename D::Instance& in, const std::string& reference) {
    if constexpr (D::kExact) {
        return reference.size();
    } else {
        return D::answer_bytes(in);
    }
}

// The longest output a checker reads: a longer one is a wrong answer.
constexpr std::uint64_t kOutputFactor = 4;           // times the longest correct answer
constexpr std::uint64_t kOutputAllowance = 1 << 20;  // plus these many bytes
inline std::uint64_t output_limit(std::uint64_t longest) {
    return kOutputFactor * longest + kOutputAllowance;
}

// A program row without its instance type.
struct Program {
    std::string task;
    std::string name;
    Relation relation;
    std::string range;  // empty when it runs on every instance of its task
    std::string cost;
    std::string reads;  // how it reads the numbers, in words
    std::string floor;  // the reading mode of the benchmark floor
    std::vector<std::string> bounds;
};

// A bound of a task's package without its instance type: its label and its two ends.
struct PackageBound {
    std::string label;
    End low, high;
};

// One instance of a task, its type hidden.
class Case {
  public:
    virtual ~Case() = default;
    virtual std::string input() const = 0;
    // Whether program row `program` runs on this instance: its range's predicate.
    virtual bool runs(std::size_t program) const = 0;
    // The first bound of program row `program` that the instance breaks, or "".
    virtual std::string violation(std::size_t program) const = 0;
    // The first bound of the task's package that the instance breaks, or "" (package_violation).
    virtual std::string package_violation() const = 0;
    // Per bound of the task's package, in its order: the values of the bound's quantity that
    // this instance holds and whether they reach its ends.
    virtual std::vector<Reach> reach() const = 0;
    // The task's checker on an output, read from `output` one token at a time; `reference` is
    // the reference's answer where the task has one answer per instance (unused otherwise).
    virtual Judgement check(Source& output, const std::string& reference) const = 0;
    Judgement check(const std::string& output, const std::string& reference) const {
        Source source(output);
        return check(source, reference);
    }
    // The length in bytes of the longest correct answer: the reference's answer where the task
    // has one, else the longest the task allows.
    virtual std::uint64_t answer_bytes(const std::string& reference) const = 0;
    // What a correct answer is, for reports: the reference's answer, or a description of the
    // answers the task allows.
    virtual std::string expected(const std::string& reference) const = 0;
    // The reference's answer against the brute force.
    virtual Agreement oracle(const std::string& answer) const = 0;
    // Correct answers other than `answer` (the reference's) that the task's knowledge makes,
    // such as another arrangement of a circle; none for most tasks.
    virtual std::vector<std::string> alternatives(const std::string& answer) const = 0;
    // Offers smaller instances within the limits of every program of the task, the boldest cuts
    // first, one at a time, until `take` returns false.
    virtual void smaller(const std::function<bool(std::unique_ptr<Case>)>& take) const = 0;
};

// A named instance of a task, its type hidden.
struct NamedCase {
    std::string name;
    std::unique_ptr<Case> instance;
};

// A task, its type hidden.
class Task {
  public:
    virtual ~Task() = default;
    virtual const std::string& name() const = 0;
    virtual const std::string& summary() const = 0;       // one line
    virtual const std::string& input_layout() const = 0;  // a newline after each line
    virtual const std::string& output_layout() const = 0;
    virtual const std::vector<Program>& programs() const = 0;  // the reference first
    // The labels of the package's bounds, in the descriptor's order.
    virtual const std::vector<std::string>& package_bounds() const = 0;
    // The same bounds with their ends, for the report of the values that the cases reach.
    virtual const std::vector<PackageBound>& package_ends() const = 0;
    // Instances at the ends of the package's bounds that the package's other cases do not
    // reach, each named for the end it reaches.
    virtual std::vector<NamedCase> bound_cases() const = 0;
    // The random cases of the package that `seed` gives (package_draws).
    virtual std::vector<NamedCase> package_draws(unsigned long long seed) const = 0;
    // Whether every instance has one answer, the reference's: the checker then compares an
    // output with it.
    virtual bool exact() const = 0;
    // The words an answer may hold beside numbers, exactly as they must be written ("YES").
    virtual const std::vector<std::string>& words() const = 0;
    virtual const std::string& checked_by() const = 0;  // what the reference is checked against
    // Reads `text` strictly in the input layout: the instance, or null with `error` set.
    virtual std::unique_ptr<Case> read(Source& source, std::string& error) const = 0;
    std::unique_ptr<Case> read(const std::string& text, std::string& error) const {
        Source source(text);
        return read(source, error);
    }
    // Whether the task runs only its fixed cases in place of random instances.
    virtual bool fixed() const = 0;
    // Instances to run when `requested` are asked for; a task with fixed cases runs only those.
    virtual int count(int requested) const = 0;
    // Instance number `index` of at most `size` elements.
    virtual std::unique_ptr<Case> draw(std::mt19937_64& rng, int index, int size) const = 0;
    virtual const Exhaustive& exhaustive() const = 0;
    // Every instance up to `size`, in size order.
    virtual std::vector<std::unique_ptr<Case>> every(int size) const = 0;
    // Its benchmark families (TASK/suite/families.h) and budgets; none where it states none.
    virtual const Benchmarks& benchmarks() const = 0;
};

// Every task of the suite, in its order.
const std::vector<const Task*>& tasks();

// The task of that name, or null.
const Task* task(const std::string& name);

// Every program of every task, the tasks in order and each task's reference first.
const std::vector<Program>& programs();

// The benchmarks of a task that states none: no family, no budget.
const Benchmarks& no_benchmarks();

// What most descriptors leave as it is: no amounts read wider than the rest, instances drawn at
// random (as many as requested), and no words in the answers beside integers.
struct Defaults {
    static constexpr const char* kAmounts = nullptr;
    static constexpr const char* kAmountsFloor = nullptr;
    static constexpr bool kFixed = false;
    static int count(int requested) { return requested; }
    static const std::vector<std::string>& words() {
        static const std::vector<std::string> none;
        return none;
    }
    template <class Instance>
    static std::vector<std::string> alternatives(const Instance&, const std::string&) {
        return {};
    }
};

// The erased view of a descriptor D (a struct deriving from Defaults), which holds as static
// members:
//   Instance; kName, kSummary, kInputLayout, kOutputLayout, kCheckedBy;
//   rows(): the program rows, the reference first;
//   package_bounds(): the bounds of the task's problem package, each within the reference's
//     limits, together bounding every number of the instance (package_violation), each with its
//     extent (range() states it; reaching(), unreached_low() and rule() for the others);
//   bound_cases(): named instances at the ends of those bounds that the package's other cases
//     (the card's examples, the benchmark families at their package sizes, the draws) do not
//     reach, each within the package's bounds;
//   format(in): the input text; read(text): the strict reader of the layout;
//   walk(in, visit): the numbers of an instance in input order, as the bounds see them;
//   kExact, words() and check(in, output): the checker (kExact: the answer is the reference's,
//     compared by check_exact with words() allowed; check is then unused); answer_bytes(in):
//     the longest correct answer where the task is not exact;
//   expected(in): what a correct answer is, for tasks that are not exact; alternatives(in,
//     answer): other correct answers, where the task makes some;
//   oracle(in, answer): the reference's answer against the brute force;
//   kFixed, count(requested), draw(rng, index, size): the random (or fixed) instances;
//   smaller(in, take): the shrinking candidates;
//   exhaustive() and every(size): the exhaustive instances.
template <class D>
class TaskOf : public Task {
    using Instance = typename D::Instance;

    class CaseOf : public Case {
      public:
        using Case::check;
        explicit CaseOf(Instance in) : in_(std::move(in)) {}
        std::string input() const override { return D::format(in_); }
        bool runs(std::size_t program) const override {
            const Row<Instance>& row = D::rows()[program];
            return !row.runs || row.runs(in_);
        }
        std::string violation(std::size_t program) const override {
            const Row<Instance>& row = D::rows()[program];
            return suite::violation(in_, D::walk, row.name, row.width, row.bounds);
        }
        std::string package_violation() const override { return suite::package_violation<D>(in_); }
        std::vector<Reach> reach() const override {
            std::vector<Reach> result;
            for (const Bound<Instance>& b : D::package_bounds())
                result.push_back(suite::reach(in_, D::walk, b));
            return result;
        }
        Judgement check(Source& output, const std::string& reference) const override {
            return judge<D>(in_, output, reference);
        }
        std::uint64_t answer_bytes(const std::string& reference) const override {
            return longest_answer<D>(in_, reference);
        }
        std::string expected(const std::string& reference) const override {
            if constexpr (D::kExact) {
                return reference;
            } else {
                return D::expected(in_);
            }
        }
        Agreement oracle(const std::string& answer) const override {
            return D::oracle(in_, answer);
        }
        std::vector<std::string> alternatives(const std::string& answer) const override {
            return D::alternatives(in_, answer);
        }
        void smaller(const std::function<bool(std::unique_ptr<Case>)>& take) const override {
            D::smaller(in_, [&](Instance s) {
                // Every candidate lies within the reference's limits.
                if (!suite::violation(s, D::walk, D::rows()[0].name, D::rows()[0].width,
                                      D::rows()[0].bounds)
                         .empty()) {
                    return true;
                }
                return take(std::make_unique<CaseOf>(std::move(s)));
            });
        }

      private:
        Instance in_;
    };

  public:
    explicit TaskOf(const Benchmarks& benchmarks = no_benchmarks())
        : benchmarks_(benchmarks),
          name_(D::kName),
          summary_(D::kSummary),
          input_(D::kInputLayout),
          output_(D::kOutputLayout),
          checked_by_(D::kCheckedBy) {
        for (const Row<Instance>& row : D::rows()) programs_.push_back(erased(row));
        for (const Bound<Instance>& b : D::package_bounds()) {
            package_bounds_.push_back(b.label);
            package_ends_.push_back({b.label, b.extent.low, b.extent.high});
        }
    }
    const std::string& name() const override { return name_; }
    const std::string& summary() const override { return summary_; }
    const std::string& input_layout() const override { return input_; }
    const std::string& output_layout() const override { return output_; }
    const std::vector<Program>& programs() const override { return programs_; }
    const std::vector<std::string>& package_bounds() const override { return package_bounds_; }
    const std::vector<PackageBound>& package_ends() const override { return package_ends_; }
    std::vector<NamedCase> bound_cases() const override {
        std::vector<NamedCase> result;
        for (Named<Instance>& c : D::bound_cases())
            result.push_back({std::move(c.name), std::make_unique<CaseOf>(std::move(c.instance))});
        return result;
    }
    std::vector<NamedCase> package_draws(unsigned long long seed) const override {
        std::vector<NamedCase> result;
        for (Named<Instance>& c : suite::package_draws<D>(seed))
            result.push_back({std::move(c.name), std::make_unique<CaseOf>(std::move(c.instance))});
        return result;
    }
    bool exact() const override { return D::kExact; }
    const std::vector<std::string>& words() const override { return D::words(); }
    const std::string& checked_by() const override { return checked_by_; }
    using Task::read;
    std::unique_ptr<Case> read(Source& source, std::string& error) const override {
        Reading<Instance> r = D::read(source);
        if (!r.ok) {
            error = r.error;
            return nullptr;
        }
        return std::make_unique<CaseOf>(std::move(r.instance));
    }
    bool fixed() const override { return D::kFixed; }
    int count(int requested) const override { return D::count(requested); }
    std::unique_ptr<Case> draw(std::mt19937_64& rng, int index, int size) const override {
        return std::make_unique<CaseOf>(D::draw(rng, index, size));
    }
    const Exhaustive& exhaustive() const override { return D::exhaustive(); }
    std::vector<std::unique_ptr<Case>> every(int size) const override {
        std::vector<std::unique_ptr<Case>> result;
        for (Instance& in : D::every(size))
            result.push_back(std::make_unique<CaseOf>(std::move(in)));
        return result;
    }
    const Benchmarks& benchmarks() const override { return benchmarks_; }

  private:
    Program erased(const Row<Instance>& row) const;

    const Benchmarks& benchmarks_;
    std::string name_, summary_, input_, output_, checked_by_;
    std::vector<Program> programs_;
    std::vector<std::string> package_bounds_;
    std::vector<PackageBound> package_ends_;
};

// How a width reads, in words ("every number as 32 bits"; `amounts` describes Amounts64), and
// the benchmark floor's mode for it.
std::string width_text(Width width, const char* amounts);
std::string floor_mode(Width width, bool synced, const char* amounts_floor);

template <class D>
Program TaskOf<D>::erased(const Row<Instance>& row) const {
    std::vector<std::string> labels;
    for (const Bound<Instance>& b : row.bounds) labels.push_back(b.label);
    return {D::kName,
            row.name,
            row.relation,
            row.range,
            row.cost_text,
            width_text(row.width, D::kAmounts),
            floor_mode(row.width, row.synced, D::kAmountsFloor),
            labels};
}

}  // namespace suite
