// The registry of the tasks' rows for the shared tests (tests/tables.h).
#include "tables.h"

#include <string>

namespace tables {

namespace {

// A local static is built at its first use, so start-up registrations work in whatever order the
// rows files are initialised.
std::map<std::string, RowsOf>& registry() {
    static std::map<std::string, RowsOf> all;
    return all;
}

}  // namespace

// Returns false for a name already present, whose first rows stay.
bool register_task_rows(const std::string& task, RowsOf rows) {
    return registry().emplace(task, rows).second;
}

const std::map<std::string, RowsOf>& registered_task_rows() {
    return registry();
}

const TaskRows& rows_of(const std::string& task) {
    static std::map<std::string, TaskRows> made;
    static const TaskRows none;
    const auto found = made.find(task);
    if (found != made.end()) return found->second;
    const auto it = registry().find(task);
    if (it == registry().end()) return none;
    // Map nodes do not move, so references returned earlier survive later insertions.
    return made.emplace(task, it->second()).first->second;
}

std::string replaced(std::string text, const std::string& word, const std::string& value) {
    // Stepping past the inserted value keeps a word inside it from being replaced again.
    for (std::size_t at = 0; (at = text.find(word, at)) != std::string::npos; at += value.size())
        text.replace(at, word.size(), value);
    return text;
}

// A missing word counts as 0, so no line is added.
std::string extra_line_when_odd(const std::string& real, int word) {
    return "input=$(cat)\nset -- $input\nprintf '%s\\n' \"$input\" | " + real + "\nif [ $(( ${" +
           std::to_string(word) + ":-0} % 2 )) -eq 1 ]; then echo 0; fi\n";
}

}  // namespace tables
