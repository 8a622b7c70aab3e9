/*
 * Runs a pick list over one index until a key ends it. `run_search_list` gathers the listing, its
 * window and the typed text in one `Search`; `choose` fills and draws it, then loops: draw, read a
 * key, hand it to `handle_key`. A key that gives no result changes the state of the `Search` or
 * beeps, and the next pass draws the outcome. The application's hooks come in through
 * `SearchListState`, so they must be set before the call, and the highlighted text goes out the
 * same way.
 */
#include "runtime/search_list/search_list.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/state.h"
#include "runtime/dialogs/help_box.h"
#include "runtime/dialogs/start_up.h"
#include "runtime/fields/field_view.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/search_list/list_window.h"
#include "runtime/search_list/listing.h"
#include "runtime/system/global_space.h"
#include "runtime/text/dates.h"
#include "runtime/text/national.h"
#include "runtime/text/strings.h"

namespace runtime {
namespace {

constexpr int kPageLines = 10;
constexpr int kTabColumns = 10;
constexpr int kOpeningPauseMs = 100;

struct Search {
  Listing list;
  SearchWindow view;
  std::string typed;
  bool date_mode = false;
  bool esc_refused = false;
};

// The typed text is cut here because a request may bring one of any length, and because `type_key`
// only holds it to `kMaxKeyLength`, not to the length of a date.
void draw(Search& search) {
  const std::size_t longest = search.date_mode ? kDateLength : kMaxKeyLength;
  if (search.typed.size() > longest) search.typed.resize(longest);

  std::string& highlighted = search_list_state().highlighted_text;
  highlighted = draw_listing(search.view, search.list);
  draw_list_prompt(search.view, search.typed, search.date_mode, highlighted);
}

// A letter is told by its two cases: 'a' and 'A' differ, so it is refused, while '7' has only one
// form and passes. A key without a character gives '\0', which passes too, since the view leaves
// out the literal's terminator; the arrows therefore still work in a date search.
bool is_refused_in_date(char character) {
  constexpr std::string_view kPunctuation = "\\/-=[];',.`";
  return upper_case_char(character) != lower_case_char(character) ||
         kPunctuation.find(character) != std::string_view::npos;
}

Key draw_list_and_read_key(Search& search) {
  draw(search);
  Key key = read_key();
  // Refused keys are swallowed here with a beep, so they neither reach `handle_key` nor cause a
  // redraw.
  while (search.date_mode && is_refused_in_date(key_character(key))) {
    beep(Beep::Chirp);
    key = read_key();
  }
  return key;
}

void move_highlight(Listing& list, int lines) {
  recentre_mouse_and_flush();  // a held key must not run on after it is let go
  // Stepping one line at a time lets a page move go as far as it can: with 4 lines left below,
  // PgDn makes 4 steps, and the fifth fails and beeps.
  for (int moved = 0; moved < std::abs(lines); ++moved) {
    if (!step_list(list, lines < 0 ? -1 : 1)) {
      beep(Beep::Refusal);
      return;
    }
  }
}

void scroll_sideways(Search& search, int columns) {
  int& scrolled = search.view.scrolled;
  // The furthest scroll still leaves part of the longest line in view: for 255 characters and a
  // width of 78 it is 176. A Tab from 170 thus stops at 176, and only the next one beeps.
  const int most = kLongestListLine - 1 - search.view.area.width;
  if (search.list.brief || (columns < 0 ? scrolled == 0 : scrolled >= most)) {
    beep(Beep::Refusal);
  } else {
    scrolled = columns < 0 ? std::max(scrolled + columns, 0) : std::min(scrolled + columns, most);
  }
}

void fill_view(Search& search) {
  // The reach follows the window's height, so it must be set again before the refill whenever the
  // height may have changed. A height of 21 gives 10.
  search.list.reach = search.view.area.height / 2;
  refill_list(search.list);
}

void toggle_brief(Search& search) {
  search.list.brief = !search.list.brief;
  // A brief list refuses to scroll sideways, so an offset left over from the full lines could not
  // be undone by the user.
  search.view.scrolled = 0;
  fill_view(search);
}

void resize(Search& search) {
  resize_search_window(search.view, search.list);
  fill_view(search);
}

void zoom(Search& search) {
  search.list.show_all = true;
  zoom_search_window(search.view);
  fill_view(search);
}

void show_manual() {
  if (manual_link().hook) manual_link().hook();
}

// The search runs again even when the text stays as it was, at its full length or after Backspace
// on an empty one.
void type_key(Search& search, Key key) {
  if (key != Key::Backspace) {
    if (search.typed.size() < kMaxKeyLength) search.typed += upper_case_char(key_character(key));
  } else if (!search.typed.empty()) {
    search.typed.pop_back();
  }
  search_list_for(search.list, search.typed);
}

// An empty list gives 0, which the caller cannot tell from Esc.
RecordNumber highlighted_record(const Listing& list) {
  const ListLine* line = line_at(list, 0);
  return line != nullptr ? line->record : 0;
}

/// Gives the list's result when the key ends it.
std::optional<RecordNumber> handle_key(Search& search, Key key) {
  // This comes before the switch, so an extended key drops the typed text whatever else it does,
  // and the next character starts a new one.
  if (is_extended(key)) search.typed.clear();
  switch (key) {
    case Key::Enter:
    case Key::F10: return highlighted_record(search.list);
    case Key::Esc:
      // When Esc is refused, only Enter and F10 end the list.
      if (!search.esc_refused) return 0;
      beep(Beep::Chirp);
      break;
    case Key::Up: move_highlight(search.list, -1); break;
    case Key::Down: move_highlight(search.list, 1); break;
    case Key::PgUp: move_highlight(search.list, -kPageLines); break;
    case Key::PgDn: move_highlight(search.list, kPageLines); break;
    case Key::Left: scroll_sideways(search, -1); break;
    case Key::Right: scroll_sideways(search, 1); break;
    case Key::ShiftTab:
    case Key::CtrlLeft: scroll_sideways(search, -kTabColumns); break;
    case Key::Tab:
    case Key::CtrlRight: scroll_sideways(search, kTabColumns); break;
    case Key::F1: show_manual(); break;
    case Key::AltB: toggle_brief(search); break;
    case Key::AltH: search.list.show_all = !search.list.show_all; break;
    case Key::AltR: resize(search); break;
    case Key::AltM: move_search_window(search.view); break;
    case Key::AltZ: zoom(search); break;
    default:
      if (key_character(key) != '\0') type_key(search, key);
  }
  return std::nullopt;
}

RecordNumber choose(Search& search) {
  search.list.reach = search.view.area.height / 2;
  fill_list(search.list);
  draw(search);
  // Keys pressed before or during the pause are flushed, so that one meant for the previous screen
  // does not choose a record at once.
  delay_ms(kOpeningPauseMs);
  recentre_mouse_and_flush();
  while (true) {
    if (const auto result = handle_key(search, draw_list_and_read_key(search))) return *result;
  }
}

}  // namespace

SearchListState& search_list_state() { return platform::program_state<SearchListState>(); }

void init_search_list() {
  init_isam_engine();
  init_ui_runtime();
}

RecordNumber run_search_list(IndexFile& index, const SearchRequest& request) {
  // Both hooks are tested before the window is opened, so a refusal leaves the screen alone.
  SearchListState& state = search_list_state();
  if (!state.hooks.reread || !state.hooks.list_line) return kListNotShown;

  Search search{
      .list = {.index = index, .listed = request.index, .start_key = trim_right(request.start)},
      .view = open_search_window(request.area),
      .typed = request.typed,
      .date_mode = state.hooks.date_mode && state.hooks.date_mode(request.index),
      .esc_refused = request.esc_refused};
  if (search.view.window == nullptr) return kListNotShown;

  state.reading = true;
  const RecordNumber chosen = choose(search);
  state.reading = false;
  return chosen;
}

std::string default_list_line(std::span<const ListedField> fields) {
  constexpr std::string_view kSeparator = " │ "_pc;
  std::string line;
  for (const ListedField& field : fields) {
    // With a separator of 3 characters, a line of 252 still takes one (252 + 3 = 255), though the
    // cut at the end then leaves nothing of its value; a line of 253 ends the loop.
    if (line.size() + kSeparator.size() > kLongestListLine) break;
    // A field at the operator's own level is shown: level 4 sees fields of 0 to 4, not 5.
    if (field.type == FieldType::Memo || field.security_level > access_level()) continue;
    line += kSeparator;
    line += format_with_picture(field.value, field.type, field.picture);
  }
  return line.substr(0, kLongestListLine);
}

}  // namespace runtime
