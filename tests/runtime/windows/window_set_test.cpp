/*
 * Checks reading, writing and browsing of screen files, whose bytes are spelt out here. A file has
 * a header, optionally a background image and display positions, and then window images. An image
 * is a fixed head followed by runs of text and a closing zero. The load helper writes the bytes to
 * a scratch file and loads them into one shared set, so a test can look at the set, the screen and
 * the settings afterwards.
 */
#include "runtime/windows/window_set.h"

#include "platform/file.h"
#include "runtime/windows/window_image.h"
#include "tests/runtime/windows/window_test.h"

namespace runtime {
namespace {

using namespace std::string_literals;

/// A window of 10 by 2 at column 3, row 2, titled "Hi", spelt out byte by byte.
std::string head(char number, char width = 10) {
  // Column and row take two bytes each, low byte first. The s suffix is needed because a plain
  // literal would end at its first zero byte.
  return number + "\x03\0\x02\0"s + width + "\x02\x1F\x1E\x08" + std::string("─┐│┘─└│┌"_pc) +
         "\0\x02Hi"s + std::string(38, '\0');
}

std::string image(char number, char letter) {
  // A run holds a marker, an attribute, column, row and length, and then its text. This one puts a
  // single letter into the first cell.
  return head(number) + "\x01\x1F\x01\x01\x01" + letter + '\0';
}

// Needs one row, fills the screen with bright white dots on black, and has no background image.
const std::string plain_header = "\x01.\x0F\0"s;

class ScreenFile : public WindowTest {
 protected:
  ScreenLoad load(std::string_view bytes) {
    scratch.write("DEMO.KVW", bytes);
    set.name = "DEMO.KVW";
    return load_screen_set(set);
  }

