#include "runtime/search_list/search_list.h"

#include <gmock/gmock.h>

#include "runtime/database/database.h"
#include "runtime/search_list/list_window.h"
#include "runtime/text/national.h"
#include "runtime/text/numbers.h"
#include "tests/support/scripted_console.h"

namespace runtime {
namespace {

using test::Picture;
using test::Screenshot;

constexpr ListedIndex kListed{.file = 1, .number = 1};
constexpr ListArea kSmall{2, 2, 64, 5};

/// Record n holds the n-th name.
class SearchListTest : public test::ConsoleTest {
 protected:
  SearchListTest() {
    init_search_list();
    create_index_file_retry(index, "NAMES.K1", 10, Duplicates::Allowed);
    SearchListHooks& hooks = search_list_state().hooks;
    hooks.reread = [this](int) {
      EXPECT_TRUE(search_list_state().reading);
      ++reads;
      name = names.at(current() - 1);
    };
    hooks.list_line = [this](ListText kind, ListedIndex) {
      const std::string first = kind == ListText::Header ? "Name" : name;
      return " " + first + std::string(8 - first.size(), ' ') + std::string("│ more"_pc);
    };
  }

  static RecordNumber& current() { return search_list_state().files[kListed.file].current; }

  void add(const std::string& text) {
    names.push_back(text);
    add_key_retry(index, static_cast<RecordNumber>(names.size()), upper_case_text(text));
  }
  void add_people() {
    for (const char* text : {"Adams", "Baker", "Sims", "Smith", "Smythe", "Young"}) add(text);
  }
  void add_numbers(int count) {
    for (int number = 1; number <= count; ++number) add(zero_padded(number, 4));
  }

  RecordNumber run(const std::string& start = "", SearchRequest request = {.area = kSmall}) {
    std::string key = start;
    search_key_retry(index, current(), key);
    request.index = kListed;
    request.start = start;
    return run_search_list(index, request);
  }

