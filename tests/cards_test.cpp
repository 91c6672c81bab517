// Every input that a task's card shows with its output is one of the task's examples, with that
// output. The card shows an input in one of two forms (CONTRIBUTING.md describes them):
// - a row of a table with the columns `file` and `input`: the file cell names the example of each
//   input of the row (`NAME.in`, comma-separated), or says `none: REASON`; every other column
//   headed by programs (`TASK-METHOD`, or `-METHOD` for short), or `output` / `answer` (the
//   program of the section, or every program no other column names), or `differs`
//   (`PROGRAM`: OUTPUT overrides), states an output;
// - a sentence `INPUT gives OUTPUT` (also give, prints, is reported; OUTPUT from `PROGRAM`), about
//   the program of its section (outside a program's section, about some program of the task),
//   with an abbreviated input followed by its example's name in parentheses; a sentence that
//   says the sanitizer build stops on its input, or `no example: REASON`, needs no example.
// An input is its lines in backticks joined by ` / ` (or `empty`); an output is its lines in
// backticks, `nothing`, `error: MESSAGE`, the error or the memory line, remarks in parentheses
// and after a colon aside. The example must hold the same numbers and words, and every program
// the input is shown for must answer it with the same words and status.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "suite/task.h"
#include "table.h"

namespace {

using Strings = std::vector<std::string>;

Strings words(const std::string& text) {
    std::istringstream in(text);
    Strings out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

bool starts_with(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// The parts of `text` between `separator`s that lie outside backticks and parentheses.
Strings split_top(const std::string& text, const std::string& separator) {
    Strings parts(1);
    bool code = false;
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '`') code = !code;
        if (!code && c == '(') ++depth;
        if (!code && c == ')' && depth > 0) --depth;
        if (!code && depth == 0 && text.compare(i, separator.size(), separator) == 0) {
            parts.emplace_back();
            i += separator.size() - 1;
            continue;
        }
        parts.back() += c;
    }
    return parts;
}

// The text with every remark in parentheses (outside backticks) left out.
std::string without_remarks(const std::string& text) {
    std::string out;
    bool code = false;
    int depth = 0;
    for (char c : text) {
        if (c == '`') code = !code;
        if (!code && c == '(') {
            ++depth;
            continue;
        }
        if (!code && c == ')' && depth > 0) {
            --depth;
            continue;
        }
        if (depth == 0) out += c;
    }
    return out;
}

// The texts in backticks, in order.
Strings code_spans(const std::string& text) {
    Strings spans;
    for (size_t a = text.find('`'); a != std::string::npos; a = text.find('`', a + 1)) {
        const size_t b = text.find('`', a + 1);
        if (b == std::string::npos) break;
        spans.push_back(text.substr(a + 1, b - a - 1));
        a = b;
    }
    return spans;
}

// An input as the card writes it, `LINE` / `LINE` ..., or `empty`: its words, or none where the
// text is not in that form.
std::optional<Strings> shown_input(const std::string& cell) {
    const std::string text = trimmed(cell);
    if (text == "empty" || text == "empty input") return Strings{};
    Strings out;
    size_t i = 0;
    while (true) {
        if (i >= text.size() || text[i] != '`') return std::nullopt;
        const size_t end = text.find('`', i + 1);
        if (end == std::string::npos) return std::nullopt;
        for (const std::string& w : words(text.substr(i + 1, end - i - 1))) {
            if (w != "/") out.push_back(w);
        }
        i = end + 1;
        if (i == text.size()) return out;
        if (text.compare(i, 3, " / ") != 0) return std::nullopt;
        i += 3;
    }
}

// What a card states a program does on an input.
struct Stated {
    int status = 0;
    Strings out;
    std::string err;  // the start of the error line, where stated
    std::string text;
};

// An output as the card writes it, for `program`.
Stated stated_output(const std::string& cell, const std::string& program) {
    Stated s;
    s.text = trimmed(cell);
    std::string c = trimmed(without_remarks(cell));
    if (!starts_with(c, "error:")) c = c.substr(0, c.find(": "));
    if (c.find("memory line") != std::string::npos) {
        s.status = 1;
        s.err = program + ": not enough memory for this instance";
    } else if (starts_with(c, "error:")) {
        s.status = 1;
        s.err = program + ": " + trimmed(c.substr(6));
        return s;
    } else if (c.find("error line") != std::string::npos) {
        s.status = 1;
    }
    for (const std::string& span : code_spans(c)) {
        for (const std::string& w : words(span)) s.out.push_back(w);
    }
    return s;
}

struct Card {
    std::string task;
    Strings programs;
    std::vector<Example> examples;  // every example and program of the task
    Strings failures;

