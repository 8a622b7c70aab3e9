#pragma once

#include "runtime/windows/window.h"

namespace transfer {

/// The user's colours, in the order of XFERO.DEF. See docs/formats/xfero-settings.md.
struct Colours {
  using Attribute = runtime::Attribute;
  using enum platform::Colour;

  Attribute error_text = on(White, Red);
  Attribute status_lines = on(Yellow, Cyan);
  Attribute screen_text = on(White, Cyan);  ///< the main screen and the fixed screens
  Attribute screen_frame = on(White, Cyan);
  Attribute key_line_keys = on(Yellow, LightGrey);
  Attribute key_line_text = on(Black, LightGrey);
  Attribute menu_fill = on(Black, LightGrey);
  Attribute menu_frame = on(Black, LightGrey);
  Attribute hot_keys = on(Yellow, LightGrey);
  Attribute menu_items = on(Black, LightGrey);
  Attribute menu_highlight = on(White, Red);
  Attribute help_text = on(White, Green);
  Attribute help_frame = on(Yellow, Green);

  bool operator==(const Colours&) const = default;
};

Colours& colours();

void default_colours();

/// XFERO.DEF lies in the program's directory. A missing or short one gives the default colours, and
/// one that cannot be written is no error: the program may be installed read-only.
void read_colour_file();
void write_colour_file();

}  // namespace transfer
