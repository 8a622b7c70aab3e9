#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/data_set_builder.h"
#include "tests/support/data_set_checker.h"
#include "tests/support/scratch.h"
#include "tests/support/tmux.h"

namespace test {
namespace {

TEST(Kvfix, RebuildsALostIndexInATerminal) {
  Scratch scratch;
  DataSetBuilder().contact({{contacts::kContact.last_name, "Lee"}});
  std::filesystem::remove(scratch.home() / "VQ1.K3");

  Tmux terminal({.command = {TELVINOR_BIN "/kvfix", scratch.home()}});
  ASSERT_TRUE(terminal.wait_for("VQ7.DAT"));
  terminal.type("<F10>");
  ASSERT_TRUE(terminal.wait_for("Process Completed"));
  terminal.type(" ");
  EXPECT_EQ(terminal.exit_status(), 0);
  EXPECT_TRUE(terminal.terminal_restored());
  EXPECT_THAT(data_set_faults(scratch.home()), testing::IsEmpty());
}

}  // namespace
}  // namespace test
