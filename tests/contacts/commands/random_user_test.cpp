// A user who types at random. For a long run:
//
//     export TELVINOR_SEED=7 TELVINOR_KEYS=200000 TELVINOR_COUNTRY=49
//     build/check/tests/contacts_tests --gtest_filter='RandomUser.*'
//
// TELVINOR_KEEP names a directory that gets a copy of the data set at the end.

#include <cstdlib>
#include <deque>
#include <random>
#include <set>

#include "contacts/data/keys.h"
#include "contacts/records/current.h"
#include "contacts/records/data_set.h"
#include "runtime/windows/window_manager.h"
#include "tests/contacts/commands/telvinor_test.h"
#include "tests/support/data_set_checker.h"
#include "tests/support/screen_walk/screen_walk.h"

namespace test {
namespace {

using namespace contacts;
using runtime::Key;

// A weight is a relative chance: a habit gets that many lots in the draw of follow_one_of. Its
// keys are in the notation of parse_keys.
struct Habit {
  int weight;
  std::string keys;
};

// clang-format off
const std::vector<Habit> kAtTheMenu{
    {6, "1"}, {2, "2"}, {5, "3"}, {3, "4"}, {2, "5"}, {2, "6"}, {3, "7"},
    {10, "<Ins>"}, {8, "e"}, {4, "c"}, {1, "<Del>"}, {1, "<Del>y"}, {2, "3<Del>y"}, {3, "f"}, {3, "<F3>"},
    {4, "<Down>"}, {4, "<Up>"}, {1, "<PgDn>"}, {1, "<PgUp>"}, {1, "<Down*15>"},
    {1, "gf<Esc>"}, {1, "gl<Esc>"}, {2, "gb<Esc>"}, {1, "gn"}, {1, "gu"},
    {1, "sc"}, {1, "sd"}, {1, "ss"}, {1, "sg"}, {1, "sh"},
    {2, "ta"}, {2, "ts"}, {1, "tby<Esc>"}, {1, "<AltV>"}, {1, "<Esc>"},
    {1, "<Left>"}, {1, "<Right>"}, {1, "<Enter>"}, {1, "<F1>"}, {1, "<F2>"},
    // Whole errands, or the lists would hardly ever fill.
    {3, "3a" + new_item_keys("t", "<Up><Enter>", "Write")},
    {2, "3a" + new_item_keys("c", "<PgDn><Enter>", "Ring<F10>")},
    {2, "7am" + keys_from(kActivity.kind, kActivity.result) + "h" +
        keys_from(kActivity.result, kActivity.description) + "Met<F10>"},
    {2, "4aFamily"}, {3, "2e" + keys_to(kDetails.city) + "Oslo<F10>"},
    {3, "5e" + keys_to(kNotePage5.notes) + "Tea"}, {3, "6e" + keys_to(kNotePage6.notes) + "Wine"},
    {1, "7c<F10>c<F10>c<F10>c<F10>c<F10>"},
};

// The weights add up to 126, so <Enter> and <F10> with 24 each make up 48 of 126 draws, about 38
// in 100. That moves dialogues on, while the rare entries upset them.
const std::vector<Habit> kInADialogue{
    {24, "<Enter>"}, {24, "<F10>"}, {10, "<Esc>"}, {4, "<Up>"}, {4, "<Down>"}, {2, "<Tab>"},
    {4, "y"}, {4, "n"}, {3, "c"}, {2, "m"}, {3, "t"}, {3, "Lee"}, {2, "Müller & Co"}, {1, "3"},
    {2, "Client"}, {2, "Family"}, {2, "<F5>"}, {1, "<Backspace>"}, {1, "<Del>"}, {1, "<Ins>"},
    {2, "<Home>03031995"}, {1, "<Home>19950303"}, {1, "<Home>010203"}, {1, "12"}, {1, "pm"},
    {3, "<F2><Enter>"}, {2, "<F2><Up><Enter>"}, {1, "<F2><CtrlHome><Enter>"}, {1, "<F1>"},
    {2, "<Enter*8>"}, {1, "<Enter*22>"}, {2, "<CtrlPgDn>"}, {1, "<CtrlPgUp>"}, {1, "<CtrlY>"},
    {1, "<PgDn>"}, {1, "<PgUp>"}, {1, "<Left>"}, {1, "<Right>"}, {1, "<End>"}, {1, "<ShiftTab>"},
    {1, "A long remark, that goes on for more than one block of a note page's memo. "},
};
// clang-format on

std::string setting(const char* name, const char* usual) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : usual;
}

// Feeds the program keys from weighted habits until the budget is used up or a check fails.
// next_key hands out pending_ one key at a time and calls think for more only when it is empty, so
// a habit is played to its end before the next is drawn.
class RandomUser : public TelvinorTest {
 protected:
  std::optional<Key> next_key() {
    // Having no key to give ends the run as a hang-up of the terminal.
    if (keys_left_ <= 0 || HasFailure()) return std::nullopt;
    --keys_left_;
    if (pending_.empty()) {
      // The dice come first, so the costly check of the whole data set runs only when a hang-up is
      // drawn. If it finds a fault, such as memo blocks of a record still being typed, the user
      // simply goes on.
      if (one_in(kKeysToAHangUp) && data_set_faults(scratch.home()).empty()) return std::nullopt;
      if (one_in(kKeysToADay)) advance_clock(24 * 60 * 60);
      think();
    }
    const Key key = pending_.front();
    pending_.pop_front();
    return key;
  }

