/*
 * Runs the editing of one field, from its first display to the key that ends it. `get_field` shows
 * the value in the editing attribute, a loop feeds keys to a `FieldText` until an exit key comes,
 * and the result is displayed again in the view's own attribute. The exit is left in the shared
 * `FieldEditor`, which also supplies the hooks and the starting position. Hidden fields are not
 * redrawn during the loop.
 */
#include "runtime/fields/editor.h"

#include <utility>

#include "platform/state.h"
#include "runtime/fields/field_text.h"
#include "runtime/input/cursor.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

/// A field while it is edited: on the screen itself, and in its window only afterwards.
struct OpenField {
  FieldText text;
  ScreenPlace place;
  Window* window;

  bool is_hidden() const { return picture_is_hidden(text.picture); }
  // With the field at column 10, position 25 and 20 characters scrolled off, the cursor stands at
  // column 15.
  int cursor_column() const { return place.column + text.position - text.first_shown; }
};

struct Input {
  Key key = Key::None;
  bool picked = false;
};

OpenField open_field(std::string_view value, const FieldView& view) {
  return {.text = make_field_text(value, view.type, usable_picture(view.picture), view.width,
                                  view.may_be_blank),
          .place = screen_place(view),
          .window = view.window};
}

void write_editing_text(std::string_view text, int column, int row) {
  write_window_text(escape_text(text), field_settings().attributes.editing, column, row,
                    kWholeScreen);
}

void redraw(const OpenField& field) {
  if (field.is_hidden()) return;
  write_editing_text(shown_text(field.text), field.place.column, field.place.row);
}

void show_cursor(const OpenField& field) {
  set_cursor_shape(editing_cursor_shape());
  move_cursor(field.cursor_column(), field.place.row);
  if (field.window != nullptr) field.window->cursor.shape = editing_cursor_shape();
}

/// `Key::None` when the character picker was closed without a choice.
Input read_input(const OpenField& field) {
  const FieldEditor& editor = field_editor();
  if (editor.wait_hook) editor.wait_hook(field.cursor_column(), field.place.row, field.window);
  const Key key = read_key();
  if (key != Key::AltF1) return {.key = key};
  // Without a picker Alt-F1 is dropped: the empty input holds `Key::None`, which the loop skips.
  if (!editor.pick_character) return {};
  return {.key = editor.pick_character().value_or(Key::None), .picked = true};
}

// A picked key only has to be an ordinary one, so characters that are not printable can be picked
// though not typed. An extended key from the picker acts as a control key.
bool types_character(const Input& input) {
  return input.picked ? !is_extended(input.key) : is_printable(input.key);
}

/// Whether the character was accepted.
bool type_input(OpenField& field, const Input& input) {
  // Taken before typing, which moves the cursor; the echo below belongs at the old place.
  const int position = field.text.position;
  const int column = field.cursor_column();
  const TypingMode mode{.inserting = insert_mode(), .keep_case = input.picked};
  if (!type_character(field.text, key_character(input.key), mode)) {
    sound_refused_key();
    return false;
  }
  // A hidden field is never redrawn, but its open positions echo what overwrites them.
  if (field.is_hidden() && !mode.inserting && field.text.picture[position] != 'B') {
    write_editing_text(field.text.text.substr(position, 1), column, field.place.row);
  }
  return true;
}

Key as_last_key(Key exit_key) {
  switch (exit_key) {
    case Key::Tab: return Key::Down;
    case Key::ShiftTab: return Key::Up;
    case Key::CtrlEnter: return Key::F10;
    default: return exit_key;
  }
}

/// Returns the last key.
Key edit_loop(OpenField& field) {
  constexpr int kClickHertz = 6000;
  constexpr double kClickSeconds = 0.01;
  for (;;) {
    // Clearing the flag as it is read gives one click for each bump.
    if (std::exchange(field.text.bumped, false)) tone(kClickHertz, kClickSeconds);
    redraw(field);
    show_cursor(field);

    const Input input = read_input(field);
    if (input.key == Key::None) continue;
    if (input.key == Key::Untypable) {
      sound_refused_key();
      continue;
    }
    if (is_field_exit_key(input.key)) return as_last_key(input.key);
    if (types_character(input)) {
      // A one-position field ends once its character is accepted. `Key::None` then makes
      // `next_field` step forward, as Enter does.
      if (type_input(field, input) && field.text.length() == 1) return Key::None;
    } else {
      // Ins also goes on to `apply_control_key`, where its one effect is that a number no longer
      // counts as untouched.
      if (input.key == Key::Ins) toggle_insert_cursor();
      apply_control_key(field.text, input.key, insert_mode());
    }
  }
}

