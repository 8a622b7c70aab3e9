#pragma once

#include <string_view>
#include <vector>

namespace runtime {

/// Ctrl-Z, with which a DOS text file may end.
inline constexpr char kEndOfFileMark = '\x1A';

/// The pieces between separators, empty ones included; a separator at the very end starts none.
/// They point into `text`.
std::vector<std::string_view> split_text(std::string_view text, char separator);

/// The lines of a DOS text file, which ends at a Ctrl-Z if it has one. A line ends in LF or CR LF,
/// and the last may end in neither. They point into `content`.
std::vector<std::string_view> text_file_lines(std::string_view content);

}  // namespace runtime