    void fail(const std::string& what) { failures.push_back(task + "/README.md: " + what); }

    // The rows of the example NAME.in, one per program; none where no example has the name.
    std::vector<const Example*> named(const std::string& file) const {
        std::vector<const Example*> rows;
        for (const Example& e : examples) {
            if (e.name + ".in" == file) rows.push_back(&e);
        }
        return rows;
    }

    // The rows of every example that holds the words `input`, one per program.
    std::vector<const Example*> holding(const Strings& input) const {
        std::vector<const Example*> rows;
        for (const Example& e : examples) {
            if (words(e.input) == input) rows.push_back(&e);
        }
        return rows;
    }

    // Whether the example row answers as stated.
    static bool answers(const Example& e, const Stated& s) {
        return e.status == s.status && words(e.out) == s.out &&
               (s.err.empty() ? (s.status == 0) == e.err.empty() : starts_with(e.err, s.err));
    }

    // Checks the stated output of `program` (empty: of some program) on the example's rows.
    void expect(const std::string& shown, const std::vector<const Example*>& rows,
                const std::string& program, const Stated& s) {
        for (const Example* e : rows) {
            if (program.empty() && answers(*e, s)) return;
            if (program.empty() || e->program != program) continue;
            if (!answers(*e, s))
                fail(shown + ": " + program + " answers the example " + e->folder + "/" + e->name +
                     ".in with status " + std::to_string(e->status) + ", \"" + e->out +
                     "\" and \"" + e->err + "\", the card says " + s.text);
            return;
        }
        fail(shown + ": " + (program.empty() ? "no program" : program) +
             " answers its example as the card says: " + s.text);
    }

    std::string program_named(const std::string& name) const {
        const std::string full = starts_with(name, "-") ? task + name : name;
        return std::find(programs.begin(), programs.end(), full) != programs.end() ? full : "";
    }

    // The programs a column heading names.
    Strings column_programs(const std::string& heading) const {
        Strings out;
        for (const std::string& span : code_spans(heading)) {
            const std::string p = program_named(span);
            if (!p.empty()) out.push_back(p);
        }
        return out;
    }

