#include "runtime/text/lines.h"

#include <algorithm>

namespace runtime {

std::vector<std::string_view> text_file_lines(std::string_view content) {
  constexpr char kEndOfText = '\x1A';
  content = content.substr(0, content.find(kEndOfText));
  std::vector<std::string_view> lines;
  while (!content.empty()) {
    std::string_view line = content.substr(0, content.find('\n'));
    content.remove_prefix(std::min(line.size() + 1, content.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace runtime
