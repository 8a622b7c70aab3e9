/*
 * Records an export made by hand in a terminal, then plays the recording back with no terminal and
 * expects the same output file. The data, the recording and both results lie in one scratch
 * directory, so the second run depends on the KSTROKE1.DAT that the first one leaves.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/data_set_builder.h"
#include "tests/support/scratch.h"
#include "tests/support/tmux.h"

namespace test {
namespace {

namespace fs = std::filesystem;

TEST(XferoExport, ARecordingPlaysBackWithoutATerminal) {
  using contacts::kContact;
  const Scratch scratch;
  scratch.deliver({"xfero", "XFERO.DMU", "starter/VQ.DD1", "starter/VQ.DD2"});
  {
    DataSetBuilder data;
    data.contact({{kContact.address1, "3 High St"}, {kContact.company, "Zeta"}});
    data.contact({{kContact.address1, "1 Low Rd"}, {kContact.company, "Acme"}});
    data.contact({{kContact.address1, "2 Mid St"}, {kContact.company, "Beta"}});
  }
  // Entered as Zeta, Acme, Beta; the export leaves out Acme and puts Beta before Zeta, by company.
  const std::string expected = "\"2 Mid St\"\r\n\"3 High St\"\r\n";

  const Dialogue recording{
      {"VQ1.DAT", "<ShiftF5>"},
      {"KSTROKE1.DAT", "<Enter>E"},
      {"Alternative Output", "<F10><F5><Enter><F10><PgDn><Enter>CT<Enter>st<F10>"},
      {"Output Control", "V"},
      {"3 High St", "<Esc>B<End>OUT.CSV<F10><Esc>"},
      {"Fields for File", "<Esc>"},
      {"Drive/Path", "<AltX>"},
      {"Quit Program", "<Enter>"},
  };
  ASSERT_EQ(run_in_terminal({.command = {scratch.home() / "xfero", "VQ"}}, recording), 0);
  EXPECT_EQ(scratch.read("OUT.CSV"), expected);

  // Without this, the file from the first run could pass for the result of the playback.
  fs::remove(scratch.home() / "OUT.CSV");
  EXPECT_EQ(std::system("./xfero VQ -SKSTROKE1.DAT </dev/null >output 2>&1"), 0);
  EXPECT_EQ(scratch.read("output"), "");
  EXPECT_EQ(scratch.read("OUT.CSV"), expected);
}

}  // namespace
}  // namespace test
