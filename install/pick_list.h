#pragma once

#include <string>
#include <string_view>

#include "install/drawing.h"

namespace install {

inline constexpr Attribute kPickListColour = on(platform::Black, platform::LightGrey);

/// Opens a list of the `texts` beside the cursor, and gives the code in the place of the chosen
/// one, or "N" after Esc. Both are choice texts ("Y|N", "Yes|No "); without texts the codes are
/// shown. The key that ended it is left in `runtime::field_editor().last_key`.
std::string pick_from_list(std::string_view codes, std::string_view texts,
                           Attribute restore_colour);

}  // namespace install
