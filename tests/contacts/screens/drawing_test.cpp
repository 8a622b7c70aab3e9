/*
 * Draws the contact screens and checks the resulting cells, colours and counters. show() brings up
 * a screen and draw_screen_layer puts the values of the current buffers into its window, so a test
 * prepares the buffers first. The buffers, screen windows and table files are shared, which is why
 * some tests take copies or read the stored record before they compare.
 */
#include "contacts/screens/description.h"
#include "contacts/screens/layout.h"
#include "runtime/input/keyboard.h"
#include "runtime/memo/chain.h"
#include "tests/contacts/screens/screens_test.h"

namespace contacts {
namespace {

using enum FileId;
using test::Picture;
using DrawingTest = ScreensTest;

/// Gives every text its full length, and every memo a full page.
void fill_every_field() {
  for (const FileId file : kAllFiles) {
    for (const Field& field : fields_of(file)) {
      if (field.is_memo()) {
        const std::string page(2000, '@');
        // The field itself holds only the number of the memo, so the text has to be added to the
        // file before the field can refer to it.
        current_record(file).set_memo(field, runtime::add_memo(table(file).data_file(), page));
      } else {
        // Number fields get digits, other fields a visible sign, over the full width of the field.
        set_field(field, std::string(field.width, field.type == FieldType::Number ? '8' : '@'));
      }
    }
  }
  // Number 0 is no record, so these values are not tied to the stored records that the buffers
  // came from.
  for (const FileId file : kAllFiles) buffer_origin(file) = 0;
}

TEST_F(DrawingTest, NoValueCoversALabelFilledOrEmpty) {
  // Copied before anything is drawn, because drawing writes the values into the cells of these
  // same windows.
  std::vector<std::vector<runtime::Cell>> designs;
  for (int number = 1; number <= kScreenCount; ++number) {
    designs.push_back(screen_set().window(number)->cells);
  }
  for (const bool filled : {true, false}) {
    filled ? fill_every_field() : clear_quietly(Contacts);
    for (const Screen screen : kAllScreens) {
      show(screen);
      const FileId file = shown_file(screen);
      for (int line = 0; line < definition(file).rows_per_screen; ++line) {
        draw_screen_layer(file, screen, line);
      }
      // Screens are numbered from 1, the copies from 0.
      const std::vector<runtime::Cell>& design = designs[screen_number(screen) - 1];
      for (std::size_t at = 0; at < design.size(); ++at) {
        // A blank in the design is room for a value; any other cell belongs to a label or frame
        // and must come through unchanged.
        if (design[at].character == ' ') continue;
        ASSERT_EQ(screen_window(screen)->cells[at], design[at]) << at << test::screen();
      }
    }
  }
}

TEST_F(DrawingTest, EveryFieldHasAHelpWindowThatLeavesItInView) {
  for (const Screen screen : kAllScreens) {
    for (const ScreenField& entry : own_fields(screen)) {
      if (entry.action != Action::Edit) continue;
      const runtime::Window* help = help_set().window(entry.help);
      ASSERT_NE(help, nullptr) << entry.field.name;
      const runtime::ScreenPlace place = runtime::screen_place(field_view(entry, screen));
      // One position around the help window must stay free as well. With help in rows 10 to 15, a
      // field in row 8 or 17 passes, but one in row 9 or 16 must lie further right than the
      // window's edge plus one.
      EXPECT_TRUE(place.row < help->area.row - 1 || place.row > help->area.bottom() + 1 ||
                  place.column > help->area.right() + 1)
          << entry.field.name;
    }
  }
}

TEST_F(DrawingTest, AListShowsItsContactAndHighlightsItsCurrentLine) {
  show(Screen::Schedule);
  draw_screen_layer(Schedule, Screen::Schedule, 1);
  const test::Screenshot shot = test::screen();
  // clang-format off
  EXPECT_EQ(shot.picture({1, 3, 80, 6}), Picture({
      "║ Company  Acme                                           1√ 2√ 3√ 4√ 5√ 6√ 7√ ║",
      "║ Name     Ann Abel                                  Birthday                  ║",
      "║ Title                                              Married  Y  on            ║",
      "╟──────────────────────────────────────────────────────────────────────────────╢",
      "║ What     Date       Time    Description                                      ║",
      "║ Call:   │03/20/1995│ 9:30am│Ask about the spring catalogue                   ║"}));
  // clang-format on
  EXPECT_EQ(shot.attribute(3, 8), 0x70);
  // Row 8 is the current line in reverse colours; row 9, the empty line below it, keeps the normal
  // ones.
  EXPECT_EQ(shot.attribute(3, 9), 0x07);
  // These are the check marks of screens 2 and 3. The shown screen's mark has the same colour with
  // the top bit set, which makes it blink in text mode.
  EXPECT_EQ(shot.attribute(63, 3), 0x0A);
  EXPECT_EQ(shot.attribute(66, 3), 0x8A);
}

TEST_F(DrawingTest, AStaleCounterIsClearedButNotWhileTheContactHasRows) {
  // Reads the count from the file, since the buffer could differ from what was stored.
  const auto stored_count = [] {
    return table(Contacts).read(buffer_origin(Contacts))->number(kSchedule.contact_count);
  };
  show(Screen::Contacts);
  // An empty Schedule buffer alone does not prove that the contact has no items, so the stored 1
  // must stay.
  clear_quietly(Schedule);
  show(Screen::Schedule);
  EXPECT_EQ(stored_count(), 1);

  ASSERT_TRUE(step_in_set(Neighbour::Next, Contacts) && read_current(Contacts));
  // Gives a contact without items a count of 3. Showing the Schedule screen must find no rows,
  // store 0 and take away the check mark behind the 3.
  set_field_number(kSchedule.contact_count, 3);
  rewrite_record(Contacts);
  show(Screen::Contacts);
  show(Screen::Schedule);
  EXPECT_EQ(stored_count(), 0);
  EXPECT_EQ(test::screen().text(65, 3, 2), "3 ");
}

TEST_F(DrawingTest, TheDescriptionIsShownWholeAndLeavesItsKey) {
  set_field(kActivity.description, "Ask about the spring catalogue and the new prices");
  // The text is too long for one line, so both parts are expected. The Down that ends the display
  // stays in the queue for the caller.
  expect_text("Ask about the spring catalogue ").expect_text("and the new prices").type("<Down>");
  show_item_description(Screen::Activities);
  EXPECT_EQ(runtime::read_key(), runtime::Key::Down);
}

}  // namespace
}  // namespace contacts
