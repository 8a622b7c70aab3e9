#pragma once

#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"

namespace test {

/// Columns and rows count from 1.
struct ScreenArea {
  int column = 1;
  int row = 1;
  int width = platform::kScreenColumns;
  int height = platform::kStandardRows;
};

/// Lines of UTF-8 text, whose trailing blanks do not count.
///
///     EXPECT_EQ(screen().picture({10, 5, 6, 2}), Picture({"┌────┐",
///                                                         "│ Hi │"}));
class Picture {
 public:
  Picture(std::initializer_list<std::string_view> lines);
  void add_line(std::string_view line);

  bool operator==(const Picture&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Picture& picture);

 private:
  std::vector<std::string> lines_;
};

/// The screen at one moment. All texts are UTF-8.
struct Screenshot {
  std::vector<platform::Cell> cells;
  platform::Cursor cursor;

  int rows() const;
  platform::Cell cell(int column, int row) const;
  platform::Attribute attribute(int column, int row) const { return cell(column, row).attribute; }

  /// Exactly `width` cells.
  std::string text(int column, int row, int width) const;

  /// A whole row without its trailing blanks.
  std::string line(int row) const;

  Picture picture(const ScreenArea& area) const;

  /// Where a text first stands within a row.
  std::optional<ScreenArea> find(std::string_view wanted) const;
  bool contains(std::string_view wanted) const { return find(wanted).has_value(); }

  /// The attribute of a text's first cell. Throws when the text is not there.
  platform::Attribute attribute_of(std::string_view wanted) const;
};

std::ostream& operator<<(std::ostream& out, const Screenshot& screenshot);

/// The screen of this process, as it is now.
Screenshot screen();

}  // namespace test
