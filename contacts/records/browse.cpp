/*
 * Moves through the indexes and fills the record buffers. A search or step yields an index entry,
 * entries that lead to no live record of theirs are passed over, and only then does an entry's
 * number become the file's current number. Reading is a separate stage: it copies that record into
 * the buffer, notes its origin and, for a contact, brings the linked files after it. An index's
 * position is shared state, so a step depends on whatever last moved that index.
 */
#include "contacts/records/browse.h"

#include "contacts/data/keys.h"
#include "contacts/records/data_set.h"
#include "runtime/database/database.h"

namespace contacts {
namespace {

// A key and the record it points to. In a search the key goes in as the text sought and comes back
// as the key found.
struct Entry {
  RecordNumber number = 0;
  std::string key;
};

// Gives whatever entry stands next, even one whose record is gone; `step` adds the check.
std::optional<Entry> step_over_any(IndexId index, Neighbour neighbour) {
  const auto move =
      neighbour == Neighbour::Next ? runtime::next_key_retry : runtime::previous_key_retry;
  Entry entry;
  if (!move(index_file(index), entry.number, entry.key)) return std::nullopt;
  return entry;
}

/// Passes over the entries that lead to no record of theirs, in the direction given.
std::optional<Entry> first_carried(IndexId index, std::optional<Entry> entry, Neighbour neighbour) {
  Table& records = table(definition(index).file);
  while (entry && !records.carries(index, entry->number, entry->key)) {
    entry = step_over_any(index, neighbour);
  }
  return entry;
}

// Rejected entries are skipped forwards, so the result is still the first usable one not below the
// text.
std::optional<Entry> search(IndexId index, std::string_view text) {
  Entry entry{.key = std::string(text)};
  if (!runtime::search_key_retry(index_file(index), entry.number, entry.key)) return std::nullopt;
  return first_carried(index, entry, Neighbour::Next);
}

std::optional<Entry> step(IndexId index, Neighbour neighbour) {
  return first_carried(index, step_over_any(index, neighbour), neighbour);
}

/// Makes the entry's record the current one, if there is an entry and its key has the prefix.
bool reach(IndexId index, const std::optional<Entry>& entry, std::string_view prefix = "") {
  // The index has already moved by now; refusing here only keeps the current number as it was.
  if (!entry || !entry->key.starts_with(prefix)) return false;
  current_number(definition(index).file) = entry->number;
  return true;
}

std::optional<std::string> key_reached(IndexId index, const std::optional<Entry>& entry) {
  if (!entry || !reach(index, entry)) return std::nullopt;
  return entry->key;
}

/// What the browse keys of the file's set begin with.
std::string set_prefix(FileId file) {
  // The empty prefix fits every key, which makes the whole index the set of a file that is not
  // linked.
  return is_linked(file) ? link_value(current_record(FileId::Contacts)) : "";
}

// The origin goes with the fields: a rewrite aims at it, and blanks could otherwise replace a
// stored record.
void clear_buffer(FileId file) {
  current_record(file).clear_fields();
  buffer_origin(file) = 0;
}

bool load(FileId file, RecordNumber number) {
  std::optional<Record> record = table(file).read(number);
  if (!record) {
    clear_buffer(file);
    return false;
  }
  current_record(file) = std::move(*record);
  buffer_origin(file) = number;
  return true;
}

void redraw() {
  const RecordLayer& layer = record_layer();
  if (layer.display && layer.redraw_hook) layer.redraw_hook();
}

void start_list_at_current(FileId file) {
  ListView& view = list_view(file);
  // While a list's single row is edited, its top record and row must survive.
  if (view.rows_per_screen == 1) return;
  view.top_record = current_number(file);
  view.row = 1;
}

void follow_contact() {
  for (const FileId file : kLinkedFiles) {
    if (is_consistent(file)) {
      // A seek may have moved the current number while the buffer kept its record, so the number
      // is brought back to it.
      current_number(file) = buffer_origin(file);
    } else {
      read_current(file, seek_first_in_set(file));
    }
  }
}

}  // namespace

std::optional<std::string> seek_index_key(IndexId index, std::string_view text) {
  return key_reached(index, search(index, text));
}

// Keys with a common prefix stand together, so one look is enough: if the first entry not below
// "AB" is "AC", no key begins with "AB".
bool seek_prefix(IndexId index, std::string_view prefix) {
  return reach(index, search(index, prefix), prefix);
}

std::optional<std::string> step_index_key(IndexId index, Neighbour neighbour) {
  return key_reached(index, step(index, neighbour));
}

bool seek_first_in_set(FileId file) { return seek_prefix(browse_index(file), set_prefix(file)); }

bool seek_last_in_set(FileId file) {
  const IndexId index = browse_index(file);
  const std::string prefix = set_prefix(file);

  // No key of the set lies above this one, so the last is either this or the one before it.
  std::string highest = prefix;
  // With a key length of 6, the prefix "12" becomes "12" and four FF bytes.
  highest.resize(definition(index).key_length, '\xFF');
  std::optional<Entry> beyond = search(index, highest);
  while (beyond && beyond->key == highest) beyond = step(index, Neighbour::Next);
  // The index now stands just beyond the set, or past its own end, so one step back gives the last
  // candidate. The prefix test rejects it when the set is empty.
  return reach(index, step(index, Neighbour::Previous), prefix);
}

bool step_in_set(Neighbour neighbour, FileId file) {
  const IndexId index = browse_index(file);
  if (reach(index, step(index, neighbour), set_prefix(file))) return true;
  // The failed step has left the set, so one step the other way returns to the entry it started
  // from.
  step(index, neighbour == Neighbour::Next ? Neighbour::Previous : Neighbour::Next);
  return false;
}

// Number and key are both needed, since an index that allows duplicates can hold one key for
// several records.
bool position_on(FileId file, RecordNumber number, std::string_view key) {
  if (!runtime::find_entry_retry(index_file(browse_index(file)), number, key)) return false;
  current_number(file) = number;
  return true;
}

// The key is built from the buffer, so an unsaved edit to the browse key makes this fail.
bool reposition_current(FileId file) {
  return buffer_origin(file) != 0 &&
         position_on(file, buffer_origin(file),
                     build_key(current_record(file), browse_index(file)));
}

bool load_current(FileId file) { return load(file, current_number(file)); }

bool read_current(FileId file, bool found) {
  const RecordLayer& layer = record_layer();
  const bool unchecked = list_reading() || layer.traced_parent == file;
  // The order counts: the record must be in the buffer before its link can be compared.
  const bool present = found && load_current(file) && (unchecked || is_consistent(file));
  // Set here as well, because an unchecked read never reaches `is_consistent`.
  record_present(file) = present;
  if (!present) clear_quietly(file);
  if (list_reading()) return present;

  if (!present) current_number(file) = 0;
  if (file != current_file() && !layer.switching) start_list_at_current(file);
  // This comes last, because the linked files compare themselves with the contact's buffer and its
  // present flag.
  if (file == FileId::Contacts) follow_contact();
  return present;
}

bool is_consistent(FileId file) {
  // The contact must be present, or a blank link could match the blank link of an empty contact
  // buffer.
  const bool in_set = !is_linked(file) || (record_present(FileId::Contacts) &&
                                           link_value(current_record(file)) == set_prefix(file));
  record_present(file) = buffer_origin(file) != 0 && in_set;
  return record_present(file);
}

bool first_in_set(FileId file) {
  const bool present = read_current(file, seek_first_in_set(file));
  // `read_current` leaves the current file's list alone, so its top row is set here.
  start_list_at_current(file);
  redraw();
  return present;
}

// Only the buffer and its origin change; the current number and the present flag do not follow the
// top row.
bool read_top_row(FileId file) { return is_list(file) && load(file, list_view(file).top_record); }

bool set_top_row(FileId file) {
  list_view(file).top_record = current_number(file);
  return read_top_row(file);
}

bool key_exists(IndexId index, std::string_view text) {
  const FileId file = definition(index).file;
  if (file == current_file()) return false;
  // The link is not checked, so in a linked file the match may be another contact's record.
  record_present(file) = seek_prefix(index, text) && load_current(file);
  return record_present(file);
}

void clear_record(FileId file) {
  clear_quietly(file);
  redraw();
}

void clear_quietly(FileId file) {
  if (file == FileId::Contacts && !list_reading()) {
    for (const FileId linked : kLinkedFiles) clear_buffer(linked);
  }
  clear_buffer(file);
}

}  // namespace contacts
