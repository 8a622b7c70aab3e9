/*
 * Runs the program under tmux in a scratch directory and judges it from outside, by its screen,
 * exit status and files. Both tests start it more than once on the same files, so that a later run
 * shows what an earlier one left on disk. Waiting for a text before typing keeps the keys from
 * arriving ahead of the screen they are for.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "tests/support/data_set_checker.h"
#include "tests/support/scratch.h"
#include "tests/support/tmux.h"

namespace test {
namespace {

namespace fs = std::filesystem;

/// A copy of the program, which may rewrite itself, and a new data directory.
class Telvinor : public testing::Test {
 protected:
  Telvinor() {
    scratch.deliver({"telvinor", "TCUA.MEN", "VQ.KVW"});
    scratch.deliver({"starter"}, data);
  }

  // Stays ahead of data and launch, which are initialised from its home in order of declaration.
  Scratch scratch;
  const fs::path data = scratch.home() / "data";
  const Launch launch{.command = {scratch.home() / "telvinor", data}};
};

TEST_F(Telvinor, KeepsASavedContactThroughAKillAndLetsNoSecondProgramIn) {
  {
    Tmux first(launch);
    ASSERT_TRUE(first.wait_for("Quit"));
    first.type("aMüller AG<F10>n<Ins>Half typed");
    ASSERT_TRUE(first.wait_for("Half typed"));

    Tmux second(launch);
    ASSERT_TRUE(second.wait_for("WARNING: Can't Open/Create All Files"));
    second.type("x");
    EXPECT_EQ(second.exit_status(), 1);

    // SIGKILL cannot be caught, so only what is already on disk survives: one contact, without the
    // half-typed one.
    first.send_signal(SIGKILL);
    EXPECT_EQ(first.exit_status(), 128 + SIGKILL);
  }
  EXPECT_THAT(data_set_faults(data), testing::IsEmpty());
  EXPECT_EQ(stored_records(data, contacts::FileId::Contacts).size(), 1);

  Tmux again(launch);
  EXPECT_TRUE(again.wait_for("Müller AG"));
}

TEST_F(Telvinor, RewritesItsOwnFileOnlyForANewSaverDelay) {
  const auto change_delay = [&](const std::string& shown, const std::string& keys) {
    EXPECT_EQ(run_in_terminal(launch, {{"Quit", "<AltV>"}, {shown, keys + "<Enter>qy"}}), 0);
  };
  change_delay("150", "345");
  const auto written = fs::last_write_time("telvinor");
  // An empty answer accepts the 345 shown, so the value is unchanged and the file's time must be
  // too.
  change_delay("345", "");
  EXPECT_EQ(fs::last_write_time("telvinor"), written);
}

}  // namespace
}  // namespace test
