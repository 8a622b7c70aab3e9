#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "tests/support/data_set_builder.h"
#include "tests/support/scratch.h"
#include "tests/support/tmux.h"

namespace test {
namespace {

using platform::kScreenColumns;
using ::testing::HasSubstr;
using ::testing::Not;

/// What tmux says of the modes of the keypad: the cursor keys' and the numeric keypad's.
constexpr std::string_view kKeypadModes = "#{keypad_cursor_flag}#{keypad_flag}";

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

TEST_F(RealTerminal, KnowsALoneEscByTimeAndAsksTheTerminalNothing) {
  const std::filesystem::path output = std::filesystem::current_path() / "OUTPUT";
  struct Case {
    const char* delay;  ///< ESCDELAY, or null to leave it unset
    const char* later;  ///< what comes some time after an Esc
    const char* keys;
  };
  // Without a delay, the Esc stands alone by the time the rest comes: no Alt-X. With it, the rest
  // still belongs to its Esc.
  for (const Case& given : {Case{nullptr, "x", "<Esc>x"}, Case{"1500", "[A\x1B", "<Up><Esc>"},
                            Case{"x", "[A", "<Esc>[A"}}) {
    SCOPED_TRACE(given.keys);
    std::map<std::string, std::string> environment;
    if (given.delay != nullptr) environment["ESCDELAY"] = given.delay;
    Tmux terminal({.command = {TERMINAL_PROBE, "keys"}, .environment = environment});
    ASSERT_TRUE(terminal.wait_for("ready"));
    terminal.record_output(output);
    terminal.send_bytes("\x1B");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    terminal.send_bytes(given.later);
    ASSERT_TRUE(terminal.wait_for("keys: " + std::to_string(parse_keys(given.keys).size()) + "."));
    terminal.type(".");
    ASSERT_EQ(terminal.exit_status(), 0);
    EXPECT_EQ(logged_keys(), parse_keys(given.keys));
  }
  EXPECT_THAT(scratch.read("OUTPUT"), Not(HasSubstr("\x1B[c")));
  EXPECT_THAT(scratch.read("OUTPUT"), Not(HasSubstr("\x1B[>c")));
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
    EXPECT_EQ(terminal.query(kKeypadModes), "11");
    terminal.send_signal(SIGPIPE);
    terminal.send_signal(SIGXFSZ);
    way.signal != 0 ? terminal.send_signal(way.signal) : terminal.type(way.key);
    EXPECT_EQ(terminal.exit_status(), way.status);
    EXPECT_TRUE(terminal.terminal_restored());
    EXPECT_EQ(terminal.query(kKeypadModes), "00");
    EXPECT_TRUE(terminal.wait_for(way.message));
    EXPECT_EQ(scratch.exists("ENDED"), way.runs_exit_routines);
  }
}

/// The process ids of a process's children.
std::vector<int> children_of(int process) {
  const std::string id = std::to_string(process);
  std::ifstream list("/proc/" + id + "/task/" + id + "/children");
  std::vector<int> children;
  for (int child = 0; list >> child;) children.push_back(child);
  return children;
}

/// A field of a process's status line, numbered from 1 as the manual of /proc numbers them.
std::string status_field(int process, int number) {
  std::ifstream status("/proc/" + std::to_string(process) + "/stat");
  std::string line;
  std::getline(status, line);
  // Past the name, which may hold blanks.
  std::istringstream fields(line.substr(line.rfind(')') + 1));
  std::string field;
  for (int i = 3; i <= number; ++i) fields >> field;
  return field;
}

std::string process_state(int process) { return status_field(process, 3); }
int process_group(int process) { return std::stoi(status_field(process, 5)); }
int terminals_process_group(int process) { return std::stoi(status_field(process, 8)); }

TEST_F(RealTerminal, StepsAsideForAStopAndComesBackOnContinuing) {
  // A shell with job control, so that the stop is not discarded, as it is in a group that no shell
  // looks after. When the file FG appears, it continues the program with `fg`.
  const std::string shell = R"(set -m
"$0" end
while [ ! -e FG ]; do sleep 0.02; done
fg)";
  Tmux terminal(
      {.command = {"bash", "-c", shell, TERMINAL_PROBE}, .environment = {{"KVMOUSE", "1"}}});
  const auto modes = [&] {
    return terminal.query(
        "alternate #{alternate_on} cursor #{cursor_flag} mouse #{mouse_any_flag} "
        "keypad " +
        std::string(kKeypadModes));
  };
  ASSERT_TRUE(terminal.wait_for("ready, tick"));
  const std::vector<int> children = children_of(terminal.process_id());
  ASSERT_EQ(children.size(), 1U);
  const int program = children.front();
  const std::string running = "alternate 1 cursor 0 mouse 1 keypad 11";
  ASSERT_EQ(modes(), running);
  kill(program, SIGTSTP);
  ASSERT_TRUE(
      terminal.wait_until([&](const Screenshot&) { return process_state(program) == "T"; }));
  EXPECT_EQ(modes(), "alternate 0 cursor 1 mouse 0 keypad 00");
  EXPECT_FALSE(terminal.screen().contains("ready"));
  scratch.write("FG", "");
  ASSERT_TRUE(terminal.wait_until([&](const Screenshot&) { return modes() == running; }));
  ASSERT_TRUE(terminal.wait_for("ready, tick"));
  terminal.type("q");
  EXPECT_EQ(terminal.exit_status(), 0);
  EXPECT_TRUE(terminal.terminal_restored());
}

