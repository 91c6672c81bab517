// The card's Markdown, block by block (paragraphs, code, tables, lists) and character by
// character, in the plain LaTeX of a judge's statement. O(length) time.
#include "package/card.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <sstream>

namespace package {

namespace {

// The same prefix opens and closes a code block. Since it is tested as a prefix, a language name
// after the backticks still opens a block, and that opening line is dropped whole.
const char* const kFence = "```";

// getline drops each newline, so text that ends in one yields no extra empty line, and empty text
// yields no lines at all. Callers must therefore test for an empty result before they look at the
// first line.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream s(text);
    for (std::string line; std::getline(s, line);) lines.push_back(line);
    return lines;
}

// compare clamps the count to the line's own length, so a line shorter than `head` is simply
// unequal and nothing is read past its end.
bool starts(const std::string& line, const std::string& head) {
    return line.compare(0, head.size(), head) == 0;
}

// The body of section "## NAME": its lines up to the next section, without blank lines at either
// end; "" when the card has no such section.
std::string section(const std::vector<std::string>& lines, const std::string& name) {
    std::string body;
    bool inside = false;
    for (const std::string& line : lines) {
        // The space after the two hashes matters: a deeper heading such as "### Notes" does not
        // match and stays part of the body.
        if (starts(line, "## ")) {
            if (inside) break;
            inside = line == "## " + name;
            continue;
        }
        // Blank lines are skipped only while the body is still empty. Those further in must stay,
        // because latex() separates paragraphs by them.
        if (inside && (!body.empty() || !line.empty())) body += line + "\n";
    }
    while (body.size() >= 2 && body[body.size() - 2] == '\n') body.pop_back();
    // A body with text ends in exactly one newline here; an absent section and a blank one both
    // come out as "".
    return body;
}

// How a Unicode symbol of the cards is shown: a subscript or superscript character (grouped with
// its neighbours into one inline formula), a symbol of inline math, or text.
struct Symbol {
    // Writer also uses these values as the state of its open run, with None for no run. In a
    // result of symbol(), None means the character has no LaTeX form here.
    enum Kind { None, Sub, Sup, Math, Text } kind = None;
    std::string text;
};

Symbol symbol(std::uint32_t c) {
    // The subscript digits are contiguous, so the offset gives the digit: 0x2083 is '0' + 3, "3".
    if (c >= 0x2080 && c <= 0x2089) return {Symbol::Sub, std::string(1, char('0' + c - 0x2080))};
    // Only the superscripts 4 to 9 are contiguous with this base: 0x2075 - 0x2070 is 5. The digits
    // 0 to 3 have cases of their own below, as 1, 2 and 3 lie in a distant block.
    if (c >= 0x2074 && c <= 0x2079) return {Symbol::Sup, std::string(1, char('0' + c - 0x2070))};
    switch (c) {
        case 0x1D62:
            return {Symbol::Sub, "i"};
        case 0x2C7C:
            return {Symbol::Sub, "j"};
        case 0x2096:
            return {Symbol::Sub, "k"};
        case 0x2097:
            return {Symbol::Sub, "l"};
        case 0x2098:
            return {Symbol::Sub, "m"};
        case 0x2099:
            return {Symbol::Sub, "n"};
        case 0x208A:
            return {Symbol::Sub, "+"};
        case 0x208B:
            return {Symbol::Sub, "-"};
        case 0x2070:
            return {Symbol::Sup, "0"};
        case 0x00B9:
            return {Symbol::Sup, "1"};
        case 0x00B2:
            return {Symbol::Sup, "2"};
        case 0x00B3:
            return {Symbol::Sup, "3"};
        case 0x207F:
            return {Symbol::Sup, "n"};
        case 0x1D5B:
            return {Symbol::Sup, "v"};
        case 0x207A:
            return {Symbol::Sup, "+"};
        case 0x207B:
            return {Symbol::Sup, "-"};
        case 0x2212:
            return {Symbol::Math, "-"};
        case 0x00B7:
            return {Symbol::Math, "\\cdot"};
        case 0x00D7:
            return {Symbol::Math, "\\times"};
        case 0x2264:
            return {Symbol::Math, "\\leq"};
        case 0x2265:
            return {Symbol::Math, "\\geq"};
        case 0x2260:
            return {Symbol::Math, "\\neq"};
        case 0x2261:
            return {Symbol::Math, "\\equiv"};
        case 0x230A:
            return {Symbol::Math, "\\lfloor"};
        case 0x230B:
            return {Symbol::Math, "\\rfloor"};
        case 0x2308:
            return {Symbol::Math, "\\lceil"};
        case 0x2309:
            return {Symbol::Math, "\\rceil"};
        case 0x2026:
            // The empty braces end the command name, so a letter or space that follows is neither
            // read into it nor swallowed.
            return {Symbol::Text, "\\ldots{}"};
        default:
            return {};
    }
}

// The code point of the UTF-8 sequence at `at`, moving `at` past it; false for a broken one.
bool decode(const std::string& s, std::size_t& at, std::uint32_t& c) {
    // Plain char may be signed, and a byte from 0x80 up would then be negative and fail the
    // comparisons and shifts below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    // The high bits of the first byte tell the length: 0xE2 >> 4 is 0xE, so three bytes. A
    // continuation byte (10xxxxxx) in this place fits no pattern and gives 0.
    const int length = lead < 0x80         ? 1
                       : lead >> 5 == 0x6  ? 2
                       : lead >> 4 == 0xE  ? 3
                       : lead >> 3 == 0x1E ? 4
                                           : 0;
    // A sequence cut off by the end of the string is refused here, before the loop would read past
    // it.
    if (length == 0 || at + static_cast<std::size_t>(length) > s.size()) return false;
    // The mask keeps the payload bits of the first byte: for three bytes 0x7F >> 3 is 0x0F, the
    // low four.
    c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) return false;
        // Each further byte adds six bits. For E2 82 81 the value goes 0x2, 0x82, 0x2081, which is
        // the subscript 1.
        c = c << 6 | (byte(at + k) & 0x3F);
    }
    // `at` moves only once the whole sequence has been checked, so a failed call leaves it where
    // it was.
    at += static_cast<std::size_t>(length);
    return true;
}

