#pragma once

#include <string>

#include "install/drawing.h"

namespace install {

/// Runs a program without arguments. What it prints shows on one row from the given column, each
/// line in the place of the one before, and its questions are answered Y. Gives its exit code, or
/// the DOS error when it cannot be started. The row is cleared after a result of 0.
int run_captured(int column, int row, Attribute colour, const std::string& program);

}  // namespace install
