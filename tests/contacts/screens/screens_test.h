/*
 * Gives each screen test a small data set, loaded screens and a current contact. SetUp writes the
 * data files, prepares the choose box and the list lines, loads both window sets, and then opens
 * the data and goes to the first contact. A test moves to another screen with show and drives it
 * by scripted keys, and TearDown closes the data set.
 */
#pragma once

#include <gmock/gmock.h>

#include "contacts/records/browse.h"
#include "contacts/records/changes.h"
#include "contacts/records/data_set.h"
#include "contacts/screens/drawing.h"
#include "contacts/screens/list_lines.h"
#include "contacts/screens/screen_windows.h"
#include "runtime/dialogs/choose_box.h"
#include "tests/support/data_set_builder.h"
#include "tests/support/scripted_console.h"

namespace contacts {

/// The delivered screens and help over a small data set. Ann Abel is the current contact, with
/// something on every screen; Bob Baker and Cy Clark have nothing.
class ScreensTest : public test::ConsoleTest {
 protected:
  // The order matters: open_data_set needs the files that build_data_set wrote, and first_in_set
  // needs them open.
  void SetUp() override {
    build_data_set();
    runtime::init_choose_module();
    install_search_list_hooks();
    load(screen_set(), "VQ.KVW");
    load(help_set(), "VQ.KVH");
    ASSERT_TRUE(open_data_set(""));
    ASSERT_TRUE(first_in_set(FileId::Contacts));
  }

  void TearDown() override { close_data_set(); }

  /// Makes it the current screen, with its file's current record on a list's first line.
  static void show(Screen screen) {
    record_layer().current_screen = screen;
    // Windows up to the screen's level are shown and the rest hidden, whatever the screen before
    // it left: at level 2, windows 1 and 2 show and those from 3 on do not.
    for (int number = 1; number <= kScreenCount; ++number) {
      runtime::set_window_shown(number <= window_level(screen), screen_set().window(number));
    }
    for (int layer = 1; layer <= kScreenCount; ++layer) {
      draw_screen_layer(file_numbered(layer), screen);
    }
  }

 private:
  void load(runtime::WindowSet& set, const std::string& name) {
    // The file has to be delivered before load_screen_set looks for it by the set's name.
    scratch.deliver({name});
    set.name = name;
    ASSERT_EQ(runtime::load_screen_set(set), runtime::ScreenLoad::Loaded);
  }

  // A row belongs to the contact added before it, so Ann's rows all stand before the call that
  // adds Baker; below it they would be his.
  static void build_data_set() {
    test::DataSetBuilder data;
    for (const char* name : {"Customer", "Family", "Friend"}) data.category(name);
    data.contact({{kContact.company, "Acme"},
                  {kContact.first_name, "Ann"},
                  {kContact.last_name, "Abel"},
                  {kContact.name, "Ann Abel"},
                  {kContact.marital_status, "Y"},
                  {kContact.state, "Massachusetts"},
                  {kContact.city, "Salem"},
                  {kContact.notes, "Likes tea"}});
    data.row(FileId::Details, {{kDetails.address_kind, "H"}, {kDetails.city, "Oslo"}});
    // Both files get the same item, each through its own field table. Hour " 9", tens "3" and
    // units "0" together read 9:30.
    for (const ItemFields* item : {&kSchedule, &item_fields(FileId::Activities)}) {
      data.row(item->file, {{item->kind, "Call:"},
                            {item->date, "03201995"},
                            {item->hour, " 9"},
                            {item->minute_tens, "3"},
                            {item->minute_units, "0"},
                            {item->am_pm, "am"},
                            {item->description, "Ask about the spring catalogue"}});
    }
    data.row(FileId::Categories, {{kCategory.category, "Friend"}});
    data.row(FileId::NotePage5, {{kNotePage5.concerning, "Fair"}, {kNotePage5.notes, "Stand 12"}});
    data.row(FileId::NotePage6, {});
    data.contact({{kContact.company, "Bolt"}, {kContact.last_name, "Baker"}});
    data.contact({{kContact.company, "Crane"}, {kContact.last_name, "Clark"}});
  }
};

}  // namespace contacts
