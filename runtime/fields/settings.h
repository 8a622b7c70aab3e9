#pragma once

#include <cstddef>
#include <string_view>

#include "platform/screen.h"

namespace runtime {

/// The rules in which the programs' field editors differ.
struct FieldProfile {
  /// A picture is cut to this many characters before it is expanded.
  std::size_t longest_picture = std::string_view::npos;

  /// The smallest good repeat count.
  int smallest_count = 1;

  /// Tab, Shift-Tab and Ctrl-Enter end a field as Down, Up and F10. Otherwise Tab and Shift-Tab
  /// move the cursor by `kTabWidth`.
  bool tab_ends_field = true;

  /// A number too wide for its picture is edited again after a beep. Otherwise it is cut.
  bool number_must_fit = false;
};

inline constexpr int kTabWidth = 6;

/// The attributes that the Parameter Setup File sets.
struct ScreenAttributes {
  platform::Attribute field = on(platform::Black, platform::LightGrey);    ///< AV
  platform::Attribute inverse = on(platform::LightGrey, platform::Black);  ///< IV
  platform::Attribute editing = on(platform::White, platform::Black);      ///< EV
};

struct FieldSettings {
  FieldProfile profile;
  ScreenAttributes attributes;

  /// Stands in for `kDefaultAttribute`. Start-up copies AV into it.
  platform::Attribute default_attribute = ScreenAttributes{}.field;

  /// A blank text shows without its picture's literals.
  bool blank_when_empty = true;

  /// Formatting first checks the value's length with `check_picture_length`.
  bool check_pictures = false;

  /// Set when that check fails. `get_field` then clears it and ends as if by Esc.
  bool mismatch = false;
};

FieldSettings& field_settings();

/// Two attributes with a meaning of their own for fields and memos.
inline constexpr platform::Attribute kDefaultAttribute = 0;
inline constexpr platform::Attribute kWindowAttribute = 0xFF;  ///< each cell keeps the one it has

/// What to hand a window writer for a field's attribute.
platform::Attribute resolve_field_attribute(platform::Attribute attribute);

/// As much of a picture as the profile takes.
std::string_view usable_picture(std::string_view picture);

}  // namespace runtime
