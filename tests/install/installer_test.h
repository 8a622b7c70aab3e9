#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "install/program.h"
#include "install/record/configuration.h"
#include "platform/program.h"
#include "tests/support/fresh_run.h"
#include "tests/support/scripted_console.h"
#include "tools/install_record.h"

namespace install {

/// Runs the whole installer from the directory "disk" of a scratch home, into C:\TN. Unless a test
/// changes the record, it asks nothing about the machine.
class InstallerTest : public test::ConsoleTest {
 protected:
  using Names = test::Names;

  platform::ProgramEnd run(const std::vector<FileEntry>& entries) {
    std::copy(entries.begin(), entries.end(), record.entries.begin());
    scratch.write("disk/install", "code" + tools::install_record_bytes(record) + "more code");
    return test::run_afresh(run_installer, scratch.home() / "disk/install");
  }

  /// The keys from the last entry to the end of an installation that succeeds.
  void finish() {
    expect_text("Change To Application Directory?").type("Y");
    expect_text("Installation Complete - Press any key to continue").type("<Space>");
  }

  void expect_failure(const platform::ProgramEnd& end, const std::string& reason) {
    EXPECT_NE(end.status, 0);
    EXPECT_THAT(end.reason, testing::HasSubstr(reason));
    EXPECT_FALSE(was_shown("Successfully"));
  }

  void put_script(const std::string& name, const std::string& commands) {
    scratch.write_script("disk/" + name, commands);
  }

  void take_off_disk(const std::string& name) {
    std::filesystem::remove(scratch.home() / "disk" / name);
  }

  Configuration record{.title = "Demo 2",
                       .target = "C:\\TN",
                       .footer = "The footer",
                       .colours = {0x1F, 0x70, 0x30, 0x4F, 0x71}};
};

}  // namespace install
