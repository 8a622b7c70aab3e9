/*
 * Asks the platform only when the number is within range.
 */
#include "runtime/input/printer.h"

#include "platform/file.h"

namespace runtime {

bool printer_ready(int number) { return number >= 1 && number <= 3 && platform::printer_on_line(); }

}  // namespace runtime
