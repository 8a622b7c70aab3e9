#include "platform/raw_terminal.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <new>
#include <string_view>
#include <tuple>

#include "platform/code_page.h"
#include "platform/palette.h"
#include "platform/program.h"
#include "platform/signals.h"

// The terminfo library's own header would make a macro of every capability's name: `columns`,
// `lines` and `clear_screen` among them.
extern "C" int tputs(const char* text, int lines_affected, int (*put)(int));

namespace platform {
namespace {

/// What sets a terminal mode, and what resets it. Views, so that the constants below take no memory
/// before the program is there to say that it has none.
struct Mode {
  std::string_view set;
  std::string_view reset;
};

// Modes that terminfo has no name for.
constexpr Mode kMouseReports{"\x1B[?1002h\x1B[?1006h", "\x1B[?1006l\x1B[?1002l"};
constexpr Mode kAltSendsEscape{"\x1B[?1036s\x1B[?1036h", "\x1B[?1036r"};
constexpr Mode kReportCtrlEnter{"\x1B[>4;1m", "\x1B[>4m"};

constexpr std::string_view kUnderlineCursor = "\x1B[3 q";
constexpr std::string_view kBlockCursor = "\x1B[1 q";
constexpr std::string_view kUsersCursor = "\x1B[0 q";

/// How to put the terminal back, and to take it again after a stop. It is made ready beforehand,
/// because the signal handlers need it.
struct WayBack {
  termios line_settings{};
  termios raw_settings{};
  std::string mode_resets;
  std::string screen_resets;  ///< what `endwin` would send, once what the program drew is cleared
  std::string screen_sets;    ///< the alternate screen and the modes
  std::atomic<bool> held = false;  ///< whether the terminal is in the program's modes
};

WayBack& way_back() {
  static WayBack way;
  return way;
}

void send(std::string_view bytes) {
  std::ignore = write(STDOUT_FILENO, bytes.data(), bytes.size());
}

/// Whether a shell has taken the terminal from the program's process group. A terminal that is not
/// the controlling one has no owner to heed.
bool in_background() {
  const pid_t owner = tcgetpgrp(STDIN_FILENO);
  return owner >= 0 && owner != getpgrp();
}

bool same_line_settings(const termios& one, const termios& other) {
  return one.c_iflag == other.c_iflag && one.c_oflag == other.c_oflag &&
         one.c_cflag == other.c_cflag && one.c_lflag == other.c_lflag &&
         std::equal(std::begin(one.c_cc), std::end(one.c_cc), std::begin(other.c_cc));
}

/// Safe in a signal handler. A stop is sent to the whole job, and once the rest of it has stopped
/// the shell may take the terminal and set its own line settings before this runs: those are kept.
void put_terminal_back() {
  WayBack& way = way_back();
  if (!way.held.exchange(false)) return;
  send(way.mode_resets);
  send(way.screen_resets);
  termios now{};
  const bool still_ours =
      tcgetattr(STDIN_FILENO, &now) == 0 && same_line_settings(now, way.raw_settings);
  if (!in_background() || still_ours) tcsetattr(STDIN_FILENO, TCSANOW, &way.line_settings);
}

/// Safe in a signal handler. A continue can come while the job is in the background, after `bg`
/// or from a shell that continues a job before it hands over the terminal. Then the program waits
/// for the terminal, as it would stopped, but not in a stop of its own, which nobody would end when
/// the job's shell is a script waiting for the program. An ending signal ends the wait, and leaves
/// the terminal to the shell.
void take_terminal_again() {
  WayBack& way = way_back();
  constexpr timespec kGlance{.tv_sec = 0, .tv_nsec = 20'000'000};
  while (in_background()) {
    if (ending_signal()) return;
    nanosleep(&kGlance, nullptr);
  }
  if (way.held.exchange(true)) return;
  tcsetattr(STDIN_FILENO, TCSANOW, &way.raw_settings);
  send(way.screen_sets);
}

/// Empty when the terminal lacks it.
std::string capability(const char* name) {
  const char* text = tigetstr(name);
  return text != nullptr && reinterpret_cast<std::intptr_t>(text) != -1 ? text : "";
}

/// Where `tputs` puts what it sends, since it takes nothing to say where.
std::string* padded_output = nullptr;

int put_padded(int byte) {
  padded_output->push_back(static_cast<char>(byte));
  return byte;
}

/// A string of the terminal's description as the terminfo library sends it: with padding such as
/// the "$<50>" of a VT100's clear honoured with pad characters or dropped, never sent as text.
/// Empty when the terminal lacks it. A description whose padding is a wait, not pad characters,
/// waits here instead.
std::string sendable(const char* name) {
  const std::string text = capability(name);
  std::string sent;
  if (text.empty()) return sent;
  padded_output = &sent;
  tputs(text.c_str(), 1, put_padded);
  padded_output = nullptr;
  return sent;
}

bool has_cursor_styles() { return !capability("Ss").empty(); }

/// Blanks the screen in the terminal's own colours.
std::string clearing() { return "\x1B[m" + sendable("clear"); }

std::string_view terminal_name() {
  const char* name = std::getenv("TERM");
  return name != nullptr ? name : "";
}

/// The glyphs need UTF-8 whatever LANG says.
void choose_utf8_locale() {
  for (const char* name : {"C.UTF-8", "", "en_US.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, name) != nullptr &&
        std::string_view(nl_langinfo(CODESET)) == "UTF-8") {
      return;
    }
  }
}

/// Curses says no more than that it found no description when it lacks the memory or a file handle
/// to read one, and at some shortages of memory it ends the program with a message of its own. So
/// the memory and the handle that it needs are made sure of first.
void fail_for_want_of_resources() {
  constexpr std::size_t kEnoughForCurses = std::size_t{1} << 20;
  void* volatile const block = std::malloc(kEnoughForCurses);  // or the optimiser skips the trial
  const bool allocated = block != nullptr;
  std::free(block);
  if (!allocated) throw std::bad_alloc();
  const int handle = ::dup(STDIN_FILENO);
  if (handle < 0 && (errno == EMFILE || errno == ENFILE)) {
    fail_program("Cannot use the terminal: Too many open files");
  }
  if (handle >= 0) ::close(handle);
}

/// A terminal that terminfo does not know, or knows as one without a cursor, is taken for an xterm.
void start_curses() {
  fail_for_want_of_resources();
  for (const std::string_view name : {terminal_name(), {"xterm-256color"}, {"xterm"}}) {
    if (name.empty() || name == "dumb" || name == "unknown") continue;
    if (newterm(std::string(name).c_str(), stdout, stdin) == nullptr) continue;
    raw();
    noecho();
    nonl();
    typeahead(-1);
    // Until curses has once been ended and resumed, it writes out every move of the cursor by
    // itself: a screen took two hundred small writes, where after this it takes one or two.
    endwin();
    return;
  }
  fail_for_want_of_resources();  // should it have run short meanwhile
  fail_program("Cannot use the terminal: no description of it is installed");
}

/// Beyond 256 the numbers are red, green and blue values, and only the first eight are colours.
int foreground_count() { return COLORS >= 16 && COLORS <= 256 && COLOR_PAIRS >= 128 ? 16 : 8; }

/// Pair 0 cannot be defined like the others, so it is the plain light grey on black.
short pair_number(int foreground, int background) {
  return static_cast<short>(background * foreground_count() + (foreground ^ LightGrey));
}

void define_colour_pairs() {
  if (!has_colors()) return;
  start_color();
  const auto& palette = COLORS == 256 ? kFixedColours : kAnsiColours;
  assume_default_colors(palette[LightGrey], palette[Black]);
  for (int background = Black; background <= LightGrey; ++background) {
    for (int foreground = Black; foreground < foreground_count(); ++foreground) {
      const short pair = pair_number(foreground, background);
      if (pair != 0) init_pair(pair, palette[foreground], palette[background]);
    }
  }
}

cchar_t curses_cell(Cell cell) {
  const int foreground = foreground_of(cell.attribute);
  const int background = background_of(cell.attribute);
  attr_t style = (cell.attribute & kBlink) != 0 ? A_BLINK : A_NORMAL;
  if (foreground >= foreground_count()) style |= A_BOLD;
  short pair = 0;
  if (has_colors()) {
    pair = pair_number(foreground % foreground_count(), background);
  } else if (background > foreground % 8 || background == LightGrey) {
    style |= A_REVERSE;
  }
  const std::array<wchar_t, 2> glyph{static_cast<wchar_t>(kGlyphs[cell.character])};
  cchar_t result{};
  setcchar(&result, glyph.data(), style, pair, nullptr);
  return result;
}

struct Size {
  int columns;
  int rows;
};

/// A terminal that does not know its size, as on a serial line, is trusted to be large enough.
Size terminal_size(int rows_needed) {
  winsize size{};
  ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
  if (size.ws_col == 0 || size.ws_row == 0) return {kScreenColumns, rows_needed};
  return {size.ws_col, size.ws_row};
}

void ask_to_grow(int rows_needed) {
  const Size size = terminal_size(rows_needed);
  send("\x1B[8;" + std::to_string(std::max(size.rows, rows_needed)) + ";" +
       std::to_string(std::max(size.columns, kScreenColumns)) + "t");
}

}  // namespace

RawTerminal::RawTerminal() : dialect_(dialect_of(terminal_name())) {
  WayBack& way = way_back();
  way.mode_resets.clear();
  tcgetattr(STDIN_FILENO, &way.line_settings);
  choose_utf8_locale();
  start_curses();
  define_colour_pairs();

  const auto use = [&](const Mode& mode) {
    mode_settings_ += mode.set;
    way.mode_resets += mode.reset;
  };
  if (mouse_present()) use(kMouseReports);
  if (terminal_name().starts_with("xterm")) {
    use(kAltSendsEscape);
    use(kReportCtrlEnter);
  }
  // The keypad in the mode that the entry's key strings are for.
  const std::string keypad_on = sendable("smkx");
  const std::string keypad_off = sendable("rmkx");
  use({keypad_on, keypad_off});
  if (has_cursor_styles()) way.mode_resets += kUsersCursor;
  // Without an alternate screen, the shell's lines would go on below the last screen.
  way.screen_resets = clearing() + sendable("cnorm") + sendable("rmcup");
  way.screen_sets = sendable("smcup") + mode_settings_;
  resume();
}

RawTerminal::~RawTerminal() { suspend(); }

void RawTerminal::show(std::span<const Cell> cells, Cursor cursor) {
  resume();
  if (!way_back().held) return;  // a stop has left it to the shell, and the program is ending
  if (take_continue_signal()) follow_continuation();
  rows_needed_ = static_cast<int>(cells.size()) / kScreenColumns;
  follow_terminal_size();
  if (LINES < rows_needed_ || COLS < kScreenColumns) {
    if (rows_asked_for_ != rows_needed_) ask_to_grow(rows_needed_);
    rows_asked_for_ = rows_needed_;
    draw_notice();
    cursor = {.shape = CursorShape::Hidden};
  } else {
    draw_cells(cells);
  }
  if (cursor.shape == CursorShape::Hidden) shape_cursor(cursor.shape);
  wmove(stdscr, cursor.row - 1, cursor.column - 1);
  wrefresh(stdscr);
  shape_cursor(cursor.shape);
}

bool RawTerminal::is_too_small() const {
  const Size size = terminal_size(rows_needed_);
  return size.columns < kScreenColumns || size.rows < rows_needed_;
}

void RawTerminal::ring_bell() {
  if (!suspended_ && way_back().held) beep();
}

void RawTerminal::suspend() {
  if (suspended_) return;
  suspended_ = true;
  on_stop(nullptr, nullptr);
  if (way_back().held.exchange(false)) {
    send(way_back().mode_resets);
    send(clearing());
    endwin();
    if (capability("rmcup").empty()) send(clearing());  // for the cursor, which `endwin` moves down
  }
  on_crash(nullptr);
}

void RawTerminal::resume() {
  if (!suspended_) return;
  suspended_ = false;
  way_back().held = true;
  on_crash(put_terminal_back);
  wrefresh(stdscr);
  send(mode_settings_);
  tcgetattr(STDIN_FILENO, &way_back().raw_settings);
  on_stop(put_terminal_back, take_terminal_again);
  cursor_shape_.reset();
}

void RawTerminal::follow_continuation() {
  distrust();
  curs_set(1);  // as it was left at the stop, whatever curses remembers
  cursor_shape_.reset();
}

void RawTerminal::distrust() {
  clearok(curscr, TRUE);
  drawn_.clear();
}

void RawTerminal::follow_terminal_size() {
  const Size size = terminal_size(rows_needed_);
  const bool differs = size.rows != LINES || size.columns != COLS;
  if (differs) resize_term(size.rows, size.columns);
  if (take_resize_signal() || differs) distrust();
}

void RawTerminal::draw_cells(std::span<const Cell> cells) {
  const bool afresh = drawn_.size() != cells.size();
  if (afresh) werase(stdscr);
  for (int row = 0; row < rows_needed_; ++row) {
    const std::span<const Cell> line = cells.subspan(row * kScreenColumns, kScreenColumns);
    if (!afresh && std::equal(line.begin(), line.end(), &drawn_[row * kScreenColumns])) continue;
    std::array<cchar_t, kScreenColumns> converted{};
    std::transform(line.begin(), line.end(), converted.begin(), curses_cell);
    mvwadd_wchnstr(stdscr, row, 0, converted.data(), kScreenColumns);
  }
  drawn_.assign(cells.begin(), cells.end());
}

void RawTerminal::draw_notice() {
  drawn_.clear();
  werase(stdscr);
  mvwprintw(stdscr, 0, 0,
            "This terminal is too small: %d by %d.\n"
            "Please enlarge it to %d by %d,\n"
            "or press Ctrl-C to leave.",
            COLS, LINES, kScreenColumns, rows_needed_);
}

void RawTerminal::shape_cursor(CursorShape shape) {
  if (cursor_shape_ == shape) return;
  cursor_shape_ = shape;
  if (shape == CursorShape::Hidden) {
    curs_set(0);
    return;
  }
  const bool is_block = shape == CursorShape::Block;
  if (!is_block || has_cursor_styles() || curs_set(2) == ERR) curs_set(1);
  if (has_cursor_styles()) send(is_block ? kBlockCursor : kUnderlineCursor);
}

}  // namespace platform
