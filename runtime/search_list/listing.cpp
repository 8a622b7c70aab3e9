/*
 * Keeps a stretch of index entries as lines around a highlighted one, and reads more as the
 * highlight moves. The index has a single position, and `list.position` records which place in
 * `lines` it stands on, so code that steps the index must keep the two together. `search_list_for`
 * finds an entry, `fill_list` reads the lines around it, and `step_list` extends one end and trims
 * the other.
 */
#include "runtime/search_list/listing.h"

#include "runtime/database/database.h"

namespace runtime {
namespace {

constexpr int kForward = 1;
constexpr int kBack = -1;

// The shared record number of the listed file, by reference: the index calls that are given it
// change it for the file as a whole.
RecordNumber& current_record(const Listing& list) {
  return search_list_state().files.at(list.listed.file).current;
}

int line_count(const Listing& list) { return static_cast<int>(list.lines.size()); }

bool is_carried(const Listing& list) {
  const auto& carries = search_list_state().hooks.carries;
  return !carries || carries(list.listed, current_record(list), list.key);
}

// Passes over entries that the `carries` hook rejects. It leaves `list.position` alone, so the
// callers must account for the step.
bool step_index(Listing& list, int step) {
  const auto neighbour = step == kForward ? next_key_retry : previous_key_retry;
  bool found = neighbour(list.index, current_record(list), list.key);
  while (found && !is_carried(list)) found = neighbour(list.index, current_record(list), list.key);
  return found;
}

/// Goes to the neighbouring entry if the list shows it, and otherwise stays.
bool step_within_list(Listing& list, int step) {
  if (step_index(list, step) && (list.show_all || list.key.starts_with(list.start_key))) {
    list.position += step;
    return true;
  }
  // Past either end the index has no position, from which this comes back to that end.
  step_index(list, -step);
  return false;
}

// Does not look at the results, so `place` must be an entry that has been reached before. From
// position 4 to place 0 it takes four steps back.
void walk_to(Listing& list, int place) {
  const int step = place > list.position ? kForward : kBack;
  for (; list.position != place; list.position += step) step_index(list, step);
}

// The index must already stand on the entry wanted, since the record and the key are those of its
// current position.
ListLine make_list_line(Listing& list) {
  ListLine line{.record = current_record(list)};
  if (!list.brief) {
    const SearchListHooks& hooks = search_list_state().hooks;
    hooks.reread(list.listed.file);
    line.locked = engine().read_around_lock;
    line.text = hooks.list_line(ListText::Line, list.listed);
    // One empty text turns the whole list brief, and later lines are then made from their keys
    // without rereading the record.
    list.brief = line.text.empty();
  }
  if (list.brief) line.text = list.key;
  return line;
}

void extend_below(Listing& list) {
  while (line_count(list) - 1 - list.highlighted < list.reach) {
    // The index may stand anywhere in the lines, so it goes to the last one before stepping past
    // it.
    walk_to(list, line_count(list) - 1);
    if (!step_within_list(list, kForward)) return;
    list.lines.push_back(make_list_line(list));
  }
}

/// Keeps the places in step with lines that come or go at the top.
void shift_places(Listing& list, int lines) {
  list.highlighted += lines;
  list.position += lines;
}

void extend_above(Listing& list) {
  while (list.highlighted < list.reach) {
    walk_to(list, 0);
    if (!step_within_list(list, kBack)) return;
    list.lines.push_front(make_list_line(list));
    // After the step back the position is -1; the new front line makes it 0 again and puts the
    // highlighted line one place further on.
    shift_places(list, 1);
  }
}

// One line at either end is enough, because the highlight moves by one at a time.
void drop_lines_out_of_reach(Listing& list) {
  if (list.highlighted > list.reach) {
    list.lines.pop_front();
    shift_places(list, -1);
  }
  if (line_count(list) - 1 - list.highlighted > list.reach) list.lines.pop_back();
}

}  // namespace

void fill_list(Listing& list) {
  list.header = search_list_state().hooks.list_line(ListText::Header, list.listed);
  list.lines.clear();
  list.highlighted = 0;
  list.position = 0;
  // Without a current entry, a step back gives the last one. If that fails too, the list stays
  // empty.
  if (list.index.path.depth == 0 && !step_index(list, kBack)) return;

  while (-list.position < list.reach && step_within_list(list, kBack)) {
  }
  // Only counted on the way up, and read on the way down. With three entries above, the position
  // is -3; shifting by 3 makes it 0 and the highlighted place 3, and places 0 to 3 are then read
  // in order.
  shift_places(list, -list.position);
  for (int place = 0; place <= list.highlighted; ++place) {
    walk_to(list, place);
    list.lines.push_back(make_list_line(list));
  }
  extend_below(list);
}

void refill_list(Listing& list) {
  // `fill_list` highlights the entry on which the index stands, so the index goes there first.
  walk_to(list, list.highlighted);
  fill_list(list);
}

// `step` must be 1 or -1. With a reach of 10 and 21 lines, a step down highlights place 11, reads
// a 22nd line below and drops the first, which makes it place 10 of 21 again.
bool step_list(Listing& list, int step) {
  if (line_at(list, step) == nullptr) return false;
  list.highlighted += step;
  if (step == kForward) {
    extend_below(list);
  } else {
    extend_above(list);
  }
  drop_lines_out_of_reach(list);
  return true;
}

void search_list_for(Listing& list, std::string_view typed) {
  list.key = typed.empty() ? list.start_key : typed;
  if (const auto& transform = search_list_state().hooks.key_transform) {
    list.key = transform(list.listed, list.key);
  }
  const bool found = search_key_retry(list.index, current_record(list), list.key);
  if (!found || (!is_carried(list) && !step_index(list, kForward))) step_index(list, kBack);
  // Taken from the key found, not from the typed text: if SM finds no key of its own and stops at
  // SNOW, the start key is SN. An empty text leaves it empty, and then no key is outside the list.
  list.start_key = list.key.substr(0, typed.size());
  fill_list(list);
}

// The pointer holds until its line is dropped or the list is filled again; adding lines at the
// ends of a deque does not move the others.
const ListLine* line_at(const Listing& list, int rows_below) {
  const int place = list.highlighted + rows_below;
  return place >= 0 && place < line_count(list) ? &list.lines[place] : nullptr;
}

}  // namespace runtime
