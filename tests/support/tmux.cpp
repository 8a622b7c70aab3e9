/*
 * Runs a program in a real terminal, a tmux server started for this object alone, and drives it
 * from outside. The constructor writes a launch script into a temporary directory; as it runs, the
 * script leaves notes there with the process number, the line settings before and after, and the
 * exit status. Keys go in through tmux commands, and the pane comes back as text with colour
 * sequences that are parsed into a `Screenshot`. The program runs at its own pace, so whatever
 * depends on its progress is polled until it holds or kPatience is over.
 */
#include "tests/support/tmux.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/code_page.h"
#include "platform/palette.h"

namespace test {
namespace fs = std::filesystem;
namespace {

using namespace std::chrono_literals;
using runtime::Key;

constexpr auto kPatience = 20s;

// The status line is off because it would take a row away from the program.
constexpr std::string_view kSettings = R"(
set -g status off
set -g default-terminal tmux-256color
)";

/// Takes the notes' directory, the test's process and the command. It outlives the program, so that
/// the terminal can still be looked at, but not the test.
constexpr std::string_view kLauncher = R"(
notes=$1 test=$2
shift 2
ulimit -c 0
trap : INT QUIT
(while kill -0 "$test"; do sleep 2; done; kill -HUP 0) >/dev/null 2>&1 &
stty -g >"$notes/line-before"
sh -c 'echo $$ >"$0"; exec env "$@"' "$notes/process" "$@"
status=$?
stty -g >"$notes/line-after"
echo $status >"$notes/status"
wait
)";

// `holds` is tried at least once and then about every 15 ms, so it must bear being called many
// times. The steady clock keeps the deadline right when the system's time is changed.
bool eventually(const std::function<bool()>& holds) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(15ms);
  }
  return true;
}

// Begins with a blank, so words can be appended to a command as they are. Within single quotes the
// shell reads everything literally except the quote itself, which is closed, escaped and reopened:
// don't becomes 'don'\''t'.
std::string shell_word(std::string_view text) {
  std::string word = " '";
  for (const char letter : text) word += letter == '\'' ? "'\\''" : std::string(1, letter);
  return word + "'";
}

std::string hexadecimal(char32_t value) {
  std::ostringstream text;
  text << "0x" << std::hex << static_cast<unsigned>(value);
  return text.str();
}

/// "<CtrlPgUp>" is "C-PgUp" to tmux.
std::string tmux_name(Key key) {
  // Keys whose tmux names do not follow from their own are looked up before the general rule
  // below.
  static const std::map<Key, std::string> kOwnNames{
      {Key::Backspace, "BSpace"}, {Key::ShiftTab, "BTab"}, {Key::Ins, "IC"}, {Key::Del, "DC"}};
  if (const auto own = kOwnNames.find(key); own != kOwnNames.end()) return own->second;
  const char character = key_character(key);
  if (!is_extended(key)) {
    // Characters go as numbers, "A" as 0x41, so that tmux cannot read them as key names. Printable
    // ones are first turned from the code page into Unicode.
    return hexadecimal(is_printable(key) ? platform::kGlyphs[character] : character);
  }

  std::string name = key_name(key);
  // Cuts off the angle brackets: "<ShiftF5>" becomes "ShiftF5" and then "S-F5".
  name = name.substr(1, name.size() - 2);
  if (name.starts_with("Ctrl")) return "C-" + name.substr(4);
  if (name.starts_with("Shift")) return "S-" + name.substr(5);
  return name.starts_with("Alt") ? "M-" + name.substr(3) : name;
}

/// Follows the "ESC [ ... m" sequences of a captured pane.
class Pen {
 public:
  platform::Attribute attribute() const {
    // Bold is the bright bit of the foreground. Foreground 4 in bold on background 1 gives 4 + 8 +
    // 16 = 28.
    return foreground_ | (bold_ ? 8 : 0) | background_ << 4 | (blink_ ? platform::kBlink : 0);
  }

  void apply(std::string numbers) {
    std::replace(numbers.begin(), numbers.end(), ';', ' ');
    std::istringstream list(numbers);
    for (int number = 0; list >> number;) {
      if (number == 38 || number == 48) {
        int colour = 0;
        // Colours from the large palette come as "38;5;n" or "48;5;n". The first read takes the 5
        // and the second overwrites it with the colour.
        list >> colour >> colour;
        (number == 38 ? foreground_ : background_) = place_in(platform::kFixedColours, colour);
      } else {
        apply(number);
      }
    }
  }

 private:
  static int place_in(const std::array<short, 16>& palette, int colour) {
    // A colour that is not in the palette ends up at 16, which wraps to 0.
    return static_cast<int>(std::find(palette.begin(), palette.end(), colour) - palette.begin()) %
           16;
  }