// Text made into LaTeX one character at a time, with runs of subscripts and superscripts
// gathered into one formula each.
class Writer {
  public:
    explicit Writer(bool code) : code_(code) {}

    void ascii(char c) {
        // An open run has to be written out first, or its formula would land after this character
        // instead of before it.
        close();
        switch (c) {
            case '#':
            case '$':
            case '%':
            case '&':
            case '{':
            case '}':
            case '_':
                out_ += '\\';
                out_ += c;
                return;
            case '~':
                out_ += "\\textasciitilde{}";
                return;
            case '^':
                out_ += "\\textasciicircum{}";
                return;
            case '\\':
                out_ += "\\textbackslash{}";
                return;
            default:
                break;
        }
        // The text fonts have no <, >, | or straight double quote; the typewriter font has.
        if (!code_ && (c == '<' || c == '>' || c == '|')) {
            out_ += std::string("$") + c + "$";
        } else if (!code_ && c == '"') {
            out_ += "''";
        } else {
            out_ += c;
        }
    }
    // A subscript or superscript run from the text (`s_L`), or one symbol of it.
    void script(Symbol::Kind kind, const std::string& text) {
        // Symbols of the same kind join the open run, so two subscript digits 1 and 2 become one
        // $_{12}$. A change of kind closes the run: subscript 1 then superscript 2 gives
        // $_{1}$$^{2}$.
        if (kind != run_) close();
        run_ = kind;
        for (char c : text) {
            // The run is later written unescaped between braces, so a backslash or brace in it
            // would upset the formula.
            if (c == '\\' || c == '{' || c == '}') continue;
            pending_ += c;
        }
    }
    // On false nothing has been written and an open run stays open; the callers turn it into the
    // error of unshown().
    bool unicode(std::uint32_t c) {
        const Symbol s = symbol(c);
        if (s.kind == Symbol::None) return false;
        if (s.kind == Symbol::Sub || s.kind == Symbol::Sup) {
            script(s.kind, s.text);
            return true;
        }
        close();
        out_ += s.kind == Symbol::Math ? "$" + s.text + "$" : s.text;
        return true;
    }
    // For LaTeX that is already built, such as a finished \texttt{...}; passing it through ascii()
    // would escape its commands.
    void raw(const std::string& latex) {
        close();
        out_ += latex;
    }
    // Closing here matters for text that ends in a subscript or superscript, which would otherwise
    // stay in `pending_` and be lost.
    std::string done() {
        close();
        return out_;
    }

