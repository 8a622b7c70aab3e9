/*
 * Compares whole boot files, byte for byte, with what the installer's changes should make of them.
 * The old text goes in as an optional, where no value stands for a file that does not exist.
 */
#include "install/boot_files.h"

#include <gtest/gtest.h>

#include "platform/code_page.h"
#include "tests/support/scratch.h"

namespace install {
namespace {

struct Case {
  std::optional<std::string_view> old;
  std::string_view updated;
};

TEST(BootFiles, ConfigSysHasItsSettingsRaised) {
  const test::Scratch scratch;
  Configuration configuration{
      .target = "C:\\TN", .files_minimum = "   99", .buffers_minimum = "   20"};
  configuration.config_lines[0] = "DEVICE=¿P00\\X"_pc;
  // Values are compared as numbers: 20 is raised to 99, while 120 and 0100 stay as written. A line
  // behind REM is no setting, text from \x1A on is dropped, and a bare \n becomes \r\n.
  for (const auto& [old, updated] : std::vector<Case>{
           {std::nullopt, "FILES=99\r\nBUFFERS=20\r\n"},
           {"files = 20\r\nBuffers=8,2\r\nBREAK=ON", "FILES=99\r\nBUFFERS=20\r\nBREAK=ON\r\n"},
           {"Files=120\nBUFFERS=30,2\n", "Files=120\r\nBUFFERS=30,2\r\n"},
           {"FILES=0100\r\nBUFFERS=0100\r\n", "FILES=0100\r\nBUFFERS=0100\r\n"},
           {"REM FILES=1\r\n\r\n\x1Ajunk", "REM FILES=1\r\n\r\nFILES=99\r\n"},
       }) {
    EXPECT_EQ(updated_config_sys(configuration, old),
              std::string(updated) + "DEVICE=C:\\TN\\X\r\n");
  }
}

TEST(BootFiles, AMinimumOfOneOrLessAddsNoFilesLine) {
  const test::Scratch scratch;
  for (const std::string_view minimum : {"    0", "    1", ""}) {
    const Configuration configuration{.files_minimum = std::string(minimum)};
    EXPECT_EQ(updated_config_sys(configuration, "FILES=20\r\n"), "FILES=20\r\n");
    EXPECT_EQ(updated_config_sys(configuration, "BREAK=ON\r\n"), "BREAK=ON\r\n");
  }
}

TEST(BootFiles, AutoexecBatGetsTheTargetOnItsPath) {
  const test::Scratch scratch;
  Configuration configuration{.target = "C:\\TN", .add_to_path = true};
  for (const auto& [old, updated] : std::vector<Case>{
           {std::nullopt, "Path=C:\\TN\r\n"},
           {"ECHO OFF\r\n", "ECHO OFF\r\nPath=C:\\TN\r\n"},
           {"PATH C:\\DOS  \r\nCLS\r\n", "PATH C:\\DOS;C:\\TN\r\nCLS\r\n"},
           {"path=C:\\TNT;\r\n", "path=C:\\TNT;C:\\TN\r\n"},
           {"PATH C:\\TN;C:\\DOS\r\n", "PATH C:\\TN;C:\\DOS\r\n"},
           {"Path = c:\\dos; c:\\tn\\\r\n", "Path = c:\\dos; c:\\tn\\\r\n"},
       }) {
    EXPECT_EQ(updated_autoexec_bat(configuration, old), updated);
  }

  configuration.remark_old_lines = true;
  configuration.autoexec_lines[1] = "¿D:  "_pc;
  // Behind REM the old path no longer counts, so a new Path line follows. The empty slot 0 before
  // the used slot 1 gives the blank line.
  EXPECT_EQ(updated_autoexec_bat(configuration, "PATH C:\\TN\r\n"),
            "REM PATH C:\\TN\r\nPath=C:\\TN\r\n\r\nC:\r\n");
}

}  // namespace
}  // namespace install
