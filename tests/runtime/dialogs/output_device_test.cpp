/*
 * Checks writing to an output device when writes fail or a key interrupts them, and printing a
 * window as text. Faults are put under the file while a test runs, and the scripted keys answer
 * the Abort/Retry question inside the write call. The file's contents at the end show whether a
 * retry lost or repeated anything.
 */
#include "runtime/dialogs/output_device.h"

#include <gtest/gtest.h>

#include "runtime/windows/window_text.h"
#include "tests/runtime/dialogs/dialog_test.h"
#include "tests/support/file_faults.h"

namespace {

using namespace runtime;

class OutputDevice : public test::DialogTest {
 protected:
  OutputDevice() {
    // The size is set before the file is created, so that writes are not held in a buffer and a
    // fault strikes inside the call under test.
    platform::set_file_buffer_size(0);
    device = std::move(*platform::File::create("OUT"));
  }

  platform::File device;
};

TEST_F(OutputDevice, AShortWriteIsAFailureThatCanBeRetried) {
  const test::FileFaults faults(test::Fault::CutShort, 2);
  capture(shot).type("xr");
  EXPECT_EQ(write_output_char(device, '>'), OutputStatus::Written);
  EXPECT_EQ(write_output_text(device, "whole line", LineEnd::CrLf), OutputStatus::Written);

  // The message is 36 characters long, so 22 blanks centre it in 80 columns.
  EXPECT_EQ(shot.line(25), std::string(22, ' ') + "OutPut Device Failure. [Abort/Retry]");
  EXPECT_EQ(test::screen().line(25), "");
  EXPECT_EQ(scratch.read("OUT"), ">whole line\r\n");
}

TEST_F(OutputDevice, ABufferedFileFailsAtTheLineThatDoesNotFitAndRetryGoesOnFromThere) {
  platform::set_file_buffer_size(platform::kUsualFileBuffer);
  platform::File file = std::move(*platform::File::create("BUFFERED"));
  EXPECT_EQ(write_output_text(file, "one", LineEnd::CrLf), OutputStatus::Written);
  // The fault is set up after the first line has been written, so it strikes the second.
  const test::FileFaults faults(test::Fault::Failure, 1);
  capture(shot).type("r");
  EXPECT_EQ(write_output_text(file, "two", LineEnd::CrLf), OutputStatus::Written);
  EXPECT_TRUE(faults.struck());
  EXPECT_TRUE(shot.contains("OutPut Device Failure. [Abort/Retry]"));
  EXPECT_EQ(scratch.read("BUFFERED"), "one\r\ntwo\r\n") << "before the file is closed";
}

TEST_F(OutputDevice, AbortKeepsTheReason) {
  const test::FileFaults faults(test::Fault::DiskFull, 1);
  // The retry fails as well, so the question comes twice before the abort.
  type("ra");
  EXPECT_EQ(write_output_text(device, "text"), OutputStatus::Failed);
  EXPECT_EQ(output_failure().code, platform::DosError::WriteFault);
}

TEST_F(OutputDevice, AKeyPausesTheOutput) {
  // The key is there before the write. The text still goes out in both cases: a blank brings the
  // question, while Esc stops at once, with "two" already written.
  type_ahead(" ").expect_text("Press <ESC> to Abort or <Enter> to Continue...").type("<Enter>");
  EXPECT_EQ(write_output_text(device, "one"), OutputStatus::Written);
  type_ahead("<Esc>");
  EXPECT_EQ(write_output_text(device, "two"), OutputStatus::Stopped);
  EXPECT_EQ(scratch.read("OUT"), "onetwo");
}

TEST_F(OutputDevice, PrintsAWindowInWhatThePrinterCanTake) {
  const OwnedWindow window = open_picture_window({.area = {5, 5, 3, 1}, .title = "T"}, "aä☺"_pc);
  print_window(device, window, Printable::Ascii);
  print_window(device, window, Printable::CodePage);
  // Plain ASCII replaces the frame with + - | and prints ä as a blank. The code page keeps both,
  // but ☺ is blank there too: its number is 1, a control code to a printer.
  EXPECT_EQ(scratch.read("OUT"),
            "\r\n+T--+\r\n|a  |\r\n+---+\r\n"
            "\r\n┌T──┐\r\n│aä │\r\n└───┘\r\n"_pc);
}

}  // namespace
