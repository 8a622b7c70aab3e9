/*
 * Makes the data set a test starts from, plays the queued script through the whole program and
 * inspects the files. A test calls given or given_three_contacts first, then queues its steps, and
 * then calls run or run_to_end; stored reads back what was written. While the script plays,
 * await_input comes between the program and its keys, so the files are checked before each wait is
 * answered.
 */
#include "tests/contacts/commands/telvinor_test.h"

#include <algorithm>
#include <span>

#include "contacts/commands/program.h"
#include "contacts/records/current.h"
#include "contacts/records/data_set.h"
#include "platform/environment.h"
#include "runtime/text/bytes.h"
#include "runtime/text/strings.h"
#include "tests/support/data_set_checker.h"
#include "tests/support/fresh_run.h"

namespace test {

using namespace contacts;

TelvinorTest::TelvinorTest() { scratch.set_variable("KVPATH", TELVINOR_BIN); }

void TelvinorTest::given(const std::function<void(DataSetBuilder&)>& fill) {
  DataSetBuilder data;
  data.category("Client");
  data.category("Family");
  if (fill) fill(data);
}

void TelvinorTest::given_three_contacts(const std::function<void(DataSetBuilder&)>& fill) {
  given([&](DataSetBuilder& data) {
    const auto add = [&](const char* first, const char* last, const char* company) {
      data.contact(
          {{kContact.first_name, first}, {kContact.last_name, last}, {kContact.company, company}});
    };
    add("Ann", "Lee", "Acme");
    add("Bob", "Ray", "Brill");
    // Runs between Bob and Cy, so that the rows it adds belong to Bob, the contact added last.
    if (fill) fill(data);
    add("Cy", "Orr", "Crane");
  });
}

void TelvinorTest::run() {
  // Quits by itself, so a script that already ends the program must go through run_to_end instead.
  type("<AltX>").expect_text("Quit Database {Y/N/Esc} ?").type("<Enter>");
  const platform::ProgramEnd end = run_to_end();
  EXPECT_EQ(end.status, 0) << end.reason;
  if (!watching) return;
  EXPECT_THAT(data_set_faults(scratch.home()), testing::IsEmpty());
}

platform::ProgramEnd TelvinorTest::run_to_end(std::vector<std::string> arguments) {
  // A program file that does not exist: new settings must not be written into this test's own.
  return run_afresh(run_telvinor, scratch.home() / "telvinor", std::move(arguments));
}

std::vector<std::string> TelvinorTest::stored(const std::vector<Field>& fields) const {
  std::vector<std::string> lines;
  for (const Record& record : stored_records(scratch.home(), fields.front().file)) {
    std::string line;
    // Each field brings its own "|" in front, and the first is cut off below: "|Ann|Lee" becomes
    // "Ann|Lee". The list must not be empty, as its first field names the file.
    for (const Field& field : fields) line += '|' + runtime::trim(record.text(field));
    lines.push_back(line.substr(1));
  }
  return lines;
}

// Patches the raw bytes of the data file. Record n starts at n times the record length, which is
// read from the STATUS record, record 0. The record is zeroed and marked as the end of the chain,
// and then STATUS names it as the first free one with a count of 1. The index files are not
// touched, which is what leaves the keys.
void TelvinorTest::free_leaving_keys(const std::string& name, RecordNumber number) const {
  constexpr std::size_t kFirstFree = 0;  // the places of the STATUS record's numbers
  constexpr std::size_t kDeletedCount = 4;
  constexpr std::size_t kRecordLength = 16;
  constexpr std::int32_t kLastOfChain = -1;
  std::string bytes = scratch.read(name);
  const std::span<char> file(bytes);
  const auto length = static_cast<std::size_t>(
      runtime::ByteReader(std::string_view(bytes).substr(kRecordLength)).i32());
  const std::span<char> record = file.subspan(number * length, length);
  std::fill(record.begin(), record.end(), '\0');
  runtime::store_i32(record, 0, kLastOfChain);
  runtime::store_i32(file, kFirstFree, static_cast<std::int32_t>(number));
  runtime::store_i32(file, kDeletedCount, 1);
  scratch.write(name, bytes);
}

ScriptedConsole& TelvinorTest::expect_screen(int number, std::string_view text) {
  return then([number] { EXPECT_EQ(screen_number(current_screen()), number) << screen(); })
      .expect_text(text);
}

ScriptedConsole& TelvinorTest::expect_highlight(int list_row, std::string_view text) {
  return then([list_row, wanted = std::string(text)] {
    constexpr int kRowAboveList = 7;
    const Screenshot shot = screen();
    std::vector<int> highlighted;
    for (int row = 1; row <= kListRows; ++row) {
      if (shot.attribute(3, kRowAboveList + row) ==
          platform::on(platform::Black, platform::LightGrey)) {
        highlighted.push_back(row);
      }
    }
    EXPECT_THAT(highlighted, testing::ElementsAre(list_row)) << shot;
    EXPECT_THAT(shot.line(kRowAboveList + list_row), testing::HasSubstr(wanted)) << shot;
  });
}

void TelvinorTest::await_input(platform::InputQueue& queue, platform::Wait wait, int milliseconds) {
  if (watching) expect_committed_and_sound();
  ConsoleTest::await_input(queue, wait, milliseconds);
}

void TelvinorTest::expect_committed_and_sound() {
  // A second commit must find nothing left to write, so the number of disk changes has to stay the
  // same.
  const int changes = disk_.changes();
  commit_data_set();
  EXPECT_EQ(disk_.changes(), changes) << "Something was not committed." << screen();
  // Remembers the count and skips the full check if nothing was written since the last one: with
  // counts of 5, 5 and 7 the second wait is skipped.
  if (std::exchange(changes_checked_, changes) == changes) return;

  // A new record has no origin yet, but its memo blocks may already be stored, so blocks without
  // an owner are allowed until it is saved.
  const bool typing_new_record = buffer_origin(current_file()) == 0;
  EXPECT_THAT(data_set_faults(scratch.home(), {.allow_stray_memo_blocks = typing_new_record}),
              testing::IsEmpty())
      << screen();
}

}  // namespace test