  private:
    // Writes the gathered run as one formula and resets the state. It does nothing without a run,
    // so every method that writes to `out_` can call it first.
    void close() {
        if (run_ == Symbol::None) return;
        out_ += std::string("$") + (run_ == Symbol::Sub ? "_" : "^") + "{" + pending_ + "}$";
        pending_.clear();
        run_ = Symbol::None;
    }

    bool code_;
    // `pending_` holds characters only while `run_` is Sub or Sup; close() moves them to `out_`.
    std::string out_, pending_;
    Symbol::Kind run_ = Symbol::None;
};

std::string unshown(std::uint32_t c) {
    // Sixteen bytes suffice: "U+", at most eight hex digits of a 32-bit value and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return std::string("the card holds ") + text + ", which the statement cannot show";
}

// Code as LaTeX: every character escaped, spaces kept (`keep`) as unbreakable ones.
bool code_text(const std::string& s, bool keep, std::string& out, std::string& error) {
    Writer w(true);
    for (std::size_t at = 0; at < s.size();) {
        std::uint32_t c = 0;
        // decode() moves `at` on, which is why the loop has no step of its own.
        if (!decode(s, at, c)) {
            error = "the card is not UTF-8";
            return false;
        }
        // LaTeX collapses a row of plain spaces, which would lose the indentation of code. The tie
        // goes through raw() because ascii() would print a visible tilde.
        if (c == ' ' && keep) {
            w.raw("~");
        } else if (c < 0x80) {
            w.ascii(static_cast<char>(c));
        } else if (!w.unicode(c)) {
            error = unshown(c);
            return false;
        }
    }
    out = w.done();
    return true;
}

// The cast is needed because isalnum is undefined for negative values other than EOF, which bytes
// of UTF-8 sequences can be where char is signed.
bool word_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// Running text as LaTeX: code spans, emphasis, subscripts written with '_', symbols.
bool inline_text(const std::string& s, std::string& out, std::string& error) {
    Writer w(false);
    for (std::size_t at = 0; at < s.size();) {
        // The markers tested below are ASCII, and no byte of a multi-byte UTF-8 sequence is, so
        // looking at single bytes cannot hit the middle of a character.
        const char c = s[at];
        if (c == '`') {
            const std::size_t end = s.find('`', at + 1);
            // A backtick without a partner falls through and is printed as an ordinary character.
            if (end != std::string::npos) {
                std::string code;
                if (!code_text(s.substr(at + 1, end - at - 1), false, code, error)) return false;
                w.raw("\\texttt{" + code + "}");
                at = end + 1;
                continue;
            }
        }
        if (c == '*') {
            // The double star is tested first; read as a single one, it would look like an empty
            // emphasis.
            const bool strong = s.compare(at, 2, "**") == 0;
            const std::size_t open = at + (strong ? 2 : 1);
            const std::size_t end = s.find(strong ? "**" : "*", open);
            // Emphasis needs some text with no space just inside the stars, so "2 * 3 * 4" keeps
            // its stars as they are.
            if (end != std::string::npos && end > open && s[open] != ' ' && s[end - 1] != ' ') {
                std::string inner;
                // The inner text may hold code, symbols or further emphasis. It is always shorter
                // than `s`, so the recursion ends.
                if (!inline_text(s.substr(open, end - open), inner, error)) return false;
                w.raw((strong ? "\\textbf{" : "\\emph{") + inner + "}");
                at = end + (strong ? 2 : 1);
                continue;
            }
        }
        // An underscore makes a subscript only between two letters or digits, as in "s_L";
        // elsewhere it is escaped and printed.
        if (c == '_' && at > 0 && word_char(s[at - 1]) && at + 1 < s.size() &&
            word_char(s[at + 1])) {
            std::size_t end = at + 1;
            while (end < s.size() && word_char(s[end])) ++end;
            // Going through script() lets Unicode subscripts right after the word join it: "s_i"
            // followed by subscript + and 1 becomes s$_{i+1}$.
            w.script(Symbol::Sub, s.substr(at + 1, end - at - 1));
            at = end;
            continue;
        }
        std::uint32_t point = 0;
        if (!decode(s, at, point)) {
            error = "the card is not UTF-8";
            return false;
        }
        if (point < 0x80) {
            w.ascii(static_cast<char>(point));
        } else if (!w.unicode(point)) {
            error = unshown(point);
            return false;
        }
    }
    out = w.done();
    return true;
}

