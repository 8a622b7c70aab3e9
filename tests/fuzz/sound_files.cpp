/*
 * Makes the undamaged files that trials start from. They come from `files_made_by`, which sets up
 * a scratch home and a scripted console, lets a callback write there and takes the files back as
 * bytes. The callbacks copy delivered files or build a data set, and `operator+` joins the
 * results.
 */
#include "tests/fuzz/sound_files.h"

#include "tests/support/data_set_builder.h"
#include "tests/support/scripted_console.h"

namespace test::fuzz {
namespace {

using namespace contacts;
namespace fs = std::filesystem;

void add_person(DataSetBuilder& data, const char* company, const char* first, const char* last) {
  data.contact({{kContact.company, company},
                {kContact.first_name, first},
                {kContact.last_name, last},
                {kContact.city, "Oslo"},
                {kContact.notes, "Met at the fair" + std::string(700, ' ') + "and since"}});
  data.row(FileId::Details, {{kDetails.city, "Bern"}});
  data.row(FileId::Categories, {{kCategory.category, "Family"}});
  data.row(FileId::NotePage5, {{kNotePage5.notes, "Likes red"}});
  data.row(FileId::NotePage6, {{kNotePage6.notes, "Owes me lunch"}});
  data.row(FileId::Activities, {});
}

void delete_record(FileId file, RecordNumber number) {
  Table table(file);
  ASSERT_TRUE(table.open(""));
  table.remove(number);
  table.close();
}

void make_sample() {
  RecordNumber gone = 0;
  {
    // The braces end the builder before `delete_record` opens the contacts with a Table of its
    // own.
    DataSetBuilder data;
    for (const char* category : {"Client", "Family"}) data.category(category);
    add_person(data, "Acme", "Ann", "Lee");
    // These 38 rows, one for each year from 2000 to 2037, make the schedule's indexes outgrow a
    // page.
    for (int year = 2000; year < 2038; ++year) {
      data.row(FileId::Schedule, {{kSchedule.date, "0301" + std::to_string(year)}});
    }
    gone = data.contact({{kContact.last_name, "Gone"}, {kContact.notes, "With its memo"}});
    add_person(data, "Brill", "Bo", "Kim");
    data.row(FileId::Schedule, {{kSchedule.date, "03011995"}, {kSchedule.kind, "ToDo:"}});
    data.contact({{kContact.company, "Crane"}, {kContact.last_name, "Orr"}});
  }
  // The deleted contact was added second of four, so it has live ones on both sides.
  delete_record(FileId::Contacts, gone);
}

}  // namespace

Files files_made_by(const std::function<void()>& make) {
  const Scratch scratch;
  const ScriptedConsole console;
  make();
  return scratch.files();
}

Files delivered_files(std::initializer_list<const char*> names) {
  return files_made_by([names] {
    for (const fs::path name : names) fs::copy_file(TELVINOR_BIN / name, name.filename());
  });
}

Files sample_data_set() { return files_made_by(make_sample); }

Files operator+(const Files& first, Files second) {
  // `insert` keeps an entry that is already there, so {A: 1} + {A: 2} gives {A: 2}, and in a chain
  // of sums the rightmost file wins.
  second.insert(first.begin(), first.end());
  return second;
}

}  // namespace test::fuzz
