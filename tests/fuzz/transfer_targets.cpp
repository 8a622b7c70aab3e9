// XFERO, whole, and its reading of foreign files by itself.

#include <gmock/gmock.h>

#include "runtime/text/bytes.h"
#include "tests/fuzz/sound_files.h"
#include "tests/fuzz/target.h"
#include "tests/support/data_set_checker.h"
#include "tests/support/dbase_file.h"
#include "tests/support/key_names.h"
#include "transfer/import/conversion.h"
#include "transfer/import/dbase.h"
#include "transfer/import/extraction.h"
#include "transfer/menu/program.h"
#include "transfer/shell/selection.h"
#include "utility_runtime/keystroke_file.h"
#include "utility_runtime/start_up.h"

namespace test::fuzz {
namespace {

using namespace transfer;

// Typed in a seed of the definition target, and also stored as VIEW.KEY to be played from there.
constexpr std::string_view kViewDefinition = "v<Down>fnn<Esc><Up>ft<Esc><Esc>";

Files foreign_files() {
  // Six items: the quotes keep the comma inside the first, and the doubled ones stand for quotes
  // inside the third. The 50 commas added below make 56 items, most of them empty.
  const std::string contact = R"("Delta, Inc",di,"the ""Fox""",-12.50,24/12/1970,(555) 123-4567)";
  const std::string line = contact + std::string(50, ',') + "\r\n";
  // IN.CSV has a byte order mark, an empty line between its two records and a closing \x1A. A
  // record of IN.DBF takes 21 bytes, one for the deletion mark and 5 + 2 + 8 + 5 for its fields:
  // the first is live, the second is marked deleted by `*`, and the third has a blank date and a
  // number written 1e3.
  return {
      {"IN.CSV", "\xEF\xBB\xBF" + line + "\n" + line + "\x1A"},
      {"IN.SDF", "Delta     24121970 54" + std::string(600, ' ') + "\r\n"},
      {"IN.DBF", dbase_file({{"WHO", 5}, {"NOTE", 2, 'M'}, {"BORN", 8, 'D'}, {"SUM", 5, 'N'}},
                            " Delta 119701224 1.50*Gone                 Echo  2          1e3\x1A")},
  };
}

std::string printer_definitions() {
  runtime::ByteWriter file;
  for (const char* letter : {"N", "C"}) {
    file.counted_text(letter, 2).counted_text("A type", 51).counted_text("\x1B@", 51);
  }
  return file.written();
}

std::string keystroke_file(std::string_view keys) {
  std::string lines;
  for (const runtime::Key key : parse_keys(keys)) lines += utility_runtime::keystroke_line({key});
  return lines;
}

Files xfero_with_data() {
  // In a sum the right side wins, so the files in braces replace any of the same name from before.
  return delivered_files({"XFERO.DMU", "KVERROR.FIL", "starter/VQ.DD1", "starter/VQ.DD2"}) +
         sample_data_set() + foreign_files() +
         Files{
             {"XFERO.OPT", options_bytes({"C:\\", "VQ", "VQ1.DAT", 1})},
             {"XFERO.DEF", "\x4F\x3E\x3F\x3F\x7E\x70\x70\x70\x7E\x70\x4F\x2F\x2E"},
             {"KVATTR.SET", "AV=112\r\nIV=7\r\nEV=15\r\nSNOW=N\r\n"},
             {"KVPRINT.DEF", printer_definitions()},
             {"VIEW.KEY", keystroke_file(kViewDefinition)},
             {"EXPORT.KEY", keystroke_file("e<F10><F10><F10>B<End>out.txt<F10>")},
         };
}

void use_xfero(Trial& trial) { trial.run(run_xfero); }

void play_keystrokes(Trial& trial) {
  // The replaced file is the one played. The seed types nothing, so its keys come from that file.
  trial.run(run_xfero, {trial.replaced.contains("VIEW.KEY") ? "-SVIEW.KEY" : "-SEXPORT.KEY"});
}

/// An import leaves the indexes behind, but whatever it is fed the data file stays well-formed.
void import_into_sound_data(Trial& trial) {
  trial.run(run_xfero);
  // Only faults of VQ1.DAT that match one of the four alternatives count; others, such as those of
  // a stale index, are let through.
  EXPECT_THAT(data_set_faults(trial.scratch.home()),
              testing::Not(testing::Contains(testing::ContainsRegex(
                  "VQ1.DAT.*(STATUS record|inside a record|free chain|memo)"))));
}

std::vector<FieldDefinition> fields_of_every_kind() {
  using enum FieldKind;
  // The width counts what is stored, not what is shown: `(###) ###-####` keeps its ten digits and
  // `##/##/##` six, but `6#.2#` keeps the point too, 6 + 1 + 2 = 9.
  return {{.picture = "U11L", .width = 12},
          {.picture = "(###) ###-####", .width = 10},
          {.kind = Number, .picture = "3#", .width = 3},
          {.kind = Number, .picture = "6#.2#", .width = 9},
          {.kind = Date, .picture = "##/##/##", .width = 6},
          {.kind = Date, .picture = "##/##/####", .width = 8}};
}

/// Every character of a field is filled, and none with a zero, which would end its text.
void convert_to_every_kind(std::string_view foreign) {
  using enum ForeignDates;
  for (const FieldDefinition& field : fields_of_every_kind()) {
    for (const ForeignDates dates : {DayMonthYear, MonthDayYear, YearDayMonth, YearMonthDay}) {
      // The buffer starts as zeros, so a character that the conversion does not write is caught by
      // the count below.
      std::vector<char> stored(field.width);
      convert_import_field(foreign, field, dates, stored);
      EXPECT_EQ(std::count(stored.begin(), stored.end(), '\0'), 0) << field.picture;
      // The order of day, month and year matters to dates alone. One text thus takes 4 conversions
      // for the other fields and 2 * 4 for the dates, 12 in all.
      if (field.kind != FieldKind::Date) break;
    }
  }
}

void convert_lines(Source source) {
  // Has to come before the first line is read, or the mark would become part of its first item.
  skip_byte_order_mark(source);
  ForeignRecord record;
  while (const std::optional<std::string_view> line = read_line(source)) {
    EXPECT_LE(line->size(), kLongestForeignRecord);
    record.bytes = *line;
    split_items(record);
    // Six places name an item by its number, the last two a column by offset and length. In IN.SDF
    // the 8 bytes at offset 10 are 24121970, and the 3 at offset 18 are a blank and 54.
    for (const FieldPlace& place :
         {FieldPlace{1}, {2}, {3}, {4}, {5}, {6}, {0, 10, 8}, {0, 18, 3}}) {
      if (const auto text = extract_foreign_field(record, place)) convert_to_every_kind(*text);
    }
  }
}

void convert_dbase_records(Source source) {
  const std::optional<DbaseHeader> header = read_dbase_header(source);
  // A header has to come back exactly when no fault is noted.
  EXPECT_EQ(header.has_value(), source.fault == SourceFault::None);
  if (!header) return;
  while (const std::optional<std::string_view> bytes = read_dbase_record(source, *header)) {
    for (const DbaseField& field : header->fields) {
      const std::optional<std::string_view> text =
          extract_foreign_field({*bytes}, {.offset = field.position, .length = field.length});
      // Unlike the items of a line, which may be missing, a field that an accepted header
      // describes must lie inside each record.
      ASSERT_TRUE(text) << field.name;
      convert_to_every_kind(*text);
    }
  }
}

void convert_foreign_files(Trial& trial) {
  trial.run([&] {
    utility_runtime::start_utility_library();
    // The name decides the reader: IN.DBF is read as dBASE, the others line by line.
    for (const auto& [name, bytes] : trial.replaced) {
      (name == "IN.DBF" ? convert_dbase_records : convert_lines)(source_of(bytes));
    }
  });
}

}  // namespace

Targets transfer_targets() {
  // For S and in.sdf without a layout this gives i<F10>S<End>in.sdf<F10><F10>A and then the Enters
  // and Zs. `layout` holds the extra keys that IN.DBF needs before the second of those F10s.
  const auto import = [](const std::string& format, const std::string& name,
                         const std::string& layout) {
    return "i<F10>" + format + "<End>" + name + "<F10>" + layout +
           "<F10>A<Enter><Enter>Z<Enter>Z<Enter>Z<Enter>Z<Enter>";
  };
  const std::string imported = "I M P O R T A N T";
  const std::string to_criteria = "e<F10><F10>";
  const std::string print = to_criteria + "<F10>P<F10><Enter>";
  // Stops where the output is chosen, so each use adds its own: B with a file name, or P for the
  // printer.
  const std::string by_date_and_number =
      "sf<Right*2><Enter><Esc>" + to_criteria +
      "<PgDn*11><Enter>GT<Enter>1/2/2003<Enter>O<PgDn*9><Enter>EQ<Enter>{RECORD_NO}<Enter>"
      "X<PgDn*9><Enter>LT<Enter>-1.5<F10>";
  const std::vector<std::string> definition{"VQ.DD1", "VQ.DD2"};
  return {
      {"definition",
       xfero_with_data,
       use_xfero,
       {{definition, std::string(kViewDefinition) + "sf<Right><Enter>", "Field Definition"},
        {definition, import("B", "in.csv", ""), imported},
        {definition, to_criteria + "<PgDn><Enter>NE<Enter>1<F10>V<Right*9><Down>", "Acme"},
        {definition, to_criteria + "<Enter><PgUp><PgUp><F10><F10>S<End>out.txt<F10>",
         "Output Control"},
        {definition, import("S", "in.sdf", ""), imported},
        {definition, by_date_and_number + "B<End>out.txt<F10>", "Output Control"},
        {definition, print, "printer is online"}}},
      {"export",
       xfero_with_data,
       use_xfero,
       {{{"VQ1.DAT", "VQ1.K1"},
         to_criteria + "<F10>V<Down><Right*9><Up><Esc>B<End>out.txt<F10>",
         "Acme"},
        {{"VQ1.DAT"},
         to_criteria + "<Enter><PgUp><PgUp><F10><PgDn><F10>S<End>out.txt<F10>",
         "Output Control"},
        {{"VQ3.DAT", "VQ3.K1"},
         "sf<Right*2><Enter><Esc>" + to_criteria + "<F10>V<Down*3><Up*2>",
         "Brill"},
        {{"VQ3.DAT"}, by_date_and_number + "P<F10><Enter>", "printer is online"},
        {{"VQ1.DAT", "KVPRINT.DEF"}, print, "printer is online"}}},
      {"settings",
       xfero_with_data,
       use_xfero,
       {{{"XFERO.OPT", "KVATTR.SET"}, " os<Enter><Enter>l<Enter><Esc>v<Esc>", "VQ7.DAT"},
        {{"XFERO.DEF", "XFERO.DMU"},
         "<F1> <End><Left><Down><Up><Enter><Left><Enter>m<Down><Enter><AltP><Esc><Esc>v<Esc>",
         "Screen Text"},
        {{"KVERROR.FIL"}, "sp<F5>\\gone<Enter><Esc><Esc>ol<F5>gone<Enter>", "File not found"}}},
      {"keystrokes", xfero_with_data, play_keystrokes, {{{"VIEW.KEY", "EXPORT.KEY"}}}},
      {"import",
       xfero_with_data,
       import_into_sound_data,
       {{{"IN.CSV"}, import("B", "in.csv", ""), imported},
        {{"IN.SDF"}, import("S", "in.sdf", ""), imported},
        {{"IN.DBF"}, import("D", "in.dbf", "<Right><Enter><Down><Enter>"), imported}}},
      {"conversion", foreign_files, convert_foreign_files, {{{"IN.CSV", "IN.SDF", "IN.DBF"}}}},
  };
}

}  // namespace test::fuzz
