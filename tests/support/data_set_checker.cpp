/*
 * Reads the data and index files as plain bytes and reports where they disagree with one another.
 * Each data file is split into live records, memo blocks and free records. The keys that its
 * indexes ought to hold are then worked out from the live records and compared with a walk through
 * each index tree. Rows of linked files are matched to contacts by the number that begins their
 * key, which needs the contacts to be loaded first. Faults gather in one list that each loaded
 * file points to, and checking goes on after most of them, so one run can show several.
 */
#include "tests/support/data_set_checker.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "contacts/data/fields.h"
#include "platform/code_page.h"
#include "runtime/text/bytes.h"
#include "runtime/text/dates.h"
#include "runtime/text/national.h"
#include "runtime/text/numbers.h"

namespace test {
namespace {

using namespace contacts;
using runtime::ByteReader;
using Faults = std::vector<std::string>;

/// A data or index file as it lies on the disk.
struct RawFile {
  std::string name;
  std::size_t length = 0;  ///< of a record
  std::string bytes;
  Faults* faults = nullptr;

  // Record 0 is the header, and it is counted here. A file of three whole records has count() 3
  // and usable numbers 1 and 2. A part of a record at the end is rounded away.
  RecordNumber count() const { return static_cast<RecordNumber>(bytes.size() / length); }
  bool has(RecordNumber number) const { return number >= 1 && number < count(); }

  // The view points into `bytes`, so it lasts no longer than this file does.
  std::string_view record(RecordNumber number) const {
    return std::string_view(bytes).substr(number * length, length);
  }
  std::int32_t number_at(RecordNumber number, std::size_t offset) const {
    return ByteReader(record(number), offset).i32();
  }
  std::int32_t status(RecordNumber number) const { return number_at(number, 0); }

  // The header's numbers are read with the same helper as a record's: the start of the free chain
  // at 0, the length of that chain at 4, the root page of an index at 8 and the record length at
  // 16.
  RecordNumber first_free() const { return number_at(0, 0); }
  std::int32_t deleted_count() const { return number_at(0, 4); }
  RecordNumber root_page() const { return number_at(0, 8); }
  std::size_t stored_length() const { return number_at(0, 16); }

