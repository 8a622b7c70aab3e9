#pragma once

#include <string>
#include <string_view>

#include "contacts/data/fields.h"

// Scripts that move through a screen's edit by naming the field to go to, so that a change to the
// order of a screen's fields moves the script with it.

namespace test {

/// The Enters that take the edit of the field's screen from the first field that it stops at to
/// `target`, counted as the edit loop moves: the fields that it only passes (marks, copies, a
/// calendar step) take no key, and on the activities screen the date and time are passed on the
/// way in, as they are for an activity that is shown (an activity's own edit command starts at
/// its date: walk from there with `keys_from`). Where the edit would have to wrap around to reach
/// `target`, the Enters wrap too. "" when the edit starts at `target`.
///
/// Every value on the way is taken as one that its rule accepts. What waits for keys of its own
/// on the way, such as the calendar of a new scheduled item, is left to the script: walk to the
/// field behind it and answer it there.
///
/// Throws std::invalid_argument, naming the field, when no screen edit stops at `target` (a
/// value that a screen only shows or that the edit copies, a file without a screen), or when a
/// memo lies on the way, since Enter does not leave a memo.
std::string keys_to(const contacts::Field& target);

/// The same from `from`, the field that the user is in, to `target` on the same screen. Throws as
/// `keys_to` does, and also when `from` is a memo, lies on another screen or is `target` itself.
std::string keys_from(const contacts::Field& from, const contacts::Field& target);

/// The same after a character typed into `filled`, a field one position wide, has ended it by
/// itself and moved the edit on: one Enter fewer. Throws as `keys_from` does, and also when
/// `filled` is wider.
std::string keys_after(const contacts::Field& filled, const contacts::Field& target);

/// The keys of a new scheduled item: `kind` typed into its kind, `calendar` for the calendar that
/// opens as the kind is left, and `rest` from its description on.
std::string new_item_keys(std::string_view kind, std::string_view calendar, std::string_view rest);

}  // namespace test
