/*
 * Tests the data set beneath the screens: opening it with files missing, in use or half updated,
 * committing changes, and losing power during a commit. Most tests call build for a small set of
 * files, open it, change it through the current record or a table, and then let faults compare the
 * files on disk. That check sees only what has been written, so changes are committed or closed
 * first. The last test damages files on purpose to prove that the checker notices.
 */
#include "contacts/records/data_set.h"

#include <gmock/gmock.h>

#include "contacts/records/browse.h"
#include "contacts/records/changes.h"
#include "platform/file.h"
#include "runtime/database/database.h"
#include "runtime/text/numbers.h"
#include "tests/support/data_set_builder.h"
#include "tests/support/data_set_checker.h"
#include "tests/support/file_faults.h"
#include "tests/support/scratch.h"

namespace contacts {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class DataSetTest : public ::testing::Test {
 protected:
  // Leaves one contact with a schedule item and a note page whose memo has 50 characters. The byte
  // offsets in the checker's test depend on this content.
  static void build() {
    test::DataSetBuilder data;
    data.contact({{kContact.last_name, "Lee"}});
    data.row(FileId::Schedule, {});
    data.row(FileId::NotePage5, {{kNotePage5.notes, std::string(50, 'x')}});
  }

  std::vector<std::string> faults() const { return test::data_set_faults(scratch.home()); }