  void await_input(platform::InputQueue& queue, platform::Wait wait, int milliseconds) override {
    if (wait == platform::Wait::Pause) {
      // A pause must not come with either of these texts on the screen.
      EXPECT_FALSE(screen().contains("Index File") || screen().contains("Trace Back")) << screen();
    }
    for (const FileId file : kAllFiles) {
      // An origin of 0 means that the buffer holds no stored record, so a file counts as used once
      // one of its records has been current.
      if (buffer_origin(file) != 0) files_used_.insert(file);
    }
    TelvinorTest::await_input(queue, wait, milliseconds);
  }

  // The budget covers all runs of the program together. Text that is not a number makes stol
  // throw.
  long keys_left_ = std::stol(setting("TELVINOR_KEYS", "3000"));
  std::set<FileId> files_used_;

 private:
  // The first two are rolled when pending_ is refilled, not for each key, so the gaps counted in
  // keys are longer than the numbers.
  static constexpr int kKeysToAHangUp = 1500;
  static constexpr int kKeysToADay = 200;
  static constexpr int kKeysToASlip = 12;

  bool one_in(int many) { return dice_() % many == 0; }

  void think() {
    const Screenshot shot = screen();
    const runtime::Window* top = runtime::top_window();
    // The menu has control when the topmost window lies on the last row, where the bar is. Only
    // then are the buffers compared with the files, because a dialogue may hold a half-typed
    // record.
    const bool at_the_menu = top != nullptr && top->shown && top->area.row == shot.rows();
    if (at_the_menu) expect_buffers_as_stored(shot);
    if (one_in(kKeysToASlip)) {
      // A slip is a single code from 1 to 255, never 0. Codes above 131 become an extended key
      // half of the time.
      const auto code = static_cast<std::uint8_t>(1 + dice_() % 255);
      pending_.push_back(code > 131 && one_in(2) ? runtime::extended_key(code) : Key{code});
    } else {
      follow_one_of(at_the_menu ? kAtTheMenu : kInADialogue);
    }
  }

  void follow_one_of(const std::vector<Habit>& habits) {
    std::vector<std::string_view> lots;
    // Enters a habit once per unit of weight, so {3, "f"} gets three lots. The views point into
    // the habits, which outlive this call.
    for (const Habit& habit : habits) lots.insert(lots.end(), habit.weight, habit.keys);
    for (const Key key : parse_keys(lots[dice_() % lots.size()])) pending_.push_back(key);
  }

  /// What the screens show is what is stored, and each of them has a row if the contact has.
  static void expect_buffers_as_stored(const Screenshot& shot) {
    const std::string link = link_value(current_record(FileId::Contacts));
    for (const FileId file : kLinkedFiles) {
      const auto rows = table(file).find_all(browse_index(file), link);
      // A contact without rows goes with an empty buffer. If there are rows, an origin of 0 fails
      // the next check, since one of them must be current.
      if (rows.empty() && buffer_origin(file) == 0) continue;
      ASSERT_THAT(rows, testing::Contains(buffer_origin(file))) << data_file_name(file) << shot;
      ASSERT_TRUE(table(file).read(buffer_origin(file)) == current_record(file))
          << data_file_name(file) << shot;
    }
    // Rows of these two lists carry a copy of the contact's name and company, which must follow
    // the contact.
    for (const FileId list : {FileId::Schedule, FileId::Categories}) {
      if (buffer_origin(list) == 0) continue;
      EXPECT_EQ(field_text(list_fields(list).name), field_text(kContact.name)) << shot;
      EXPECT_EQ(field_text(list_fields(list).company), field_text(kContact.company)) << shot;
    }
  }

  // The same seed and settings give the same dice, so a failure can be played again.
  std::mt19937 dice_{static_cast<std::uint32_t>(std::stoul(setting("TELVINOR_SEED", "1")))};
  std::deque<Key> pending_;
};

TEST_F(RandomUser, NeverBreaksTheProgramOrTheDataSet) {
  scratch.set_variable("KVCOUNTRY", setting("TELVINOR_COUNTRY", "1"));
  scratch.set_variable("KVPRN", scratch.home() / "printer");
  given_three_contacts();
  set_key_source([this] { return next_key(); });
  // Quitting or hanging up ends one run, and the next starts on the files it left, until the
  // budget is gone.
  while (keys_left_ > 0 && !HasFailure()) {
    const platform::ProgramEnd end = run_to_end();
    EXPECT_THAT(end.reason,
                testing::AnyOf("", "The terminal has hung up", testing::HasSubstr("saver delay")));
  }
  // The budget may run out in the middle of a record, whose memo blocks are then stored without an
  // owner.
  EXPECT_THAT(data_set_faults(scratch.home(), {.allow_stray_memo_blocks = true}),
              testing::IsEmpty());
  // A small TELVINOR_KEYS can fail here without any fault in the program.
  EXPECT_EQ(files_used_.size(), kAllFiles.size()) << "The user did not get far.";

  if (const std::string keep = setting("TELVINOR_KEEP", ""); !keep.empty()) {
    // Copies the files but no subdirectories, and throws if one of them is already there, so a new
    // or empty directory is needed.
    std::filesystem::copy(scratch.home(), keep);
  }
}

}  // namespace
}  // namespace test
