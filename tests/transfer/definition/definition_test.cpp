/*
 * Checks the reading of a data set's definition: a summary, DEMO.DD1, that lists files and keys,
 * and a field file, DEMO.DD2, that describes the fields of one file. The delivered contacts
 * definition is held against real data and index files. Sound files written by the fixture are
 * then damaged one spot at a time; a bad summary is refused silently, while a bad field file also
 * puts up an error box. The last test covers both ways of storing a string in a record.
 */
#include "transfer/definition/definition.h"

#include "contacts/data/indexes.h"
#include "runtime/database/database.h"
#include "tests/support/data_set_builder.h"
#include "tests/transfer/transfer_test.h"
#include "transfer/shell/record_fields.h"

namespace {

using namespace transfer;
using namespace std::string_literals;
using runtime::StringForm;
using testing::ElementsAre;

class Definitions : public test::TransferTest {
 protected:
  HandOver define_people(StringForm form = StringForm::ZeroTerminated) {
    return define({{.name = "NAME", .picture = "6X", .index_number = 1},
                   {.name = "NOTES", .kind = FieldKind::Memo, .picture = "76*9"},
                   {.name = "BORN", .picture = "##/##/####"}},
                  form);
  }
};

struct Damage {
  const char* what;
  std::size_t offset;
  std::string bytes;

  // Works on a copy and overwrites as many bytes as it brings, so the size stays the same. At an
  // offset equal to the size it appends instead, which is how "half a record" is made.
  std::string done_to(std::string file) const { return file.replace(offset, bytes.size(), bytes); }
};

TEST_F(Definitions, TheDeliveredOneReadsWhatTelvinorStores) {
  using contacts::kContact;
  const HandOver contacts = define_contacts();
  test::DataSetBuilder().contact({{kContact.company, "Acme"}, {kContact.zip_code, "N1 9GU"}});

  ASSERT_EQ(contacts.definition.files.size(), 7);
  const FileFields found = read_file_fields(contacts).value();
  const test::Row row = stored_rows(contacts).at(0);
  EXPECT_TRUE(found.has_memo);
  EXPECT_EQ(found.fields.at(4).kind, FieldKind::Date);
  EXPECT_EQ(found.fields.at(6).name, "COMPANY");
  EXPECT_EQ(row.at(6), "Acme");
  EXPECT_EQ(row.back(), "N1 9GU");
}

TEST_F(Definitions, EveryIndexThatTheDeliveredOneOffersOpens) {
  HandOver hand_over = define_contacts();
  // The index files must exist before the loop opens them; no contact is needed, as no record is
  // read.
  test::DataSetBuilder{};
  std::vector<int> offered(7);
  for (; hand_over.file_number <= 7; ++hand_over.file_number) {
    const FileFields found = read_file_fields(hand_over).value();
    EXPECT_TRUE(data_file_matches(hand_over.data_file_path(), hand_over.file().record_size));
    for (const FieldDefinition& field : found.fields) {
      // Index numbers count from 1 and a smaller one means no index, so this check also keeps the
      // subtraction below from leaving the key list.
      if (field.index_number < 1) continue;
      runtime::IndexFile index;
      EXPECT_TRUE(open_index_file_retry(index, field.index_file,
                                        hand_over.file().keys.at(field.index_number - 1).length,
                                        runtime::Duplicates::Allowed));
      close_index_file_retry(index);
      ++offered.at(hand_over.file_number - 1);
    }
  }
  EXPECT_THAT(offered, ElementsAre(13, 8, 2, 2, 1, 1, 2));
}

TEST_F(Definitions, ADamagedSummaryIsRefused) {
  define_people();
  const std::string sound = scratch.read("DEMO.DD1");
  ASSERT_EQ(sound.size(), 1321);
  // Without its first byte, all that follows is read from the wrong place.
  EXPECT_FALSE(parse_definition(sound.substr(1)));
  // Numbers are stored low byte first: 01 10 is 0x1001, or 4097. The file's name has its length at
  // offset 40 and its text from 41.
  for (const Damage& damage : {
           Damage{"17 files", 0, "\x11"},
           Damage{"17 keys", 2, "\x11"},
           Damage{"a record of 4097 bytes", 8, "\x01\x10"},
           Damage{"a name longer than its field", 40, "\x0F"},
           Damage{"a name in the directory above", 41, "..\\"},
           Damage{"a name from the root", 41, "C:/"},
           Damage{"a name behind two drives", 41, "A:Z:"},
           Damage{"a key of 42 bytes", 280, "\x2A"},
       }) {
    EXPECT_FALSE(parse_definition(damage.done_to(sound))) << damage.what;
  }

  // X: replaces the first two letters of DEMO.DAT. A single drive is accepted but dropped from the
  // path, which leaves MO.DAT in the hand-over's own directory.
  const Definition with_drive = parse_definition(Damage{"", 41, "X:"}.done_to(sound)).value();
  EXPECT_EQ((HandOver{"C:\\DATA\\", "DEMO", with_drive}.data_file_path()), "C:\\DATA\\MO.DAT");
}

TEST_F(Definitions, ADamagedFieldFileGetsAnErrorBox) {
  const HandOver people = define_people();
  const std::string sound = scratch.read("DEMO.DD2");
  // Field records are 256 bytes long, so 256 + 44 lies in the second one.
  for (const Damage& damage : {
           Damage{"a name longer than its field", 1, "\x15"},
           Damage{"an index in another directory", 23, "A/"},
           Damage{"index 17", 38, "\x11"},
           Damage{"a field over the status", 42, "\x03"},
           Damage{"a field beyond the record", 256 + 44, "\x09"},
           Damage{"an unknown type", 46, "?"},
           Damage{"half a record", sound.size(), "\x01"},
       }) {
    scratch.write("DEMO.DD2", damage.done_to(sound));
    // The answer to the error box has to be queued before the read that puts the box up.
    expect_text("DEMO.DD2 is damaged").type(" ");
    EXPECT_FALSE(read_file_fields(people)) << damage.what;
  }
}

TEST(RecordFields, BothStringFormsFillTheirWidthAndNoMore) {
  const FieldDefinition field{.offset = 1, .width = 3};
  std::string record = "......";

  test::write_field(record, field, StringForm::ZeroTerminated, "a");
  // The value is padded to three characters and the zero follows as a fourth byte. The s suffix
  // keeps that zero, and the dot behind it, in the expected string.
  EXPECT_EQ(record, ".a  \0."s);
  EXPECT_EQ(read_field(record, field, StringForm::ZeroTerminated), "a  ");

  test::write_field(record, field, StringForm::Counted, "wxyz");
  EXPECT_EQ(record, ".\3wxy.");
  record[1] = 2;
  EXPECT_EQ(read_field(record, field, StringForm::Counted), "wx");
  // A stored length above the width is cut down to it, so 255 reads three characters and not the
  // neighbouring bytes.
  record[1] = '\xFF';
  EXPECT_EQ(read_field(record, field, StringForm::Counted), "wxy");
}

}  // namespace
