#pragma once

#include <gmock/gmock.h>

#include <span>
#include <string>
#include <vector>

#include "tests/support/scripted_console.h"
#include "transfer/shell/hand_over.h"

namespace test {

/// One data record: a text for each field that is not a memo.
using Row = std::vector<std::string>;

/// Stores the text at the field's full width: filled up with blanks, or cut.
void write_field(std::span<char> record, const transfer::FieldDefinition& field,
                 runtime::StringForm form, std::string_view text);

/// XFERO as its menu leaves it for an import or an export: the library runs, the fixed windows are
/// built, and the data directory is the home, C:\.
class TransferTest : public ConsoleTest {
 protected:
  TransferTest();

  /// Writes DEMO.DD1, DEMO.DD2 and an empty DEMO.DAT, and selects that file. A field needs a name,
  /// a kind and a picture, from which offsets and widths follow. One with an `index_number` gets a
  /// key of its width, with duplicates, in a file DEMO.K<number> that is not made.
  static transfer::HandOver define(std::vector<transfer::FieldDefinition> fields,
                                   runtime::StringForm form = runtime::StringForm::ZeroTerminated);

  /// Copies the delivered VQ.DD1 and VQ.DD2, and selects a file. `DataSetBuilder` makes the data.
  transfer::HandOver define_contacts(int file_number = 1);

  static void add_rows(const transfer::HandOver& hand_over, const std::vector<Row>& rows);

  /// The live records in the file's order, their texts without trailing blanks.
  static std::vector<Row> stored_rows(const transfer::HandOver& hand_over);
};

}  // namespace test