  IndexFile index;
  std::vector<std::string> names;
  std::string name;
  int reads = 0;
};

TEST_F(SearchListTest, ShowsTheStartInTheMiddleAndFollowsWhatIsTyped) {
  add_people();
  Screenshot opened;
  Screenshot typed;
  capture(opened).type("sm").capture(typed).type("<Enter>");
  EXPECT_EQ(run("BAKER"), 4);
  EXPECT_EQ(opened.picture({1, 1, 66, 9}),
            Picture({"┌─────────── Search List (read instructions below): ─────────────┐",
                     "│ Name    │ more                                                 │",
                     "│         │                                                      │",
                     "│ Adams   │ more                                                 │",
                     "│ Baker   │ more                                                 │",
                     "│ Sims    │ more                                                 │",
                     "│ Smith   │ more                                                 │",
                     "│ Use ←↑↓→, Alt+B(rief)/H(ide)/R(esize)/M(ove)/Z(oom), ←┘, F1 or │",
                     "└─ Type search characters: ▓ ────────────────────────────────────┘"}));
  EXPECT_EQ(opened.attribute_of("Baker"), 0x0F);
  EXPECT_EQ(opened.attribute_of("Adams"), 0x70);
  EXPECT_EQ(typed.text(3, 9, 30), " Type search characters: SM ──");
  EXPECT_EQ(typed.attribute_of("mith"), 0xCF);
  EXPECT_EQ(typed.attribute_of("ith"), 0x0F);
  EXPECT_THAT(search_list_state().highlighted_text, ::testing::StartsWith(" Smith "));
  EXPECT_FALSE(search_list_state().reading);
  EXPECT_FALSE(test::screen().contains("Search List"));
}

TEST_F(SearchListTest, KeysLeadToTheRightRecord) {
  struct Case {
    const char* start;
    const char* keys;
    RecordNumber chosen;
    int bells;
  };
  add_people();
  for (const Case& each : {
           Case{"", "<Esc>", 0, 0},
           Case{"", "<Up><F10>", 1, 1},
           Case{"BAKER", "<PgDn><Enter>", 6, 1},
           Case{"", "<PgDn><Up*4><Down><Enter>", 3, 1},
           Case{"ZZ", "<Up><Enter>", 5, 0},
           Case{"", "zz<Enter>", 6, 0},
           Case{"", "sm<Backspace><Enter>", 3, 0},
           Case{"", "s<Down>b<Enter>", 2, 0},
           Case{"", "ä<Enter>", 6, 0},
           Case{"SM", "<AltH><AltB><PgDn><Enter>", 5, 1},
           Case{"SM", "<AltH><AltB><PgUp><Enter>", 4, 1},
           Case{"SM", "<Down*2><AltH><AltB><Enter>", 6, 0},
           Case{"", "<Down*3><Up><AltZ><Down><AltZ><Enter>", 4, 0},
       }) {
    const int bells_before = bells();
    type(each.keys);
    EXPECT_EQ(run(each.start), each.chosen) << each.keys;
    EXPECT_EQ(bells() - bells_before, each.bells) << each.keys;
  }
}

TEST_F(SearchListTest, AStepReadsOneRecordAlsoWhenItTurnsRound) {
  add_numbers(200);
  then([this] { reads = 0; }).type("<PgDn*3><PgUp*5><Down><Enter>");
  EXPECT_EQ(run("0100"), 81);
  EXPECT_EQ(reads, 81);
}

TEST_F(SearchListTest, OddBytesInARecordLeaveNothingOfTheLineShownThereBefore) {
  add_people();
  names[1] = std::string("B\0k\xFF\2r", 6);
  Screenshot shot;
  type("<Down>").capture(shot).type("<Esc>");
  run();
  EXPECT_EQ(shot.text(2, 5, 15), " B k\u00A0☻r  │ more");
}

TEST_F(SearchListTest, ARecordLockedElsewhereBlinksAndCanBeChosen) {
  add_people();
  auto& reread = search_list_state().hooks.reread;
  reread = [plain = reread](int file) {
    plain(file);
    engine().read_around_lock = current() == 2;
  };
  Screenshot shot;
  capture(shot).type("<Down><Enter>");
  EXPECT_EQ(run(), 2);
  EXPECT_EQ(shot.attribute_of("Baker"), 0xF0);
  EXPECT_EQ(shot.attribute_of("Sims"), 0x70);
}

TEST_F(SearchListTest, AnEmptyIndexGivesAnEmptyList) {
  current() = 7;
  type("<Down>a<AltB><AltZ><Enter>");
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(reads, 0);
}

TEST_F(SearchListTest, NeedsItsHooksAndCanRefuseEsc) {
  add_people();
  type("<Esc><Enter>");
  EXPECT_EQ(run("", {.esc_refused = true}), 1);
  search_list_state().hooks.reread = nullptr;
  EXPECT_EQ(run(), kListNotShown);
}

TEST_F(SearchListTest, ScrollsSidewaysExceptOverBareKeys) {
  add_people();
  type("<Right*2>").expect_text("│dams   │").type("<ShiftTab>").expect_text("│ Adams");
  type("<AltB>").expect_text("│ADAMS    ").type("<Tab><Esc>");
  run();
  EXPECT_EQ(bells(), 1);

  search_list_state().hooks.list_line = [](ListText, ListedIndex) { return ""; };
  expect_text("│BAKER").type("<Esc>");
  run();
}

TEST_F(SearchListTest, DateModeTakesDigitsThroughTheTransform) {
  add_numbers(30);
  SearchListHooks& hooks = search_list_state().hooks;
  hooks.date_mode = [](ListedIndex) { return true; };
  hooks.key_transform = [](ListedIndex, std::string_view typed) {
    return std::string(typed.rbegin(), typed.rend());
  };
  expect_text(" Type a date for search: ▓ /  /     ─");
  type("1x/2").expect_text(": 12/  /     ─").type("00").expect_text(": 12/00/ ").type("<Enter>");
  EXPECT_EQ(run(), 21);
}

TEST_F(SearchListTest, ALongTypedTextGivesWayToAMark) {
  add_people();
  type(std::string(60, 'b')).expect_text("─»─┘").expect_no_text("BBB").type("<Esc>");
  run();
}

TEST_F(SearchListTest, ResizesMovesAndZoomsAroundTheHighlightedLine) {
  add_numbers(50);
  Screenshot changed;
  Screenshot zoomed;
  Screenshot back;
  type("<AltR>").expect_text(" Resize ").type("<Down*2><Up><Right*3><Left><Enter>");
  type("<AltM>").expect_text(" Move ").type("<Down*3><Up><Right><Enter>").capture(changed);
  type("<AltZ>").capture(zoomed).type("<AltZ>").capture(back).type("<Esc>");
  run("0025");
  EXPECT_EQ(changed.picture({2, 4, 6, 10}),
            Picture({"│ Name", "│ 0022", "│ 0023", "│ 0024", "│ 0025", "│ 0026", "│ 0027", "│ 0028",
                     "│  Use", "└─ Typ"}));
  EXPECT_EQ(changed.text(69, 3, 1), "┐");
  EXPECT_EQ(zoomed.text(1, 13, 6), "│ 0025");
  EXPECT_EQ(zoomed.text(80, 25, 1), "┘");
  EXPECT_EQ(back.picture({}), changed.picture({}));
}

TEST_F(SearchListTest, FitsItsAreaToTheScreen) {
  EXPECT_EQ(fit_list_area({2, 2, 28, 75}), (ListArea{2, 2, 64, 21}));
  EXPECT_EQ(fit_list_area({0, 20, 99, 8}), (ListArea{2, 2, 78, 7}));
  EXPECT_EQ(open_search_window({20, 10, 40, 11}).window->view, (Area{8, 6, 64, 13}));
}

TEST_F(SearchListTest, TheDefaultLineLeavesOutMemosAndSecretsAndIsCut) {
  const std::string hundred(100, 'x');
  const ListedField wide{.picture = "100X", .value = hundred};
  const std::vector<ListedField> fields{{.picture = "##/##", .value = "1225"},
                                        {.type = FieldType::Memo, .picture = "76*9"},
                                        {.security_level = 1, .picture = "3X", .value = "pin"},
                                        wide,
                                        wide,
                                        wide,
                                        wide};
  const std::string line = default_list_line(fields);
  EXPECT_TRUE(line.starts_with(" │ 12/25 │ xx"_pc));
  EXPECT_EQ(line.size(), 255);
}

}  // namespace
}  // namespace runtime
