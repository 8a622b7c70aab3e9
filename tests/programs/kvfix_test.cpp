/*
 * Deletes one index file of a small data set, runs kvfix on it in a terminal, and expects a clean
 * exit and a data set without faults.
 */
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
  // The builder is a temporary, already destroyed when the index is removed.
  std::filesystem::remove(scratch.home() / "VQ1.K3");

  const Launch kvfix{.command = {TELVINOR_BIN "/kvfix", scratch.home()}};
  EXPECT_EQ(run_in_terminal(kvfix, {{"VQ7.DAT", "<F10>"}, {"Process Completed", " "}}), 0);
  EXPECT_THAT(data_set_faults(scratch.home()), testing::IsEmpty());
}

}  // namespace
}  // namespace test
