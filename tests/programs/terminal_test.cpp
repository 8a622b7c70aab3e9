#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "tests/support/scratch.h"
#include "tests/support/tmux.h"

namespace test {
namespace {

using platform::kScreenColumns;
using ::testing::HasSubstr;

class RealTerminal : public ::testing::Test {
 protected:
  std::vector<runtime::Key> logged_keys() const {
    std::vector<runtime::Key> keys;
    std::istringstream log(scratch.read("KEYS"));
    for (std::uint16_t value = 0; log >> value;) keys.push_back(runtime::Key{value});
    return keys;
  }

  /// The exit code; standard error goes to the file "errors".
  static int run_without_terminal(const std::string& arguments) {
    const std::string command =
        "'" TERMINAL_PROBE "' " + arguments + " </dev/null >output 2>errors";
    const int outcome = std::system(command.c_str());
    return WEXITSTATUS(outcome);
  }

  Scratch scratch;
};

bool shows_whole_chart(const Screenshot& shown) {
  return shown.rows() >= 25 && shown.contains("ready") && shown.cell(80, 25).character == '#';
}

TEST_F(RealTerminal, ShowsEveryGlyphAndColourWhateverTheLocale) {
  for (const char* kind : {"tmux-256color", "xterm-256color", "linux", "no-such-terminal"}) {
    SCOPED_TRACE(kind);
    Tmux terminal({.command = {TERMINAL_PROBE, "chart"},
                   .environment = {{"TERM", kind}, {"LANG", "C"}, {"LC_ALL", "C"}}});
    ASSERT_TRUE(terminal.wait_until(shows_whole_chart));
    const Screenshot shown = terminal.screen();
    for (int code = 1; code < 256; ++code) {
      ASSERT_EQ(shown.cells[code].character, code) << shown;
      ASSERT_EQ(shown.cells[5 * kScreenColumns + code].attribute, code);
    }
    EXPECT_EQ(shown.cursor, (platform::Cursor{6, 12}));
    terminal.type("h");
    EXPECT_TRUE(terminal.wait_until(
        [](const Screenshot& now) { return now.cursor.shape == platform::CursorShape::Hidden; }));
  }
}

TEST_F(RealTerminal, DeliversEveryNamedKeyAndAccentedLetters) {
  std::string keys =
      "aZ ;<Less>äÉñßα½<Backspace><Tab><CtrlEnter><Enter><Esc><ShiftTab><F11><F12><Home><Up><PgUp>"
      "<Left><Right><End><Down><PgDn><Ins><Del><CtrlLeft><CtrlRight><CtrlEnd><CtrlPgDn><CtrlHome>"
      "<CtrlPgUp><CtrlC><CtrlS><CtrlQ><CtrlV><CtrlY><CtrlZ>";
  for (const std::string modifier : {"", "Shift", "Ctrl", "Alt"}) {
    for (int n = 1; n <= 10; ++n) keys += "<" + modifier + "F" + std::to_string(n) + ">";
  }
  // Alt-O is also how some function keys begin, so it has to come by itself.
  for (const char letter : std::string_view("ABCDEFGHIJKLMNPQRSTUVWXYZO")) {
    keys += std::string("<Alt") + letter + ">";
  }
  const auto all_taken = [&] { return "keys: " + std::to_string(parse_keys(keys).size()) + "."; };

  Tmux terminal({.command = {TERMINAL_PROBE, "keys"}, .environment = {{"LC_ALL", "C"}}});
  ASSERT_TRUE(terminal.wait_for("ready"));
  terminal.type(keys);
  ASSERT_TRUE(terminal.wait_for(all_taken()));
  terminal.send_bytes("\x1B");
  keys += "<Esc>";
  ASSERT_TRUE(terminal.wait_for(all_taken()));
  terminal.type(".");
  ASSERT_EQ(terminal.exit_status(), 0);
  EXPECT_EQ(logged_keys(), parse_keys(keys));
}

TEST_F(RealTerminal, AsksTheTerminalWhetherALoneEscIsAWholeKey) {
  Tmux terminal({.command = {TERMINAL_PROBE, "keys"}});
  ASSERT_TRUE(terminal.wait_for("ready"));
  const std::filesystem::path output = std::filesystem::current_path() / "OUTPUT";
  terminal.record_output(output);
  terminal.send_bytes("\x1B");
  ASSERT_TRUE(terminal.wait_for("keys: 1."));
  terminal.type(".");
  ASSERT_EQ(terminal.exit_status(), 0);
  EXPECT_THAT(scratch.read("OUTPUT"), HasSubstr("\x1B[c"));
  EXPECT_EQ(logged_keys(), parse_keys("<Esc>"));  // tmux's answer is no key
}

TEST_F(RealTerminal, UnderstandsTheLinuxConsoleAndTheMouse) {
  Tmux terminal(
      {.command = {TERMINAL_PROBE, "keys"}, .environment = {{"TERM", "linux"}, {"KVMOUSE", "1"}}});
  ASSERT_TRUE(terminal.wait_for("ready"));
  EXPECT_EQ(terminal.query("#{mouse_sgr_flag}"), "1");
  terminal.send_bytes("\x1B[[A\x1B[31~\x1B[<2;5;5M\x1B[<2;5;5m\x1B[<65;5;5M.");
  ASSERT_TRUE(terminal.terminal_restored());
  EXPECT_EQ(logged_keys(), parse_keys("<F1><ShiftF5><Esc><Down>"));
}

TEST_F(RealTerminal, ShowsANoticeWhileTooSmallAndTheScreenOnceLargeEnough) {
  Tmux terminal({.command = {TERMINAL_PROBE, "chart"}, .rows = 24});
  ASSERT_TRUE(terminal.wait_for("too small: 80 by 24"));
  terminal.resize(100, 30);
  ASSERT_TRUE(terminal.wait_until(shows_whole_chart));
  EXPECT_FALSE(terminal.screen().contains("too small"));
  terminal.resize(60, 25);
  ASSERT_TRUE(terminal.wait_for("too small: 60 by 25"));
  terminal.resize(80, 25);
  ASSERT_TRUE(terminal.wait_until(shows_whole_chart));
  terminal.resize(80, 20);
  ASSERT_TRUE(terminal.wait_for("too small: 80 by 20"));
  terminal.type("<Esc><CtrlC>");  // Esc would end it with success, if it were let through
  EXPECT_EQ(terminal.exit_status(), 1);
}

TEST_F(RealTerminal, IsRestoredOnEveryWayOut) {
  struct WayOut {
    const char* key;
    int signal;
    int status;
    const char* message;
    bool runs_exit_routines = true;
  };
  for (const WayOut& way : {WayOut{"q", 0, 0, ""},
                            {"f", 0, 1, "Cannot go on: it was asked to fail"},
                            {"", SIGTERM, 1, "Ended by a signal: Terminated"},
                            {"", SIGHUP, 1, "Ended by a signal: Hangup"},
                            {"c", 0, 128 + SIGSEGV, "the program has crashed", false}}) {
    SCOPED_TRACE(way.message);
    std::filesystem::remove("ENDED");
    Tmux terminal({.command = {TERMINAL_PROBE, "end"},
                   .environment = {{"KVMOUSE", "1"}, {"ASAN_OPTIONS", "handle_segv=0"}}});
    ASSERT_TRUE(terminal.wait_for("ready"));
    terminal.send_signal(SIGPIPE);
    terminal.send_signal(SIGXFSZ);
    way.signal != 0 ? terminal.send_signal(way.signal) : terminal.type(way.key);
    EXPECT_EQ(terminal.exit_status(), way.status);
    EXPECT_TRUE(terminal.terminal_restored());
    EXPECT_TRUE(terminal.wait_for(way.message));
    EXPECT_EQ(scratch.exists("ENDED"), way.runs_exit_routines);
  }
}

TEST_F(RealTerminal, SleepsBetweenTheTicksOfAClock) {
  Tmux terminal({.command = {TERMINAL_PROBE, "end"}});
  const auto ticks = [](const Screenshot& shown) { return std::stoi(shown.line(1).substr(12)); };
  const auto scheduled_count = [&] {
    std::ifstream status("/proc/" + std::to_string(terminal.process_id()) + "/status");
    int count = 0;
    for (std::string word; status >> word;) {
      if (word.ends_with("ctxt_switches:") && status >> word) count += std::stoi(word);
    }
    return count;
  };
  ASSERT_TRUE(terminal.wait_for("ready, tick "));
  const int first_tick = ticks(terminal.screen());
  const int first_count = scheduled_count();
  ASSERT_TRUE(
      terminal.wait_until([&](const Screenshot& now) { return ticks(now) > first_tick + 1; }));
  const int seconds = ticks(terminal.screen()) - first_tick;
  EXPECT_LT(seconds, 25);  // a loop that spins counts thousands
  EXPECT_LT(scheduled_count() - first_count, 15 * seconds);
}

TEST_F(RealTerminal, ShowsTheScreenAndHearsKeysAndSignalsDuringLongWork) {
  for (const int status : {0, 1}) {
    Tmux terminal({.command = {TERMINAL_PROBE, "work"}});
    ASSERT_TRUE(terminal.wait_for("working"));
    status == 0 ? terminal.type("x") : terminal.send_signal(SIGTERM);
    EXPECT_EQ(terminal.exit_status(), status);
  }
}

TEST_F(RealTerminal, IsHandedToAChildAndTakenBack) {
  scratch.write_script("CHILD", "printf 'Name? '; read name; echo \"Hello $name\"; read more");
  Tmux terminal({.command = {TERMINAL_PROBE, "child"}});
  ASSERT_TRUE(terminal.play(
      {{"ready", "g"}, {"Name?", "Anx<Backspace>n<Enter>"}, {"Hello Ann", "<CtrlC>"}}));
  ASSERT_TRUE(terminal.wait_for("child gave 130"));
  EXPECT_EQ(terminal.screen().picture({1, 1, 80, 3}), Picture({"ready", "child gave 130", ""}));
  terminal.type("<CtrlC><Enter>");
  EXPECT_EQ(terminal.exit_status(), 0);
  EXPECT_TRUE(terminal.terminal_restored());
}

TEST_F(RealTerminal, RecordedKeysPlayBackEvenWithoutOne) {
  const Dialogue recording{{"ready", "<ShiftF5>"},
                           {"Filename : KSTROKE1.DAT", "<Enter>Aé<F1><AltX><ShiftF6>b."}};
  ASSERT_EQ(run_in_terminal({.command = {TERMINAL_PROBE, "macros"}}, recording), 0);

  scratch.write("KSTROKE1.DAT", scratch.read("KSTROKE1.DAT") + "0 0 0 46\r\n");
  EXPECT_EQ(run_without_terminal("macros -skstroke1.dat"), 0) << scratch.read("errors");
  EXPECT_EQ(logged_keys(), parse_keys("Aé<F1><AltX>"));
}

TEST_F(RealTerminal, WithoutOneTheFirstWaitForAKeyFails) {
  EXPECT_EQ(run_without_terminal("end"), 1);
  EXPECT_THAT(scratch.read("errors"), HasSubstr("there is no terminal"));
  EXPECT_EQ(scratch.read("output"), "");
  EXPECT_TRUE(scratch.exists("ENDED"));
}

}  // namespace
}  // namespace test
