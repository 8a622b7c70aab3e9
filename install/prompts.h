#pragma once

#include <functional>
#include <string_view>

#include "install/drawing.h"
#include "install/record/configuration.h"

namespace install {

/// What an error box leaves behind, unless it is about the target.
inline constexpr Attribute kErrorRestoreColour = on(platform::LightGrey, platform::Blue);

/// Beeps, and shows the text until a key is pressed.
void show_error_box(std::string_view text, Attribute restore_colour = kErrorRestoreColour);

enum class Answer { No, Yes };

/// True for Yes. Esc is No, whatever comes first in the list.
bool ask_yes_no(std::string_view question, Answer suggested, int row, Attribute restore_colour);

/// Shows a text in a one-line box until `is_done`, which is asked every three seconds and at each
/// key. False when the key was Esc.
bool prompt_until(const std::function<bool()>& is_done, std::string_view text,
                  const WindowRecord& box, int column_offset, Attribute restore_colour);

/// Has the diskette with the previous file taken out of the source drive, and then diskette
/// `number`, with the next file, put in. False after Esc.
bool swap_disk_prompt(int number, std::string_view previous_file, std::string_view next_file,
                      const Colours& colours);

}  // namespace install
