#pragma once

namespace runtime {

inline constexpr int kHandleCount = 255;

/// Extends the table, and has it restored when the program ends. Only the first call counts.
void init_handle_table();

/// Lets the program hold `kHandleCount` files open. Where the host refuses, it says so, waits for
/// a key, and goes on with what it has.
void extend_handle_table();
void restore_handle_table();

}  // namespace runtime