  WindowSet set;
};

TEST_F(ScreenFile, LoadsHeaderAndWindows) {
  const std::string positions = "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C";
  // Attribute 0 stands for the window's own fill colour. The length counts coded bytes: four bytes
  // here unfold into three equal signs.
  const std::string runs = "\x01\0\x02\x01\x02"s + "ab" + "\x07\x4E\x01\x02\x04\xFF\x01\x03=";
  // Window 7 occurs twice, and the later image replaces the earlier one. The header asks for 19h,
  // or 25, rows, which the screen just has.
  ASSERT_EQ(load("\x19#\x17\x01" + image(0, 'b') + "\x01" + positions + "\x05\0"s + image(7, 'x') +
                 head(7) + runs + '\0'),
            ScreenLoad::Loaded);

  EXPECT_EQ(set.name, "C:\\DEMO.KVW");
  EXPECT_EQ(set.background->cells[0].character, 'b');
  EXPECT_EQ(display_settings().positions.date, (PositionTriplet{1, 2, 3}));
  EXPECT_EQ(display_settings().positions.clock, (PositionTriplet{4, 5, 6}));
  EXPECT_EQ(display_settings().positions.data_set, (PositionTriplet{10, 11, 12}));

  redraw_all_windows();
  set_window_shown(true, set.window(7));
  EXPECT_EQ(screen().picture({1, 1, 14, 4}), Picture({"#┌Hi────────┐#",  //
                                                      "#│ ab       │#",  //
                                                      "#│===       │#",  //
                                                      "#└──────────┘#"}));
  EXPECT_EQ(screen().attribute(1, 1), on(LightGrey, Blue));
  EXPECT_EQ(screen().attribute_of("ab"), kFill);
  EXPECT_EQ(screen().attribute_of("==="), kOther);

  free_screen_set(set);
  EXPECT_EQ(top_window(), nullptr);
}

TEST_F(ScreenFile, SaysWhyItCannotLoadAndKeepsNothing) {
  set.name = "ABSENT.KVW";
  EXPECT_EQ(load_screen_set(set), ScreenLoad::NotFound);

  // 2Bh is 43, the number of rows named in the message.
  EXPECT_EQ(load("\x2B.\x0F\0"s), ScreenLoad::TooFewRows);
  EXPECT_TRUE(was_shown("Unsupported Video Mode, Not Enough Lines Available.  Needs :43"));

  // Window 2 is 81 columns wide, so window 1, though sound, must be dropped with it.
  EXPECT_EQ(load(plain_header + image(1, 'a') + head(2, 81) + '\0'), ScreenLoad::BadWindow);
  EXPECT_EQ(top_window(), nullptr);
}

TEST_F(ScreenFile, SharesTheFileWithReadersOnly) {
  ASSERT_EQ(load(plain_header + image(1, 'a')), ScreenLoad::Loaded);
  {
    // The inner block closes the reader before the file is opened for writing.
    const auto reader = platform::File::open("DEMO.KVW", platform::Access::Read);
    EXPECT_EQ(load_screen_set(set), ScreenLoad::Loaded);
  }
  const auto writer = platform::File::open("DEMO.KVW", platform::Access::ReadWrite);
  EXPECT_EQ(load_screen_set(set), ScreenLoad::CannotOpen);
}

TEST_F(ScreenFile, ATruncatedFileKeepsWholeRunsOrIsRefused) {
  const std::string file = plain_header + image(1, 'a');
  for (std::size_t size = 0; size <= file.size(); ++size) {
    // The header has 4 bytes and a head 60. Any cut between them is refused, while the bare header
    // is a valid file without windows.
    const bool has_head = size >= plain_header.size() + head(1).size();
    const bool sound = has_head || size == plain_header.size();
    ASSERT_EQ(load(file.substr(0, size)), sound ? ScreenLoad::Loaded : ScreenLoad::BadWindow);
    ASSERT_EQ(top_window() != nullptr, has_head);
    if (!has_head) continue;
    // The letter appears once its run is complete, at 70 of 71 bytes, as the closing zero may be
    // missing. An incomplete run is left out and the window stays blank.
    EXPECT_EQ(set.window(1)->cells[0].character, size >= file.size() - 1 ? 'a' : ' ');
  }
}

TEST_F(ScreenFile, ADamagedWindowCanBeShownSafely) {
  const std::string file = image(1, 'a');
  for (std::size_t at = 0; at < file.size(); ++at) {
    for (const char damage : {'\0', '\x50', '\x80', '\xFF'}) {
      std::string damaged = file;
      damaged[at] = damage;
      ByteReader reader(damaged);
      // Declared inside the loop, so that each window is closed before the next is read. That is
      // why none is left at the end.
      OwnedWindow window;
      read_window_from_file(reader, window);
      set_window_shown(true, window);
    }
  }
  EXPECT_EQ(top_window(), nullptr);
}

TEST_F(ScreenFile, AnImageReplacesAShownWindowInItsSlot) {
  // The old window was shown, so the new one must appear without a further call.
  OwnedWindow slot = show_box({40, 10, 5, 1}, "older");
  const std::string file = image(1, 'n');
  ByteReader reader(file);
  read_window_from_file(reader, slot);
  EXPECT_FALSE(screen().contains("older"));
  EXPECT_TRUE(screen().contains("│n  "));
}

TEST_F(ScreenFile, WritesRunsThatEndAtSixBlanksOrAnotherAttribute) {
  const OwnedWindow window = open_picture_window({.area = {3, 2, 10, 2},
                                                  .colours = {kFill, kEdge, kShadow},
                                                  .title = "Hi",
                                                  .title_position = TitlePosition::TopLeft,
                                                  .number = 9},
                                                 "a     b\nc      de");
  fill_window_attr(1, kOther, 9, 2, window);
  ByteWriter file;
  write_window_image(file, window);
  // The five blanks between a and b stay within their run, but the six after c end it, and the
  // next run starts at column 8. The e has a run to itself because its attribute differs.
  EXPECT_EQ(file.written(), head(9) + "\x01\x1F\x01\x01\x07" + "a     b" + "\x01\x1F\x01\x02\x01" +
                                "c" + "\x01\x1F\x08\x02\x01" + "d" + "\x01\x4E\x09\x02\x01" + "e" +
                                '\0');
}

TEST_F(ScreenFile, LoadsARangeOfImages) {
  scratch.write("DEMO.KVW", plain_header + image(9, 'a') + image(4, 'b') + image(6, 'c'));
  // Starts at the second image in the file, whatever its number. The result keeps the length asked
  // for, with an empty handle where the file has ended.
  const std::vector<OwnedWindow> windows = load_window_images("DEMO.KVW", 2, 3);
  ASSERT_EQ(windows.size(), 3U);
  EXPECT_EQ(windows[0]->number, 4);
  EXPECT_EQ(windows[1]->number, 6);
  EXPECT_EQ(windows[2].get(), nullptr);
}

TEST_F(ScreenFile, BrowsesItsWindows) {
  load(plain_header + image(1, 'a') + image(4, 'b') + image(6, 'c') + image(9, 'd'));
  EXPECT_EQ(next_window_in_set(4, +1, set), 6);
  EXPECT_EQ(next_window_in_set(9, +1, set), 9);

  // The keys are queued before the call that reads them. n and Down lead to window 6 and End to 9,
  // where Right changes nothing, so p leads back to 6.
  expect_text("│a").type("n<Down>").expect_text("│c").type("<End><Right>p<Enter>");
  EXPECT_EQ(browse_window_set(0, set), 6);
  type("<Esc>");
  EXPECT_EQ(browse_window_set(0, set), 0);
  EXPECT_FALSE(screen().contains("│"));

  type("n<Enter>");
  // A negative number names a window that stays shown and is passed over. With -1, Home therefore
  // leads to window 4.
  EXPECT_EQ(browse_window_set(-4, set), 6);
  EXPECT_TRUE(set.window(4)->shown);
  type("<Home><Enter>");
  EXPECT_EQ(browse_window_set(-1, set), 4);
}

}  // namespace
}  // namespace runtime
