#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/fields/display.h"
#include "runtime/fields/exit_keys.h"
#include "runtime/input/key.h"

namespace runtime {

/// What the field editor leaves for its callers, who may change it too, and its hooks.
struct FieldEditor {
  /// The key that ended the field; `Key::None` when a one-position field ended by itself.
  Key last_key = Key::None;

  /// Goes up on Enter, Down and `Key::None`, and down to no less than 1 on Up.
  int field_number = 0;

  bool backward = false;  ///< the field was left towards the one before it
  bool changed = false;

  /// When not 0, the cursor starts at this 1-based input position, and where it ends is left here.
  int resume_position = 0;

  /// Called before every key is read, with the cursor's screen position and the field's window.
  std::function<void(int column, int row, Window* window)> wait_hook;

  /// Alt-F1. Gives a character key to type, a key to act on, or nothing.
  std::function<std::optional<Key>()> pick_character;
};

FieldEditor& field_editor();

/// Lets the user edit the value in place until an exit key, and says whether it changed. A text
/// wider than the view scrolls. Esc keeps what was typed into a text and makes a number 0; the
/// caller decides from `field_editor().last_key` what to do with it.
bool get_field(std::string& value, const FieldView& view);

/// The error tone of the field editor and the memo editor.
void sound_refused_key();

}  // namespace runtime
