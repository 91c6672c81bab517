// The PDF of a statement: one pdflatex run in a fresh folder. O(statement + samples) text.
#include "package/render.h"

#include <sstream>

#include "package/files.h"
#include "process/process.h"
#include "suite/source.h"

// The environment of this process as a null-terminated array of NAME=value strings, which
// render_pdf copies for its child.
extern char** environ;

namespace package {

namespace {

constexpr double kRenderSeconds = 120;
// The date every PDF carries: 1 January 2000, 00:00 UTC.
const char* const kDate = "946684800";

// The document around the fragment: \problemname sets the title and the limits under it.
std::string document(const std::string& statement, const std::vector<std::string>& facts,
                     const std::vector<Sample>& samples) {
    std::string limits;
    // The LaTeX line break goes before each fact but the first, so no break trails the last fact,
    // and an empty list leaves nothing under the title.
    for (const std::string& f : facts) limits += (limits.empty() ? "" : "\\\\\n") + f;
    // The fragment and the facts go in as LaTeX, unescaped. \problemname has to be defined before
    // the fragment, which opens with it.
    std::string text =
        "\\documentclass[11pt,a4paper]{article}\n"
        "\\pdftrailerid{}\n"
        "\\setlength{\\parindent}{0pt}\n\\setlength{\\parskip}{0.6em}\n"
        "\\newcommand{\\problemname}[1]{\\begin{center}{\\LARGE\\bfseries #1}\\\\[1ex]\n" +
        limits + "\\end{center}}\n\\begin{document}\n" + statement;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        text += "\n\\section*{Sample " + n + "}\n\\subsection*{Input}\n\\begin{verbatim}\n" +
                samples[i].input + "\\end{verbatim}\n\\subsection*{Output}\n\\begin{verbatim}\n" +
                samples[i].answer + "\\end{verbatim}\n";
    }
    return text + "\\end{document}\n";
}

// pdflatex's first error line ("! Undefined control sequence."), or the end of its log.
std::string first_error(const std::string& log) {
    // A line counts only when "! " stands at its very start. Without such a line the last 200
    // bytes of the log stand in, or the whole log when it is shorter.
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("! ", 0) == 0) return line;
    }
    return log.size() > 200 ? log.substr(log.size() - 200) : log;
}

}  // namespace

bool render_pdf(const std::string& pdflatex, const std::string& statement,
                const std::vector<std::string>& facts, const std::vector<Sample>& samples,
                const std::string& work, std::string& pdf, std::string& error) {
    const std::string folder = temporary_folder(work + "/statement", error);
    if (folder.empty()) return false;
    const std::string written =
        write_file(folder + "/statement.tex", document(statement, facts, samples));
    if (!written.empty()) {
        error = written;
        remove_folder(folder);
        return false;
    }
    // The folder and the program reach the shell as $1 and $2 (`sh` fills $0), so spaces or quotes
    // in them are not parsed as script. exec puts pdflatex in the shell's place, so the status
    // that comes back is its own.
    process::Options options;
    options.args = {"-c",
                    "cd \"$1\" && exec \"$2\" -interaction=nonstopmode -halt-on-error "
                    "-no-shell-escape statement.tex",
                    "sh", folder, pdflatex};
    options.seconds = kRenderSeconds;
    for (char** v = environ; *v != nullptr; ++v) options.environment.push_back(*v);
    // pdfTeX takes the PDF's dates from SOURCE_DATE_EPOCH; FORCE_SOURCE_DATE extends that to
    // \today and the time primitives.
    options.environment.push_back(std::string("SOURCE_DATE_EPOCH=") + kDate);
    options.environment.push_back("FORCE_SOURCE_DATE=1");
    const process::Result r = process::run("/bin/sh", "", options);
    // Exit status 0 alone does not count as success: the PDF must also be readable and not empty.
    // Its bytes are read here because the folder is removed below.
    const bool made = r.status == 0 && read_file(folder + "/statement.pdf", pdf) && !pdf.empty();
    if (!made) {
        // Interruption is tested first, so a stopped run reports "stopped" and not whatever its
        // unfinished log holds.
        error = r.interrupted ? "stopped"
                : r.started   ? suite::flat(first_error(r.out))
                              : "cannot run " + pdflatex + ": " + r.failure;
    }
    remove_folder(folder);
    return made;
}

}  // namespace package
