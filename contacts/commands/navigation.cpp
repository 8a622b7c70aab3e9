/*
 * Moves between records while keeping three things in step: the place in the browse index, the
 * record in the buffer and the row in the list. A move first puts the index on the buffer's
 * record, then steps, and arrive reads what was reached. If the index or the read fails,
 * recover_position rebuilds a usable position, at worst at the first of the set. For linked files
 * it also makes the owning contact current. noting_previous_contact wraps such moves and works out
 * the way back from the contact's buffer before and after.
 */
#include "contacts/commands/navigation.h"

#include <algorithm>
#include <cstdint>

#include "contacts/commands/screen_stack.h"
#include "contacts/data/keys.h"
#include "contacts/records/data_set.h"
#include "contacts/screens/message_box.h"
#include "platform/override.h"
#include "runtime/input/sound.h"

namespace contacts {
namespace {

using namespace runtime;

bool read_record(FileId file, RecordNumber number) {
  current_number(file) = number;
  return read_current(file, number > 0);
}

void recover_if_failed(bool ok, FileId file) {
  if (!ok) first_in_set(file);
}

bool read_contact(std::string_view link) {
  if (!seek_prefix(IndexId::ContactsByNumber, link)) return false;
  const bool found = read_current(FileId::Contacts);
  // The search went through the index by number, so the browse index still has to be put on this
  // contact.
  reposition_current(FileId::Contacts);
  return found;
}

/// Makes the contact of a linked file's record the current one.
void trace_back(FileId file) {
  if (!is_linked(file) || !record_present(file)) return;
  // Reading the contact is not enough: the file's record must also agree with it, or the user is
  // sent to the first contact.
  if (read_contact(link_value(current_record(file))) && is_consistent(file)) return;

  report_error("Record Trace Back Failed !!!");
  first_in_set(FileId::Contacts);
  go_to_contact_screen();
}

/// Whether the screen has a record from which its index can step on.
bool ready_to_step(FileId file) {
  if (!is_consistent(file)) {
    beep(Beep::Refusal);
    return false;
  }
  if (reposition_current(file)) return true;
  // The index does not hold the buffer's record, so the position is rebuilt and the requested step
  // is dropped.
  recover_position(buffer_origin(file));
  return false;
}

/// Shows the record that the index has reached, on that row of a list if it can be.
void arrive(FileId file, int row) {
  // Taken before the read, so that a failure can go back to the record that was shown.
  const RecordNumber origin = buffer_origin(file);
  if (!read_current(file)) {
    recover_position(origin);
    return;
  }
  // A step up from row 1 asks for row 0 and gets 1, and a step down from the last row stays on it
  // while the records move.
  list_view(file).row = std::clamp(row, 1, definition(file).rows_per_screen);
  redraw_top();
}

void next_or_previous(Neighbour neighbour) {
  const FileId file = current_file();
  if (!ready_to_step(file)) return;
  if (step_in_set(neighbour, file)) {
    arrive(file, list_view(file).row + (neighbour == Neighbour::Next ? 1 : -1));
  } else {
    beep(Beep::Refusal);
  }
}

void go_to_last() {
  const FileId file = current_file();
  if (!is_consistent(file)) {
    beep(Beep::Refusal);
  } else if (seek_last_in_set(file)) {
    // arrive cuts this down to the rows that the file has on its screen.
    arrive(file, kListRows);
  } else {
    first_in_set(file);
  }
}

}  // namespace

void navigate(Move move) {
  switch (move) {
    case Move::First: first_in_set(); break;
    case Move::Last: go_to_last(); break;
    case Move::Next: next_or_previous(Neighbour::Next); break;
    case Move::Previous: next_or_previous(Neighbour::Previous); break;
  }
}

void move_contact(Move move) {
  {
    // navigate works on the current screen's file, so the contact screen stands in for the shown
    // one. The block ends both overrides before redraw_top, which needs the display and the real
    // screen.
    const platform::Override contacts(record_layer().current_screen, Screen::Contacts);
    const platform::Override quiet(record_layer().display, false);
    navigate(move);
  }
  redraw_top();
}

void page(Neighbour neighbour) {
  const FileId file = current_file();
  // An empty list is turned away here in silence, before ready_to_step would beep.
  if (!is_list(file) || !is_consistent(file) || !ready_to_step(file)) return;
  // One step less than the list has rows: with 10 rows, 9 steps. Near the end fewer succeed, and
  // the page stops at the last record reached.
  int steps = 0;
  while (steps < kListRows - 1 && step_in_set(neighbour, file)) ++steps;
  arrive(file, kListRows);
}

void recover_position(RecordNumber number) {
  const FileId file = current_file();
  {
    const platform::Override quiet(record_layer().display, false);
    const platform::Override traced(record_layer().traced_parent, file);
    const bool read = read_record(file, number);
    const bool indexed = read && reposition_current(file);
    // A record that can be read but is not in the index points to a mismatch. A failed read, as
    // for 0, is passed over without a message.
    if (read && !indexed) report_error("Index File mismatch, Press any Key");
    recover_if_failed(indexed, file);
    // Follows the link in the buffer, so it has to wait until the record, or its replacement, has
    // been read.
    trace_back(file);
    place_in_list(file);
  }
  redraw_all();
}

void go_to_found_record(RecordNumber chosen, RecordNumber before) {
  recover_position(chosen > 0 ? chosen : before);
}

void reposition_or_first(FileId file, RecordNumber number) {
  const platform::Override quiet(record_layer().display, false);
  recover_if_failed(read_record(file, number) && reposition_current(file), file);
}

void noting_previous_contact(const std::function<void()>& command) {
  const RecordNumber place = buffer_origin(FileId::Contacts);
  const std::int64_t shown = field_number(kContact.record_no);
  std::int64_t previous = field_number(kContact.previous_contact);

  command();

  if (buffer_origin(FileId::Contacts) != place) {
    // The contact left behind may be the one just deleted. Going from 12 to 30 notes 12 with 30,
    // but if 12 is gone, 30 notes itself.
    const bool deleted = place != 0 && !table(FileId::Contacts).read(place);
    previous = deleted ? field_number(kContact.record_no) : shown;
  }
  // Reading the contact again brings back whichever number was last stored with it.
  if (previous != 0) set_field_number(kContact.previous_contact, previous);
}

// Run through run_command, this swaps two contacts: going back from 30 to 12 notes 30 with 12, so
// the next call returns to 30.
void go_to_previous_contact() {
  if (read_contact(contact_number_key(field_number(kContact.previous_contact)))) {
    redraw_top();
  } else {
    beep(Beep::Refusal);
  }
}

}  // namespace contacts