// The cells of a table row "| a | b |".
std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> result;
    std::string cell;
    bool code = false;
    // Starting at 1 skips the opening bar; from there each bar outside code closes the cell before
    // it.
    for (std::size_t i = 1; i < row.size(); ++i) {
        // A bar between backticks belongs to the cell. The backticks are kept, since inline_text()
        // still has to see the code span.
        if (row[i] == '`') code = !code;
        if (row[i] == '|' && !code) {
            const std::size_t first = cell.find_first_not_of(' ');
            const std::size_t last = cell.find_last_not_of(' ');
            // A blank cell is stored as "", not skipped, so the cells after it keep their columns.
            result.push_back(first == std::string::npos ? ""
                                                        : cell.substr(first, last - first + 1));
            cell.clear();
        } else {
            cell += row[i];
        }
    }
    return result;
}

// Recognises Markdown's line between header and body, such as "|---|:--|", whose cells hold only
// dashes, colons and spaces.
bool rule_row(const std::vector<std::string>& row) {
    for (const std::string& c : row) {
        if (c.find_first_not_of("-: ") != std::string::npos) return false;
    }
    return !row.empty();
}

// Each line becomes a row of a one-column tabular, which keeps the line breaks. The result is
// appended to `out`, while code_text() replaces its own.
bool code_block(const std::vector<std::string>& lines, std::string& out, std::string& error) {
    out += "\\begin{tabular}{l}\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string code;
        if (!code_text(lines[i], true, code, error)) return false;
        // The last row gets no \\, which would start another, empty row.
        out += "\\texttt{" + code + "}" + (i + 1 < lines.size() ? " \\\\" : "") + "\n";
    }
    out += "\\end{tabular}\n\n";
    return true;
}

bool table(const std::vector<std::string>& rows, std::string& out, std::string& error) {
    std::vector<std::vector<std::string>> body;
    for (const std::string& row : rows) {
        const std::vector<std::string> c = cells(row);
        // The rule row is dropped because every row written below is followed by its own \hline.
        if (!rule_row(c)) body.push_back(c);
    }
    // The first row kept sets the column count; two cells give the layout {|l|l|}.
    const std::size_t columns = body.empty() ? 0 : body.front().size();
    out += "\\begin{tabular}{|";
    for (std::size_t k = 0; k < columns; ++k) out += "l|";
    out += "}\n\\hline\n";
    for (const std::vector<std::string>& row : body) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            std::string cell;
            if (!inline_text(row[k], cell, error)) return false;
            out += (k > 0 ? " & " : "") + cell;
        }
        out += " \\\\\n\\hline\n";
    }
    out += "\\end{tabular}\n\n";
    return true;
}

}  // namespace

// Stops at the first missing part, so after a failure `card` may be partly filled.
bool read_card(const std::string& markdown, Card& card, std::string& error) {
    const std::vector<std::string> lines = lines_of(markdown);
    if (lines.empty() || !starts(lines[0], "# ")) {
        error = "the card does not open with its title, \"# TITLE\"";
        return false;
    }
    card.title = lines[0].substr(2);
    const std::pair<const char*, std::string*> parts[] = {{"The task", &card.task},
                                                          {"Input", &card.input},
                                                          {"Output", &card.output},
                                                          {"Worked example", &card.worked}};
    for (const auto& [name, body] : parts) {
        *body = section(lines, name);
        // A section that is there but holds only blank lines counts as missing too.
        if (body->empty()) {
            error = std::string("the card has no section \"## ") + name + "\"";
            return false;
        }
    }
    return true;
}

