#pragma once

namespace utility_runtime {

/// Gives the text, number and date routines this library's rules, and starts the date module.
void init_text_and_dates();

}  // namespace utility_runtime