/// Whether a terminal has the line settings that a shell reads lines with.
bool reads_lines(const std::string& device) {
  const int terminal = open(device.c_str(), O_RDONLY | O_NOCTTY);
  termios settings{};
  const bool known = terminal >= 0 && tcgetattr(terminal, &settings) == 0;
  if (terminal >= 0) close(terminal);
  return known && (settings.c_lflag & ICANON) != 0 && (settings.c_lflag & ECHO) != 0;
}

// The program is started by a script that waits for it, not in its place, and so is one of a job
// of two processes, of which the shell knows only the script. Once the script has stopped the shell
// takes the terminal, and a program that was slower to stop would stop again at its first touch of
// the terminal, from which a continue only brings it to the stop it meant. One continued in the
// background would stop where it takes the terminal again; in both the script waits for good.
TEST_F(RealTerminal, ComesBackFromEveryStopOfAJobOfTwoProcesses) {
  scratch.deliver({"telvinor", "TCUA.MEN", "VQ.KVW", "starter"});
  scratch.write_script("start", "echo $$ >JOB\n./telvinor .\necho $? >ENDED");
  // A shell as a person has it, but with no line editing, which would change the line settings.
  Tmux terminal({.command = {"bash", "--norc", "--noprofile", "--noediting", "-i"},
                 .environment = {{"PS1", "shell> "}}});
  const auto modes = [&] {
    return terminal.query("alternate #{alternate_on} cursor #{cursor_flag} keypad " +
                          std::string(kKeypadModes));
  };
  const std::string running = "alternate 1 cursor 0 keypad 11";
  const std::string stopped = "alternate 0 cursor 1 keypad 00";
  const std::string device = terminal.query("#{pane_tty}");
  const auto shows_program = [&](const Screenshot& shown) {
    return shown.contains("Quit") && modes() == running;
  };
  ASSERT_TRUE(terminal.wait_for("shell>"));
  terminal.type("./start<Enter>");
  ASSERT_TRUE(terminal.wait_until(shows_program));
  const int job = std::stoi(scratch.read("JOB"));
  const std::vector<int> children = children_of(job);
  ASSERT_EQ(children.size(), 1U);
  const int program = children.front();
  const auto in_state = [&](const std::string& script, const std::string& telvinor) {
    auto result = terminal.wait_until([&](const Screenshot&) {
      return process_state(job) == script && process_state(program) == telvinor;
    });
    return result ? result
                  : result << "the script is in state " << process_state(job)
                           << " and the program in " << process_state(program);
  };

  for (int cycle = 1; cycle <= 50; ++cycle) {
    SCOPED_TRACE("cycle " + std::to_string(cycle));
    if (cycle % 2 == 1) {
      kill(-process_group(program), SIGTSTP);  // as the terminal's Ctrl-Z would
    } else {
      // The slowest order, whose chance is small in a fast terminal: the program stops only once
      // the shell has taken the terminal.
      kill(job, SIGTSTP);
      ASSERT_TRUE(terminal.wait_until([&](const Screenshot&) {
        return terminals_process_group(program) != process_group(program);
      }));
      kill(program, SIGTSTP);
    }
    ASSERT_TRUE(in_state("T", "T"));
    ASSERT_TRUE(terminal.wait_until([&](const Screenshot&) { return modes() == stopped; }));
    EXPECT_TRUE(reads_lines(device));
    EXPECT_FALSE(terminal.screen().contains("Quit"));
    if (cycle % 5 == 0) {
      terminal.type("bg<Enter>");
      ASSERT_TRUE(in_state("S", "S"));
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      EXPECT_NE(process_state(program), "T");  // waiting for the terminal, not stopped
      EXPECT_EQ(modes(), stopped);
      EXPECT_TRUE(reads_lines(device));
    }
    terminal.type("fg<Enter>");
    ASSERT_TRUE(terminal.wait_until(shows_program));
  }
  terminal.type("q");
  ASSERT_TRUE(terminal.wait_for("Quit Database"));
  terminal.type("<Enter>");
  ASSERT_TRUE(terminal.wait_until([&](const Screenshot&) { return scratch.exists("ENDED"); }));
  EXPECT_EQ(scratch.read("ENDED"), "0\n");
  terminal.type("exit<Enter>");
  EXPECT_EQ(terminal.exit_status(), 0);
  EXPECT_TRUE(terminal.terminal_restored());
}

