/*
 * Gives a window one attribute for frame and fill; a null window is ignored.
 */
#include "runtime/dialogs/colours.h"

#include "runtime/windows/window_text.h"

namespace runtime {

void set_window_colours(Window* window, Attribute colour) {
  if (window == nullptr) return;
  window->colours.frame = colour;
  recolour_window(colour, window);
}

}  // namespace runtime
