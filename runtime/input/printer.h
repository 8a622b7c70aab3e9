#pragma once

namespace runtime {

/// Numbers 1 to 3 all mean the first printer, which is the only one.
bool printer_ready(int number);

}  // namespace runtime
