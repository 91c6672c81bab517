// The statement of a package rendered as a PDF: the LaTeX fragment of the statement in a plain
// article with the title, the limits under it and the samples after it, compiled by pdflatex
// with a fixed date and no document ID, so that the same statement gives the same bytes.
#pragma once

#include <string>
#include <vector>

namespace package {

struct Sample {
    std::string input, answer;
};

// Renders the fragment `statement` (it opens with \problemname{TITLE}) with the lines `facts`
// under the title and the samples, compiling in a new folder under `work`: the PDF's bytes in
// `pdf`, or false with pdflatex's first error in `error`.
bool render_pdf(const std::string& pdflatex, const std::string& statement,
                const std::vector<std::string>& facts, const std::vector<Sample>& samples,
                const std::string& work, std::string& pdf, std::string& error);

}  // namespace package
