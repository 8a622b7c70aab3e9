/*
 * Runs the Find dialogue on the current file: the user picks an index, types the start of a key,
 * and the search list opens at that place. find_by_key leads through these steps and ends early
 * when one is abandoned; pick_from_index is the last step and can also be called alone. The index
 * number last chosen is kept in program state, one number for whichever file is current. The seeks
 * move the file's position, so the record that was current before is not kept.
 */
#include "contacts/screens/find.h"

#include <algorithm>
#include <vector>

#include "contacts/data/keys.h"
#include "contacts/records/browse.h"
#include "contacts/records/data_set.h"
#include "contacts/screens/layout.h"
#include "contacts/screens/list_lines.h"
#include "platform/override.h"
#include "platform/state.h"
#include "runtime/dialogs/choose_box.h"
#include "runtime/dialogs/popup.h"
#include "runtime/fields/editor.h"
#include "runtime/text/national.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_text.h"

namespace contacts {

using namespace runtime;

namespace {

struct Find {
  int index_number = 1;  ///< the last one chosen, which is offered first
};

/// The file's named indexes, going round from the first with at least this number.
std::vector<IndexId> offered_indexes(FileId file, int first_number) {
  std::vector<IndexId> offered;
  for (int step = 0; step < kMostIndexesOfAFile; ++step) {
    // Numbers count from 1, so the remainder is taken from 0 and shifted back. Starting from 3,
    // the order is 3, 4 and on to the highest, then 1 and 2. Indexes without a name are left out.
    const auto index = index_numbered(file, (first_number - 1 + step) % kMostIndexesOfAFile + 1);
    if (index && !definition(*index).name.empty()) offered.push_back(*index);
  }
  return offered;
}

std::optional<IndexId> choose_among(const std::vector<IndexId>& indexes) {
  constexpr int kNameWidth = 20;
  constexpr int kRowsBelow = 18;
  if (indexes.empty()) return std::nullopt;
  // With a single index there is nothing to ask, so no box opens.
  if (indexes.size() == 1) return indexes.front();

  // Both lists are built in the order of the indexes, because the item number that comes back,
  // counted from 1, is used to look up the index. Item 0 means no choice.
  std::string codes;
  std::string names;
  for (const IndexId index : indexes) {
    codes += long_to_text(definition(index).number, 2) + '|';
    names += pad_to_width(definition(index).name, kNameWidth) + '|';
  }
  move_cursor((screen_columns() - kNameWidth) / 2, screen_rows() - kRowsBelow);
  const platform::Override escape(choose_settings().escape_allowed, true);
  std::string code;
  const int item = run_choose_box(codes, names, code);
  return item == 0 ? std::nullopt : std::optional(indexes.at(item - 1));
}

std::optional<IndexId> ask_index(FileId file) {
  int& number = platform::program_state<Find>().index_number;
  // The number may stem from another file that has more indexes than this one.
  if (!index_numbered(file, number)) number = 1;
  const std::optional<IndexId> index = choose_among(offered_indexes(file, number));
  // Leaving the box without a choice keeps the former number for the next Find.
  if (index) number = definition(*index).number;
  return index;
}

/// The start of a key text, in upper case. Nothing after Esc.
std::optional<std::string> ask_search_text(const IndexDefinition& index) {
  constexpr std::string_view kPrompt = " ◄─┘ for All, or ESC-Abort > "_pc;
  // Columns count from 1, so the field begins right after the prompt, and kFieldColumn - 1 below
  // is the prompt's length again.
  constexpr int kFieldColumn = kPrompt.size() + 1;
  const Field& field = index.search_field();
  const std::string_view picture = screen_picture(field);
  const int width = kFieldColumn - 1 + picture_length(expand_picture(picture));
  const OwnedWindow box = open_picture_window(
      {.area = {screen_columns() / 2 - (width + 1) / 2, kPopupRow, width, 1},
       .colours = kPopupColours,
       .frame = kDoubleFrame,
       .title = popup_title(text_concat_list({"Search key for ", index.name, ":"}))},
      kPrompt);
  if (!box) return std::nullopt;
  set_window_shown(true, box);

  // An empty value need not be an empty string, as it depends on the field's type. The entry is
  // therefore compared with a blank record's text, and an unchanged one asks for the whole list.
  const std::string empty_value = Record(index.file).text(field);
  std::string value = empty_value;
  const FieldExit exit = get_field(
      value, {.column = kFieldColumn, .type = field.type, .picture = picture, .window = box});
  if (exit.key == Key::Esc) return std::nullopt;
  return value == empty_value ? "" : upper_case_text(value).substr(0, index.search_length());
}

/// In a sound index, no key after the one that a search finds can match when that one does not.
bool index_is_out_of_order(IndexId index, std::string_view start, std::string_view typed) {
  // Typing LEE may find LEWIS; if the key after it is LEE ANN, the order is broken. An empty text
  // matches whatever is found, so asking for the whole list never counts as a broken index.
  const auto found = seek_index_key(index, start);
  if (!found || found->starts_with(typed)) return false;
  const auto next = step_index_key(index, Neighbour::Next);
  return next && next->starts_with(typed);
}

}  // namespace

std::optional<RecordNumber> find_by_key() {
  const FileId file = current_file();
  field_editor().last_key = Key::Space;

  const std::optional<IndexId> index = ask_index(file);
  if (!index) {
    // Also reached when the file has no named index to offer.
    field_editor().last_key = Key::Esc;
    return std::nullopt;
  }
  const std::optional<std::string> typed = ask_search_text(definition(*index));
  if (!typed) return std::nullopt;

  const std::string start = is_blank_text(*typed) ? "" : make_key_sortable(*index, *typed);
  // Gives 0 without opening the list, which a caller can tell from nothing, the sign that the user
  // backed out.
  if (index_is_out_of_order(*index, start, trim_right_view(*typed))) return 0;
  return pick_from_index(*index, start);
}

RecordNumber pick_from_index(IndexId index, std::string_view start) {
  // The seek fails when start lies above the last key, and one step back then reaches that key.
  if (!seek_index_key(index, start)) step_index_key(index, Neighbour::Previous);
  SearchRequest request = search_request(index);
  request.start = start;
  // A negative result is treated like no choice.
  return std::max<RecordNumber>(run_search_list(index_file(index), request), 0);
}

}  // namespace contacts
