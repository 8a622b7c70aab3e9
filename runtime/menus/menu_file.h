#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/menus/menu.h"

// The menu file as a value: see docs/formats/menu-file.md. Nothing here touches the screen.

namespace runtime {

/// The hidden line windows of a file that has none of its own.
inline constexpr Area kDefaultTopLine{2, 2, 78, 3};
inline constexpr Area kDefaultBottomLine{2, 22, 78, 3};

struct MenuFile {
  int rows_needed = 25;
  Cell background{' ', on(White, Black)};
  StatusPositions positions;
  std::string top_line_image;  ///< window images; empty for the default windows
  std::string bottom_line_image;
  std::vector<Menu> menus;  ///< in file order
};

/// Which of a file's menus to keep: the first `count` that are numbered `first` or higher.
/// A 0 stands for the default.
struct MenuRange {
  int first = 1;
  int count = kLastMenuNumber;
};

/// Nothing when the bytes end before the first menu could begin. Where they end later, all that was
/// whole until then is kept.
std::optional<MenuFile> parse_menu_file(std::string_view bytes, MenuRange range = {});

/// Switches off each position that lies outside its line window: the top one for the date and the
/// clock, the bottom one for the others.
StatusPositions usable_positions(StatusPositions positions, const Area& top_line,
                                 const Area& bottom_line);

/// In the newest version of the format. Texts must be at most 255 bytes, and so many a menu's
/// items.
std::string menu_file_bytes(const MenuFile& file);

}  // namespace runtime
