#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "tools/source.h"

// Running text, as the help of menu items and the pages of manuals have it: see docs/resources.md.

namespace tools {

using Row = std::vector<platform::Cell>;

struct ProseStyle {
  int width = 0;
  platform::Attribute plain = 0;
  platform::Attribute strong = 0;
  platform::Attribute link = 0;

  /// Gives the words to add behind a [reference]. Without it, brackets are ordinary characters.
  std::function<std::string(const std::string& target, const Line& line)> follow_link;
};

/// Breaks paragraphs, lists and tables into rows of at most `style.width` cells.
std::vector<Row> set_prose(const std::vector<Line>& lines, const ProseStyle& style);

/// A text as cells of one attribute.
Row row_of(std::string_view text, platform::Attribute attribute);

}  // namespace tools
