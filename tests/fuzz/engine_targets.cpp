// The database engine by itself. The bytes of the keys are its calls: a letter and an argument.

#include <gmock/gmock.h>

#include "runtime/database/database.h"
#include "runtime/memo/chain.h"
#include "runtime/text/bytes.h"
#include "runtime/text/strings.h"
#include "tests/fuzz/sound_files.h"
#include "tests/fuzz/target.h"

namespace test::fuzz {
namespace {

using namespace runtime;

constexpr std::size_t kRecordLength = 24;
// Matches the two letters that key_of_record makes.
constexpr std::size_t kKeyLength = 2;
/// Enough for a tree of three levels.
constexpr int kManyKeys = 720;

/// The calls on one file, after a first byte: "S" opens the file in shared mode, "F" in fix mode.
ByteReader start_calls(std::string_view calls) {
  // Takes the mode byte off the front, so the reader returned stands at the first call. Any other
  // byte, such as the "-" in several seeds, leaves both modes off.
  ByteReader reader(calls);
  init_isam_engine();
  const char mode = reader.character();
  engine().shared_mode = mode == 'S';
  engine().fix_mode = mode == 'F';
  return reader;
}

std::string live_record(char letter) {
  return std::string(kRecordStatusSize, '\0').append(kRecordLength - kRecordStatusSize, letter);
}

// Lays out live records, memo chains and free slots in one file. The 40-character memo cannot fit
// in one 24-byte record, so it makes a chain of several. Records 2 and 4 (b and d) are deleted
// last; freed any earlier, their slots could be taken by the memos, and the file might have no
// free chain to damage.
Files data_file_with_memos() {
  return files_made_by([] {
    DataFile file;
    ASSERT_TRUE(create_data_file_retry(file, "A.DAT", kRecordLength));
    for (const char letter : {'a', 'b', 'c', 'd'}) add_record_retry(file, live_record(letter));
    for (const int length : {40, 10, 20}) add_memo(file, std::string(length, 'm'));
    for (const RecordNumber number : {2, 4}) delete_record_retry(file, number);
    close_data_file_retry(file);
  });
}

std::string record_at(DataFile& file, RecordNumber number) {
  std::string record(kRecordLength, '\0');
  read_record_retry(file, number, record);
  return record;
}

/// However the free chain is damaged, a new record takes the place of nothing that is in use.
void add_without_loss(DataFile& file, char letter) {
  // What is in use must be noted before the add, since afterwards an overwritten record would look
  // like any other. Slots are numbered from 1, and those with a status other than live or memo may
  // be reused.
  std::map<RecordNumber, std::string> in_use;
  for (RecordNumber number = 1; number < file_slot_count_retry(file); ++number) {
    const std::string record = record_at(file, number);
    const std::int32_t status = record_status(record);
    if (status == kLiveRecord || status == kMemoRecord) in_use[number] = record;
  }
  const RecordNumber added = add_record_retry(file, live_record(letter));
  // Once the engine has latched an error, the number returned need not name a record, so there is
  // nothing to compare.
  if (engine().latched) return;
  EXPECT_FALSE(in_use.contains(added)) << "record " << added << " is overwritten";
  EXPECT_EQ(record_at(file, added), live_record(letter));
}

// Writes over the chain that starts at `first`. Records of the old chain that the new text does
// not need come back in `unused`, and it is left to the caller to delete them, or they would stay
// in the file without an owner.
void replace_memo(DataFile& file, RecordNumber first, std::size_t length) {
  const std::string text(length, 'n');
  std::vector<RecordNumber> unused;
  const RecordNumber written = write_memo(file, first, text, unused);
  for (const RecordNumber number : unused) delete_record_retry(file, number);
  if (engine().latched) return;
  EXPECT_EQ(trim_right(read_memo(file, written)), text);
}

// The argument modulo 32 is the record number: 'G' is 71, which gives 7. Numbers run from 0 to 31,
// so a call may also name slot 0 or one past the end. 'a' takes the argument as its fill letter
// instead, and 'w' uses it twice: "wJ" (74) writes 74 characters at record 10.
void call_on_data_file(DataFile& file, char call, std::uint8_t argument) {
  const RecordNumber number = argument % 32;
  switch (call) {
    case 'a': return add_without_loss(file, static_cast<char>(argument));
    case 'd': return delete_record_retry(file, number);
    case 'w': return replace_memo(file, number, argument);
    case 'x': return delete_memo(file, number);
    // A memo cannot be longer than all records together, so a chain that runs in a circle would
    // show here.
    case 'm': EXPECT_LE(read_memo(file, number).size(), file.record_count * kRecordLength); break;
    case 'r': record_at(file, number); break;
    case 'u': EXPECT_LE(used_record_count_retry(file), file_slot_count_retry(file)); break;
    // Every other letter flushes, and still uses up its argument: "--" is one call.
    default: flush_data_file_retry(file);
  }
}

void work_on_data_file(Trial& trial) {
  trial.run([calls = trial.take_keys()] {
    ByteReader reader = start_calls(calls);
    DataFile file;
    if (!open_data_file_retry(file, "A.DAT", kRecordLength)) return;
    while (reader.remaining() > 0 && !engine().latched) {
      // The letter is read in a statement of its own, because C++ does not fix the order in which
      // a call's arguments are evaluated.
      const char call = reader.character();
      call_on_data_file(file, call, reader.u8());
    }
    close_data_file_retry(file);
  });
}

// index_files creates each index from these values and work_on_indexes opens it with the same
// ones, so key form and duplicate rule agree unless the file itself is damaged.
struct SampleIndex {
  const char* name;
  int keys;
  Duplicates duplicates;
  KeyForm form;
};

constexpr std::array kIndexes{
    SampleIndex{"UNIQUE.K1", 100, Duplicates::Refused, KeyForm::ZeroTerminated},
    SampleIndex{"COUNTED.K1", 60, Duplicates::Allowed, KeyForm::Counted},
    SampleIndex{"DEEP.K1", kManyKeys, Duplicates::Allowed, KeyForm::ZeroTerminated},
};

/// Keys rise with their records. With duplicates, every three records share one.
std::string key_of_record(const IndexFile& index, RecordNumber record) {
  // Record 30 has rank 30 and key "Be" in the unique index. Where duplicates are allowed its rank
  // is 10 and its key "Ak", shared with records 31 and 32.
  const int rank = index.duplicates == Duplicates::Allowed ? record / 3 : record;
  return {static_cast<char>('A' + rank / 26), static_cast<char>('a' + rank % 26)};
}

Files index_files() {
  return files_made_by([] {
    for (const SampleIndex& sample : kIndexes) {
      IndexFile index;
      // The key form is a setting of the engine and not of the index, so it has to be set before
      // each file is created or opened.
      engine().key_form = sample.form;
      create_index_file_retry(index, sample.name, kKeyLength, sample.duplicates);
      for (RecordNumber record = 1; record <= sample.keys; ++record) {
        add_key_retry(index, record, key_of_record(index, record));
      }
      close_index_file_retry(index);
    }
  });
}

/// Walks must end, whatever the pages point to.
void walk(IndexFile& index, bool (*step)(IndexFile&, RecordNumber&, std::string&)) {
  // Goes on until the step reports no further key. A ring of pages would keep it here for good,
  // which the fuzzer sees as a hang.
  RecordNumber record = 0;
  for (std::string key; step(index, record, key);) EXPECT_LE(key.size(), kKeyLength);
}

void call_on_index(IndexFile& index, char call, RecordNumber record) {
  constexpr int kRun = 20;  // more than half a page, so that pages split or merge
  std::string key = key_of_record(index, record);
  std::vector<IndexEntry> entries;
  switch (call) {
    case 'a':
    case 'd':
      for (RecordNumber each = record; each < record + kRun; ++each) {
        // The call gets a copy of the number, so nothing it stores there can disturb the count of
        // the loop.
        RecordNumber named = each;
        key = key_of_record(index, each);
        call == 'a' ? add_key_retry(index, named, key) : delete_key_retry(index, named, key);
      }
      break;
    // The results of these searches are not checked, as a damaged index may have lost the key.
    case 'f': find_key_exact_retry(index, record, key); break;
    case 'e': find_entry_retry(index, record, key); break;
    case 's': search_key_retry(index, record, key); break;
    case 'n': next_key_retry(index, record, key); break;
    case 'p': previous_key_retry(index, record, key); break;
    case 'N': return walk(index, next_key_retry);
    case 'P': return walk(index, previous_key_retry);
    // Each batch must bring at least one entry; a success without any could repeat for ever.
    case 'E':
      while (next_entries_retry(index, entries)) EXPECT_FALSE(entries.empty());
      break;
    default: flush_index_file_retry(index);
  }
}

void work_on_indexes(Trial& trial) {
  const std::string calls = trial.take_keys();
  for (const SampleIndex& sample : kIndexes) {
    // An index that the input does not replace is still as it was made, so its run is skipped. The
    // others each get the same calls from the start, mode byte included.
    if (!trial.replaced.contains(sample.name)) continue;
    trial.run([&] {
      ByteReader reader = start_calls(calls);
      IndexFile index;
      engine().key_form = sample.form;
      if (!open_index_file_retry(index, sample.name, kKeyLength, sample.duplicates)) return;
      while (reader.remaining() > 0 && !engine().latched) {
        const char call = reader.character();
        // Spreads the 32 arguments over the records and about a quarter beyond. With 100 keys, '@'
        // (0) gives record 1, 'D' (4) gives 1 + 400 / 24 = 17, and 'X' (24) gives 101, the first
        // without a key. So "aX" adds new keys, and "d@" deletes from the first on.
        call_on_index(index, call, 1 + reader.u8() % 32 * sample.keys / 24);
      }
      close_index_file_retry(index);
    });
  }
}

}  // namespace

Targets engine_targets() {
  const std::vector<std::string> indexes{"UNIQUE.K1", "COUNTED.K1", "DEEP.K1"};
  // As an argument, A stands for 1, B for 2, and so on.
  return {
      {"data_file",
       data_file_with_memos,
       work_on_data_file,
       {{{"A.DAT"}, "-rAmGu-aXaYaZdAdAwGxJ--aWu-"},
        {{"A.DAT"}, "SaXwJdCmGxGaY"},
        {{"A.DAT"}, "FdAaXaYwHu-"}}},
      {"index_file",
       index_files,
       work_on_indexes,
       {{indexes, "-sCn-p-fFeGN-P-"}, {indexes, "-d@dDdLdTaXa]a@--N-"}, {indexes, "SaXdBsDE-"}}},
  };
}

}  // namespace test::fuzz