TEST_F(RealTerminal, LeavesNothingOnTheShellsScreenWithoutAnAlternateOne) {
  for (const char* kind : {"vt220", "linux"}) {
    SCOPED_TRACE(kind);
    Tmux terminal({.command = {TERMINAL_PROBE, "keys"}, .environment = {{"TERM", kind}}});
    ASSERT_TRUE(terminal.wait_for("ready"));
    terminal.type("ab.");
    ASSERT_TRUE(terminal.terminal_restored());
    EXPECT_TRUE(terminal.wait_until_gone("keys: 2."));
    EXPECT_FALSE(terminal.screen().contains("ready"));
  }
}

// A VT100's entry pads its clear, which the programs send themselves as they end, with "$<50>".
TEST_F(RealTerminal, NoProgramShowsTheTerminalsPadding) {
  scratch.deliver({"telvinor", "kvfix", "xfero", "TCUA.MEN", "VQ.KVW", "XFERO.DMU", "starter"});
  DataSetBuilder().contact({{contacts::kContact.last_name, "Lee"}});
  struct Run {
    std::vector<std::string> command;
    Dialogue dialogue;
    std::filesystem::path directory = std::filesystem::current_path();
  };
  const std::vector<Run> runs{
      {{"./telvinor", "."}, {{"Quit", "q"}, {"Quit Database", "<Enter>"}}},
      {{"./kvfix", "."}, {{"F10 to Continue", "<Esc>"}}},
      {{"./xfero", "VQ"}, {{"VQ1.DAT", "<AltX>"}, {"Quit Program", "<Enter>"}}},
      {{"./install"}, {{"Welcome to Telvinor", "<Esc>"}, {"Press any Key", "x"}}, TELVINOR_DIST},
  };
  // The program waits for the file GO, so that all it sends is recorded.
  const std::string waiting =
      "until [ -e '" + (scratch.home() / "GO").string() + "' ]; do sleep 0.02; done; exec \"$@\"";
  const std::filesystem::path output = scratch.home() / "OUTPUT";
  for (const char* kind : {"vt100", "vt102"}) {
    for (const Run& run : runs) {
      SCOPED_TRACE(std::string(kind) + " " + run.command.front());
      std::filesystem::remove(output);
      std::vector<std::string> command{"sh", "-c", waiting, "sh"};
      command.insert(command.end(), run.command.begin(), run.command.end());
      Tmux terminal({.command = command,
                     .directory = run.directory,
                     .environment = {{"TERM", kind}, {"HOME", scratch.home()}}});
      terminal.record_output(output);
      scratch.write("GO", "");
      ASSERT_TRUE(terminal.play(run.dialogue));
      EXPECT_TRUE(terminal.terminal_restored());
      std::filesystem::remove(scratch.home() / "GO");
      const std::string sent = scratch.read(output);
      EXPECT_THAT(sent, HasSubstr("\x1B[H\x1B[J"));
      const std::size_t padding = sent.find("$<");
      EXPECT_EQ(padding, std::string::npos) << "sent as text: " << sent.substr(padding, 8);
      EXPECT_FALSE(terminal.screen().contains("$<"));
    }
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
  ASSERT_TRUE(terminal.play({{"ready", "g"}, {"Name?", ""}}));
  EXPECT_EQ(terminal.query(kKeypadModes), "00");
  ASSERT_TRUE(terminal.play({{"Name?", "Anx<Backspace>n<Enter>"}, {"Hello Ann", "<CtrlC>"}}));
  ASSERT_TRUE(terminal.wait_for("child gave 130"));
  EXPECT_EQ(terminal.query(kKeypadModes), "11");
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
