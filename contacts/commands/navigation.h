#pragma once

#include <functional>

#include "contacts/records/browse.h"

// Moving from record to record on the current screen. A move that cannot be made beeps.

namespace contacts {

enum class Move { First, Last, Next, Previous };

/// Moves within the current file's set.
void navigate(Move move);

/// Moves to another contact, whichever screen is shown.
void move_contact(Move move);

/// Goes a list's length forward or back, or to its end. Other screens stay as they are.
void page(Neighbour neighbour);

/// Makes a record of the current file the current one, with the contact that it belongs to, and
/// redraws. For 0, and for a record that the index does not hold, it takes the first of the set.
void recover_position(RecordNumber number);

/// After a search list: the same for the record chosen, or for 0 the one that was current before.
void go_to_found_record(RecordNumber chosen, RecordNumber before);

/// Reads a record of the file's set and puts the browse index on it. Where that fails, as it does
/// for 0, it takes the first of the set. Nothing is redrawn.
void reposition_or_first(FileId file, RecordNumber number);

/// Runs a command, and sees to it that the contact shown afterwards knows which came before it.
void noting_previous_contact(const std::function<void()>& command);

/// Goes back to that contact.
void go_to_previous_contact();

}  // namespace contacts
