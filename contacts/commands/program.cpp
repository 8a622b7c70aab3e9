/*
 * Carries one run from start to finish: it sets up the library, finds the data directory, opens
 * the files, positions the browsing state, hands control to `main_loop`, and closes up when that
 * returns. Each step builds on the ones before it, so the order is fixed. The two steps that can
 * refuse do not return after a failure, so what follows them can count on a directory and an open
 * data set. Exit routines are registered as soon as there is something to close or save, so they
 * also cover a run that ends before `close_files`.
 */
#include "contacts/commands/program.h"

#include <string>
#include <tuple>

#include "contacts/commands/main_loop.h"
#include "contacts/commands/screen_stack.h"
#include "contacts/commands/settings.h"
#include "contacts/records/browse.h"
#include "contacts/records/data_set.h"
#include "contacts/screens/calendar.h"
#include "contacts/screens/list_lines.h"
#include "contacts/screens/message_box.h"
#include "platform/environment.h"
#include "platform/program.h"
#include "runtime/database/engine.h"
#include "runtime/dialogs/choose_box.h"
#include "runtime/dialogs/data_path.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/manual/manual.h"
#include "runtime/memo/memo_editor.h"
#include "runtime/menus/menu.h"
#include "runtime/start_up.h"
#include "runtime/windows/window_text.h"

namespace contacts {
namespace {

using namespace runtime;

constexpr double kOpenWarningSeconds = 5;
constexpr int kBoxRow = 12;
constexpr Attribute kBoxColour = on(White, Blue);

void start_library() {
  start_application_library();
  init_choose_module();
  init_isam_engine();
  init_search_list();
  init_manual();
  init_menu_runtime();
  init_memo_module();

  engine().shared_mode = false;
  install_search_list_hooks();
  memo_settings().calendar = calendar_popup;
}

[[noreturn]] void refuse_to_start(std::string_view reason) {
  platform::clear_screen();
  platform::fail_program(reason);
}

// Returns only when the argument has given a usable path. Otherwise the user sees the box first,
// and then the run ends with a reason that names the argument.
void take_data_directory() {
  if (data_path_from_args()) return;
  platform::clear_screen();
  show_app_message_box("ERROR", " You have supplied an invalid path Program Aborted ",
                       kErrorSeconds);
  refuse_to_start(platform::arguments().at(1) + " is not a directory");
}

/// The engine calls this before its fatal message, which waits for a key that may never come.
void close_data_set_on_fatal() { close_data_set(); }

void open_files() {
  recentre_mouse_and_flush();
  platform::clear_screen();
  if (const Opened opened = open_data_set(data_path()); !opened) {
    beep(Beep::Error);
    show_app_message_box("WARNING: Can't Open/Create All Files",
                         " Either: Disk is full, Files are missing, or Increase `FILES=' ",
                         kOpenWarningSeconds);
    refuse_to_start("Cannot open " + opened.path + ": " + opened.status.reason());
  }
  // The hooks go in only after a successful open: a refusal above ends the run before any of them
  // is there to act on the data set.
  engine().fatal_error_hook = close_data_set_on_fatal;
  platform::at_program_end(close_data_set);
  // No change waits for a key half-way, so what is committed here is always sound.
  input_hooks().before_sleep = commit_data_set;
}

void init_contact_state() {
  // The delay is read before its exit routine is registered, as `save_settings` writes whatever
  // the screen saver holds by then.
  load_settings();
  platform::at_program_end(save_settings);
  first_in_set(FileId::Contacts);
  first_in_set(FileId::CategoryList);
  record_layer().redraw_hook = redraw_top;
}

/// Straight onto the screen, so that it lasts only until the windows are drawn.
void show_opening_box() {
  constexpr int kColumn = 25;
  int row = kBoxRow;
  for (const std::string_view line :
       {"╔══════════════════════════════╗"_pc, "║                              ║"_pc,
        "╚══════════════════════════════╝"_pc}) {
    write_window_text(line, kBoxColour, kColumn, row++, kWholeScreen);
  }
  // The text has 28 characters and begins two columns inside a frame 32 wide, at column 27. It
  // ends at column 54, one blank short of the frame at column 56.
  write_window_text("Opening Data, Index Files...", kBlink | kBoxColour, kColumn + 2, kBoxRow + 1,
                    kWholeScreen);
  platform::show_screen();
}

// Centres the box on its text: 33 characters on an 80-column screen start at (80 - 33) / 2 = 23.
// The text is written before the window is shown, so the box appears complete. The caller owns the
// window and must keep hold of it for as long as it is to stay.
OwnedWindow show_closing_box(std::string_view text) {
  const int width = static_cast<int>(text.size());
  OwnedWindow box = open_window({.area = {(screen_columns() - width) / 2, kBoxRow, width, 1},
                                 .colours = {kBoxColour},
                                 .frame = kDoubleFrame});
  if (box) write_window_text(text, kBoxColour, 1, 1, box);
  set_window_shown(true, box);
  platform::show_screen();
  return box;
}

// The box is held in a local so that it outlives the closing. `close_data_set` is an exit routine
// as well, so it runs again when the program ends and has to bear a second call.
void close_files() {
  const OwnedWindow box = show_closing_box(" Closing files, wait a moment... ");
  close_data_set();
}

}  // namespace

void run_telvinor() {
  start_library();
  take_data_directory();
  open_files();
  init_contact_state();
  std::ignore = manual_open_load_close("UTILITY.MAN");  // without it, help just offers no manual
  recentre_mouse_and_flush();
  show_opening_box();
  main_loop();
  close_files();
  platform::clear_screen();
}

}  // namespace contacts