// The first line of a block decides its kind, and each branch must move `i` past the lines it
// takes, as the loop has no step. After a failure `out` may hold the blocks already converted.
bool latex(const std::string& markdown, std::string& out, std::string& error) {
    const std::vector<std::string> lines = lines_of(markdown);
    out.clear();
    for (std::size_t i = 0; i < lines.size();) {
        const std::string& line = lines[i];
        if (line.empty()) {
            ++i;
            continue;
        }
        std::vector<std::string> block;
        if (starts(line, kFence)) {
            // The step before the loop skips the opening fence and the one after it the closing
            // fence. Without a closing fence the block runs to the end of the text.
            for (++i; i < lines.size() && !starts(lines[i], kFence); ++i) block.push_back(lines[i]);
            ++i;
            if (!code_block(block, out, error)) return false;
        } else if (starts(line, "    ")) {
            // Only the first four spaces are removed; deeper indentation stays and is kept by
            // code_block().
            for (; i < lines.size() && starts(lines[i], "    "); ++i)
                block.push_back(lines[i].substr(4));
            if (!code_block(block, out, error)) return false;
        } else if (starts(line, "|")) {
            for (; i < lines.size() && starts(lines[i], "|"); ++i) block.push_back(lines[i]);
            if (!table(block, out, error)) return false;
        } else if (starts(line, "- ")) {
            out += "\\begin{itemize}\n";
            while (i < lines.size() && starts(lines[i], "- ")) {
                std::string item = lines[i].substr(2), text;
                // Lines indented by two spaces continue the item. They are joined before the
                // conversion, so a code span or emphasis may cross a line break.
                for (++i; i < lines.size() && starts(lines[i], "  "); ++i)
                    item += " " + lines[i].substr(2);
                if (!inline_text(item, text, error)) return false;
                out += "\\item " + text + "\n";
            }
            out += "\\end{itemize}\n\n";
        } else {
            std::string paragraph = line;
            // A paragraph also ends where a line would open another kind of block, so a list or
            // table needs no blank line before it. These tests must match the branches above.
            for (++i;
                 i < lines.size() && !lines[i].empty() && !starts(lines[i], kFence) &&
                 !starts(lines[i], "|") && !starts(lines[i], "- ") && !starts(lines[i], "    ");
                 ++i) {
                paragraph += " " + lines[i];
            }
            std::string text;
            if (!inline_text(paragraph, text, error)) return false;
            out += text + "\n\n";
        }
    }
    return true;
}

namespace {

// The sentence of the Output section on the answer's words: each exactly as shown, in its case
// ("`YES` and `NO`, in capital letters"); "" for a task whose answers hold only numbers.
std::string words_sentence(const std::vector<std::string>& words) {
    if (words.empty()) return "";
    std::string list;
    // Both flags hold until a letter breaks them: "YES" breaks `capitalised` at its second letter,
    // "Yes" breaks `capitals` there. One word in another style clears the flag for the whole list.
    bool capitals = true, capitalised = true;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        // Three words are joined as "A, B and C", two as "A and B".
        list += (i == 0 ? "" : i + 1 == words.size() ? " and " : ", ") + ("\\texttt{" + w + "}");
        for (std::size_t k = 0; k < w.size(); ++k) {
            const bool upper = std::isupper(static_cast<unsigned char>(w[k])) != 0;
            capitals = capitals && upper;
            capitalised = capitalised && upper == (k == 0);
        }
    }
    // A list of single capital letters keeps both flags, and the test for capitals comes first.
    const std::string how = capitals      ? ", in capital letters"
                            : capitalised ? ", each with a capital first letter and the rest in "
                                            "small letters"
                                          : "";
    return "Write the words of the answer exactly as shown: " + list + how +
           ". A word written in another case is a wrong answer.\n\n";
}

}  // namespace

bool statement(const Card& card, const std::vector<std::string>& bounds,
               const std::vector<std::string>& words, std::string& out, std::string& error) {
    std::string title, task, input, output;
    // All four parts are converted before `out` is touched, so a failure here leaves it unchanged.
    // The title is a single line and needs no block handling.
    if (!inline_text(card.title, title, error) || !latex(card.task, task, error) ||
        !latex(card.input, input, error) || !latex(card.output, output, error)) {
        return false;
    }
    out = "\\problemname{" + title + "}\n\n" + task + "\\section*{Input}\n\n" + input +
          "Every number lies within these bounds:\n\\begin{itemize}\n";
    for (const std::string& b : bounds) {
        std::string label;
        // Bounds are set as code, so a label such as "0 <= k <= 10" keeps its signs as typed.
        if (!code_text(b, false, label, error)) return false;
        out += "\\item \\texttt{" + label + "}\n";
    }
    out += "\\end{itemize}\n\n\\section*{Output}\n\n" + output + words_sentence(words);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    // The text ends in exactly one newline, whichever part came last.
    out += "\n";
    return true;
}

}  // namespace package
