/*
 * Finds scheduled items dated before today, offers them for review, and moves old to-dos to today
 * on request. past_items walks the index by date without touching the record buffer, and both
 * dialogues build on it. Times are handled as minutes from midnight, so that a clash can be solved
 * by trying the next minute.
 */
#include "contacts/commands/past_due.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "contacts/commands/navigation.h"
#include "contacts/commands/screen_stack.h"
#include "contacts/commands/status_line.h"
#include "contacts/records/data_set.h"
#include "contacts/screens/find.h"
#include "contacts/screens/message_box.h"
#include "platform/screen.h"
#include "runtime/input/sound.h"
#include "runtime/text/dates.h"
#include "runtime/text/numbers.h"

namespace contacts {
namespace {

using namespace runtime;

constexpr FileId kFile = FileId::Schedule;
constexpr IndexId kByDate = IndexId::ScheduleByDate;
constexpr int kBannerWidth = 31;

constexpr int kMinutesOfAnHour = 60;
constexpr int kHoursOfAHalf = 12;
constexpr int kMinutesOfAHalf = kHoursOfAHalf * kMinutesOfAnHour;
constexpr int kMinutesOfADay = 2 * kMinutesOfAHalf;

int minute_of_day(const Record& item) {
  // The remainder turns 12 into 0: 12:05 am is minute 5, 12:05 pm is 720 + 5 = 725, and 1:30 pm is
  // 720 + 60 + 30 = 810.
  const int hour = leading_integer(item.text(kSchedule.hour)) % kHoursOfAHalf;
  const int minute =
      leading_integer(item.text(kSchedule.minute_tens) + item.text(kSchedule.minute_units));
  const bool afternoon = item.text(kSchedule.am_pm) == "pm";
  return (afternoon ? kMinutesOfAHalf : 0) + hour * kMinutesOfAnHour + minute;
}

void set_minute_of_day(Record& item, int minutes) {
  // The reverse: 810 gives hour 13 % 12 = 1, minute 30 and pm, while 0 gives hour 0, written as
  // 12, and am.
  const int hour = minutes / kMinutesOfAnHour % kHoursOfAHalf;
  const std::string minute = zero_padded(minutes % kMinutesOfAnHour, 2);
  item.set_number(kSchedule.hour, hour == 0 ? kHoursOfAHalf : hour);
  item.set(kSchedule.minute_tens, minute.substr(0, 1));
  item.set(kSchedule.minute_units, minute.substr(1));
  item.set(kSchedule.am_pm, minutes < kMinutesOfAHalf ? "am" : "pm");
}

/// Up to `most` of all contacts' items, the oldest first.
std::vector<RecordNumber> past_items(std::size_t most = std::numeric_limits<std::size_t>::max()) {
  const DayNumber today = today_serial();
  const std::string key_of_today = date_key_ascending(today_date());
  std::vector<RecordNumber> numbers;
  // The keys ascend by date, so the walk can end at the first key of today.
  for (auto key = seek_index_key(kByDate, ""); key && *key < key_of_today && numbers.size() < most;
       key = step_index_key(kByDate, Neighbour::Next)) {
    // A key has no room for the day number of a year mistyped as 3005, and makes it look past.
    const std::optional<Record> item = table(kFile).read(current_number(kFile));
    const DayNumber day = item ? date_to_serial(item->text(kSchedule.date)) : 0;
    if (day > 0 && day < today) numbers.push_back(current_number(kFile));
  }
  // The walk has moved the current number, which is set back to the record that the buffer still
  // holds.
  current_number(kFile) = buffer_origin(kFile);
  return numbers;
}

/// After 11:59 pm the search goes on at the start of the same day. If that is full, the item stays.
void move_to_today(RecordNumber number, Record item) {
  // Taken before the loop, because set_minute_of_day overwrites the time and the delays count from
  // the original one.
  const int own_minute = minute_of_day(item);
  item.set(kSchedule.date, today_date());
  for (int delay = 1; delay <= kMinutesOfADay; ++delay) {
    // The first try keeps the item's own time. The try after 11:59 pm has minute 1440 % 1440 = 0,
    // which is 12:00 am.
    if (!table(kFile).rewrite(number, item).refused_by) return;
    set_minute_of_day(item, (own_minute + delay) % kMinutesOfADay);
  }
}

}  // namespace

void warn_of_past_due_items() {
  // One item is enough to know, so the walk stops at the first.
  if (past_items(1).empty()) return;
  beep(Beep::Refusal);
  const Key answer =
      ask_in_message_box(" NOTE: PAST DUE ! ", "Review PAST DUE Schedule {Y/N/Esc} ?", "YN");
  if (answer != character_key('Y')) return;

  // go_to_found_record works on the current file, so the schedule has to be shown before `before`
  // is taken and the search begins.
  go_to_screen(screen_of(kFile));
  const RecordNumber before = buffer_origin(kFile);
  go_to_found_record(pick_from_index(kByDate, ""), before);
}

void bring_old_to_dos_forward() {
  const Key answer = ask_in_message_box("Bring Forward pending ToDo's",
                                        "Update ALL old ToDo's (to today) {Y/N/Esc} ?", "YN");
  if (answer != character_key('Y')) return;

  show_banner("Bringing Forward Old ToDo's", kBannerWidth);
  // The numbers are collected before the first move, since a new date changes the very keys that
  // the walk steps along. The oldest comes first, and so has the first claim to its own minute.
  for (const RecordNumber number : past_items()) {
    const std::optional<Record> item = table(kFile).read(number);
    // Calls and meetings keep their dates, and a record that can no longer be read is passed over.
    if (!item || item->text(kSchedule.kind) != kToDo) continue;
    beep(Beep::Chirp);
    move_to_today(number, *item);
    platform::keep_screen_fresh();  // the banner, over items that are moved one by one
  }
  remove_banner();
  // The current record may have been given a new date, so the schedule starts again from the first
  // of its set.
  first_in_set(kFile);
}

}  // namespace contacts
