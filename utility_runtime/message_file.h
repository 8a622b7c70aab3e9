#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The numbered messages of KVERROR.FIL. See docs/formats/message-file.md.

namespace utility_runtime {

inline constexpr std::string_view kMessageFileName = "KVERROR.FIL";
inline constexpr std::size_t kLongestMessage = 80;
inline constexpr std::size_t kMessageRecordSize = kLongestMessage + 1;

/// Opens the file along the search path, until the program ends. The program runs on without it.
void init_error_message_file();

/// Message `number`, counted from 1, with the trimmed arguments in place of its "~" marks. Without
/// the file, or that message, it is a line that says so. A read error ends the program.
std::string error_message_text(int number, std::string_view first = {},
                               std::string_view second = {}, std::string_view third = {});

}  // namespace utility_runtime
