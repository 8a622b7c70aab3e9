/*
 * Lets the user give each target field the number of its item in a Basic Sequential line. The
 * numbers start as 1, 2, 3 and so on, and obey() changes the current one or moves to another
 * place, after which the whole page is redrawn. F10 turns the numbers into the layout in field
 * order; a 0 there keeps the field out of the import. The grid has a fixed number of places, which
 * can be more than there are fields.
 */
#include <algorithm>
#include <array>
#include <numeric>

#include "runtime/input/keyboard.h"
#include "runtime/text/numbers.h"
#include "transfer/import/layout_screens.h"
#include "transfer/shell/field_grid.h"
#include "transfer/shell/fixed_windows.h"
#include "transfer/shell/messages.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr FieldGrid kGrid{.first = {4, 4}, .columns = 2, .column_distance = 39};
constexpr int kPageLength = kGrid.page_length();
constexpr int kPlaces = kMostFields;

constexpr Position kMoreAboveAt{5, 1};
constexpr Position kMoreBelowAt{71, 1};
constexpr int kTypeDistance = 23;
constexpr int kNumberDistance = 32;
constexpr int kNumberWidth = 3;
constexpr int kLargestNumber = 999;

// `numbers` has room for kMostFields, so `fields` must not be longer. `running_count` is the
// number that Enter gave last, and is independent of the starting numbers.
struct Sequence {
  const std::vector<FieldDefinition>& fields;
  std::array<int, kPlaces> numbers{};
  int running_count = 0;
  int current = 0;

  bool has_field(int place) const { return place < std::ssize(fields); }
};

void draw_place(const Sequence& sequence, int place, Window* screen) {
  const Position at = kGrid.position_of(place);
  if (sequence.has_field(place)) {
    write_text(sequence.fields[place].name, at, screen);
    write_text(type_word(sequence.fields[place]), at.moved(kTypeDistance), screen);
  }
  // Places without a field show their number too, which stays 0.
  write_text(long_to_text(sequence.numbers.at(place), kNumberWidth), at.moved(kNumberDistance),
             screen);
  if (place == sequence.current) {
    write_text(" [", at.moved(-2), screen, emphasis());
    write_text("] ", at.moved(kLongestFieldName), screen, emphasis());
  }
}

void draw(const Sequence& sequence, const ShownScreen& screen) {
  screen.clear_values();
  const int start = kGrid.page_start(sequence.current);
  for (int place = start; place < start + kPageLength; ++place) draw_place(sequence, place, screen);
  if (start > 0) write_text("More↑"_pc, kMoreAboveAt, screen);
  if (sequence.has_field(start + kPageLength)) write_text("More↓"_pc, kMoreBelowAt, screen);
}

int moved_place(const Sequence& sequence, Key key) {
  const int current = sequence.current;
  const int start = kGrid.page_start(current);
  // A move off the page or to a place without a field leaves the current place as it is, so the
  // arrows never turn the page.
  const auto on_this_page = [&](int place) {
    const bool exists = place >= start && place < start + kPageLength && sequence.has_field(place);
    return exists ? place : current;
  };
  switch (key) {
    case Key::Up: return on_this_page(current - 1);
    case Key::Down: return on_this_page(current + 1);
    case Key::Left: return on_this_page(current - FieldGrid::kRows);
    case Key::Right: return on_this_page(current + FieldGrid::kRows);
    // Paging goes by the places of the grid, not by the fields, so the current place may have no
    // field. That is why obey() tests `on_field`.
    case Key::PgUp: return start > 0 ? start - kPageLength : current;
    case Key::PgDn: return start + kPageLength < kPlaces ? start + kPageLength : current;
    default: return current;
  }
}

void obey(Key key, Sequence& sequence) {
  int& number = sequence.numbers.at(sequence.current);
  const bool on_field = sequence.has_field(sequence.current);
  if (key == Key::Enter && on_field) {
    // Numbers the fields in the order in which Enter is pressed on them: after F5, Enter on the
    // third field gives it 1, and then on the first gives that 2.
    number = sequence.running_count = std::min(sequence.running_count + 1, kLargestNumber);
  } else if (key == character_key('+') && on_field) {
    number = std::min(number + 1, kLargestNumber);
  } else if (key == character_key('-') && number > 0) {
    // The next branch is thus reached only when the number is 0.
    --number;
  } else if (key == character_key('-')) {
    show_error_line("Cannot decrement - use + key to increment");
  } else if (key == Key::F5) {
    sequence.numbers = {};
    sequence.running_count = 0;
  } else if (key == Key::F1) {
    show_help(Help::SequenceNumbers);
  } else {
    sequence.current = moved_place(sequence, key);
  }
}

}  // namespace

std::optional<SourceLayout> edit_sequence_numbers(const FileFields& target) {
  Sequence sequence{target.fields};
  // A view of the numbers that belong to fields, not a copy, so the loop at the end reads what the
  // user has made of them.
  const std::span<int> numbers(sequence.numbers.data(), target.fields.size());
  std::iota(numbers.begin(), numbers.end(), 1);

  const ShownScreen screen(Screen::SequenceNumbers);
  while (true) {
    draw(sequence, screen);
    const Key key = read_key();
    // An error line from the previous key stays until this one is pressed.
    close_error_line();
    if (key == Key::Esc) return std::nullopt;
    if (key == Key::F10) break;
    obey(key, sequence);
  }

  SourceLayout layout;
  // Numbers need not differ: two fields with the same one both take that item.
  for (const int number : numbers) layout.push_back({.item = number});
  return layout;
}

}  // namespace transfer
