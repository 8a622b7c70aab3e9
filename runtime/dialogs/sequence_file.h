#pragma once

#include <string_view>

#include "platform/result.h"

namespace runtime {

/// Hands out the number after the one in the file, or `first` from a new file, and stores it. No
/// two programs get the same number: while another one holds the file, this waits.
platform::Result<float> next_sequence_number(std::string_view name, float first);

}  // namespace runtime
