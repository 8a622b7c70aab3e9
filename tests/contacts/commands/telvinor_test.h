#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "contacts/data/fields.h"
#include "platform/program.h"
#include "tests/support/data_set_builder.h"
#include "tests/support/file_faults.h"
#include "tests/support/scripted_console.h"

namespace test {

/// Runs the whole of TELVINOR, with its delivered files, on a data set in the scratch home. At each
/// of its waits the test fails unless all is committed and the data set is sound.
class TelvinorTest : public ConsoleTest {
 protected:
  TelvinorTest();

  /// Makes the data set, with the categories Client and Family.
  void given(const std::function<void(DataSetBuilder&)>& fill = {});

  /// Ann Lee of Acme, Bob Ray of Brill and Cy Orr of Crane, with `fill` adding to Bob's screens.
  void given_three_contacts(const std::function<void(DataSetBuilder&)>& fill = {});

  /// Plays the script, and then quits from the main loop.
  void run();

  /// Plays the script, which must end the program.
  platform::ProgramEnd run_to_end(std::vector<std::string> arguments = {});

  /// Some fields of each stored record in the file's order, trimmed and joined by "|".
  std::vector<std::string> stored(const std::vector<contacts::Field>& fields) const;

  /// Puts a record on the free chain behind the program's back and leaves its keys, as a stop
  /// between the two commits of a deletion does. The file has no other free record.
  void free_leaving_keys(const std::string& name, contacts::RecordNumber number) const;

  /// Script steps that look at the screen.
  ScriptedConsole& expect_screen(int number, std::string_view text);
  ScriptedConsole& expect_highlight(int list_row, std::string_view text);

  void await_input(platform::InputQueue& queue, platform::Wait wait, int milliseconds) override;

  /// Off for a test that damages the data set.
  bool watching = true;

 private:
  void expect_committed_and_sound();

  FileFaults disk_;
  int changes_checked_ = 0;
};

}  // namespace test
