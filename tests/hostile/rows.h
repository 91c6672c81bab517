// The rows of the hostile sweep, one function per task, each in tests/hostile/TASK.cpp with
// that task's layout, replacement sets, input groups and options.
#pragma once

#include <vector>

#include "hostile/engine.h"

namespace hostile {

std::vector<Row> stride_rows();
std::vector<Row> change_rows();
std::vector<Row> split_rows();
std::vector<Row> pairing_rows();
std::vector<Row> circle_rows();
std::vector<Row> records_rows();
std::vector<Row> sweeps_rows();
std::vector<Row> quotient_rows();
std::vector<Row> levels_rows();

}  // namespace hostile
