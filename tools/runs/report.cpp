// The report of a task, as a table and the shrunk differences, in plain text or Markdown.
#include "runs/report.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string_view>

#include "suite/source.h"

namespace runs {

namespace {

constexpr size_t kShownWidth = 48;  // instance text shown in the table

// The order of these titles is a contract: report() fills each row's nine cells in it, text()
// right-aligns columns 2 to 6 by position, and markdown() fixes its alignment row and its code
// columns 0 and 8 the same way. A new or moved column has to change in all of them.
const std::vector<std::string> kTitles = {"program", "relation", "run",
                                          "agree",   "differ",   "median",
                                          "largest", "verdict",  "smallest differing instance"};

// The text on one line, its lines joined by " / ", every byte that is not printable escaped
// and the whole cut when long: the answers are a program's, perhaps a user's.
std::string flat(const std::string& text) {
    // Counted after the line breaks are replaced, so a text of many short lines reaches the limit
    // sooner than its own length suggests.
    constexpr size_t kShown = 2000;
    std::string s = text;
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    std::string result;
    // Each inner line break grows to three bytes: "3\n1 2\n" has lost its last newline above and
    // becomes "3 / 1 2".
    for (char c : s) result += c == '\n' ? std::string(" / ") : std::string(1, c);
    // Also reached by a text of nothing but spaces and newlines, so that a cell or answer is never
    // blank.
    if (result.empty()) return "(empty)";
    return suite::shown(std::string_view(result).substr(0, kShown), result.size() > kShown);
}

std::string shortened(const std::string& text) {
    // Counted in bytes, the dots included: 48 bytes stay whole, while 49 become the first 45 and
    // "...".
    if (text.size() <= kShownWidth) return text;
    return text.substr(0, kShownWidth - 3) + "...";
}

std::string duration(double seconds) {
    char buffer[32];
    if (seconds >= 1) {
        std::snprintf(buffer, sizeof buffer, "%.2f s", seconds);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.1f ms", seconds * 1000);
    }
    return buffer;
}

// Takes its vector by value because it sorts it; the tally keeps its run order. With an even count
// it gives the upper of the two middle values, not their mean: of four times, the third smallest.
std::string median(std::vector<double> v) {
    if (v.empty()) return "-";
    std::sort(v.begin(), v.end());
    return duration(v[v.size() / 2]);
}

std::string largest(const std::vector<double>& v) {
    // max_element returns the end iterator for an empty vector, which must not be dereferenced.
    if (v.empty()) return "-";
    return duration(*std::max_element(v.begin(), v.end()));
}

}  // namespace

std::string relation_text(const suite::Task& task, const suite::Program& p,
                          const std::string& reference) {
    switch (p.relation) {
        case suite::Relation::Reference:
            return "reference, " + task.checked_by();
        case suite::Relation::Agrees:
            return "same as " + reference + (p.range.empty() ? "" : " where " + p.range);
        case suite::Relation::Differs:
            return "differs from " + reference + " on some";
    }
    return "";
}

Report report(const SharedOptions& o, const suite::Task& task, const Outcome& outcome) {
    // The program at index 0 is the reference, as in run(), so a task needs at least one program.
    // The tallies run parallel to this list.
    const std::vector<suite::Program>& programs = outcome.programs;
    const std::string reference = programs[0].name;
    const int count = static_cast<int>(outcome.cases.size());
    Report r;
    r.task = task.name();
    std::ostringstream head;
    head << count << " instance" << (count == 1 ? "" : "s");
    // Exhaustive is tested before fixed, the order instances() uses too, so the head describes the
    // instances that were really made.
    if (o.exhaustive) {
        const int size = exhaustive_size(o, task);
        head << ": every instance up to size " << size << " (N = " << size << ": "
             << task.exhaustive().text << ")";
    } else if (task.fixed()) {
        head << " (its fixed cases)";
    } else {
        head << ", size up to " << o.size << ", seed " << o.seed;
    }
    r.head = head.str();
    for (size_t p = 0; p < programs.size(); ++p) {
        const Tally& t = outcome.tallies[p];
        // Only whether failure() gives a reason matters here. A program meant to differ is "ok"
        // when it does, and its difference is still listed below.
        const bool ok = !failure(programs[p], t, reference);
        r.rows.push_back({programs[p].name, relation_text(task, programs[p], reference),
                          std::to_string(t.run), std::to_string(t.agree), std::to_string(t.differ),
                          median(t.seconds), largest(t.seconds), ok ? "ok" : "FAILS",
                          t.first < 0 ? "-" : shortened(flat(t.input))});
        // A negative index means no difference was found. run() sets only this index; the steps,
        // the input and both answers must be filled in before report() is called.
        if (t.first < 0) continue;
        // The reference is judged by the oracle rather than by another program, so its counterpart
        // is named "expected".
        r.differences.push_back({programs[p].name, p == 0 ? "expected" : reference, t.first,
                                 t.steps, flat(t.input), flat(t.theirs), flat(t.mine)});
    }
    return r;
}

std::string text(const Report& r) {
    std::ostringstream out;
    out << r.task << ": " << r.head << "\n";
    std::vector<size_t> width(kTitles.size());
    for (size_t c = 0; c < kTitles.size(); ++c) {
        width[c] = kTitles[c].size();
        for (const auto& row : r.rows) width[c] = std::max(width[c], row[c].size());
    }
    auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (size_t c = 0; c < cells.size(); ++c) {
            const bool right = c >= 2 && c <= 6;
            // Cannot wrap below zero, as each width is the maximum over the title and every row's
            // cell in that column.
            const std::string pad(width[c] - cells[c].size(), ' ');
            text += (c ? "  " : "") + (right ? pad + cells[c] : cells[c] + pad);
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        out << text << "\n";
    };
    line(kTitles);
    for (const auto& row : r.rows) line(row);
    if (!r.differences.empty()) out << "\n";
    for (const Difference& d : r.differences) {
        out << d.program << " differs from " << d.other << " on instance " << d.first
            << ", shrunk in " << d.steps << " steps to:\n";
        out << "  input: " << d.input << "\n";
        out << "  " << d.other << ": " << d.theirs << "\n";
        out << "  " << d.program << ": " << d.mine << "\n";
    }
    out << "\n";
    return out.str();
}

std::string markdown(const Report& r) {
    std::ostringstream out;
    out << "### " << r.task << "\n\n" << r.head << ".\n\n|";
    for (const std::string& title : kTitles) out << " " << title << " |";
    out << "\n|---|---|--:|--:|--:|--:|--:|---|---|\n";
    for (const auto& row : r.rows) {
        out << "|";
        for (size_t c = 0; c < row.size(); ++c) {
            // Program names and instances are set as code; the "-" of a row without a difference
            // stays plain.
            const bool code = (c == 0 || c == 8) && row[c] != "-";
            out << " " << (code ? "`" + row[c] + "`" : row[c]) << " |";
        }
        out << "\n";
    }
    // The blank line ends the table, so that the list is not taken for another row.
    if (!r.differences.empty()) out << "\n";
    for (const Difference& d : r.differences) {
        out << "- `" << d.program << "` differs from " << d.other << " on instance " << d.first
            << ", shrunk in " << d.steps << " steps to `" << d.input << "`: " << d.other << " `"
            << d.theirs << "`, " << d.program << " `" << d.mine << "`\n";
    }
    out << "\n";
    return out.str();
}

}  // namespace runs
