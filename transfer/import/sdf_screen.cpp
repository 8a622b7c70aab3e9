/*
 * Asks for the offset and length of each target field in a foreign record, one field at a time on
 * the same screen. The layout starts from the fields laid side by side, and PgUp and PgDn move an
 * index through it. Each visit writes its values back into the layout, so they are kept when the
 * user moves on. F10 returns the layout and Esc drops it.
 */
#include <array>

#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "transfer/import/layout_screens.h"
#include "transfer/shell/form.h"
#include "transfer/shell/screen_text.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr Position kNameAt{27, 2};
constexpr Position kTypeAt{59, 2};
constexpr Position kOffsetAt{29, 4};
constexpr Position kLengthAt{62, 4};

// The pictures "4#" and "3#" below repeat these widths and have to change with them.
constexpr int kOffsetDigits = 4;
constexpr int kLengthDigits = 3;

/// The fields side by side, as the export writes them. With a memo among them there is no telling.
SourceLayout default_layout(const FileFields& target) {
  SourceLayout layout(target.fields.size());
  if (target.has_memo) return layout;
  // Each field starts where the one before it ends: widths 10, 8 and 5 give offsets 0, 10 and 18.
  int offset = 0;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    layout[i] = {.offset = offset, .length = static_cast<int>(target.fields[i].width)};
    offset += layout[i].length;
  }
  return layout;
}

// The result keeps a pointer and a reference to `value`, which must outlive the form. Negative
// numbers are refused because extract_foreign_field() gives nothing for them, and that abandons
// the import.
FormField number_field(Position at, std::string_view picture, std::string& value, Help help) {
  return {
      .column = at.column,
      .row = at.row,
      .picture = picture,
      .value = &value,
      .type = FieldType::Number,
      .help = help,
      .check =
          [&value] {
            return text_to_long(value) < 0 ? Verdict::refuse("PLEASE ENTER 0 OR MORE")
                                           : Verdict::pass();
          },
  };
}

/// F5 leaves it blank, which keeps the field out of the import.
FormField offset_field(std::string& value) {
  FormField field = number_field(kOffsetAt, "4#", value, Help::FieldOffset);
  field.may_be_blank = true;
  return field;
}

Key edit_place(const FieldDefinition& field, FieldPlace& place, Window* screen) {
  write_text(pad_to_width(field.name, kLongestFieldName), kNameAt, screen);
  write_text(type_word(field), kTypeAt, screen);

  std::string offset =
      place.offset ? long_to_text(*place.offset, kOffsetDigits) : fill_text(kOffsetDigits, ' ');
  std::string length = long_to_text(place.length, kLengthDigits);
  const std::array form{offset_field(offset),
                        number_field(kLengthAt, "3#", length, Help::FieldLength)};
  const Key key = edit_form(form, screen, {Key::PgUp, Key::PgDn});
  // Blank is tested before the text is read as a number, since 0 is a real offset and must not be
  // confused with "not imported". This runs after Esc too, but the caller then throws the layout
  // away.
  place = {.offset = is_blank_text(offset) ? std::nullopt : std::optional(text_to_long(offset)),
           .length = text_to_long(length)};
  return key;
}

}  // namespace

std::optional<SourceLayout> edit_sdf_layout(const FileFields& target) {
  SourceLayout layout = default_layout(target);
  const ShownScreen screen(Screen::SdfLayout);
  for (std::size_t current = 0;;) {
    const Key key = edit_place(target.fields[current], layout[current], screen);
    if (key == Key::Esc) return std::nullopt;
    if (key == Key::F10) return layout;
    // On the first or last field the index stays put, and the same field is shown again.
    if (key == Key::PgDn && current + 1 < layout.size()) ++current;
    if (key == Key::PgUp && current > 0) --current;
  }
}

}  // namespace transfer
