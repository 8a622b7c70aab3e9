/*
 * Prepares small data sets in a scratch directory, runs KVFIX on them through scripted keys, and
 * reads the files back without the program's help. A test makes the sample, may add to it or
 * damage it, then has the keys queued and the program run; what the files hold afterwards is
 * compared as trimmed text or as raw bytes. The scratch directory is the state that the methods
 * share, so a snapshot can be put back between runs.
 */
#include "tests/rebuild/fixture.h"

#include <filesystem>

#include "rebuild/program.h"
#include "runtime/database/database.h"
#include "runtime/memo/chain.h"
#include "runtime/text/bytes.h"
#include "runtime/text/strings.h"
#include "tests/support/data_set_checker.h"
#include "tests/support/fresh_run.h"

namespace test {

using namespace contacts;

platform::ProgramEnd KvfixTest::run(const std::string& argument) {
  return run_afresh(rebuild::run_program, "kvfix", {argument});
}

void KvfixTest::fix(char purge) {
  // The keys are queued before the run, which plays them. The length of 1 is needed because a lone
  // char has no terminating zero.
  type({&purge, 1}).type("<F10>").expect_text("Process Completed").capture(shot).type(" ");
  const platform::ProgramEnd end = run();
  EXPECT_EQ(end.status, 0) << end.reason;
  EXPECT_THAT(drafts(), testing::IsEmpty());
}

void KvfixTest::make_sample() {
  const auto add_person = [](DataSetBuilder& data, const char* first, const char* last) {
    // For Ann Lee this is 700 times "A" and then "Lee", 703 characters; the note page below takes
    // the text from 660 on, 40 letters and the name.
    const std::string two_blocks = std::string(700, *first) + last;
    data.contact(
        {{kContact.first_name, first}, {kContact.last_name, last}, {kContact.notes, two_blocks}});
    data.row(FileId::Details, {{kDetails.city, "Oslo"}});
    data.row(FileId::Schedule, {});
    data.row(FileId::Categories, {{kCategory.category, "Family"}});
    data.row(FileId::NotePage5, {{kNotePage5.notes, two_blocks.substr(660)}});
    data.row(FileId::NotePage6, {{kNotePage6.notes, last}});
    data.row(FileId::Activities, {});
  };
  RecordNumber deleted = 0;
  {
    // The builder's scope ends before the table opens the same file.
    DataSetBuilder data;
    add_person(data, "Ann", "Lee");
    deleted = data.contact({{kContact.last_name, "Gone"}});
    add_person(data, "Bo", "Kim");
  }
  Table table(FileId::Contacts);
  ASSERT_TRUE(table.open(""));
  table.remove(deleted);
  table.close();
}

void KvfixTest::import(FileId file, FieldValues values) {
  runtime::DataFile data;
  ASSERT_TRUE(runtime::open_data_file_retry(data, data_file_name(file), record_length(file)));
  Record record(file);
  for (const auto& [field, text] : values) {
    if (field.is_memo()) {
      // The memo goes in first, because the record stores the number that this returns.
      record.set_memo(field, runtime::add_memo(data, text));
    } else {
      record.set(field, text);
    }
  }
  runtime::add_record_retry(data, record.bytes());
  runtime::close_data_file_retry(data);
}

void KvfixTest::poke(FileId file, RecordNumber record, std::size_t offset,
                     std::int32_t value) const {
  std::string bytes = scratch.read(data_file_name(file));
  // The offset counts from the start of the record: with records of 100 bytes, offset 5 of record
  // 2 is byte 205.
  runtime::store_i32(bytes, record * record_length(file) + offset, value);
  scratch.write(data_file_name(file), bytes);
}

std::vector<std::string> KvfixTest::column(const Field& field) const {
  const std::size_t length = record_length(field.file);
  const std::string bytes = field.is_memo() ? scratch.read(data_file_name(field.file)) : "";
  std::vector<std::string> texts;
  for (const Record& record : stored_records(scratch.home(), field.file)) {
    std::string text = field.is_memo() ? "" : record.text(field);
    // A memo field holds the number of its first block, and each block ends with the number of the
    // next; 0 ends the chain. Other fields start at 0 and skip the loop.
    for (RecordNumber block = field.is_memo() ? record.memo(field) : 0; block != 0;) {
      runtime::ByteReader reader(bytes, block * length + runtime::kRecordStatusSize);
      text += reader.bytes(length - runtime::kRecordStatusSize - kMemoLinkSize);
      // Text as long as the whole file can only come from a chain that runs in a circle, so the
      // walk stops there instead of going on for ever.
      block = text.size() < bytes.size() ? reader.i32() : 0;
    }
    texts.push_back(runtime::trim(text));
  }
  return texts;
}

std::vector<std::vector<std::string>> KvfixTest::contents() const {
  std::vector<std::vector<std::string>> columns;
  for (const FileId file : kAllFiles) {
    for (const Field& field : fields_of(file)) columns.push_back(column(field));
  }
  return columns;
}

std::vector<std::string> KvfixTest::faults() const { return data_set_faults(scratch.home()); }

std::vector<std::string> KvfixTest::drafts() const {
  std::vector<std::string> names;
  for (const std::string& name : scratch.names()) {
    if (name.starts_with("KVFIX.")) names.push_back(name);
  }
  return names;
}

void KvfixTest::restore(const Files& saved) const {
  // Changed and additional files go first, since the second loop writes only what is absent. Files
  // that already match are not touched.
  for (const auto& [name, bytes] : files()) {
    const auto wanted = saved.find(name);
    if (wanted == saved.end() || wanted->second != bytes) {
      std::filesystem::remove(scratch.home() / name);
    }
  }
  for (const auto& [name, bytes] : saved) {
    if (!scratch.exists(name)) scratch.write(name, bytes);
  }
}

}  // namespace test
