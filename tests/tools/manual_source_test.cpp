/*
 * Compiles one small manual source and checks the outcome twice: as the parsed structure, and as
 * the viewer draws it on a scripted console. Keys and captures are queued first and used up while
 * the viewer runs, so the captured screens can be read only after it returns. A last test compiles
 * sources with one mistake each and expects a SourceError that names the file and the line.
 */
#include <gmock/gmock.h>

#include "runtime/manual/manual.h"
#include "runtime/manual/viewer.h"
#include "tests/support/scripted_console.h"
#include "tools/compiler.h"

namespace tools {
namespace {

using namespace runtime;
using test::Picture;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Each heading starts a page: Contacts is 1, Add 2, Tools 3 and Add more 4. Moving a heading
// changes the page numbers in the index, the references and the overview below.
constexpr std::string_view kSource = R"(title "Guide"

@chapter Contacts
@index add
Read this first.

@section Add
@see keys
# not shown
Press *Ins* to add a contact. If you think better of it later on, see [add more] or
[[this], 2 ** 3.

- One item that is long enough to need a second row, which hangs under the
  first.
| F1 | help
| Ctrl-P | *print*

    kept   *as it is*

@chapter Tools
@index Keys
@section Add more
@index keys; Last, first
)";

using ManualSource = test::ConsoleTest;

TEST_F(ManualSource, NumbersIndexAndCrossReferencesAreWorkedOut) {
  const Manual manual = parse_manual(compile("A.MAN", kSource)).value();
  // The final 5 is one past the last page, so it closes the second chapter, which runs from 3 to
  // 4.
  EXPECT_THAT(manual.chapter_starts, ElementsAre(1, 3, 5));
  // Headings and @index lines share one index, merged without regard to case: ADD has page 1 from
  // "@index add" and page 2 from its heading. An entry loses its comma, as in LAST FIRST.
  EXPECT_THAT(manual.index, ElementsAre("ADD, 1, 2", "ADD MORE, 4", "CONTACTS, 1", "KEYS, 3, 4",
                                        "LAST FIRST, 4", "TOOLS, 3"));
  EXPECT_EQ(manual.pages[1].cross_references, "ADD MORE|KEYS");
}

TEST_F(ManualSource, ReadsWellInTheViewer) {
  init_manual();
  scratch.write("A.MAN", compile("A.MAN", kSource));
  ASSERT_TRUE(manual_open_load_close("A.MAN"));
  test::Screenshot chapter;
  test::Screenshot section;
  test::Screenshot overview;
  capture(chapter).type("<PgDn>").capture(section).type("<F8>").capture(overview);
  type("<Esc><F7><Enter><Enter>").expect_text("2.1  Add more").type("<Esc>");
  run_manual_viewer();

  EXPECT_EQ(chapter.picture({2, 2, 78, 5}), Picture({
                                                " 1  Contacts",
                                                " ═══════════",
                                                " Read this first.",
                                                "",
                                                " 1.1  Add (page 2)",
                                            }));
  // The first text row fills exactly 76 columns, which pushes "(page 4)" to the next. Doubled
  // marks come out single, and a block indented by four spaces keeps its blanks and asterisks.
  EXPECT_EQ(section.picture({2, 2, 78, 11}),
            Picture({
                " 1.1  Add",
                " ────────",
                " Press Ins to add a contact. If you think better of it later on, see add more",
                " (page 4) or [this], 2 * 3.",
                "",
                " ∙ One item that is long enough to need a second row, which hangs under the",
                "   first.",
                " F1      help",
                " Ctrl-P  print",
                "",
                " kept   *as it is*",
            }));
  EXPECT_EQ(section.attribute_of("Ins"), on(Yellow, Blue));
  EXPECT_EQ(section.attribute_of("add more"), on(LightCyan, Blue));
  EXPECT_EQ(section.attribute_of("(page 4)"), kManualText);
  EXPECT_EQ(overview.picture({2, 2, 78, 5}),
            Picture({
                " 1  Contacts ...........................................................    1",
                "    1.1  Add ...........................................................    2",
                "",
                " 2  Tools ..............................................................    3",
                "    2.1  Add more ......................................................    4",
            }));
}

TEST(ManualSourceMistakes, NameTheirLine) {
  const std::string start = "title \"Guide\"\n@chapter One\n";
  std::string long_list;
  for (int row = 0; row < 59; ++row) long_list += "- item\n";
  const std::pair<std::string, std::string> mistakes[] = {
      {"Fine, but\nsee [two].", "4: 'two' is no heading or index entry"},
      {"@see one; two", "3: 'two' is no heading or index entry"},
      {"See [one", "3: the closing ] is missing"},
      {"@part Two", "3: expected @chapter"},
      {"@section", "3: a name is missing"},
      {"@index " + std::string(70, 'x'), "3: this index entry"},
      {"\n    " + std::string(77, 'x'), "4: this does not fit into 76 columns"},
      {"| no text", "3: a table row is"},
      {long_list, "2: this is too long for one page"},
  };
  for (const auto& mistake : mistakes) {
    EXPECT_THAT([&] { compile("A.MAN", start + mistake.first); },
                ThrowsMessage<SourceError>(HasSubstr("A.MAN:" + mistake.second)));
  }
}

}  // namespace
}  // namespace tools