// Esc is let through, so the user can leave a number that does not fit.
bool must_edit_again(const FieldText& text, Key last_key) {
  return field_settings().profile.number_must_fit && text.is_number() && last_key != Key::Esc &&
         !number_fits(text);
}

/// Edits from the resume position, leaves the last key, and returns the new value.
std::string edit_value(OpenField& field, std::string_view value) {
  FieldEditor& editor = field_editor();
  // The position is 1-based: 4 makes three moves to the right, while 0 and 1 make none. A position
  // beyond the value's length is ignored.
  if (editor.resume_position <= static_cast<int>(value.size())) {
    for (int i = 1; i < editor.resume_position; ++i) move_cursor(field.text, Sideways::Right);
  }

  editor.last_key = Key::None;
  Key last_key = edit_loop(field);
  while (must_edit_again(field.text, last_key)) {
    beep(Beep::Error);
    apply_control_key(field.text, Key::Home, insert_mode());
    // Makes the next digit replace the whole number. It must follow the Home key, because
    // `apply_control_key` clears this flag.
    field.text.untouched_number = true;
    last_key = edit_loop(field);
  }
  editor.last_key = last_key;
  if (editor.resume_position != 0) editor.resume_position = field.text.position + 1;

  const bool abandoned_number = field.text.is_number() && last_key == Key::Esc;
  return abandoned_number ? number_in_picture(0, field.text.picture) : field_value(field.text);
}

/// So that the new text comes back when a window above it closes.
void keep_in_background(const OpenField& field) {
  if (field.is_hidden() || (field.window != nullptr && field.window == top_window())) return;
  write_window_text(escape_text(field.text.text.substr(0, field.text.width)), kKeepAttribute,
                    field.place.column, field.place.row, root_window());
}

void leave_exit(FieldEditor& editor, const FieldExit& exit) {
  editor.last_key = exit.key;
  // Counts from the number still stored there, so the field just left must be the current one.
  editor.field_number = exit.next_field(editor.field_number);
  editor.backward = exit.backward();
  editor.changed = exit.changed;
}

/// Shows the value in the editing attribute, with the literals even when it is blank.
void display_for_editing(std::string_view value, FieldView view) {
  FieldSettings& settings = field_settings();
  view.attribute = settings.attributes.editing;
  // Off for this one display only; the display after editing may again leave an empty field blank.
  settings.blank_when_empty = false;
  display_field(value, view);
  settings.blank_when_empty = true;
}

}  // namespace

// From field 3, Enter leads to 4, Up to 2 and F10 to 3 again; from field 1, Up stays at 1.
int FieldExit::next_field(int number) const {
  if (key == Key::None || key == Key::Enter || key == Key::Down) return number + 1;
  return backward() && number > 1 ? number - 1 : number;
}

FieldEditor& field_editor() { return platform::program_state<FieldEditor>(); }

void sound_refused_key() {
  constexpr int kHertz = 1000;
  constexpr double kSeconds = 0.1;
  tone(kHertz, kSeconds);
}

FieldExit get_field(std::string& value, const FieldView& view) {
  FieldEditor& editor = field_editor();
  FieldView shown = view;
  // Width 0 sets no limit, so a number is not scrolled.
  if (view.type == FieldType::Number) shown.width = 0;

  display_for_editing(value, shown);
  // A mismatch ends the field as if by Esc, before any key is read and with the value and the
  // field number untouched. Clearing the flag keeps it from ending the next field too.
  if (std::exchange(field_settings().mismatch, false)) {
    editor.last_key = Key::Esc;
    return {.key = Key::Esc};
  }

  const Cursor entry_cursor = cursor_state();
  OpenField field = open_field(value, shown);
  // `edit_value` runs before the exchange stores its result, so it still reads the old text, which
  // then becomes `entry_value`.
  const std::string entry_value = std::exchange(value, edit_value(field, value));
  keep_in_background(field);
  display_field(value, shown);

  // The texts are compared, not the amounts, so a number that was merely put into its picture's
  // form counts as changed.
  const FieldExit exit{.key = editor.last_key, .changed = value != entry_value};
  leave_exit(editor, exit);
  // The cursor stays in the field: boxes that follow open next to it.
  set_cursor_shape(entry_cursor.shape);
  if (view.window != nullptr) view.window->cursor = entry_cursor;
  return exit;
}

}  // namespace runtime
