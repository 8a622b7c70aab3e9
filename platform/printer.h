#pragma once

#include <string_view>

#include "platform/disk.h"

// PRN and LPT1. Programs reach them through `File`; a job is gathered in a nameless file and
// delivered when that is closed.

namespace platform {

bool names_printer(std::string_view path);

/// An empty file for a job; fails while the printer is off line.
Result<Descriptor> start_print_job();

/// Appends the job to the file named by KVPRN, or else hands it to `lp`.
Status deliver_print_job(int job);

}  // namespace platform
