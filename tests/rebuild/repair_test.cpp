/*
 * Each test damages a small sample data set, runs the repair through fix() and then judges the
 * result with faults() and by reading columns back. All of them run twice, with 'Y' and with 'N'
 * as the purge answer, and expectations that differ between the two go through purges(). Damage
 * arrives by three routes: import() adds records, poke() overwrites a number inside a record, and
 * scratch rewrites whole files. Tests with several cases save files() first and restore it before
 * each case, so that no case sees what an earlier one left.
 */
#include "tests/rebuild/fixture.h"

namespace test {
namespace {

using namespace contacts;
using namespace testing;

constexpr FileId kFile = FileId::Contacts;
// The link to the next memo block fills the last kMemoLinkSize bytes of a record, so this is its
// offset for poke().
constexpr std::size_t kLink = record_length(kFile) - kMemoLinkSize;

// The places in the sample's contact file. A memo is stored from its end.
constexpr RecordNumber kAnnsLastBlock = 1;
constexpr RecordNumber kAnnsFirstBlock = 2;
constexpr RecordNumber kAnn = 3;
constexpr RecordNumber kDeleted = 4;
constexpr RecordNumber kBosLastBlock = 5;
constexpr RecordNumber kBo = 7;

/// The parameter answers the purge question.
class KvfixRepair : public KvfixTest, public WithParamInterface<char> {
 protected:
  KvfixRepair() { make_sample(); }
  bool purges() const { return GetParam() == 'Y'; }
};

INSTANTIATE_TEST_SUITE_P(BothModes, KvfixRepair, Values('Y', 'N'));

TEST_P(KvfixRepair, NumbersImportedContactsAboveTheLargestInTheFile) {
  import(kFile,
         {{ kContact.name,
            "Dr.Eve Adams" }});  // takes the place in front of Bo Kim, number 3
  import(kFile, {{kContact.last_name, "Ng"}, { kContact.record_no, "2" }});
  import(kFile, {{kContact.name, "Max"},
                 {kContact.record_no, ""},
                 { kContact.marital_status,
                   "Y" }});
  fix(GetParam());

  EXPECT_THAT(faults(), IsEmpty());
  // The largest number present is 3, so the two records without one get 4 and 5 in file order. The
  // imported 2 is kept although it is smaller.
  EXPECT_THAT(column(kContact.record_no), ElementsAre("1", "4", "3", "2", "5"));
  EXPECT_THAT(column(kContact.last_name), ElementsAre("Lee", "Adams", "Kim", "Ng", "Max"));
  EXPECT_THAT(column(kContact.marital_status), ElementsAre("?", "?", "?", "", "Y"));
  // Ng came with a number, so only a purge marks that record; Adams and Max, who had to be
  // numbered, get "i" in both modes.
  EXPECT_THAT(column(kContact.mark),
              ElementsAre(kCheckMark, "i", kCheckMark, purges() ? "i" : "", "i"));
}

TEST_P(KvfixRepair, FillsGapsWhenTheNumbersRunOut) {
  import(kFile, {{ kContact.record_no, "9999999998" }});
  for (int i = 0; i < 3; ++i) import(kFile, {});
  fix(GetParam());
  // One number is left above 9999999998 in ten digits. After it the lowest free ones are used: 1
  // and 3 are taken, which gives 2 and then 4.
  EXPECT_THAT(column(kContact.record_no),
              ElementsAre("1", "9999999998", "3", "9999999999", "2", "4"));
}

TEST_P(KvfixRepair, MarksImportedPagesThatHaveAContactNumber) {
  for (const FileId file :
       {FileId::Details, FileId::NotePage5, FileId::NotePage6, FileId::Schedule}) {
    import(file, {{ screen_fields(file).record_no, "2" }});
    import(file, {});
  }
  fix(GetParam());
  for (const contacts::Field& mark : {kDetails.mark, kNotePage5.mark, kNotePage6.mark}) {
    EXPECT_THAT(column(mark), ElementsAre(kCheckMark, kCheckMark, "i", "")) << mark.name;
  }
  EXPECT_THAT(column(kSchedule.mark), ElementsAre(kCheckMark, kCheckMark, "", ""));
}

TEST_P(KvfixRepair, MendsWhatAKilledProgramLeavesAroundTheRecords) {
  const auto append = [&](const std::string& bytes) {
    scratch.write("VQ1.DAT", scratch.read("VQ1.DAT") + bytes);
  };
  // The arguments of poke() are the file, the record, the offset and the new value. Record 0 is
  // the status record: offset 0 starts the free chain, 4 counts the deleted records and 16 holds
  // the record length.
  const std::map<std::string, std::function<void()>> damages{
      {"half a record", [&] { append(std::string(4, '\0') + "12 High Street"); }},
      {"a record of zeros", [&] { append(std::string(record_length(kFile), '\0')); }},
      {"free chain lost", [&] { poke(kFile, 0, 0, -1); }},
      {"free chain starts at a contact", [&] { poke(kFile, 0, 0, kBo); }},
      {"free chain loops", [&] { poke(kFile, kDeleted, 0, kDeleted); }},
      {"free chain leaves the file", [&] { poke(kFile, kDeleted, 0, 99); }},
      {"deleted count", [&] { poke(kFile, 0, 4, 2'000'000'000); }},
      {"stored record length", [&] { poke(kFile, 0, 16, 100); }},
  };
  const Files sound = files();
  const auto before = contents();
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    restore(sound);
    damage();
    // Proves that the checker notices this damage; without it, a clean result after the repair
    // would mean nothing.
    ASSERT_THAT(faults(), Not(IsEmpty()));
    fix(GetParam());
    EXPECT_THAT(faults(), IsEmpty());
    EXPECT_EQ(contents(), before);
  }
}

TEST_P(KvfixRepair, MakesAFileWithoutAStatusRecordAnEmptyOne) {
  scratch.write("VQ5.DAT", "");
  scratch.write("VQ6.DAT", "\xFF\xFF");
  fix(GetParam());
  EXPECT_THAT(faults(), IsEmpty());
}

TEST_P(KvfixRepair, KeepsMemosUpToTheDamageAndSeparatesThoseThatShareBlocks) {
  const std::string anns = column(kContact.notes).at(0);
  const std::string bos = column(kContact.notes).at(1);
  // A block holds kLink - 4 characters of text. When Bo's memo runs on into Ann's, his own text
  // fills two whole blocks, so spaces stand between its end and the start of hers.
  const std::string padded_bos = bos + std::string(2 * (kLink - 4) - bos.size(), ' ');
  const struct {
    RecordNumber next_after_bos;
    std::string text;
  } cases[] = {
      {kBosLastBlock, bos}, {99, bos},       {-7, bos},
      {kAnn, bos},          {kDeleted, bos}, {kAnnsFirstBlock, padded_bos + anns},
  };
  const Files sound = files();
  for (const auto& [next, text] : cases) {
    SCOPED_TRACE(next);
    restore(sound);
    poke(kFile, kBosLastBlock, kLink, next);
    fix(GetParam());
    EXPECT_THAT(faults(), IsEmpty());
    // Ann's memo has to come out unchanged even in the last case, where Bo's link leads into her
    // blocks.
    EXPECT_THAT(column(kContact.notes), ElementsAre(anns, text));
  }
}

TEST_P(KvfixRepair, OnlyAPurgeDropsWhatItCannotPlace) {
  poke(kFile, kAnnsFirstBlock, kLink, kDeleted);  // cuts off the block that ends in "ALee"
  poke(kFile, kBo, 0, -77);
  fix(GetParam());
  const std::string bytes = scratch.read("VQ1.DAT");
  EXPECT_EQ(bytes.find("ALee", kAnnsLastBlock * kLink) != std::string::npos, !purges());
  EXPECT_EQ(bytes.find("Bo Kim") != std::string::npos, !purges());
  // Bo's contact is no longer listed in either mode, and Ann keeps the one full block before the
  // cut.
  EXPECT_THAT(column(kContact.notes), ElementsAre(std::string(kLink - 4, 'A')));
}

}  // namespace
}  // namespace test
