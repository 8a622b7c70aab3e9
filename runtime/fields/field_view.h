#pragma once

#include <string>
#include <string_view>

#include "platform/screen.h"
#include "runtime/fields/picture.h"
#include "runtime/fields/settings.h"

namespace runtime {

struct Window;

/// Where and how a value stands on the screen.
struct FieldView {
  int column = 1;
  int row = 1;
  FieldType type = FieldType::Text;
  std::string_view picture;
  int width = 0;              ///< the columns shown; 0 for the whole picture
  bool may_be_blank = false;  ///< a number that may be left blank; its picture must have no Z
  platform::Attribute attribute = kDefaultAttribute;
  Window* window = nullptr;  ///< null for the screen
};

struct ScreenPlace {
  int column;
  int row;
};

/// Where on the screen a field begins.
ScreenPlace screen_place(const FieldView& view);

/// The value as it shows: `count` characters (0 for all) from the 1-based `first_column`.
/// Placeholders beyond the end of a short text are blank. A number that is not in the exact form
/// of its picture gives "ERR" and a beep.
std::string format_with_picture(std::string_view value, FieldType type, std::string_view picture,
                                int first_column = 1, int count = 0);

/// Writes the value through its picture, from the 1-based `first_column` of its display text.
void display_field(std::string_view value, const FieldView& view, int first_column = 1);

/// Whether the value is as long as the picture has input positions. If not, or if it has none, a
/// report shows on the top line for some seconds.
bool check_picture_length(std::string_view value, std::string_view expanded, FieldType type);

}  // namespace runtime
