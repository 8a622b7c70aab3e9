/*
 * Writes setup files into the scratch directory, starts the runtime, and checks the settings and
 * the messages that result. Keys for the messages are queued before the call that shows them.
 */
#include "runtime/dialogs/setup_file.h"

#include <gtest/gtest.h>

#include "runtime/fields/settings.h"
#include "runtime/windows/screen_settings.h"
#include "runtime/windows/window.h"
#include "tests/runtime/dialogs/dialog_test.h"

namespace {

using namespace runtime;
using test::Picture;

using SetupFile = test::ConsoleTest;

TEST_F(SetupFile, IsReadAtStartUpAndWrittenBack) {
  // Names and values may be in either case, with blanks around them, and reading stops at the 0x1A
  // byte. 286 keeps its low eight bits: 286 - 256 = 30, which is yellow, 14, on blue, 1 * 16.
  scratch.write("kvattr.set", " av = 286\r\n\r\nSnow=yes\nEV=30\x1A junk");
  init_ui_runtime();
  EXPECT_EQ(field_settings().default_attribute, on(Yellow, Blue));

  write_setup_file("COPY.SET");
  EXPECT_EQ(scratch.read("COPY.SET"), "AV=30\r\nIV=7\r\nEV=30\r\nSNOW=Y\r\n");

  expect_text("Cannot Create File NONE\\COPY.SET").type(" ");
  write_setup_file("NONE\\COPY.SET ");
}

TEST_F(SetupFile, BadLinesAreReportedAndReadingGoesOn) {
  // The first four lines give one message each, and each message waits for a key.
  scratch.write("KVATTR.SET", "color = 5\nIV 5\nSNOW=maybe\nIV=0\nEV=9\n");
  test::Screenshot unknown;
  capture(unknown).type(" ").expect_text("IV5").type(" ");
  expect_text("Invalid Parameter : MAYBE, In Line :").type(" ");
  expect_text("Invalid Parameter : 0, In Line :").type(" ");
  init_ui_runtime();

  EXPECT_EQ(unknown.picture({1, 1, 80, 3}),
            Picture({"****** ERROR in Parameter Setup File KVATTR.SET ******",
                     "Unknown Command In Line :", "COLOR=5"}));
  EXPECT_EQ(field_settings().attributes.field, on(Black, LightGrey));
  // The zero is reported and stored all the same; IV is 7 when no line sets it.
  EXPECT_EQ(field_settings().attributes.inverse, 0);
  // This value comes from the last line, behind all the bad ones.
  EXPECT_EQ(field_settings().attributes.editing, 9);
  EXPECT_FALSE(display_settings().snow);
}

}  // namespace
