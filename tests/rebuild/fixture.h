#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/program.h"
#include "tests/support/data_set_builder.h"
#include "tests/support/scripted_console.h"

namespace test {

/// KVFIX on a data set in the scratch home.
class KvfixTest : public ConsoleTest {
 protected:
  /// Runs the program afresh on the script so far.
  platform::ProgramEnd run(const std::string& argument = "");

  /// A whole run with the answer 'Y' or 'N' to the purge question, which must end well.
  void fix(char purge);

  /// Ann Lee and Bo Kim with memos and records in every file, and between them a deleted contact.
  static void make_sample();

  /// Adds a record as an import does, without keys.
  static void import(contacts::FileId file, FieldValues values);

  /// Overwrites four bytes of a record.
  void poke(contacts::FileId file, contacts::RecordNumber record, std::size_t offset,
            std::int32_t value) const;

  /// A field of every live record, trimmed; for a memo, its text.
  std::vector<std::string> column(const contacts::Field& field) const;

  /// Every field of every file.
  std::vector<std::vector<std::string>> contents() const;

  std::vector<std::string> faults() const;
  std::vector<std::string> drafts() const;

  Files files() const { return scratch.files(); }
  void restore(const Files& saved) const;

  Screenshot shot;
};

}  // namespace test
