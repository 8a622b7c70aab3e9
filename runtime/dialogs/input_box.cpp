/*
 * Asks for one value in a box: the layout is worked out first, then the box opens and the field is
 * edited in rounds until one ends it. The field editor's last key is shared state that steers all
 * this: the quick answers and the validator may rewrite it, and the answer reports what it holds
 * at the end. The value keeps the layout's length throughout, even where the box shows less of it.
 */
#include "runtime/dialogs/input_box.h"

#include <algorithm>

#include "runtime/dialogs/message_box.h"
#include "runtime/dialogs/profile.h"
#include "runtime/fields/editor.h"
#include "runtime/fields/field_view.h"
#include "runtime/fields/settings.h"
#include "runtime/input/cursor.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_manager.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

constexpr std::size_t kLongestPrompt = 70;
constexpr int kWidestBox = 78;
constexpr WindowColours kFixedColours{on(White, Black), on(Black, Green), kShadow};

struct BoxLayout {
  std::string prompt;
  std::string picture;
  int value_length = 0;
  int display_width = 0;
  Area area;
};

// With 25 rows and a distance of 11, a cursor in row 13 puts the box in row 24, and one in row 14
// puts it in row 3.
int box_row() {
  const int distance = dialog_profile().input.distance;
  const int cursor_row = cursor_state().row;
  return cursor_row < screen_rows() - distance ? cursor_row + distance : cursor_row - distance;
}

BoxLayout lay_out(const Question& question) {
  const InputBoxProfile& profile = dialog_profile().input;
  BoxLayout layout;
  layout.prompt = text_concat_list(
      {profile.before_prompt, question.prompt.substr(0, kLongestPrompt), profile.after_prompt});
  layout.picture = usable_picture(question.picture);
  layout.value_length = picture_field_length(layout.picture, question.type);
  // A picture that sets no length leaves it to the default value.
  if (layout.value_length == 0) {
    layout.value_length = static_cast<int>(question.default_value.size());
  }

  const int prompt_length = static_cast<int>(layout.prompt.size());
  const int width = prompt_length + layout.value_length + (profile.end_caps ? 2 : 0);
  if (width <= kWidestBox) {
    layout.display_width = std::max(layout.value_length, static_cast<int>(layout.picture.size()));
    // A prompt of 13 with its spaces, a value of 8 and two end caps make a width of 23, so on 80
    // columns the box starts in column 30.
    layout.area = {(screen_columns() - width + 1) / 2 + 1, box_row(), width, 1};
  } else {
    // Only the visible part shrinks; `value_length` stays whole.
    layout.display_width = kWidestBox - prompt_length;
    layout.area = {2, box_row(), kWidestBox, 1};
  }

  // Comes after the picture has been measured for the display width: a one-character value gets
  // "1X", which would count as two cells.
  if (layout.picture.empty()) layout.picture = std::to_string(layout.value_length) + 'X';
  return layout;
}

std::string start_value(const Question& question, const BoxLayout& layout) {
  if (question.type != FieldType::Number) {
    return fit_to_width(question.default_value, layout.value_length);
  }
  return real_to_text(text_to_real(question.default_value), layout.value_length,
                      picture_decimals(expand_picture(layout.picture)));
}

OwnedWindow open_box(const BoxLayout& layout) {
  const InputBoxProfile& profile = dialog_profile().input;
  const ScreenAttributes& attributes = field_settings().attributes;
  const WindowColours colours = profile.uses_screen_attributes
                                    ? WindowColours{attributes.inverse, attributes.field, kShadow}
                                    : kFixedColours;
  OwnedWindow box = open_window({.area = layout.area, .colours = colours, .frame = profile.frame});
  if (!box) return box;

  write_window_text(layout.prompt, kKeepAttribute, 1, 1, box);
  if (profile.end_caps) {
    // Written after the prompt, whose first cell the left cap covers; with the usual profile that
    // is a space.
    write_window_text(" ", colours.frame, 1, 1, box);
    write_window_text(" ", colours.frame, layout.area.width, 1, box);
  }
  set_window_shown(true, box);
  return box;
}

Key quick_answer_key(Key key, std::string_view value, std::string_view default_value) {
  // This test wins over the next, so an unchanged default of "N" gives Enter and not Esc.
  if (value == default_value && key != Key::Esc) return Key::Enter;
  return value == "N" ? Key::Esc : key;
}

/// One round of editing. True when the box is done.
bool edit_once(std::string& value, const Question& question, const FieldView& view, int length) {
  get_field(value, view);
  // A reference, so a key changed by the quick answers or the validator stays in the editor for
  // `input_box` to read.
  Key& key = field_editor().last_key;
  if (dialog_profile().input.quick_answers) {
    key = quick_answer_key(key, value, question.default_value);
  }
  if (key == Key::Esc) return true;
  if (key == Key::F1) {
    if (question.help) question.help();
    return false;
  }

  const bool accepted = !question.validator || question.validator(value);
  // The validator may have changed the length.
  value = fit_to_width(value, length);
  display_field(value, view);
  if (key == Key::Esc) return true;  // set by the validator
  if (!accepted && !question.refusal.empty()) show_error_box(question.refusal);
  // After any other key even an accepted value goes into another round.
  return accepted && (key == Key::Enter || key == Key::F10);
}

}  // namespace

Answer input_box(const Question& question) {
  const BoxLayout layout = lay_out(question);
  std::string value = start_value(question, layout);

  // Made before the box and so destroyed after it: the cursor goes back once the window has
  // closed.
  const KeptCursor cursor;
  if (const OwnedWindow box = open_box(layout)) {
    const FieldView view{
        .column = static_cast<int>(layout.prompt.size()) + 1,
        .type = question.type,
        .picture = layout.picture,
        .width = layout.display_width,
        .attribute = field_settings().attributes.field,
        .window = box,
    };
    for (bool done = false; !done;) done = edit_once(value, question, view, layout.value_length);
  }

  const Key key = field_editor().last_key;
  // The default as it was given, without the number format of `start_value`.
  if (key == Key::Esc) value = pad_to_width(question.default_value, layout.value_length);
  return {value, key};
}

}  // namespace runtime
