#include "runtime/manual/viewer.h"

#include <gmock/gmock.h>

#include "runtime/dialogs/help_box.h"
#include "runtime/manual/manual.h"
#include "runtime/manual/note_box.h"
#include "runtime/text/strings.h"
#include "runtime/windows/coded_text.h"
#include "runtime/windows/window_manager.h"
#include "tests/support/file_faults.h"
#include "tests/support/scripted_console.h"

namespace runtime {
namespace {

using test::Picture;
using test::screen;
using test::Screenshot;
using testing::HasSubstr;
using testing::Not;

constexpr Attribute kRed = on(LightRed, Blue);

/// Five pages in three chapters. The first page is 23 lines long, and the index takes two screens.
Manual sample_manual() {
  Manual manual{.title = " Guide ",
                .pages = {{.cross_references = "ADD|| PRINT "},
                          {{"two"}},
                          {{"three"}},
                          {{attribute_escape(kRed) + "\xFF\1\3\xC4 four"}},
                          {{"five"}}},
                .chapter_starts = {1, 3, 5, 6},
                .overview = {{"1", "Start", "1"}, {"1.1", "Next", "2"}, {"2", "Middle", "3"}},
                .index = {"ADD,2,4", "ADD MORE,3", "BOGUS,99"}};
  for (int line = 1; line <= 23; ++line) {
    const std::string colour = line == 3 ? attribute_escape(kRed) : "";
    manual.pages[0].lines.push_back(colour + "line " + std::to_string(line));
  }
  for (int i = 10; i < 45; ++i) manual.index.push_back("C" + std::to_string(i) + ",1");
  manual.index.insert(manual.index.end(), {"PAGE,2", "PRINT,5"});
  return manual;
}

class ManualViewer : public test::ConsoleTest {
 protected:
  ManualViewer() {
    init_manual();
    scratch.write("A.MAN", manual_bytes(sample_manual()));
    EXPECT_TRUE(manual_open_load_close("A.MAN"));
  }

  /// The screen after the keys. `way_out` leaves the viewer from there.
  Screenshot view(std::string_view keys, std::string_view way_out = "<Esc>") {
    Screenshot shot;
    type(keys).capture(shot).type(way_out);
    run_manual_viewer();
    return shot;
  }

