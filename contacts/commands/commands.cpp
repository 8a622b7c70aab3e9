/*
 * Turns a command number into action on the current screen. run_command hides the menu and has
 * perform pick the handler inside noting_previous_contact, so that a command which ends on another
 * contact leaves a way back. Handlers that need another screen switch to it first, because
 * searching, adding and deleting work on the current screen's file. Whether that screen is
 * single-page, and whether it has a record, then decides between moving, adding, refusing and
 * doing nothing.
 */
#include "contacts/commands/commands.h"

#include <string>

#include "contacts/commands/adding.h"
#include "contacts/commands/deleting.h"
#include "contacts/commands/editing.h"
#include "contacts/commands/navigation.h"
#include "contacts/commands/past_due.h"
#include "contacts/commands/screen_stack.h"
#include "contacts/screens/edit_loop.h"
#include "contacts/screens/find.h"
#include "contacts/screens/message_box.h"
#include "platform/override.h"
#include "runtime/dialogs/choose_box.h"
#include "runtime/dialogs/screen_saver.h"
#include "runtime/input/sound.h"
#include "runtime/menus/selection.h"

namespace contacts {
namespace {

using namespace runtime;

constexpr int kTopMenu = 1;
constexpr double kNoDataSeconds = 6;

/// Whether a contact has at most one record on this screen.
bool is_single_page(Screen screen) { return is_linked(shown_file(screen)) && !is_list(screen); }

// With one record at most, a single-page screen has no first or last of its own, so the contact
// moves instead.
void go_to_end(Move end) {
  if (is_single_page(current_screen())) {
    move_contact(end);
  } else {
    navigate(end);
  }
}

void find() {
  const RecordNumber before = buffer_origin(current_file());
  // Without a value there is no move at all, whereas a chosen 0 goes back to `before`.
  if (const auto chosen = find_by_key()) go_to_found_record(*chosen, before);
}

void find_on(Screen screen, MenuSystem& menus) {
  // find takes its file from the current screen, so the switch has to come first.
  go_to_screen(screen);
  find();
  open_menu_chain(menus, kTopMenu);
}

void edit() {
  const FileId file = current_file();
  category_hint_given() = false;
  if (!is_consistent(file)) {
    add_record_dialogue(AddMode::Add);
    return;
  }
  if (field_number(kContact.previous_contact) == 0) {
    // A contact without a predecessor gets its own number, so that going back stays with it.
    // edit_record reads the record anew, and noting_previous_contact then puts the number back.
    set_field_number(kContact.previous_contact, field_number(kContact.record_no));
  }
  if (file == FileId::Activities) {
    set_field(kActivity.jump, kJumpNever);  // unlike a new activity's, this edit starts at the date
    // Stored at once because edit_record starts by reading the record from the file, which would
    // drop a change made in the buffer alone.
    rewrite_record(file);
  }
  noting_previous_contact(edit_record);
}

void add() {
  const Screen screen = current_screen();
  category_hint_given() = false;
  // The screen's one record exists already, so adding here means adding a contact.
  if (is_single_page(screen) && is_consistent(shown_file(screen))) go_to_contact_screen();
  // AddedAndMovedOn is left out because the user has just chosen a screen, and going back would
  // undo that choice.
  if (add_record_dialogue(AddMode::Add) == AddOutcome::Added && current_screen() != screen) {
    go_to_screen(screen);
  }
}

void add_from_anywhere(Screen list) {
  const platform::Override escape(choose_settings().escape_allowed, true);
  const Screen screen = current_screen();
  go_to_screen(list);
  add_record_dialogue(AddMode::Add);
  go_to_screen(screen);
}

void copy() {
  const Screen screen = current_screen();
  // A copy would be a second record where one is the limit, so nothing happens, not even a beep.
  if (is_single_page(screen)) return;
  if (is_consistent(shown_file(screen))) {
    add_record_dialogue(AddMode::Copy);
  } else if (screen == Screen::Contacts) {
    beep(Beep::Refusal);
  }
}

void remove() {
  const Screen screen = current_screen();
  // Equal numbers show that the record in this screen's buffer belongs to the current contact and
  // not to another.
  if (field_number(screen_fields(shown_file(screen)).record_no) ==
      field_number(kContact.record_no)) {
    delete_record_dialogue();
    return;
  }
  show_app_message_box(
      "There is no screen #" + std::to_string(screen_number(screen)) + " data left:",
      "To DELETE ALL 7 SCREENS for this CONTACT, go to screen #1.", kNoDataSeconds);
}

void go_to_numbered_screen(Command command) {
  if (command < Command::FirstScreen || command > Command::LastScreen) return;
  // Command 103 gives 103 - 101 = 2, the third entry. The range check above keeps other numbers
  // away from `at`.
  go_to_screen(kAllScreens.at(static_cast<int>(command) - static_cast<int>(Command::FirstScreen)));
}

void perform(Command command, MenuSystem& menus) {
  switch (command) {
    case Command::Next: return navigate(Move::Next);
    case Command::Previous: return navigate(Move::Previous);
    case Command::Find: return find();
    case Command::First: return go_to_end(Move::First);
    case Command::Last: return go_to_end(Move::Last);
    case Command::Edit: return edit();
    case Command::Add: return add();
    case Command::Copy: return copy();
    case Command::Delete: return remove();
    case Command::PageDown: return page(Neighbour::Next);
    case Command::PageUp: return page(Neighbour::Previous);
    case Command::SaverDelay: return ask_saver_delay();
    case Command::BringForward: return bring_old_to_dos_forward();
    case Command::AddActivity: return add_from_anywhere(Screen::Activities);
    case Command::AddScheduledItem: return add_from_anywhere(Screen::Schedule);
    case Command::PreviousContact: return go_to_previous_contact();
    case Command::FindContact: return find_on(Screen::Contacts, menus);
    case Command::FindDetails: return find_on(Screen::Details, menus);
    case Command::FindScheduledItem: return find_on(Screen::Schedule, menus);
    case Command::FindCategory: return find_on(Screen::Categories, menus);
    case Command::FindActivity: return find_on(Screen::Activities, menus);
    // The numbers 102 to 106 have no enumerator of their own and arrive here, as do numbers that
    // name no command.
    default: return go_to_numbered_screen(command);
  }
}

void show_current_menu(bool shown, const MenuSystem& menus) {
  if (menus.current_menu != nullptr) set_window_shown(shown, menus.current_menu->window);
}

}  // namespace

void run_command(Command command, MenuSystem& menus) {
  show_current_menu(false, menus);
  noting_previous_contact([&] { perform(command, menus); });
  // The current menu is looked up afresh, since find_on, for one, opens a menu chain during the
  // command.
  show_current_menu(true, menus);
}

}  // namespace contacts
