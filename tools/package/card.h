// A task card (TASK/README.md) as the statement of a problem package: its title and the sections
// a judge's statement is made of, and the Markdown of those sections in plain LaTeX that both
// pdflatex and a LaTeX-to-HTML converter read (paragraphs, tables, lists, inline code and math).
#pragma once

#include <string>
#include <vector>

namespace package {

// The parts of a card that a package uses: the title (its first line, "# TITLE"), the bodies of
// its sections "The task", "Input", "Output" and "Worked example".
struct Card {
    std::string title, task, input, output, worked;
};

// Reads a card's Markdown; false, with `error` set, where a part is missing.
bool read_card(const std::string& markdown, Card& card, std::string& error);

// The Markdown of a card's section in LaTeX: paragraphs; code blocks (fenced or indented) and
// tables as tabulars; lists as itemize; `code` as \texttt, *x* as \emph, **x** as \textbf, the
// task's Unicode symbols (subscripts, superscripts, relations) as inline math, every special
// character escaped. False, with `error` set, for a character it cannot show.
bool latex(const std::string& markdown, std::string& out, std::string& error);

// The statement, problem.en.tex: a fragment that the format's template wraps,
// \problemname{TITLE} first, the task, \section*{Input} with the layout and the package's
// `bounds`, \section*{Output} with a sentence on the answer's `words` where it has some: that
// they must be written exactly so, in that case.
bool statement(const Card& card, const std::vector<std::string>& bounds,
               const std::vector<std::string>& words, std::string& out, std::string& error);

}  // namespace package
