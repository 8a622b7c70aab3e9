#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/fields/exit_keys.h"
#include "runtime/fields/field_view.h"
#include "runtime/input/key.h"

namespace runtime {

/// What ended a field.
struct FieldExit {
  /// The exit key, with Tab as Down, Shift-Tab as Up and Ctrl-Enter as F10; `Key::None` when a
  /// one-position field ended by itself.
  Key key = Key::None;

  bool changed = false;  ///< the value differs from the one that the field came with

  /// Towards the field before it.
  bool backward() const { return key == Key::Up; }

  /// The field that the exit leads to from field `number`: the next one after Enter, Down and an
  /// end by itself, the one before after Up (but never below 1), and otherwise the same.
  int next_field(int number) const;
};

/// The exit of the last field, which the dialogs built on the field editor share and may change,
/// and the field editor's hooks.
struct FieldEditor {
  /// The exit's key. The memo editor and the pick lists leave theirs here too.
  Key last_key = Key::None;

  /// Stepped by each field's exit, as `FieldExit::next_field` says.
  int field_number = 0;

  bool backward = false;  ///< the exit was towards the field before: Up, or Ctrl-PgUp in a memo
  bool changed = false;

  /// When not 0, the cursor starts at this 1-based input position, and where it ends is left here.
  int resume_position = 0;

  /// Called before every key is read, with the cursor's screen position and the field's window.
  std::function<void(int column, int row, Window* window)> wait_hook;

  /// Alt-F1. Gives a character key to type, a key to act on, or nothing.
  std::function<std::optional<Key>()> pick_character;
};

FieldEditor& field_editor();

/// Lets the user edit the value in place until an exit key, and returns what ended it. A text wider
/// than the view scrolls. Esc keeps what was typed into a text and makes a number 0; the caller
/// decides from the exit what to do with it. The exit is also left in `field_editor()`.
FieldExit get_field(std::string& value, const FieldView& view);

/// The error tone of the field editor and the memo editor.
void sound_refused_key();

}  // namespace runtime
