#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/key_names.h"
#include "tests/support/screenshot.h"

namespace test {

struct Launch {
  std::vector<std::string> command;  ///< a host path and its arguments
  std::filesystem::path directory = std::filesystem::current_path();
  std::map<std::string, std::string> environment;  ///< on top of the test's own
  int columns = 80;
  int rows = 25;
};

/// One turn of a dialogue: once the screen shows the text, the keys are typed.
struct Turn {
  std::string awaited;
  std::string keys;
};

using Dialogue = std::vector<Turn>;

/// A real program in a real terminal: one tmux server on a private socket, gone with this object.
///
///     Scratch scratch;
///     Tmux terminal({.command = {TELVINOR_BIN "/kvfix"}});
///     ASSERT_TRUE(terminal.wait_for("Select"));
///     terminal.type("<Esc>");
///     EXPECT_EQ(terminal.exit_status(), 0);
///
/// Every wait gives up after some seconds, and its failure shows the screen.
class Tmux {
 public:
  explicit Tmux(const Launch& launch);
  ~Tmux();
  Tmux(const Tmux&) = delete;
  Tmux& operator=(const Tmux&) = delete;

  /// Keys as `parse_keys` reads them. They do not wait for the program, which may drop type-ahead.
  void type(std::string_view keys);

  /// Bytes as another kind of terminal would send them.
  void send_bytes(std::string_view bytes);

  void resize(int columns, int rows);

  /// Appends all that the program sends to the terminal from now on to a file, as it is sent.
  void record_output(const std::filesystem::path& file);

  ::testing::AssertionResult wait_for(std::string_view text);
  ::testing::AssertionResult wait_until_gone(std::string_view text);
  ::testing::AssertionResult wait_until(const std::function<bool(const Screenshot&)>& holds);

  /// Takes the turns in order, and fails at the first whose text does not come.
  ::testing::AssertionResult play(const Dialogue& dialogue);

  /// The first 80 columns, with the terminal's colours turned back into attributes.
  Screenshot screen();

  /// What tmux makes of a format such as "#{alternate_on}".
  std::string query(std::string_view format);

  int process_id();
  void send_signal(int signal);

  /// Whether the program has ended, without waiting for it.
  bool has_ended() const;

  /// Waits for the program to end: its exit code, 128 plus the signal that killed it, or -1 when it
  /// goes on running.
  int exit_status();

  /// After the end: whether line discipline, main screen, cursor and mouse are as they were.
  ::testing::AssertionResult terminal_restored();

 private:
  std::string run(std::vector<std::string> arguments);
  std::string note(const std::string& name) const;

  std::filesystem::path directory_;  ///< holds the socket and what the launcher notes
};

/// Plays a whole run of a program, which must leave the terminal as it was. Gives its exit status,
/// or -1 when the dialogue goes astray.
int run_in_terminal(const Launch& launch, const Dialogue& dialogue);

}  // namespace test