    void table(const std::vector<Strings>& rows, const std::string& section);
    void row(const Strings& head, const Strings& cells, const std::string& section);
    void paragraph(const std::string& text, const std::string& section);
    void pair(const Strings& inputs, const std::string& reference, const std::string& verb,
              const Strings& output, const std::string& section);
};

Strings cells(const std::string& line) {
    std::string inner = trimmed(line);
    if (starts_with(inner, "|")) inner = inner.substr(1);
    if (!inner.empty() && inner.back() == '|') inner.pop_back();
    Strings out;
    std::string cell;
    bool code = false;
    for (char c : inner) {
        if (c == '`') code = !code;
        if (c == '|' && !code) {
            out.push_back(trimmed(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    out.push_back(trimmed(cell));
    return out;
}

void Card::table(const std::vector<Strings>& rows, const std::string& section) {
    const Strings& head = rows.front();
    if (std::find(head.begin(), head.end(), "input") == head.end()) return;
    if (std::find(head.begin(), head.end(), "file") == head.end()) {
        fail("a table of inputs without the column `file`: " + head.front() + " | ...");
        return;
    }
    for (size_t r = 2; r < rows.size(); ++r) row(head, rows[r], section);
}

void Card::row(const Strings& head, const Strings& cells, const std::string& section) {
    std::map<std::string, std::string> cell;
    for (size_t i = 0; i < head.size() && i < cells.size(); ++i) cell[head[i]] = cells[i];
    const std::string& files = cell["file"];
    if (starts_with(files, "none: ")) return;
    // Each program's stated output, column by column; `the same` repeats the column before.
    std::map<std::string, Stated> stated;
    std::set<std::string> own;
    for (const std::string& h : head) {
        for (const std::string& p : column_programs(h)) own.insert(p);
    }
    std::optional<Stated> before;
    for (size_t i = 0; i < head.size() && i < cells.size(); ++i) {
        const Strings parts = split_top(cells[i], "; ");
        Strings targets = column_programs(head[i]);
        if (head[i] == "output" || head[i] == "answer") {
            targets.clear();
            for (const std::string& p : programs) {
                if (section.empty() ? !own.count(p) : p == section) targets.push_back(p);
            }
        } else if (head[i] == "differs") {
            targets.clear();
        } else if (targets.empty()) {
            continue;
        }
        const bool same = starts_with(trimmed(parts.front()), "the same");
        for (const std::string& p : targets) {
            Stated s = same && before ? *before : stated_output(parts.front(), p);
            if (same && before && !s.err.empty()) s.err = p + s.err.substr(s.err.find(':'));
            stated[p] = s;
        }
        if (!targets.empty()) before = stated[targets.back()];
        // `PROGRAM`: OUTPUT after a semicolon, or in the column `differs`, for that program.
        for (size_t k = head[i] == "differs" ? 0 : 1; k < parts.size(); ++k) {
            const std::string part = trimmed(parts[k]);
            const Strings spans = code_spans(part);
            const std::string p = spans.empty() ? "" : program_named(spans.front());
            const std::string lead = "`" + (spans.empty() ? "" : spans.front()) + "`: ";
            if (p.empty() || !starts_with(part, lead)) continue;  // a remark, not an override
            const std::string rest = part.substr(lead.size());
            if (starts_with(rest, "undefined")) {
                fail(cells.front() + ": " + p + " is undefined on it: its file is `none: ...`");
                continue;
            }
            stated[p] = stated_output(rest, p);
        }
    }
    const Strings names = split_top(files, ", ");
    const Strings inputs = split_top(cell["input"], ", ");
    if (names.size() != inputs.size()) {
        fail(cell["input"] + ": " + std::to_string(inputs.size()) + " inputs, " +
             std::to_string(names.size()) + " example files (" + files + ")");
        return;
    }
    for (size_t k = 0; k < inputs.size(); ++k) {
        const std::string shown = trimmed(inputs[k]);
        const Strings spans = code_spans(names[k]);
        const std::string file = spans.size() == 1 ? spans.front() : "";
        const std::vector<const Example*> rows = named(file);
        const std::optional<Strings> input = shown_input(shown);
        if (rows.empty()) {
            fail(shown + ": no example " + trimmed(names[k]) + " in " + task +
                 "/examples/within/ or outside/");
        } else if (!input || words(rows.front()->input) != *input) {
            fail(shown + ": the example " + file + " holds another input");
        } else {
            for (const auto& [program, s] : stated) expect(shown, rows, program, s);
        }
    }
}

// The verbs of a sentence that shows an input with its output.
const Strings kVerbs = {"both give", "gives",       "give",        "prints",
                        "print",     "is reported", "are reported"};

// A paragraph as backticked spans and the text between them: text, span, text, span, ... text.
Strings pieces(const std::string& text) {
    Strings out(1);
    bool code = false;
    for (char c : text) {
        if (c == '`') {
            code = !code;
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

// The verb at the start of a text between spans (" gives ", " prints nothing ..."), or "".
std::string verb_of(const std::string& text) {
    for (const std::string& v : kVerbs) {
        const std::string lead = " " + v;
        if (starts_with(text, lead) &&
            (text.size() == lead.size() || text[lead.size()] == ' ' || text[lead.size()] == '.' ||
             text[lead.size()] == ',' || text[lead.size()] == ';' || text[lead.size()] == ')'))
            return v;
    }
    return "";
}

void Card::paragraph(const std::string& text, const std::string& section) {
    const Strings p = pieces(text);
    // p[2k + 1] are the spans, p[2k] the texts between them; at[k] is where p[k] starts.
    std::vector<size_t> at(p.size(), 0);
    for (size_t k = 1; k < p.size(); ++k) at[k] = at[k - 1] + p[k - 1].size() + 1;
    size_t used = 0;  // the spans up to here belong to an earlier pair
    for (size_t t = 2; t < p.size(); t += 2) {
        std::string reference;
        size_t after = t;  // the text that holds the verb
        std::string verb = verb_of(p[t]);
        if (verb.empty() && p[t] == " (" && t + 2 < p.size() && starts_with(p[t + 2], ")") &&
            p[t + 1].size() > 3 && p[t + 1].compare(p[t + 1].size() - 3, 3, ".in") == 0) {
            reference = p[t + 1];
            after = t + 2;
            verb = verb_of(p[after].substr(1));
        }
        if (verb.empty()) continue;
        // The inputs before: spans joined by " / " into inputs, those joined by ", " or " and ".
        Strings inputs;
        std::string input;
        size_t s = t - 1;
        while (true) {
            input = "`" + p[s] + "`" + (input.empty() ? "" : " / " + input);
            const std::string& gap = p[s - 1];
            const bool more = s >= 3 && s - 2 > used;
            if (more && gap == " / ") {
                s -= 2;
                continue;
            }
            inputs.insert(inputs.begin(), input);
            input.clear();
            if (more && (gap == ", " || gap == " and " || gap == ", and ")) {
                s -= 2;
                continue;
            }
            // An abbreviated list of numbers names its example instead.
            if (gap.size() >= 3 && gap.compare(gap.size() - 3, 3, "× ") == 0) inputs.clear();
            break;
        }
        // The output after: `nothing`, or spans joined by ", ", " / ", " and " or ", then ",
        // short of a span that is itself an input with its verb; then maybe from `PROGRAM`.
        Strings output;
        std::string program = section;
        const std::string rest = p[after].substr((after == t ? 0 : 1) + 1 + verb.size());
        if (starts_with(rest, " nothing")) output.push_back("nothing");
        size_t last = after;
        for (size_t o = after + 1; rest == " " && o < p.size(); o += 2) {
            size_t end = o;
            while (end + 2 < p.size() && p[end + 1] == " / ") end += 2;
            if (end + 1 < p.size() && !verb_of(p[end + 1]).empty() && o != after + 1) break;
            output.push_back("`" + p[o] + "`");
            last = o;
            if (o + 1 >= p.size()) break;
            const std::string& gap = p[o + 1];
            if (gap == " from " && o + 2 < p.size() && !program_named(p[o + 2]).empty()) {
                program = program_named(p[o + 2]);
                break;
            }
            if (gap != ", " && gap != " / " && gap != " and " && gap != ", then ") break;
        }
        used = std::max(used, last);
        // A pair in a sentence that says the sanitizer build stops on it holds only in the
        // release build, and no example can show it; nor one that says `no example: REASON`.
        const size_t begin = text.rfind(". ", at[s]);
        const size_t end = text.find(". ", at[last]);
        const std::string sentence =
            text.substr(begin == std::string::npos ? 0 : begin,
                        end == std::string::npos ? std::string::npos : end - begin);
        if (sentence.find("sanitizer build stops") != std::string::npos ||
            sentence.find("no example: ") != std::string::npos)
            continue;
        if (!inputs.empty()) pair(inputs, reference, verb, output, program);
    }
}

void Card::pair(const Strings& inputs, const std::string& reference, const std::string& verb,
                const Strings& output, const std::string& section) {
    std::string out;
    for (const std::string& o : output) out += (out.empty() ? "" : ", ") + o;
    Stated s = stated_output(out, section);
    if (verb.find("reported") != std::string::npos) s.status = 1;
    s.text = out.empty() ? verb : out;
    for (const std::string& shown : inputs) {
        const Strings spans = code_spans(shown);
        if (spans.size() == 1 && !program_named(spans.front()).empty()) continue;
        std::vector<const Example*> rows;
        const std::string file =
            !reference.empty() ? reference
            : spans.size() == 1 && spans.front().size() > 3 &&
                    spans.front().compare(spans.front().size() - 3, 3, ".in") == 0
                ? spans.front()
                : "";
        if (!file.empty()) {
            rows = named(file);
            if (rows.empty()) fail(shown + ": no example " + file);
        } else {
            const std::optional<Strings> input = shown_input(shown);
            if (input) rows = holding(*input);
            if (rows.empty())
                fail(shown + " " + verb + " " + out + ": no example holds this input");
        }
        if (!rows.empty()) expect(shown + " " + verb + " " + out, rows, section, s);
    }
}

// Reads the card: its tables, and its paragraphs (a list item is one) outside code blocks.
Card read_card(const std::string& task) {
    Card card{task, task_programs(task), examples_of(task), {}};
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/" + task + "/README.md");
    if (!in) {
        card.fail("cannot be read");
        return card;
    }
    std::string section, para;
    std::vector<Strings> table;
    bool code = false;
    const auto flush = [&] {
        if (!para.empty()) card.paragraph(para, section);
        para.clear();
        if (!table.empty()) card.table(table, section);
        table.clear();
    };
    for (std::string line; std::getline(in, line);) {
        if (starts_with(line, "```")) {
            flush();
            code = !code;
            continue;
        }
        if (code) continue;
        if (starts_with(line, "|")) {
            if (!para.empty()) flush();
            table.push_back(cells(line));
            continue;
        }
        if (!table.empty() || trimmed(line).empty() || starts_with(line, "#") ||
            starts_with(line, "- "))
            flush();
        if (starts_with(line, "## ")) {
            const Strings w = words(line.substr(3));
            section = w.empty() ? "" : card.program_named(w.front());
        }
        if (starts_with(line, "#") || trimmed(line).empty()) continue;
        para +=
            (para.empty() ? "" : " ") + trimmed(starts_with(line, "- ") ? line.substr(2) : line);
    }
    flush();
    return card;
}

class CardExamples : public testing::TestWithParam<std::string> {};

TEST_P(CardExamples, EveryShownInputIsAnExampleWithItsOutput) {
    const Card card = read_card(GetParam());
    for (const std::string& failure : card.failures) ADD_FAILURE() << failure;
}

Strings task_names() {
    Strings names;
    for (const suite::Task* t : suite::tasks()) names.push_back(t->name());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Cards, CardExamples, testing::ValuesIn(task_names()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