  template <class... Words>
  void fault(const Words&... words) const {
    std::ostringstream line;
    ((line << name << ": ") << ... << words);
    faults->push_back(line.str());
  }
};

// A file that cannot be opened reads as no bytes and is reported like an empty one. The result
// points to `faults`, which has to outlive it.
std::optional<RawFile> load(const std::filesystem::path& path, std::size_t length, Faults& faults) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  RawFile file{path.filename().string(), length, bytes.str(), &faults};
  // The count is tested first, because the stored length can only be read when there is a header.
  if (file.count() == 0 || file.stored_length() != length) {
    file.fault("is missing, or has no STATUS record for its record length");
    return std::nullopt;
  }
  if (file.bytes.size() % length != 0) file.fault("ends inside a record");
  return file;
}

// Each free record holds the number of the next one in its status, and the header holds the first.
// A number that is out of range or met before ends the walk, so a chain that loops cannot run for
// ever. After such a break the count is not compared, as it would only repeat the fault.
std::set<RecordNumber> free_records(const RawFile& file) {
  std::set<RecordNumber> chain;
  for (RecordNumber at = file.first_free(); at != runtime::kEndOfFreeChain; at = file.status(at)) {
    if (!file.has(at) || !chain.insert(at).second) {
      file.fault("the free chain breaks at ", at);
      return chain;
    }
  }
  if (std::ssize(chain) != file.deleted_count()) {
    file.fault("the free chain holds ", chain.size(), " records, not ", file.deleted_count());
  }
  return chain;
}

// Data files

using Records = std::map<RecordNumber, Record>;

// Anything whose status is not that of a live record is left out here, and
// check_every_record_is_used() accounts for it.
Records live_records(const RawFile& file, FileId id) {
  Records records;
  for (RecordNumber number = 1; number < file.count(); ++number) {
    if (file.status(number) != runtime::kLiveRecord) continue;
    Record record(id);
    file.record(number).copy(record.buffer().data(), file.length);
    records.emplace(number, std::move(record));
  }
  return records;
}

// A memo field holds the number of its first block, and the last bytes of each block hold the
// number of the next, with 0 at the end. The set is shared by all records of the file, so a block
// that two memos lead to is reported as well as one that a memo meets twice. A break ends that
// memo only.
std::set<RecordNumber> memo_blocks(const RawFile& file, const Records& records) {
  std::set<RecordNumber> blocks;
  for (const auto& [owner, record] : records) {
    for (const Field& field : fields_of(record.file())) {
      RecordNumber at = field.is_memo() ? record.memo(field) : 0;
      for (; at != 0; at = file.number_at(at, file.length - kMemoLinkSize)) {
        if (!file.has(at) || file.status(at) != runtime::kMemoRecord || !blocks.insert(at).second) {
          file.fault("the memo of record ", owner, " breaks at ", at);
          break;
        }
      }
    }
  }
  return blocks;
}

// Each number from 1 up has to be a live record, a link of the free chain or a block of some memo.
// What is left over is told apart by its status, and only the stray memo blocks can be excused by
// the options.
void check_every_record_is_used(const RawFile& file, const Records& records,
                                const CheckOptions& options) {
  const std::set<RecordNumber> deleted = free_records(file);
  const std::set<RecordNumber> blocks = memo_blocks(file, records);
  for (RecordNumber number = 1; number < file.count(); ++number) {
    if (records.contains(number) || deleted.contains(number) || blocks.contains(number)) continue;
    if (file.status(number) != runtime::kMemoRecord) {
      file.fault("deleted record ", number, " is not on the free chain");
    } else if (!options.allow_stray_memo_blocks) {
      file.fault("memo block ", number, " belongs to no record");
    }
  }
}

// Keys, built here from their definition rather than by the program, so that a fault in the
// program's key building shows as an index that lacks the keys of its records.

enum class Spelling { AsStored, Upper, Hour };

/// The first `count` characters of a field, or all of it.
struct KeyPart {
  std::string_view field;
  std::size_t count = 0;
  Spelling spelling = Spelling::AsStored;
};

enum class Change { Number, OldestFirst, NewestFirst, Inverted, NinesComplement };

/// Makes the characters from `first` to `last` of a key text sort.
struct Sortable {
  // Both ends are included and count from 0 in the joined key text, not in a field. Changing the
  // width of a part therefore moves the ranges of the parts after it.
  std::size_t first;
  std::size_t last;
  Change change;
};

struct KeyDefinition {
  FileId file;
  int index;  ///< its file's name ends in .K and this number
  std::size_t length;
  bool unique;
  std::vector<KeyPart> parts;
  std::vector<Sortable> sortable = {};
};

constexpr std::size_t kLinkLength = 10;

KeyPart stored(std::string_view field, std::size_t count = 0) { return {field, count}; }
KeyPart upper(std::string_view field, std::size_t count = 0) {
  return {field, count, Spelling::Upper};
}
// Twelve is written as " 0" by key_of(), so that it sorts before " 1" within its half of the day.
KeyPart hour() { return {"HR", 0, Spelling::Hour}; }

constexpr Sortable kNumberAtStart{0, 9, Change::Number};
constexpr Sortable kDateAtStart{0, 7, Change::OldestFirst};

// clang-format off
const std::vector<KeyDefinition>& key_definitions() {
  using enum FileId;
  using enum Change;
  // The parts are joined in the order given, and their widths add up to the key length. In the
  // first Activities key the number takes 0 to 9, the date 10 to 17, one letter of AM 18, the hour
  // 19 and 20, the minute digits 21 and 22, the kind 23 and the result 24 and 25, which makes 26.
  // The ranges to be made sortable follow from these places.
  static const std::vector<KeyDefinition> keys{
      {Contacts, 1, 40, false, {upper("COMPANY", 30), upper("LAST_NAME", 10)}},
      {Contacts, 2, 10, true, {stored("RECORD_NO")}, {kNumberAtStart}},
      {Contacts, 3, 26, false, {upper("LAST_NAME")}},
      {Contacts, 4, 10, false, {upper("FIRST_NAME")}},
      {Contacts, 5, 40, false, {upper("AKA")}},
      {Contacts, 6, 40, false, {upper("TITLE")}},
      {Contacts, 7, 40, false, {upper("CITY")}},
      {Contacts, 8, 20, false, {upper("STATE", 20)}},
      {Contacts, 9, 10, false, {stored("ZIPCODE")}},
      {Contacts, 10, 10, false, {upper("COUNTRY", 10)}},
      {Contacts, 11, 4, false, {stored("BIRTHDAY", 4)}},
      {Contacts, 12, 4, false, {stored("MARRIED", 4)}},
      {Contacts, 13, 15, false, {upper("SPOUSES_NAME")}},
      {Contacts, 14, 10, false, {stored("RECORD_NO")}, {kNumberAtStart}},
      {Details, 1, 10, true, {stored("RECORD_NO")}, {kNumberAtStart}},
      {Details, 2, 40, false, {upper("CITY2")}},
      {Details, 3, 40, false, {upper("STATE2")}},
      {Details, 4, 10, false, {stored("ZIPCODE2")}},
      {Details, 5, 40, false, {upper("REFERRAL")}},
      {Details, 6, 40, false, {upper("ASSOCIATE1")}},
      {Details, 7, 40, false, {upper("ASSOCIATE2")}},
      {Details, 8, 40, false, {upper("ASSOCIATE3")}},
      {Schedule, 1, 25, true,
       {stored("RECORD_NO"), stored("WHDY"), stored("AM"), hour(), stored("TMIN"), stored("MIN"), stored("WHT", 1)},
       {kNumberAtStart, {10, 17, OldestFirst}}},
      {Schedule, 2, 15, false,
       {stored("WHDY"), stored("AM"), hour(), stored("TMIN"), stored("MIN"), stored("WHT", 1)},
       {kDateAtStart}},
      {Categories, 1, 40, true, {stored("RECORD_NO"), upper("CTGRY", 30)}, {kNumberAtStart}},
      {Categories, 2, 40, false, {upper("CTGRY", 38), upper("LAST_NAME", 2)}},
      {NotePage5, 1, 10, true, {stored("RECORD_NO")}, {kNumberAtStart}},
      {NotePage6, 1, 10, true, {stored("RECORD_NO")}, {kNumberAtStart}},
      {Activities, 1, 26, false,
       {stored("RECORD_NO"), stored("WHDY"), stored("AM", 1), hour(), stored("TMIN"), stored("MIN"), stored("WHT", 1),
        stored("RSLT", 2)},
       {kNumberAtStart, {10, 17, NewestFirst}, {18, 18, Inverted}, {19, 20, NinesComplement},
        {21, 21, NinesComplement}, {22, 22, NinesComplement}}},
      {Activities, 2, 16, false,
       {stored("WHDY"), stored("AM", 1), hour(), stored("TMIN"), stored("MIN"), stored("WHT", 1), stored("RSLT", 2)},
       {kDateAtStart}},
      {CategoryList, 1, 40, true, {upper("CATEGORIES")}},
  };
  return keys;
}
// clang-format on

/// A part of a key text that may be cut short, as typed search texts are. A number is written
/// in the part's whole width, and then cut with the rest.
std::string sortable_text(const Sortable& part, std::string_view text) {
  const int width = static_cast<int>(text.size());
  switch (part.change) {
    // The width comes from the range and not from the text, so a shortened text is still laid out
    // as a whole number.
    case Change::Number: {
      const int whole = static_cast<int>(part.last - part.first + 1);
      return runtime::real_to_text(runtime::text_to_real(text), whole, 0);
    }
    case Change::OldestFirst: return runtime::date_key_ascending(text);
    case Change::NewestFirst: return runtime::date_key_descending(text);
    case Change::Inverted: {
      // Turning all the bits round reverses the order: "a" (61h) becomes 9Eh and "p" (70h) becomes
      // 8Fh, so afternoons come before mornings.
      std::string inverted(text);
      for (char& character : inverted) character = static_cast<char>(~character);
      return inverted;
    }
    case Change::NinesComplement: {
      // Taking the number from all nines makes the larger one sort first. For two characters 11
      // gives 88 and 9 gives 90, while twelve, already written as " 0", gives 99 and comes last.
      const double nines = std::pow(10.0, width) - 1;
      return runtime::real_to_text(nines - runtime::text_to_real(text), width, 0);
    }
  }
  return std::string(text);
}

std::string key_of(const Record& record, const KeyDefinition& key) {
  std::string text;
  for (const KeyPart& part : key.parts) {
    std::string_view value = record.stored(field_named(record.file(), part.field));
    // A count of 0 means the whole field.
    if (part.count != 0) value = value.substr(0, part.count);
    if (part.spelling == Spelling::Hour && value == "12") value = " 0";
    for (const char character : value) {
      text += part.spelling == Spelling::Upper ? runtime::upper_case_char(character) : character;
    }
  }
  // The changes are made on the joined text, since their ranges are places in it. The loop stops
  // at the first range past the end, which relies on the ranges being listed from left to right.
  for (const Sortable& part : key.sortable) {
    if (part.first >= text.size()) break;
    const std::size_t width = std::min(part.last + 1, text.size()) - part.first;
    std::string sorting = sortable_text(part, std::string_view(text).substr(part.first, width));
    // The new text is brought to exactly the width it replaces, so the places of later ranges stay
    // right.
    sorting.resize(width, ' ');
    text.replace(part.first, width, sorting);
  }
  // The index holds a zero-terminated text: an inverted FFh ends it.
  return text.substr(0, std::min(text.find('\0'), key.length));
}

// The pair has to be in key_definitions(), because the search result is used without a test.
const KeyDefinition& key_definition(FileId file, int index) {
  const auto& keys = key_definitions();
  return *std::find_if(keys.begin(), keys.end(), [&](const KeyDefinition& key) {
    return key.file == file && key.index == index;
  });
}

/// The contact's number as it begins the browse key of each record linked to it.
std::string link_of(const Record& record) {
  // A contact's first index begins with the company, so its number is taken from the second. Both
  // sides go through key_of(), which gives equal numbers the same ten characters whatever file
  // they come from.
  constexpr int kContactNumberIndex = 2;
  constexpr int kBrowseIndex = 1;
  const bool is_contact = record.file() == FileId::Contacts;
  const KeyDefinition& key =
      key_definition(record.file(), is_contact ? kContactNumberIndex : kBrowseIndex);
  return key_of(record, key).substr(0, kLinkLength);
}

// Index files

constexpr int kPageItems = 36;
// One byte for the number of items and four for the leftmost child page.
constexpr std::size_t kPageHead = 5;

// Each item takes four bytes for the record number, four for the page to its right, one for the
// length or end of the key text, and the key itself. A key of 10 gives 5 + 36 * 19 = 689 bytes.
std::size_t page_size(const KeyDefinition& key) {
  return kPageHead + kPageItems * (key.length + 9);
}

using Entry = std::pair<std::string, RecordNumber>;

struct TreeWalk {
  const RawFile& file;
  std::size_t key_length;
  std::vector<Entry> entries;  ///< in the tree's order
  std::set<RecordNumber> pages;
  // The depth is noted wherever a child number is 0, so a balanced tree leaves just one value
  // here. An empty tree leaves depth 0.
  std::set<int> leaf_depths;

