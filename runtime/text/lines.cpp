#include "runtime/text/lines.h"

#include <algorithm>

namespace runtime {

std::vector<std::string_view> split_text(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    pieces.push_back(text.substr(0, text.find(separator)));
    text.remove_prefix(std::min(pieces.back().size() + 1, text.size()));
  }
  return pieces;
}

std::vector<std::string_view> text_file_lines(std::string_view content) {
  std::vector<std::string_view> lines =
      split_text(content.substr(0, content.find(kEndOfFileMark)), '\n');
  for (std::string_view& line : lines) {
    if (line.ends_with('\r')) line.remove_suffix(1);
  }
  return lines;
}

}  // namespace runtime
