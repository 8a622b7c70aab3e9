#include "tests/support/screen_walk/screen_walk.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "contacts/screens/layout.h"

namespace test {
namespace {

using namespace contacts;

/// How far a walk through a screen's edit has come, in the terms of the edit loop.
struct Walk {
  std::span<const ScreenField> fields;
  std::size_t next = 0;               ///< the entry that the loop comes to next
  bool in_a_field = false;            ///< the user has stopped in a field, so the loop wraps
  bool date_and_time_passed = false;  ///< as an activity's jump mark has it
};

[[noreturn]] void refuse(const Field& field, const std::string& why) {
  throw std::invalid_argument(std::string(field.name) + " of file " +
                              std::to_string(file_number(field.file)) + ": " + why);
}

/// The fields of the screen that edits `field`.
std::span<const ScreenField> fields_of_screen(const Field& field) {
  if (!has_screen(field.file)) refuse(field, "its file has no screen");
  return own_fields(screen_of(field.file));
}

/// The entry where the edit lets the user type into `field`, or else a refusal.
std::size_t entry_of(const Field& field) {
  const std::span<const ScreenField> fields = fields_of_screen(field);
  const auto found = std::ranges::find_if(fields, [&](const ScreenField& entry) {
    return entry.action == Action::Edit && entry.field == field;
  });
  if (found == fields.end()) refuse(field, "the edit of its screen does not stop at it");
  return found - fields.begin();
}

bool is_date_or_time(const Field& field) {
  return field == kActivity.date || field == kActivity.hour || field == kActivity.minute_tens ||
         field == kActivity.minute_units || field == kActivity.am_pm;
}

/// Passes what the loop passes without the user, and gives the entry where it waits for keys.
std::size_t next_stop(Walk& walk, const Field& target) {
  for (std::size_t passed = 0; passed <= walk.fields.size(); ++passed) {
    if (walk.next == walk.fields.size()) {
      if (!walk.in_a_field) break;
      walk.next = 0;
    }
    const ScreenField& entry = walk.fields[walk.next];
    if (entry.action == Action::SkipDateAndTime && !walk.in_a_field) {
      walk.date_and_time_passed = true;
    }
    if (entry.action == Action::AllowDateAndTime) walk.date_and_time_passed = false;
    const bool skipped = walk.date_and_time_passed && is_date_or_time(entry.field);
    if (entry.action == Action::Edit && !skipped) return walk.next;
    ++walk.next;
  }
  refuse(target, "the edit of its screen stops at no field");
}

std::string enters(int count) {
  if (count == 0) return "";
  if (count == 1) return "<Enter>";
  return "<Enter*" + std::to_string(count) + ">";
}

/// One Enter for each field that the walk stops at before `target`.
std::string walk_to(Walk walk, const Field& target, int count) {
  // Each field comes once in a round, so more Enters than fields would go round for ever.
  while (count <= std::ssize(walk.fields)) {
    const Field& stop = walk.fields[next_stop(walk, target)].field;
    if (stop == target) return enters(count);
    if (stop.is_memo()) {
      refuse(target,
             "on the way lies the memo " + std::string(stop.name) + ", which Enter does not leave");
    }
    walk.in_a_field = true;
    ++walk.next;
    ++count;
  }
  refuse(target, "the edit does not come to it");
}

/// From `from`, the field that the user is in, with `count` Enters for the move out of it.
std::string walk_on(const Field& from, const Field& target, int count) {
  entry_of(target);
  const std::size_t start = entry_of(from);
  if (from.file != target.file) {
    refuse(from, "it is not on the screen of " + std::string(target.name));
  }
  if (from == target) refuse(from, "the walk begins where it ends");
  if (from.is_memo()) refuse(from, "it is a memo, which Enter does not leave");
  return walk_to({.fields = fields_of_screen(target), .next = start + 1, .in_a_field = true},
                 target, count);
}

}  // namespace

std::string keys_to(const Field& target) {
  entry_of(target);
  return walk_to({.fields = fields_of_screen(target)}, target, 0);
}

std::string keys_from(const Field& from, const Field& target) { return walk_on(from, target, 1); }

std::string keys_after(const Field& filled, const Field& target) {
  if (filled.width != 1)
    refuse(filled, "it is wider than one position, and does not end by itself");
  return walk_on(filled, target, 0);
}

std::string new_item_keys(std::string_view kind, std::string_view calendar, std::string_view rest) {
  return std::string(kind) + keys_from(kSchedule.kind, kSchedule.date) + std::string(calendar) +
         keys_from(kSchedule.date, kSchedule.description) + std::string(rest);
}

}  // namespace test
