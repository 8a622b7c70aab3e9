/*
 * Runs the screen on which the user puts together the key of the temporary index. The loop in
 * edit_temporary_key walks 18 places, a field and a size for each of nine parts, and redraws the
 * whole key before it edits the next place. Choices go straight into the caller's key, and Esc
 * does not take back what was changed before it.
 */
#include "transfer/export/temporary_key_screen.h"

#include <algorithm>

#include "runtime/fields/settings.h"
#include "runtime/text/numbers.h"
#include "transfer/export/keys.h"
#include "transfer/shell/form.h"
#include "transfer/shell/screen_text.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr int kParts = std::tuple_size_v<TemporaryKey>;
constexpr int kPartsInRow = 3;
constexpr int kSizeWidth = 2;

// The start and the distances follow the cells drawn in kTemporaryIndex in windows.cpp, so a
// change there has to be made here too.
constexpr Position kFirstPart{2, 8};
constexpr int kColumnDistance = 26;
constexpr int kRowDistance = 2;
constexpr int kSizeDistance = 22;

// Part 4 is the second one in the second row: column 2 + 1 * 26 = 28, row 8 + 1 * 2 = 10.
constexpr Position position_of(int part) {
  return kFirstPart.moved(part % kPartsInRow * kColumnDistance, part / kPartsInRow * kRowDistance);
}

Verdict check_size(int part, std::string_view size) {
  // Zero passes because it stands for the whole field.
  if (text_to_long(size) >= 0) return Verdict::pass();
  return Verdict::refuse(part == 1 ? "IMVALID FIELD SIZE - ENTER A POSITIVE NUMBER"
                                   : "INVALID FIELD SIZE - ENTER A POSITIVE NUMBER");
}

// The form field points to `size` and its check refers to it, so the string must outlive the form
// field.
FormField size_field(int part, std::string& size) {
  const Position at = position_of(part).moved(kSizeDistance);
  return {.column = at.column,
          .row = at.row,
          .picture = "2#",
          .value = &size,
          .type = FieldType::Number,
          .help = Help::TemporaryIndex,
          .check = [part, &size] { return check_size(part, size); }};
}

void draw_key(const TemporaryKey& key, Window* window) {
  for (int part = 0; part < kParts; ++part) {
    write_text(field_name_text(key.at(part).field), position_of(part), window,
               field_settings().attributes.field);
    std::string size = long_to_text(key.at(part).size, kSizeWidth);
    show_form_field(size_field(part, size), window);
  }
}

Key pick_key_field(TemporaryKey& key, int part, const FieldList& fields, Window* window) {
  // Number 0 means no field, which the first part may not have.
  const Choices choices{.first = part == 0 ? 1 : 0,
                        .last = static_cast<int>(fields.size()),
                        .draw =
                            [&](int number) {
                              write_text(field_choice_text(number, fields), position_of(part),
                                         window, emphasis());
                            },
                        .help = Help::TemporaryIndex};
  int number = std::max(number_of_field(key.at(part).field, fields), choices.first);
  const Key last_key = scroll_choices(number, choices);
  key.at(part).field = chosen_field(number, fields);
  return last_key;
}

Key edit_key_size(TemporaryKey& key, int part, Window* window) {
  std::string size = long_to_text(key.at(part).size, kSizeWidth);
  const Key last_key = edit_form_field(size_field(part, size), window);
  if (last_key != Key::Esc) key.at(part).size = text_to_long(size);
  return last_key;
}

}  // namespace

bool edit_temporary_key(TemporaryKey& key, const FieldList& fields) {
  const ShownScreen screen(Screen::TemporaryIndex);
  // Each part has two places: its field, then its size.
  for (int place = 0;;) {
    draw_key(key, screen);
    const int part = place / 2;
    const Key last_key = place % 2 == 0 ? pick_key_field(key, part, fields, screen)
                                        : edit_key_size(key, part, screen);
    // The first pass has already given the first part a field, so F10 can be accepted at any
    // place.
    if (last_key == Key::Esc || last_key == Key::F10) return last_key == Key::F10;
    if (last_key == Key::Up && place > 0) --place;
    // After the last size, place 17, comes (17 + 1) % 18 = 0, the first field again.
    if (moves_on(last_key)) place = (place + 1) % (2 * kParts);
  }
}

}  // namespace transfer
