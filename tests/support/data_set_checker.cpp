#include "tests/support/data_set_checker.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "contacts/data/fields.h"
#include "contacts/data/keys.h"
#include "platform/code_page.h"
#include "runtime/text/bytes.h"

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

  RecordNumber count() const { return static_cast<RecordNumber>(bytes.size() / length); }
  bool has(RecordNumber number) const { return number >= 1 && number < count(); }

  std::string_view record(RecordNumber number) const {
    return std::string_view(bytes).substr(number * length, length);
  }
  std::int32_t number_at(RecordNumber number, std::size_t offset) const {
    return ByteReader(record(number), offset).i32();
  }
  std::int32_t status(RecordNumber number) const { return number_at(number, 0); }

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

std::optional<RawFile> load(const std::filesystem::path& path, std::size_t length, Faults& faults) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  RawFile file{path.filename().string(), length, bytes.str(), &faults};
  if (file.count() == 0 || file.stored_length() != length) {
    file.fault("is missing, or has no STATUS record for its record length");
    return std::nullopt;
  }
  if (file.bytes.size() % length != 0) file.fault("ends inside a record");
  return file;
}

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

// Index files

constexpr int kPageItems = 36;
constexpr std::size_t kPageHead = 5;

std::size_t page_size(const IndexDefinition& index) {
  return kPageHead + kPageItems * (index.key_length + 9);
}

using Entry = std::pair<std::string, RecordNumber>;

struct TreeWalk {
  const RawFile& file;
  std::size_t key_length;
  std::vector<Entry> entries;  ///< in the tree's order
  std::set<RecordNumber> pages;
  std::set<int> leaf_depths;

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
    if (items > kPageItems || items < (depth == 0 ? 1 : kPageItems / 2)) {
      file.fault("page ", number, " holds ", items, " items");
    }
    visit(page.i32(), depth + 1);
    for (int item = 0; item < std::min(items, kPageItems); ++item) {
      const RecordNumber record = page.i32();
      const RecordNumber right = page.i32();
      entries.emplace_back(page.terminated_text(key_length + 1), record);
      visit(right, depth + 1);
    }
  }
};

void check_tree(const TreeWalk& tree, const IndexDefinition& index) {
  const RawFile& file = tree.file;
  if (tree.leaf_depths.size() > 1) file.fault("the leaves lie at different depths");

  const auto out_of_order = [&index](const Entry& a, const Entry& b) {
    return index.unique ? a.first >= b.first : a >= b;
  };
  if (std::adjacent_find(tree.entries.begin(), tree.entries.end(), out_of_order) !=
      tree.entries.end()) {
    file.fault("the keys are out of order");
  }

  const std::set<RecordNumber> deleted = free_records(file);
  for (RecordNumber page = 1; page < file.count(); ++page) {
    if (tree.pages.contains(page) == deleted.contains(page)) {
      file.fault("page ", page, " is not either in the tree or free");
    }
  }
}

void report_entries(const RawFile& file, std::string_view verb, const std::vector<Entry>& these,
                    const std::vector<Entry>& not_among) {
  std::vector<Entry> odd;
  std::set_difference(these.begin(), these.end(), not_among.begin(), not_among.end(),
                      std::back_inserter(odd));
  for (const auto& [key, number] : odd) {
    file.fault(verb, " \"", platform::to_utf8(key), "\" for record ", number);
  }
}

void check_index(const RawFile& file, const IndexDefinition& index, const Records& records) {
  TreeWalk tree{file, index.key_length};
  tree.visit(file.root_page(), 0);
  check_tree(tree, index);

  std::vector<Entry> expected;
  for (const auto& [number, record] : records) {
    expected.emplace_back(build_key(record, index.id), number);
  }
  std::sort(expected.begin(), expected.end());
  std::sort(tree.entries.begin(), tree.entries.end());
  report_entries(file, "lacks", expected, tree.entries);
  report_entries(file, "holds a stray", tree.entries, expected);
}

// Links

void check_links(const RawFile& file, FileId id, const Records& rows, const Records& contacts,
                 const CheckOptions& options) {
  std::map<std::string, std::int64_t> counts;
  for (const auto& [number, contact] : contacts) counts[link_value(contact)] = 0;

  for (const auto& [number, row] : rows) {
    const auto count = counts.find(link_value(row));
    if (count == counts.end()) {
      file.fault("record ", number, " has no contact");
    } else if (is_list(id)) {
      count->second += row.number(list_fields(id).counter);
    }
  }
  if (!is_list(id) || options.allow_stale_counters) return;
  for (const auto& [number, contact] : contacts) {
    const std::int64_t counted = contact.number(list_fields(id).contact_count);
    if (const std::int64_t actual = counts[link_value(contact)]; counted != actual) {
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
  for (const FileId id : kAllFiles) {
    const auto file = load(directory / data_file_name(id), record_length(id), faults);
    if (!file) continue;
    Records records = live_records(*file, id);
    check_every_record_is_used(*file, records, options);
    for (const IndexDefinition& index : indexes_of(id)) {
      const auto tree = load(directory / index_file_name(index.id), page_size(index), faults);
      if (tree) check_index(*tree, index, records);
    }
    if (is_linked(id)) check_links(*file, id, records, contacts, options);
    if (id == FileId::Contacts) contacts = std::move(records);
  }
  return faults;
}

std::vector<Record> stored_records(const std::filesystem::path& directory, FileId file) {
  Faults ignored;
  std::vector<Record> records;
  if (const auto raw = load(directory / data_file_name(file), record_length(file), ignored)) {
    for (auto& [number, record] : live_records(*raw, file)) records.push_back(std::move(record));
  }
  return records;
}

}  // namespace test
