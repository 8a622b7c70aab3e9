#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace runtime {

inline constexpr std::size_t kMostCrossReferences = 23;

/// The length of the "A - " in front of a choice.
inline constexpr std::size_t kChoiceLabelLength = 4;

/// Offers the texts between the bars of `line` as a lettered menu in the middle of the screen, and
/// gives the one chosen with its label: "B - PRINTING". Empty after Esc, and after the error box
/// for a line that holds none.
std::string choose_cross_reference(std::string_view line);

}  // namespace runtime
