/*
 * Checks where the utility library's menus and manual viewer behave in their own way: mouse
 * movement on a bar, the number of screen rows, and the viewer's keys and search text. The fixture
 * starts the library, which has to happen before the menus or the viewer are used.
 */
#include "runtime/input/keyboard.h"
#include "runtime/manual/manual.h"
#include "runtime/manual/viewer.h"
#include "runtime/menus/loader.h"
#include "runtime/menus/selection.h"
#include "tests/support/scripted_console.h"
#include "utility_runtime/start_up.h"

namespace utility_runtime {
namespace {

using namespace runtime;

class UtilityMenusAndManual : public test::ConsoleTest {
 protected:
  UtilityMenusAndManual() { start_utility_library(); }
};

TEST_F(UtilityMenusAndManual, TheMouseStopsBeforeTheInactiveEndOfABar) {
  MenuSystem menus;
  Menu bar{.bar = true, .items = {{.text = "a"}, {.text = "b"}, {.kind = ItemKind::Inactive}}};
  make_menu_current(menus, add_menu(menus, std::move(bar)));
  input_flags().mouse_key = true;
  menu_step(menus, MenuDirection::Next);
  // The first step goes from a to b. This one must stay on b and neither enter the inactive item
  // nor wrap round to a.
  menu_step(menus, MenuDirection::Next);
  EXPECT_EQ(menus.current_item->text, "b");
}

TEST_F(UtilityMenusAndManual, AMenuFileMayAskForMoreRows) {
  // Loading the menus must enlarge the screen to the rows the file asks for.
  MenuFile file{.rows_needed = 43};
  file.menus.push_back({.layout = {.number = 1}});
  MenuSystem menus;
  load_menus(menus, menu_file_bytes(file));
  EXPECT_NE(menus.current_menu, nullptr);
  EXPECT_GE(screen_rows(), 43);
}

TEST_F(UtilityMenusAndManual, TheViewerHasItsOwnKeysAndLimits) {
  scratch.write("A.MAN", manual_bytes({.pages = {{{"first"}}, {{"second"}}}}));
  ASSERT_TRUE(manual_open_load_close("A.MAN"));

  expect_text("↑↓ PgUp, PgDn, Home, End, Ctrl Home, Ctrl End, P(n), C(n), Ctrl P, F1-Help");
  // Each page has a single line, so Down and Up must not leave the page; PgDn does.
  type("<Down>").expect_text("first").type("<PgDn><Up>").expect_text("second");
  type("<F1><F1>").expect_text("F1-Online Manual").type("<Esc>");
  // The search text holds 40 characters and is turned to upper case, so the 41st letter is
  // dropped.
  type("<F9>" + std::string(41, 'a')).expect_text("\"" + std::string(40, 'A') + "\"");
  type("<Esc><Esc>");
  run_manual_viewer();
}

}  // namespace
}  // namespace utility_runtime
