#pragma once

#include <string>
#include <vector>

#include "runtime/database/database.h"
#include "runtime/text/strings.h"
#include "tests/transfer/transfer_test.h"
#include "transfer/export/export.h"

namespace test {

class ExportTest : public TransferTest {
 protected:
  /// Accepts the data file and all of its fields.
  static constexpr std::string_view kToCriteria = "<F10><F10>";

  /// From the criteria, with none: the order is the first index, or none.
  static constexpr std::string_view kByIndex = "<F10>";
  static constexpr std::string_view kAsStored = "<Enter><PgUp><F10>";

  /// From the Output Control window.
  static constexpr std::string_view kToTextFile = "B<End>OUT.TXT<F10>";
  static constexpr std::string_view kLeave = "<Esc><Esc>";

  /// NAME, which has the index, CITY, AGE and BORN.
  void define_people(const std::vector<Row>& rows,
                     runtime::StringForm form = runtime::StringForm::ZeroTerminated) {
    using transfer::FieldKind;
    people = define({{.name = "NAME", .picture = "8X", .index_number = 1},
                     {.name = "CITY", .picture = "6X"},
                     {.name = "AGE", .kind = FieldKind::Number, .picture = "3#"},
                     {.name = "BORN", .picture = "##/##/####"}},
                    form);
    add_rows(people, rows);

    runtime::IndexFile index;
    create_index_file_retry(index, "DEMO.K1", 8, runtime::Duplicates::Allowed);
    for (int number = 1; number <= std::ssize(rows); ++number) {
      add_key_retry(index, number, runtime::pad_to_width(rows[number - 1][0], 8));
    }
    close_index_file_retry(index);
  }

  void define_four_people(runtime::StringForm form = runtime::StringForm::ZeroTerminated) {
    define_people({{"Moss", "Oslo", " 41", "02011954"},
                   {"Abel", "Rome", "  9", "12311985"},
                   {"Zorn", "Bern", " 70", "06151925"},
                   {"Kent", "Oslo", " 33", "01011962"}},
                  form);
  }

  /// People whose cities count up from "c1", and whose names are in turn "Even" and "Odd".
  void define_crowd(int count) {
    std::vector<Row> rows;
    for (int number = 1; number <= count; ++number) {
      rows.push_back({number % 2 == 0 ? "Even" : "Odd", "c" + std::to_string(number), "  1", ""});
    }
    define_people(rows);
  }

  /// The first item of each exported line, with blanks between. The file is removed.
  std::string exported_names() {
    const std::string text = scratch.read("OUT.TXT");
    std::filesystem::remove(scratch.home() / "OUT.TXT");
    std::string names;
    for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
      names += " " + text.substr(at + 1, text.find('"', at + 1) - at - 1);
    }
    return runtime::trim(names);
  }

  /// Runs an export into a text file, with these keys from the criteria to the output.
  std::string names_exported(std::string_view keys) {
    type(kToCriteria).type(keys).type(kToTextFile).type(kLeave);
    transfer::run_export(people);
    return exported_names();
  }

  transfer::HandOver people;
};

}  // namespace test
