/*
 * Edits a form of two fields with scripted keys and checks when field checks run, which key ends
 * the form and what the values then hold. The keys are queued before `edit`, which takes them from
 * the script and changes `kind` and `name` in the fixture. The last test is about the screens
 * themselves.
 */
#include "transfer/shell/form.h"

#include <array>

#include "runtime/text/strings.h"
#include "tests/transfer/transfer_test.h"
#include "transfer/shell/shared_screens.h"

namespace {

using namespace transfer;
using runtime::Key;

class Form : public test::TransferTest {
 protected:
  Key edit() {
    // V ends the whole form at once, B lets the editor go on, and anything else is refused.
    const auto check_kind = [this] {
      if (kind == "V") return Verdict::accept_form();
      return kind == "B" ? Verdict::pass() : Verdict::refuse("B or V, please");
    };
    const auto check_name = [this] {
      return runtime::is_blank_text(name) ? Verdict::refuse("A name, please") : Verdict::pass();
    };
    const std::array fields{
        FormField{.picture = "U", .value = &kind, .check = check_kind},
        FormField{.row = 3,
                  .picture = "4U",
                  .value = &name,
                  .help = Help::ImportDataFile,
                  .check = check_name},
    };
    // The temporary screen lives until the end of this statement, so it stays up during the
    // editing.
    return edit_form(fields, ShownScreen(Screen::Progress), {Key::PgDn});
  }

  std::string kind = "B";
  std::string name = "    ";
};

TEST_F(Form, ARefusedFieldIsEditedAgainWithTheKeyThatClosedTheErrorLine) {
  // The b both closes the error line and goes into the field, so it is typed once.
  type("x").expect_text("B or V, please").type("b").expect_no_text("please");
  type("<F1>").expect_text("Alternative Data File Name").type(" ");
  type("<Up><Down>ab<PgDn>");
  EXPECT_EQ(edit(), Key::PgDn);
  EXPECT_EQ(kind + name, "BAB  ");
  EXPECT_EQ(bells(), 1);
}

TEST_F(Form, F10ChecksTheFieldsThatWereNotVisited) {
  type("<F10>").expect_text("A name, please").type("a<F10>");
  EXPECT_EQ(edit(), Key::F10);
  EXPECT_EQ(name, "A   ");
}

TEST_F(Form, EscAndACheckThatAcceptsTheFormSkipTheOtherChecks) {
  type("<Down><Esc>v");
  EXPECT_EQ(edit(), Key::Esc);
  // Nobody typed F10: a check that accepts the form makes the editor return it, with the name
  // still blank.
  EXPECT_EQ(edit(), Key::F10);
}

TEST_F(Form, AScreenComesBackWithoutItsValuesAndTitle) {
  {
    const Progress progress("Exporting Datafile");
    progress.show(42);
    EXPECT_TRUE(test::screen().contains("┤Exporting Datafile├"));
    EXPECT_TRUE(test::screen().contains("Writing Record Number 42"));
  }
  EXPECT_FALSE(test::screen().contains("Writing"));
  // The same screen is shown again after `Progress` is gone; its own title must be back and the
  // number 42 must not.
  const ShownScreen again(Screen::Progress);
  EXPECT_TRUE(test::screen().contains("┤ Importing Datafile ├"));
  EXPECT_FALSE(test::screen().contains("42"));
}

}  // namespace