  // Walks the tree in key order: the leftmost child, then each item followed by the page to its
  // right. A page that was met before is not entered again, which also ends a loop of pages.
  void visit(RecordNumber number, int depth) {
    if (number == 0) {
      leaf_depths.insert(depth);
      return;
    }
    if (!file.has(number) || !pages.insert(number).second) {
      file.fault("the tree breaks at page ", number);
      return;
    }
    ByteReader page(file.record(number));
    const int items = page.u8();
    // The root may hold 1 to 36 items and other pages 18 to 36. A wrong count is reported but the
    // walk goes on, and the loop below is capped so that it stays within the page.
    if (items > kPageItems || items < (depth == 0 ? 1 : kPageItems / 2)) {
      file.fault("page ", number, " holds ", items, " items");
    }
    visit(page.i32(), depth + 1);
    for (int item = 0; item < std::min(items, kPageItems); ++item) {
      // The fields are read one statement at a time because each read moves the reader on.
      const RecordNumber record = page.i32();
      const RecordNumber right = page.i32();
      entries.emplace_back(page.terminated_text(key_length + 1), record);
      visit(right, depth + 1);
    }
  }
};

void check_tree(const TreeWalk& tree, const KeyDefinition& key) {
  const RawFile& file = tree.file;
  if (tree.leaf_depths.size() > 1) file.fault("the leaves lie at different depths");

  // In a unique index two equal keys are already a fault. Elsewhere equal keys have to follow one
  // another by record number, and only the same key with the same number is refused.
  const auto out_of_order = [&key](const Entry& a, const Entry& b) {
    return key.unique ? a.first >= b.first : a >= b;
  };
  if (std::adjacent_find(tree.entries.begin(), tree.entries.end(), out_of_order) !=
      tree.entries.end()) {
    file.fault("the keys are out of order");
  }

  const std::set<RecordNumber> deleted = free_records(file);
  for (RecordNumber page = 1; page < file.count(); ++page) {
    // The two answers have to differ. Equal ones mean that the page is both in the tree and free,
    // or neither.
    if (tree.pages.contains(page) == deleted.contains(page)) {
      file.fault("page ", page, " is not either in the tree or free");
    }
  }
}

// Both lists have to be sorted, as set_difference() needs it. It is called twice with the lists
// exchanged, once for missing entries and once for extra ones.
void report_entries(const RawFile& file, std::string_view verb, const std::vector<Entry>& these,
                    const std::vector<Entry>& not_among) {
  std::vector<Entry> odd;
  std::set_difference(these.begin(), these.end(), not_among.begin(), not_among.end(),
                      std::back_inserter(odd));
  for (const auto& [key, number] : odd) {
    file.fault(verb, " \"", platform::to_utf8(key), "\" for record ", number);
  }
}

void check_index(const RawFile& file, const KeyDefinition& key, const Records& records) {
  TreeWalk tree{file, key.length};
  tree.visit(file.root_page(), 0);
  // This has to come before the entries are sorted below, since it judges the order in which the
  // tree gave them.
  check_tree(tree, key);

  std::vector<Entry> expected;
  for (const auto& [number, record] : records) expected.emplace_back(key_of(record, key), number);
  std::sort(expected.begin(), expected.end());
  std::sort(tree.entries.begin(), tree.entries.end());
  report_entries(file, "lacks", expected, tree.entries);
  report_entries(file, "holds a stray", tree.entries, expected);
}

// Links

void check_links(const RawFile& file, FileId id, const Records& rows, const Records& contacts,
                 const CheckOptions& options) {
  std::map<std::string, std::int64_t> counts;
  // Each contact starts at 0. That makes a contact without rows take part in the comparison, and a
  // row whose link is not in the map has no contact.
  for (const auto& [number, contact] : contacts) counts[link_of(contact)] = 0;

  for (const auto& [number, row] : rows) {
    const auto count = counts.find(link_of(row));
    if (count == counts.end()) {
      file.fault("record ", number, " has no contact");
    } else if (is_list(id)) {
      // Adds up the counters of the rows, not the rows themselves: counters of 1 and 3 have to
      // give 4 in the contact.
      count->second += row.number(list_fields(id).counter);
    }
  }
  if (!is_list(id) || options.allow_stale_counters) return;
  for (const auto& [number, contact] : contacts) {
    const std::int64_t counted = contact.number(list_fields(id).contact_count);
    if (const std::int64_t actual = counts[link_of(contact)]; counted != actual) {
      file.fault("contact ", contact.number(kContact.record_no), " counts ", counted, " rows, not ",
                 actual);
    }
  }
}

}  // namespace