  int page_after(std::string_view keys) {
    open_manual().current_page = 1;
    view(keys);
    return open_manual().current_page;
  }
};

TEST_F(ManualViewer, OpensFromAHelpWindowAndLeavesNothingBehind) {
  Screenshot shot;
  type("<F1><Down>").capture(shot).type("<Esc>");
  show_help_window(nullptr);
  EXPECT_EQ(top_window(), nullptr);
  EXPECT_TRUE(shot.find(" Guide ")->row == 1 && shot.find("line 2 ")->row == 2) << shot;
  EXPECT_EQ(shot.picture({1, 21, 80, 5}),
            Picture({
                "│line 21                                                                       │",
                "├──────────────────────────────────────────────────────────────────────────────┤",
                "│ Chapter   1, [3]         ↑ More Text On This Page ↓            Page   1, [5] │",
                "│ F1→Help, ↑/↓, PgUp/PgDn, Home/End, Ctrl Home/Ctrl End, P(n), C(n), or Ctrl P │",
                "└──────────────────────────────────────────────────────────────────────────────┘",
            }));
}

TEST_F(ManualViewer, AnAttributeHoldsForTheLinesBelowItHoweverTheyAreReached) {
  const Screenshot shot = view("<End><Up*2>");
  EXPECT_EQ(shot.attribute_of("line 2 "), kManualText);
  EXPECT_EQ(shot.attribute_of("line 4"), kRed);
}

TEST_F(ManualViewer, ScrollingGoesOnToTheNeighbouringPage) {
  EXPECT_TRUE(view("<Up><Down*4>").contains("two"));
  EXPECT_TRUE(was_shown("Top of page 2"));
  EXPECT_EQ(view("<Up>").find("line 23")->row, 21);
  EXPECT_TRUE(was_shown("Bottom of page 1"));
  EXPECT_EQ(view("<Down*2><F8><Esc>").find("line 3")->row, 2);
}

TEST_F(ManualViewer, KeysLeadToPages) {
  const std::pair<std::string_view, int> cases[] = {
      {"<PgUp><PgDn>", 2},
      {"<PgDn*9><Down>", 5},
      {"<PgDn><CtrlPgUp>", 2},
      {"<CtrlPgDn*3>", 5},
      {"<CtrlEnd><CtrlPgUp>", 3},
      {"<CtrlEnd><CtrlHome>", 1},
      {"p4<Enter>", 4},
      {"p6<Enter>c4<Enter>p2<Esc>ä", 1},
      {"c2<Enter>", 3},
      {"<F8><Down*5><Enter>", 3},
      {"<F8><Down*2><Up><Enter><PgDn><F8><Down><Esc><F8><Enter>", 2},
      {"<F9><Right*2><Enter>", 4},
      {"<F9><Right><Left><Up><Enter>", 2},
      {"<F9><Down*2><Enter>", 1},
      {"<F9>pr<Enter>", 5},
      {"<F9>pr<Backspace><Enter>", 2},
      {"<F9>z<Enter>", 5},
      {"<F9><PgDn*2><PgUp><Down><Enter>", 3},
      {"<F7>b<Enter><Enter>", 5},
      {"<F9>p<Enter><PgUp><F7><Enter><Down><Enter>", 3},
  };
  for (const auto& [keys, page] : cases) EXPECT_EQ(page_after(keys), page) << keys;
}

TEST_F(ManualViewer, TheIndexHasTwoColumnsAndShowsWhatIsSearchedFor) {
  const Screenshot shot = view("<F9>ad", "<Esc><Esc>");
  EXPECT_EQ(shot.picture({2, 2, 46, 5}), Picture({
                                             "«A»                                    C22,1",
                                             "ADD,2,4                                C23,1",
                                             "ADD MORE,3                             C24,1",
                                             "«B»                                    C25,1",
                                             "BOGUS,99                               C26,1",
                                         }));
  EXPECT_EQ(shot.attribute_of("«A»"), 0x7B);
  EXPECT_EQ(shot.attribute_of("2,4"), 0xF0);
  EXPECT_EQ(shot.attribute_of(",4"), 0x3F);
  EXPECT_TRUE(shot.contains("Search For\"AD\"")) << shot;

  EXPECT_EQ(view("<F9><Down><Tab>", "<Esc><Esc>").attribute(45, 3), 0xF0);
  EXPECT_EQ(view("<F9><Down><Tab*2>", "<Esc><Esc>").attribute(11, 4), 0xF0);
}

TEST_F(ManualViewer, CrossReferencesAreALetteredList) {
  EXPECT_EQ(view("<F7>", "<Esc><Esc>").picture({34, 11, 13, 4}), Picture({
                                                                     "┌───────────┐",
                                                                     "│ A - ADD   │",
                                                                     "│ B - PRINT │",
                                                                     "└───────────┘",
                                                                 }));
  EXPECT_TRUE(view("<PgDn><F7>", "x<Esc>").contains("Sorry, No Cross References on this Page"));
}

TEST_F(ManualViewer, ItsOwnHelpDoesNotLeadBackIntoIt) {
  const Screenshot help = view("<F1><F1>", "<Esc><Esc>");
  EXPECT_TRUE(help.contains("Manual Commands"));
  EXPECT_FALSE(help.contains("= Manual"));
  EXPECT_EQ(manual_link().state, ManualState::Loaded);
}

TEST_F(ManualViewer, AMissingOrDamagedManualIsNeverShown) {
  EXPECT_TRUE(manual_open_load_close("A.MAN"));
  EXPECT_FALSE(manual_open_load_close("NONE.MAN"));
  EXPECT_EQ(manual_link().state, ManualState::Failed);
  run_manual_viewer();

  scratch.write("BAD.MAN", "not a manual at all");
  EXPECT_TRUE(manual_open_load_close("BAD.MAN"));
  run_manual_viewer();
  EXPECT_EQ(manual_link().state, ManualState::Failed);
}

TEST_F(ManualViewer, PrintsAChapterAsPlainText) {
  type("<CtrlP>d<Enter><F5>4<Enter>").expect_text("Chapter Out Of Range.");
  type("x<F5>2<Enter><Enter><F5>con<Enter>").expect_text("The 'CON' device is not permitted");
  view("x<F5>out.txt<Enter>");

  const auto sheet = [](std::string_view number, std::string_view text) {
    return text_concat_list({fill_text(66, ' '), "Page :    ", number, "\r\n",
                             fit_to_width(text, 78), "\r\n", fill_text(80, ' '), "\r\n\f\r\n"});
  };
  EXPECT_EQ(scratch.read("OUT.TXT"), sheet("3", "three") + sheet("4", "--- four"));
}

TEST_F(ManualViewer, AsksWhatToDoAtTheLineThatFailsAndRetriesIt) {
  view("<CtrlP>b<Enter><F5>whole<Enter>");
  std::optional<test::FileFaults> faults;
  type("<CtrlP>b<Enter><F5>retried")
      .then([&] { faults.emplace(test::Fault::Failure, 3); })
      .type("<Enter>")
      .expect_text("OutPut Device Failure. [Abort/Retry]");
  view("r");
  EXPECT_TRUE(faults->struck());
  EXPECT_EQ(scratch.read("RETRIED"), scratch.read("WHOLE"));
}

TEST_F(ManualViewer, PrintsToThePrinterOrSaysWhyNot) {
  scratch.set_variable("KVPRN", scratch.home() / "paper");
  view("<PgDn><CtrlP>c<Enter><Enter><F5>1<Enter>");
  EXPECT_FALSE(scratch.exists("paper")) << "the range ended before it began";

  view("<CtrlP>b<Enter><Enter>");
  EXPECT_THAT(scratch.read("paper"), HasSubstr("PRINT,5"));
  EXPECT_THAT(scratch.read("paper"), Not(HasSubstr("Middle")));

  EXPECT_TRUE(view("<CtrlP><Enter><F5>no\\such<Enter>", "x<Esc>").contains("Device not ready"));
}

TEST_F(ManualViewer, ANoteWaitsForAKeyWhenGivenNoTime) {
  then([] { EXPECT_TRUE(screen().contains("▌Hint▐") && screen().contains("║  Go on  ║")); });
  type("x");
  show_note_box_and_wait("Hint", "Go on", 0);
}

}  // namespace
}  // namespace runtime