  void apply(int number) {
    // Back to the defaults below: light grey on black, neither bold nor blinking.
    if (number == 0) *this = {};
    if (number == 1) bold_ = true;
    if (number == 5) blink_ = true;
    if (number / 10 == 3) {
      // The last digit is the ANSI colour, so 34 looks up 4. 39 means the default foreground and
      // is read as 7, as 49 is read as 0 for the background; 38 and 48 never get here.
      foreground_ = place_in(platform::kAnsiColours, number == 39 ? 7 : number % 10);
    }
    if (number / 10 == 4) {
      background_ = place_in(platform::kAnsiColours, number == 49 ? 0 : number % 10);
    }
  }

  int foreground_ = platform::LightGrey;
  int background_ = platform::Black;
  bool bold_ = false;
  bool blink_ = false;
};

std::vector<platform::Cell> parse_pane(std::string_view pane) {
  std::vector<platform::Cell> cells;
  std::vector<platform::Cell> line;
  // One pen for the whole pane, since colours stay in force across line ends.
  Pen pen;
  while (!pane.empty()) {
    const char32_t letter = platform::take_utf8_letter(pane);
    if (letter == '\n') {
      // Short rows are filled up and long ones cut, because `Screenshot` finds its rows by
      // dividing by kScreenColumns. A row counts only once its line end is read.
      line.resize(platform::kScreenColumns);
      cells.insert(cells.end(), line.begin(), line.end());
      line.clear();
    } else if (letter == 0x1B) {
      const std::size_t end = pane.find('m');
      // The escape itself is already taken, so `pane` starts at "[". For "[1;34m" `end` is 5, and
      // the four characters from 1 on are "1;34".
      pen.apply(std::string(pane.substr(1, end - 1)));
      pane.remove_prefix(end + 1);
    } else if (letter >= ' ') {
      line.push_back({platform::code_page_byte(letter).value_or('?'), pen.attribute()});
    }
  }
  return cells;
}

}  // namespace

Tmux::Tmux(const Launch& launch) {
  std::string pattern = "/tmp/telvinor-tmux-XXXXXX";  // a socket's path must be short
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no directory for tmux");
  directory_ = pattern;
  std::ofstream(directory_ / "settings") << kSettings;

  // Through a file, since tmux reads "#" and ";" in its arguments.
  std::ofstream script(directory_ / "launch");
  // Writes the words that the launcher picks up: the directory, this process, then the settings
  // and the command. The settings must come first, since `env` takes leading NAME=value words as
  // variables and the next word as the program. The launcher's own first line break ends the `set`
  // line.
  script << "cd" << shell_word(launch.directory.string()) << "\nset --" << shell_word(pattern)
         << ' ' << getpid();
  for (const auto& [name, value] : launch.environment) script << shell_word(name + "=" + value);
  for (const std::string& word : launch.command) script << shell_word(word);
  // The stream is still open when tmux starts the shell, so without the flush the shell could read
  // an incomplete script.
  script << kLauncher << std::flush;

  run({"-f", directory_ / "settings", "new-session", "-d", "-x", std::to_string(launch.columns),
       "-y", std::to_string(launch.rows), "/bin/sh", directory_ / "launch"});
  // Once the note is there, `process_id` and `send_signal` have a number to work with.
  if (!eventually([&] { return !note("process").empty(); })) {
    throw std::runtime_error("tmux did not start the program");
  }
}

Tmux::~Tmux() {
  // The server goes first, since its socket lies in the directory that is removed next.
  run({"kill-server"});
  std::error_code ignored;
  fs::remove_all(directory_, ignored);
}

void Tmux::type(std::string_view keys) {
  constexpr std::size_t kMostAtOnce = 200;
  std::vector<std::string> command{"send-keys"};
  for (const Key key : parse_keys(keys)) {
    // The command's own name counts too, so a batch holds 200 keys: 450 keys go as 200, 200 and
    // 50.
    if (command.size() > kMostAtOnce) run(std::exchange(command, {"send-keys"}));
    // Esc goes in its long form, so that it cannot merge with the next key into an Alt key.
    command.push_back(key == Key::Esc ? "\x1B[27u" : tmux_name(key));
  }
  run(command);
}

void Tmux::send_bytes(std::string_view bytes) {
  std::vector<std::string> command{"send-keys", "-H"};
  for (const char byte : bytes) command.push_back(hexadecimal(byte));
  run(command);
}

void Tmux::record_output(const std::filesystem::path& file) {
  // tmux gives this command to a shell, so the path has to be quoted. Output is added to what the
  // file already holds.
  run({"pipe-pane", "-O", "cat >>" + shell_word(file.string())});
}

