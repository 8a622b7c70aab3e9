/*
 * Pins down the installer's record: where its fields lie, how it is found or refused, and how
 * macros in its texts are replaced. Records are compiled from a script or made from a
 * Configuration, and `read_configuration` reads them back. One test looks into the built installer
 * instead, which therefore has to exist before the tests run.
 */
#include "install/record/configuration.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "install/macros.h"
#include "install/record/layout.h"
#include "platform/code_page.h"
#include "runtime/text/strings.h"
#include "tests/support/scratch.h"
#include "tools/compiler.h"
#include "tools/install_record.h"

namespace install {
namespace {

namespace fs = std::filesystem;

std::string counted(std::string_view text) {
  return static_cast<char>(text.size()) + std::string(text);
}

TEST(Configuration, EveryFieldLiesAtItsOffset) {
  const std::string record = tools::compile("ALL.CFG", R"(
    base-name "BASE"
    title "Title"
    target "C:\T"
    archive "A.EXE" in "SUB" asking "Well?"
    program "B.BAT" with "one"
    bytes-needed 12
    remark-old-lines
    autoexec-line "auto"
    autoexec-explanation "why auto"
    config-line ""
    config-line "config"
    files 30
    buffers 4
    config-explanation "why config"
    introduction "hello"
    offer-reboot
    reboot-text "bye"
    footer "foot"
    colour screen blue on black
    colour box green on black
    colour status cyan on black
    colour message red on black
    colour input magenta on black)");

  // A counted text takes one byte more than its capacity: the title at 18 has room for 30 and ends
  // before 49. An entry has 96 bytes, 13 + 41 + 41 for its texts and a letter behind them, so the
  // first runs from 90 to its S at 185 and the second from 186 to its E at 281. Fifty of them end
  // where the 4890 of bytes-needed begins.
  const std::vector<std::pair<std::size_t, std::string>> fields{
      {0, counted("INSTKES1")},
      {9, counted("BASE    ")},
      {18, counted("Title")},
      {49, counted("C:\\T" + std::string(36, ' '))},
      {90, counted("A.EXE")},
      {103, counted("SUB")},
      {144, counted("Well?")},
      {185, "S" + counted("B.BAT")},
      {240, counted("one")},
      {281, "E"},
      {4890, counted("      12")},
      {4899, "Y" + counted("auto")},
      {5228, "N" + counted("why auto")},
      {5758, counted("config")},
      {6045, counted("   30")},
      {6051, counted("    4")},
      {6057, counted("why config")},
      {6545, counted("hello")},
      {7033, "Y" + counted("bye")},
      {7522, counted("foot")},
      {7583, "\1\2\3\4\5"},
      {7588, counted("INSTKES2")},
  };
  EXPECT_EQ(record.size(), 7597);
  for (const auto& [offset, bytes] : fields) {
    EXPECT_EQ(record.substr(offset, bytes.size()), bytes) << "at " << offset;
  }

  // Decoys go in front: a mark cut short, and a whole one with no end mark at the right distance.
  // The search must pass over both and ignore what follows the record.
  const auto read = read_configuration("INSTKES" + counted("INSTKES1") + record + "more");
  ASSERT_TRUE(read);
  EXPECT_EQ(tools::install_record_bytes(*read), record);
  // The empty first line counts, since a used one comes after it.
  EXPECT_EQ(count_config_list(read->config_lines), 2);
}

TEST(Configuration, TheInstallersFileHoldsEachMarkOnceAndTheDeliveredValues) {
  const test::Scratch scratch;
  const std::string program = scratch.read(TELVINOR_DIST "/install");
  const std::size_t start = program.find("INSTKES1");
  EXPECT_EQ(program.rfind("INSTKES1"), start);
  EXPECT_EQ(program.find("INSTKES2"), start + 7588);

  // The record starts with the length byte in front of the mark, hence `start - 1`. For the same
  // reason the end mark, whose length byte is at 7588 in the record, has its text 7588 behind
  // `start`.
  const std::string record = program.substr(start - 1, kRecordSize);
  EXPECT_EQ(record.substr(90, 13), counted("TELVINOR.EXE"));
  const std::string needed = record.substr(4891, 8);
  // `stod` also reads a large need, which is stored with an exponent, like 122299E3.
  EXPECT_GT(std::stod(needed), static_cast<double>(fs::file_size(TELVINOR_DIST "/TELVINOR.EXE")))
      << needed;
  EXPECT_EQ(record.substr(6045, 12), counted("   99") + counted("    0"));
  EXPECT_EQ(record.substr(7583, 5), "\x1F\x70\x30\x4F\x70");
}

TEST(Configuration, ANeedOfMoreThanEightDigitsIsRoundedUp) {
  // In thousands 122298361 is 122298.361, which goes up to 122299, so the stored need is not below
  // the real one.
  for (const auto& [need, stored] : std::vector<std::pair<std::string_view, std::string_view>>{
           {"99999999", "99999999"}, {"100000000", "100000E3"}, {"122298361", "122299E3"}}) {
    const std::string record = tools::compile("A.CFG", "bytes-needed " + std::string(need));
    EXPECT_EQ(record.substr(4890, 9),
              counted(runtime::pad_to_width(std::string(stored), 8, runtime::Justify::Right)));
  }
}

TEST(Configuration, ADamagedRecordIsRefused) {
  const std::string sound = tools::install_record_bytes({});
  const auto with = [&](std::size_t offset, char byte) {
    return read_configuration(std::string(sound).replace(offset, 1, 1, byte));
  };
  EXPECT_TRUE(with(18, 30));
  EXPECT_FALSE(with(18, 31)) << "a length beyond its field";
  EXPECT_FALSE(with(7596, '3')) << "no end mark";
  EXPECT_FALSE(read_configuration(sound.substr(0, sound.size() - 1)));
  // Byte 91 is the first letter of the first entry's name, whose length at 90 is still 0, so the
  // entry stays empty.
  EXPECT_EQ(count_config_list(with(91, 'X').value().entries), 0) << "behind a length of 0";
}

TEST(Macros, AreReplacedUntilNoneIsLeft) {
  const test::Scratch scratch;
  Configuration configuration{.base_name = "IN ST ", .target = "D:\\TN  "};
  configuration.entries[0] = {"ONE.EXE ", "A B", " first  "};
  configuration.entries[11] = {"TWELVE", "DOC", std::string("in ¿p12"_pc)};
  configuration.entries[49] = {"LAST.DAT", "END", "fifty"};

  // Numbers count from 1, so ¿N12 is entries[11]. With 00 or an unreadable number ¿N takes the
  // first entry, as ¿R does with 77, while ¿P00 and ¿P51 give the bare target. The text that ¿R12
  // brings in holds another macro, which is replaced in turn.
  const std::vector<std::pair<std::string_view, std::string_view>> cases{
      {"¿D: ¿s: ¿F"_pc, "D: A: INST"},
      {"¿N12 ¿N00 ¿N 1 ¿Nxy"_pc, "TWELVE ONE.EXE ONE.EXE ONE.EXE"},
      {"¿P00\\¿P01 ¿P51"_pc, "D:\\TN\\AB D:\\TN"},
      {"[¿R77] [¿R12]"_pc, "[ first] [in DOC]"},
      {"¿N50 ¿P50 ¿R50"_pc, "LAST.DAT END fifty"},
      {"a¿Qb¿"_pc, "ab"},
      {"¿N"_pc, "ONE.EXE"},
  };
  for (const auto& [text, result] : cases) {
    EXPECT_EQ(expand_install_macros(configuration, text), result);
  }

  // An entry whose text names itself never runs out of macros, and the second text even grows with
  // each round, so the expansion has to give up without a result.
  for (const std::string_view endless : {"¿R01"_pc, "x¿R01¿R01"_pc}) {
    configuration.entries[0].r_field = endless;
    EXPECT_EQ(expand_install_macros(configuration, endless), std::nullopt);
  }
}

}  // namespace
}  // namespace install