std::vector<std::string> data_set_faults(const std::filesystem::path& directory,
                                         const CheckOptions& options) {
  Faults faults;
  Records contacts;
  // Contacts has to come before the linked files in this order, as their check uses the contacts
  // kept from its turn. If it cannot be loaded, each linked row is reported as having no contact.
  for (const FileId id : kAllFiles) {
    const auto file = load(directory / data_file_name(id), record_length(id), faults);
    // Without the data file there are no keys to expect, so its indexes are not looked at either.
    if (!file) continue;
    Records records = live_records(*file, id);
    check_every_record_is_used(*file, records, options);
    for (const KeyDefinition& key : key_definitions()) {
      if (key.file != id) continue;
      const std::string name = std::string(definition(id).stem) + ".K" + std::to_string(key.index);
      const auto tree = load(directory / name, page_size(key), faults);
      if (tree) check_index(*tree, key, records);
    }
    if (is_linked(id)) check_links(*file, id, records, contacts, options);
    // The records are moved away last, after the index checks have used them.
    if (id == FileId::Contacts) contacts = std::move(records);
  }
  return faults;
}

// Faults found while loading are dropped, so a file that is missing gives an empty list, just as
// one without live records does.
std::vector<Record> stored_records(const std::filesystem::path& directory, FileId file) {
  Faults ignored;
  std::vector<Record> records;
  if (const auto raw = load(directory / data_file_name(file), record_length(file), ignored)) {
    for (auto& [number, record] : live_records(*raw, file)) records.push_back(std::move(record));
  }
  return records;
}

}  // namespace test
