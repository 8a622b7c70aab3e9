#include "runtime/logon/logon.h"

#include "platform/environment.h"
#include "runtime/logon/configured_password.h"
#include "runtime/logon/master_password.h"
#include "runtime/logon/operators.h"
#include "runtime/logon/scramble.h"
#include "runtime/system/global_space.h"
#include "runtime/text/bytes.h"
#include "runtime/text/strings.h"
#include "tests/support/scripted_console.h"

namespace {

using namespace runtime;
using namespace std::string_literals;

std::string padded(std::string_view text) { return pad_to_width(text, 8); }

std::string scrambled(std::string_view password, int key) {
  return scramble_password(Scrambling::Scramble, padded(password), key);
}

std::string terminated_record(std::string_view name, std::string_view password, int level,
                              int status = 0) {
  ByteWriter record;
  record.i32(status).bytes(padded(name)).u8(0).bytes(scrambled(password, level)).u8(0);
  return record.u8(level == 0 ? ' ' : '0' + level).u8(0).written();
}

std::string counted_record(std::string_view name, std::string_view password, int level) {
  ByteWriter record;
  record.i32(0).u8(name.size()).bytes(padded(name)).u8(8).bytes(scrambled(password, level));
  return record.u8(1).u8('0' + level).written();
}

class LogonTest : public test::ConsoleTest {
 protected:
  void SetUp() override {
    scratch.write("bin/demo", "code\x94KVPSWD_\0--------\0more code"s);
    platform::set_command_line({scratch.home() / "bin" / "demo"});
    scratch.write(
        "bin/DEMO.PWD",
        terminated_record("STATUS", "never", 1) + terminated_record("GONE", "away", 5, -1) +
            terminated_record("ANN", "Secret", 3) + counted_record("BOB", "12345678", 7) +
            terminated_record("GUEST", "guest", 0) + terminated_record("VIGIL", "lesser", 2) +
            terminated_record("CUT", "short", 4).substr(0, 23));
    init_security();
  }

  /// The level that a logon gives, or -1.
  static int level_of(std::string_view name, std::string_view password) {
    platform::File file = open_password_file();
    if (!check_logon(padded(name), padded(password), file)) return -1;
    EXPECT_EQ(global_text(GlobalText::OperatorName), padded(name));
    return access_level();
  }
};

TEST(ScrambleTest, KeepsItsStoredFormAndIsUndoneWithEveryKey) {
  EXPECT_EQ(scrambled("ABCDEFGH", 3), "\xB8\xCE\xAA\xC7\xC1\xCD\xB2\xD7");
  for (int key = 0; key < 256; ++key) {
    for (const std::string_view text : {"", "a", "abc", "P\xFFssw0rd"}) {
      const std::string hidden = scramble_password(Scrambling::Scramble, text, key);
      ASSERT_EQ(scramble_password(Scrambling::Unscramble, hidden, key), text);
    }
  }
}

TEST_F(LogonTest, OnlyALiveRecordWithItsOwnPasswordLogsOn) {
  const std::tuple<const char*, const char*, int> cases[] = {
      {"ANN", "sECRET", 3},   {"BOB", "12345678", 7},  {"GUEST", "guest", 0},
      {"VIGIL", "lesser", 2}, {"ANN", "12345678", -1}, {"ANN", "", -1},
      {"GONE", "away", -1},   {"STATUS", "never", -1}, {"CUT", "short", -1},
  };
  for (const auto& [name, password, level] : cases) {
    EXPECT_EQ(level_of(name, password), level) << name << '/' << password;
  }
}

TEST_F(LogonTest, EscStopsTheSearch) {
  type_ahead("<Esc>");
  EXPECT_EQ(level_of("BOB", "12345678"), -1);
}

TEST_F(LogonTest, TheMasterHasOnlyThePasswordThatTheBuildWasGiven) {
  remove(scratch.home() / "bin/DEMO.PWD");
  const std::string_view configured = TELVINOR_MASTER_PASSWORD;
  EXPECT_EQ(level_of("VIGIL", configured), configured.empty() ? -1 : 9);
  const std::string zeros(8, '\0');
  EXPECT_EQ(level_of("VIGIL", scramble_password(Scrambling::Unscramble, zeros, kMasterKey)), -1);
}

TEST_F(LogonTest, TheDialogAsksForThePasswordUntilItIsRight) {
  test::Screenshot name;
  test::Screenshot password;
  type("ann").capture(name).type("<Enter>wrong<Enter>secret").capture(password).type("<F10>");
  logon_dialog();

  EXPECT_EQ(name.picture({17, 9, 41, 3}),
            test::Picture({"┌──────Security Logon (Esc-Abort)───────┐",
                           "│Operator : ANN                         │",
                           "└───────────────────────────────────────┘"}));
  EXPECT_EQ(name.attribute_of("Operator"), 0x4E);
  EXPECT_TRUE(password.contains("Password : ") && !password.contains("secret")) << password;
  EXPECT_EQ(bells(), 1);
  EXPECT_EQ(access_level(), 3);
  EXPECT_FALSE(test::screen().contains("Logon"));

  type("bob<Enter>123<Esc>");
  logon_dialog();
  EXPECT_EQ(access_level(), 0);
  EXPECT_EQ(global_text(GlobalText::OperatorName), padded("ANN"));
}

TEST_F(LogonTest, ANewPasswordMustBeConfirmedAndDifferent) {
  const std::tuple<const char*, std::string, int> cases[] = {
      {"new<Enter>NEW<Enter>", scrambled("NEW", 4), 0},
      {"<Enter><Enter>a<Enter>b<Enter>c<Enter>c<Enter>", scrambled("C", 4), 2},
      {"old<Enter>old<Enter>", "", 0},
      {"new<Esc>", "", 0},
      {"new<Enter>new<Esc>", "", 0},
  };
  for (const auto& [keys, result, tones] : cases) {
    const int bells_before = bells();
    type(keys);
    EXPECT_EQ(change_password_dialog(scrambled("OLD", 4), 4), result) << keys;
    EXPECT_EQ(bells() - bells_before, tones) << keys;
  }
}

TEST_F(LogonTest, ANewMasterPasswordHoldsAtOnceAndIsStoredInTheProgram) {
  expect_text("Change Password (Esc-Abort)").type("boss<Enter>");
  expect_text("Verify   : ").type("boss<Enter>");
  change_master_password();

  EXPECT_EQ(level_of("VIGIL", "Boss"), 9);
  EXPECT_EQ(level_of("ANN", "Boss"), -1);
  EXPECT_EQ(scratch.read("bin/demo"),
            "code\x94KVPSWD_\0"s + scrambled("BOSS", kMasterKey) + "\0more code"s);
  EXPECT_FALSE(test::screen().contains("Updating"));
}

}  // namespace
