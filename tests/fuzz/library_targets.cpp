// What the library reads for every program: manuals, passwords, and the terminal's bytes.

#include <gmock/gmock.h>

#include "platform/input_decoder.h"
#include "runtime/database/descriptors.h"
#include "runtime/logon/logon.h"
#include "runtime/logon/operators.h"
#include "runtime/logon/scramble.h"
#include "runtime/manual/manual.h"
#include "runtime/manual/viewer.h"
#include "runtime/system/global_space.h"
#include "runtime/text/bytes.h"
#include "tests/fuzz/sound_files.h"
#include "tests/fuzz/target.h"
#include "tools/compiler.h"
#include "utility_runtime/start_up.h"

namespace test::fuzz {
namespace {

using namespace runtime;

/// Small, so that damage mostly hits its tables.
constexpr std::string_view kShortManual = R"(title "Guide"
@chapter Contacts
@index add
Read this first.
@section Add
@see keys
Press *Ins*, or see [more].
@chapter Tools
@index Keys
@section More
@index keys; Last, first
The end.
)";

Files manuals() {
  return delivered_files({"UTILITY.MAN"}) +
         Files{{"SHORT.MAN", tools::compile("SHORT.MAN", kShortManual)}};
}

/// The short manual is read with the utility library's rules.
void read_manual(Trial& trial) {
  // A seed lists both manuals, but an input made from it replaces one, so this opens the manual
  // that is damaged. Without a replaced SHORT.MAN, UTILITY.MAN is read.
  const bool is_short = trial.replaced.contains("SHORT.MAN");
  trial.run([is_short] {
    is_short ? utility_runtime::start_utility_library() : init_manual();
    // A failed ASSERT leaves only the lambda. Even a damaged manual is expected to open, so that
    // the viewer meets the damage.
    ASSERT_TRUE(manual_open_load_close(is_short ? "SHORT.MAN" : "UTILITY.MAN"));
    run_manual_viewer();
  });
}

Files password_file() {
  const auto password = [](std::string_view text, std::uint8_t level) {
    return scramble_password(Scrambling::Scramble, text, level);
  };
  // After a record's length of zeros, ANN is stored as terminated texts and BO as counted ones, so
  // both forms are read. The level scrambled along with each password matches the digit written
  // behind it: 3 for ANN, 9 for BO.
  ByteWriter file;
  file.zeros(kOperatorRecordLength).i32(kLiveRecord).terminated_text("ANN     ", 9);
  file.terminated_text(password("OPEN    ", 3), 9).terminated_text("3", 2);
  file.i32(kLiveRecord).counted_text("BO      ", 9);
  file.counted_text(password("SESAME  ", 9), 9).counted_text("9", 2);
  return {{"USERS.PWD", file.written()}};
}

void log_on(Trial& trial) {
  // Read before the run, so that the name is looked up in the file as the logon found it, damage
  // included.
  const std::string file = trial.scratch.read("USERS.PWD");
  trial.run([&] {
    init_security();
    set_global_text(GlobalText::PasswordFileName, "USERS");
    logon_dialog();
    // At level 0 nobody got in and there is nothing to check. Otherwise the level must not exceed
    // 9, and the operator's name has to stand in the file.
    if (access_level() == 0) return;
    EXPECT_LE(access_level(), 9);
    EXPECT_THAT(file, testing::HasSubstr(global_text(GlobalText::OperatorName)));
  });
}

// KEYS ends in a lone escape and TEXT in the first byte of a two-byte UTF-8 character, so that
// `finish` has something incomplete to settle.
Files terminal_bytes() {
  return {
      {"KEYS", "a\r\x7F\x1B[A\x1BOP\x1B[15;2~\x1B[[B\x1B[1;5C\x1Bx\x1B[23$\x1B\x1B[5^\x1B[Z\x1B"},
      {"TEXT", "Müller ╔═╗ € \xF0\x9F\x99\x82 \x1B[200~pasted\x1B[201~\xC3"},
      {"MOUSE", "\x1B[<0;10;5M\x1B[<32;12;6M\x1B[<0;12;6m\x1B[<64;1;1M\x1B[<2;3;4M\x1B[M !!"},
  };
}

platform::InputQueue decode(platform::Dialect dialect, std::string_view bytes, std::size_t piece) {
  constexpr std::size_t kLongestSequence = 256;
  platform::InputDecoder decoder(dialect);
  platform::InputQueue events;
  // `substr` shortens the last piece: 7 bytes in threes go in as 3, 3 and 1. A piece of 0 would
  // never advance, but it is passed only with empty bytes, when the loop does not start.
  for (std::size_t start = 0; start < bytes.size(); start += piece) {
    decoder.feed(bytes.substr(start, piece), events);
    // Bytes that never complete a sequence must not pile up in the decoder.
    EXPECT_LE(decoder.unfinished().size(), kLongestSequence);
  }
  decoder.finish(events);
  EXPECT_EQ(decoder.unfinished(), "");
  return events;
}

/// The bytes mean the same however they are cut. Then the keys are typed into the logon's fields.
void decode_terminal_bytes(Trial& trial) {
  using enum platform::Dialect;
  for (const auto& [name, bytes] : trial.replaced) {
    for (const platform::Dialect dialect : {Xterm, LinuxConsole, Rxvt}) {
      const platform::InputQueue events = decode(dialect, bytes, bytes.size());
      EXPECT_LE(events.size(), bytes.size());
      EXPECT_EQ(decode(dialect, bytes, 1), events);
      EXPECT_EQ(decode(dialect, bytes, 3), events);
    }
    trial.arrive(decode(Xterm, bytes, bytes.size()));
  }
  trial.scratch.set_variable("KVMOUSE", "1");
  trial.run([] {
    init_security();
    logon_dialog();
  });
}

}  // namespace

// The terminal seed has neither keys nor a text to reach: its three files are the input, one at a
// time.
Targets library_targets() {
  const std::vector<std::string> both{"SHORT.MAN", "UTILITY.MAN"};
  return {
      {"manual",
       manuals,
       read_manual,
       {{both, "<PgDn><Down*3><End><Up><CtrlEnd><CtrlPgUp>c<F5>2<Enter>p<F5>3<Enter>", "Chapter"},
        {both, "<F8><Down><PgDn><End><Enter><F9><Down><Tab>k<PgDn><Enter><Enter>", "Swap Columns"},
        {both, "<PgDn><F7><Enter><Enter><CtrlP>a<Enter><Enter><CtrlP>b<Enter><Enter>", "FileName"},
        {both, "<CtrlP>d<Enter><F5>2<Enter><Enter><Enter>", "FileName"}}},
      {"passwords",
       password_file,
       log_on,
       {{{"USERS.PWD"}, "ann<Enter>wrong<Enter>open<Enter>", "Password"},
        {{"USERS.PWD"}, "bo<Enter>sesame<Enter>", "Password"}}},
      {"terminal", terminal_bytes, decode_terminal_bytes, {{{"KEYS", "TEXT", "MOUSE"}}}},
  };
}

}  // namespace test::fuzz
