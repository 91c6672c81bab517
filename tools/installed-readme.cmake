# The README as it is installed beside the cards (PREFIX/share/doc/algosuite/): its links to the
# cards name their installed files (TASK.md), links to what is not installed become the text
# they link, and a note at the top says where the rest lives.
# Usage: cmake -DSOURCE=README.md -DOUTPUT=FILE -P tools/installed-readme.cmake
file(READ ${SOURCE} text)
string(REGEX REPLACE "\\]\\(([a-z]+)/README\\.md\\)" "](\\1.md)" text "${text}")
string(REGEX REPLACE "\\[([^]]*)\\]\\((bench|tests|tools|examples)/[^)]*\\)" "\\1" text "${text}")
set(note "> Installed with the package beside the task cards (`TASK.md`) and the manual pages\n"
         "> (`man algosuite`, `man PROGRAM`). The examples, tests, benchmarks and tools that this\n"
         "> README names (`examples/`, `tests/`, `bench/`, `tools/`) live in the source\n"
         "> repository, not in the package.\n\n")
string(JOIN "" note ${note})
file(WRITE ${OUTPUT} "${note}${text}")