void Tmux::resize(int columns, int rows) {
  run({"resize-window", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

::testing::AssertionResult Tmux::wait_for(std::string_view text) {
  auto result = wait_until([&](const Screenshot& shown) { return shown.contains(text); });
  return result ? result : result << "waiting for: " << text;
}

::testing::AssertionResult Tmux::wait_until_gone(std::string_view text) {
  auto result = wait_until([&](const Screenshot& shown) { return !shown.contains(text); });
  return result ? result : result << "waiting to be rid of: " << text;
}

::testing::AssertionResult Tmux::wait_until(const std::function<bool(const Screenshot&)>& holds) {
  if (eventually([&] { return holds(screen()); })) return ::testing::AssertionSuccess();
  // Takes a new picture, which may be later than the last one that `holds` turned down.
  return ::testing::AssertionFailure() << "The terminal stays like this:" << screen();
}

::testing::AssertionResult Tmux::play(const Dialogue& dialogue) {
  for (const Turn& turn : dialogue) {
    // A text left over from an earlier turn counts as shown, so each turn should await something
    // that only its own screen has. The first text that does not appear ends the dialogue, and no
    // more keys are typed.
    if (auto shown = wait_for(turn.awaited); !shown) return shown;
    type(turn.keys);
  }
  return ::testing::AssertionSuccess();
}

Screenshot Tmux::screen() {
  Screenshot shown{parse_pane(run({"capture-pane", "-p", "-e", "-N"}))};
  bool visible = false;
  // Asked for separately from the cells, so a program that is still drawing may have moved the
  // cursor in between. tmux counts from 0 and `Cursor` from 1, hence the increments below.
  std::istringstream(query("#{cursor_x} #{cursor_y} #{cursor_flag}")) >> shown.cursor.column >>
      shown.cursor.row >> visible;
  ++shown.cursor.column;
  ++shown.cursor.row;
  if (!visible) shown.cursor.shape = platform::CursorShape::Hidden;
  return shown;
}

std::string Tmux::query(std::string_view format) {
  const std::string answer = run({"display-message", "-p", std::string(format)});
  return answer.substr(0, answer.find('\n'));
}

int Tmux::process_id() { return std::stoi(note("process")); }

void Tmux::send_signal(int signal) {
  // After the end the process number may belong to another process, so no signal is sent once a
  // status is noted.
  if (note("status").empty()) kill(process_id(), signal);
}

bool Tmux::has_ended() const { return !note("status").empty(); }

int Tmux::exit_status() {
  // -1 means that the program was still running when patience ran out. A program ended by a signal
  // gives the shell's 128 plus its number, 143 for SIGTERM.
  return eventually([&] { return !note("status").empty(); }) ? std::stoi(note("status")) : -1;
}

::testing::AssertionResult Tmux::terminal_restored() {
  if (exit_status() < 0) return ::testing::AssertionFailure() << "still running" << screen();
  // The launcher writes "line-after" before "status", so it is there once `exit_status` has
  // returned.
  if (note("line-after") != note("line-before")) {
    return ::testing::AssertionFailure()
           << "the line settings were " << note("line-before") << " and are " << note("line-after");
  }
  const auto modes = [&] {
    return query("alternate #{alternate_on} cursor #{cursor_flag} mouse #{mouse_any_flag}");
  };
  // Polled, because tmux may still be working through the last output of a program that has
  // already ended.
  if (eventually([&] { return modes() == "alternate 0 cursor 1 mouse 0"; })) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << modes();
}

std::string Tmux::run(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"tmux", "-u", "-S", directory_ / "socket"});
  // `exec` puts tmux in the place of the shell that `popen` starts, with no input from the test's
  // own terminal.
  std::string command = "exec </dev/null";
  for (const std::string& argument : arguments) command += shell_word(argument);
  std::FILE* output = popen(command.c_str(), "re");
  if (output == nullptr) throw std::runtime_error("cannot run tmux");
  std::string text;
  // `byte` is an int so that EOF stays distinct from the byte 0xFF.
  for (int byte = 0; (byte = std::fgetc(output)) != EOF;) text += static_cast<char>(byte);
  pclose(output);
  return text;
}

std::string Tmux::note(const std::string& name) const {
  std::string line;
  // A note not yet written reads as "", which the callers take as "has not happened yet". Only the
  // first line counts.
  std::getline(std::ifstream(directory_ / name), line);
  return line;
}

int run_in_terminal(const Launch& launch, const Dialogue& dialogue) {
  Tmux terminal(launch);
  if (const auto played = terminal.play(dialogue); !played) {
    ADD_FAILURE() << played.message();
    // Does not wait for the program: the destructor of `terminal` shuts down the server it runs
    // in.
    return -1;
  }
  const int status = terminal.exit_status();
  EXPECT_TRUE(terminal.terminal_restored()) << terminal.screen();
  return status;
}

}  // namespace test
