#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace runtime {

/// Shows the help on how to choose.
void choose_help();

struct ChooseSettings {
  /// Whether Esc closes a box without a choice. While it does, a box leaves the key that ended it
  /// as the field editor's last key; otherwise Esc beeps and the last key is left alone.
  bool escape_allowed = false;
  std::function<void()> help = choose_help;  ///< called on F1; may be empty
};

ChooseSettings& choose_settings();

/// Starts the modules that the choose boxes need. Only the first call does anything.
void init_choose_module();

/// Lets the user choose from a list beside the cursor. `codes` and `descriptions` are choice texts
/// (see `choice_text.h`); the box shows the descriptions, or the codes when there are none.
///
/// `target` gets the chosen code, padded to the longest code, or becomes empty after Esc. With
/// fewer than two items no box opens and `target` stays. Returns the item's number, counted from
/// 1, or 0 when `target` ends up empty.
int run_choose_box(std::string_view codes, std::string_view descriptions, std::string& target);

/// `run_choose_box` for a field rule: steps the field editor back to the field that was just left,
/// and returns "ERROR", the rule's verdict on the value that had been typed.
std::string_view choose_from_list(std::string_view codes, std::string_view descriptions,
                                  std::string& target);

/// A choose box below a title on screen row `row`. Returns the item's number, or 0 after Esc.
int choose_with_title(int row, std::string_view title, std::string_view choices,
                      std::function<void()> help);

}  // namespace runtime
