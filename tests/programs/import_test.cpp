#include <gmock/gmock.h>

#include <filesystem>
#include <utility>

#include "tests/support/data_set_checker.h"
#include "tests/support/scratch.h"
#include "tests/support/tmux.h"

namespace test {
namespace {

/// Keys, and the text that the screen shows once they have been obeyed.
using Dialogue = std::initializer_list<std::pair<std::string_view, std::string_view>>;

void run(const Launch& launch, Dialogue dialogue, std::string_view last_keys) {
  Tmux terminal(launch);
  for (const auto& [keys, text] : dialogue) {
    if (!keys.empty()) terminal.type(keys);
    ASSERT_TRUE(terminal.wait_for(text));
  }
  terminal.type(last_keys);
  ASSERT_EQ(terminal.exit_status(), 0) << terminal.screen();
}

TEST(NewUser, ImportsASpreadsheetAndFindsItsContacts) {
  Scratch scratch;
  const std::filesystem::path& home = scratch.home();
  std::filesystem::copy(TELVINOR_BIN "/starter", home);
  const Launch telvinor{.command = {TELVINOR_BIN "/telvinor", home}};
  // XFERO keeps its colours beside itself, so it runs from a copy.
  for (const char* name : {"xfero", "XFERO.DMU", "KVERROR.FIL"}) {
    std::filesystem::copy(std::filesystem::path(TELVINOR_BIN) / name, home);
  }
  scratch.write("my people.csv",
                "\"The \"\"Boss\"\"\",12241970,Oslo,\"Smith, Jones & Co\",Ann Smith\r\n"
                ",,,Acme,Bob Lee\r\n");

  ASSERT_NO_FATAL_FAILURE(run(telvinor, {{"", "Company"}}, "q<Enter>"));
  ASSERT_NO_FATAL_FAILURE(run({.command = {home / "xfero", home / "VQ"}},
                              {
                                  {"", "VQ1.DAT"},
                                  {"i<F10><Enter><End>mypeople.csv<F10>", "ADDRESS1"},
                                  {"<F5><Down*3><Enter><Down><Enter><Down><Enter><Down><Enter>"
                                   "<PgDn><Down*4><Enter><F10>",
                                   "foreign date format"},
                                  {"<Enter>", "Run the File Fix Module"},
                              },
                              " <Esc><AltX><Enter>"));
  ASSERT_NO_FATAL_FAILURE(run({.command = {TELVINOR_BIN "/kvfix", home}},
                              {{"", "VQ7.DAT"}, {"<F10>", "Process Completed"}}, " "));
  EXPECT_THAT(data_set_faults(home), testing::IsEmpty());

  Tmux terminal(telvinor);
  ASSERT_TRUE(terminal.wait_for("Acme"));
  terminal.type("f<Down><Enter>smi<Enter>");
  ASSERT_TRUE(terminal.wait_for("Smith, Ann"));
  // A list that has just opened drops keys. Once it scrolls sideways, it is listening.
  ASSERT_TRUE(terminal.wait_until([&](const Screenshot& list) {
    terminal.type("<Right>");
    return !list.contains("Smith, Ann");
  }));
  terminal.type("<Enter>");
  for (const char* text : {"The \"Boss\"", "Smith, Jones & Co", "12/24/1970", "Oslo"}) {
    EXPECT_TRUE(terminal.wait_for(text));
  }
}

}  // namespace
}  // namespace test