  test::Scratch scratch;
};

TEST_F(DataSetTest, TheStarterFilesAreAllThatANewDirectoryNeeds) {
  scratch.deliver({"starter"}, "DATA");
  ASSERT_TRUE(open_data_set("C:\\DATA"));
  EXPECT_FALSE(first_in_set(FileId::Contacts));
  EXPECT_TRUE(key_exists(IndexId::CategoryListByName, "FAMILY"));
  EXPECT_EQ(field_trimmed(kCategoryList.category), "Family");
  EXPECT_THAT(test::data_set_faults(scratch.home() / "DATA"), IsEmpty());
}

TEST_F(DataSetTest, AMissingIndexOrCategoryListIsNotMadeAndNothingStaysOpen) {
  build();
  // One index and the category list's data file: opening must report either by name and must not
  // make an empty one in its place.
  for (const char* name : {"VQ2.K5", "CTGRIE1.DAT"}) {
    const std::string content = scratch.read(name);
    std::filesystem::remove(scratch.home() / name);
    const Opened opened = open_data_set("");
    EXPECT_EQ(opened.status.code, platform::DosError::FileNotFound);
    EXPECT_EQ(opened.path, name);
    EXPECT_FALSE(scratch.exists(name));
    // A file still held by the failed opening would be in use and could not be opened here. Each
    // handle is closed again at the end of its statement.
    for (const char* other : {"VQ1.DAT", "VQ1.K14", "VQ2.DAT", "VQ2.K4"}) {
      EXPECT_TRUE(platform::File::open(other, platform::Access::ReadWrite)) << other;
    }
    // Makes the set complete again, so that the next round lacks just one file and the last
    // opening succeeds.
    scratch.write(name, content);
  }
  EXPECT_TRUE(open_data_set(""));
}

TEST_F(DataSetTest, TheLastCategoryGetsItsKeyEvenFromAnEntryWhoseRecordIsFree) {
  build();
  {
    Table list(FileId::CategoryList);
    ASSERT_TRUE(list.open(""));
    Record golf(FileId::CategoryList);
    golf.set(kCategoryList.category, "Golf");
    // Golf gets a record and a key, then a second record without a key, and then the first record
    // is freed. The index now leads to a free record while the live one has no entry, and opening
    // has to put that right.
    const RecordNumber freed = list.add(golf).number;
    runtime::add_record_retry(list.data_file(), golf.bytes());  // stopped before its key
    runtime::delete_record_retry(list.data_file(), freed);      // before the index's commit
    list.close();
  }
  ASSERT_TRUE(open_data_set(""));
  // Closing comes before the check, which reads the files on disk.
  close_data_set();
  EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(DataSetTest, AFileInUseIsNotMadeAnew) {
  build();
  // Has to stay open during the call below. A file in use must not be mistaken for a missing one,
  // which would be made new and empty; hence no change to the disk is allowed.
  const auto held = platform::File::open("VQ3.DAT", platform::Access::ReadWrite);
  const test::FileFaults disk;
  EXPECT_TRUE(open_data_set("").status.in_use);
  EXPECT_EQ(disk.changes(), 0);
}

TEST_F(DataSetTest, ACommitStoresEverythingOnceAndKeepsThePosition) {
  build();
  ASSERT_TRUE(open_data_set(""));
  begin_new_record(FileId::Contacts, AddMode::Add);
  set_field(kContact.last_name, "Abel");
  ASSERT_EQ(append_record(FileId::Contacts).outcome, SaveOutcome::Stored);
  commit_data_set();
  EXPECT_THAT(faults(), IsEmpty());
  EXPECT_EQ(test::stored_records(scratch.home(), FileId::Contacts).size(), 2);

  // Counts only from here on, after the first commit has written its changes.
  const test::FileFaults disk;
  // Abel sorts before Lee, so the next record is Lee only if the commit kept the place at Abel.
  ASSERT_TRUE(step_in_set(Neighbour::Next, FileId::Contacts));
  ASSERT_TRUE(read_current(FileId::Contacts));
  EXPECT_EQ(field_trimmed(kContact.last_name), "Lee");
  // Nothing in the record was altered, so neither the rewrite nor the commit may write to the
  // disk.
  rewrite_record(FileId::Contacts);
  commit_data_set();
  EXPECT_EQ(disk.changes(), 0);
}

// Nothing rebuilds the category list's index, so a key that a power cut left without its record
// would stay. The 721st of these categories, each below the one before, splits a leaf and the page
// above it, and the page cache lets go of the new key's page before it is committed: here it
// reaches the host at once, as in a list whose index outgrows its buffer.
TEST_F(DataSetTest, APowerCutWhileALargeCategoryListGrowsLeavesNoKeyWithoutItsRecord) {
  constexpr int kCategories = 720;
  constexpr int kAllSectors = 1 << 20;
  enum Outcome { kCut, kUntouched, kNotOpened, kIndexWritten, kIndexKept };  // a cut ends in 0
  // Counts downwards: name(1) is C9999, name(720) is C9280 and the one added later, name(721), is
  // C9279.
  const auto name = [](int number) { return "C" + runtime::zero_padded(10000 - number, 4); };
  {
    test::DataSetBuilder data;
    for (int number = 1; number <= kCategories; ++number) data.category(name(number));
  }
  const test::Files before = scratch.files();
  // Puts the files back, adds one category in a child process and returns how that ended. With 0
  // no cut strikes, and the result tells whether the index file had changed before any commit.
  const auto add_one_more = [&](int nth_change) {
    for (const auto& [file, bytes] : before) scratch.write(file, bytes);
    return test::run_in_child([&] {
      platform::set_file_buffer_size(0);
      if (!open_data_set("")) return kNotOpened;
      // Made after the opening, so the changes are counted from the add onwards.
      const test::PowerCut disk(nth_change, kAllSectors);
      Record category(FileId::CategoryList);
      category.set(kCategoryList.category, name(kCategories + 1));
      table(FileId::CategoryList).add(category);
      if (nth_change == 0) {
        return scratch.read("CTGRIE1.K1") == before.at("CTGRIE1.K1") ? kIndexKept : kIndexWritten;
      }
      commit_data_set();
      return kUntouched;
    });
  };
  // Without this the loop below could pass although the case it is meant for never came about.
  ASSERT_EQ(add_one_more(0), kIndexWritten) << "no page of the index left before the commit";
  const std::string new_record = "for record " + std::to_string(kCategories + 1);
  // Cuts the power at the first change, then the second and so on, until a round gets through its
  // commit without a cut.
  for (int nth = 1; add_one_more(nth) == kCut; ++nth) {
    // A cut in the split may break the tree, as docs/recovery.md says, but not this way.
    EXPECT_THAT(faults(), Each(Not(AllOf(HasSubstr("holds a stray"), EndsWith(new_record)))))
        << "power cut at " << nth;
  }
}

// Many tests pass only because the checker finds nothing, so it must be able to find something.
TEST_F(DataSetTest, TheCheckerSeesEachKindOfDamage) {
  // One byte to overwrite in a file, and a part of the fault that must be reported for it.
  struct Damage {
    const char* file;
    std::size_t offset;
    char byte;
    const char* fault;
  };
  // Record 0 is STATUS, so the first record starts one record length into the file. The note page
  // is record 3: at 42 bytes a record it starts at byte 126.
  constexpr std::size_t kPage = record_length(FileId::NotePage5);
  constexpr std::size_t kFirstContact = record_length(FileId::Contacts);
  constexpr std::size_t kFirstItem = record_length(FileId::Schedule);
  build();
  ASSERT_THAT(faults(), IsEmpty());
  // A live record begins with four zero bytes, so a 9 there makes the contact look freed: its key
  // becomes a stray, and the record is missing from the free chain. In the note page the byte is
  // the low end of the memo's record number: 3 points the page at itself, and 0 cuts its blocks
  // loose.
  for (const Damage& damage : {
           Damage{"VQ1.DAT", kFirstContact + kContact.last_name.offset, 'X', "VQ1.K3: lacks"},
           Damage{"VQ1.DAT", kFirstContact, 9, "VQ1.K1: holds a stray"},
           Damage{"VQ1.DAT", kFirstContact, 9, "not on the free chain"},
           Damage{"VQ1.DAT", 0, 7, "free chain breaks"},
           Damage{"VQ1.K2", 8, 7, "tree breaks"},
           Damage{"VQ3.DAT", kFirstItem + kSchedule.counter.offset, '2', "counts 1 rows, not 2"},
           Damage{"VQ3.DAT", kFirstItem + kSchedule.record_no.offset, '2', "has no contact"},
           Damage{"VQ5.DAT", 3 * kPage + kNotePage5.notes.offset, 3, "memo of record 3 breaks"},
           Damage{"VQ5.DAT", 3 * kPage + kNotePage5.notes.offset, 0, "belongs to no record"},
       }) {
    // Each case starts from sound files, because the bytes are put back at the end of the round.
    const std::string sound = scratch.read(damage.file);
    std::string damaged = sound;
    damaged.at(damage.offset) = damage.byte;
    scratch.write(damage.file, damaged);
    EXPECT_THAT(faults(), Contains(HasSubstr(damage.fault)));
    scratch.write(damage.file, sound);
  }
}

}  // namespace
}  // namespace contacts
