#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/program.h"
#include "runtime/database/database.h"
#include "runtime/database/engine.h"
#include "runtime/text/bytes.h"
#include "tests/support/scripted_console.h"

namespace test {

inline constexpr std::size_t kRecordLength = 24;

/// A live record whose body is one letter over and over.
inline std::string record_of(char letter) {
  return std::string(4, '\0') + std::string(kRecordLength - 4, letter);
}

inline std::string numbered_key(int number) { return std::to_string(10000 + number); }

class DatabaseTest : public ConsoleTest {
 protected:
  /// Leaves the file closed.
  void make_data_file(std::string_view name, std::string_view letters) {
    runtime::DataFile made;
    ASSERT_TRUE(runtime::create_data_file_retry(made, name, kRecordLength));
    for (const char letter : letters) runtime::add_record_retry(made, record_of(letter));
    runtime::close_data_file_retry(made);
  }

  /// Keys of five characters for records 1 to `count`. Leaves the file closed.
  void make_index(std::string_view name, int count) {
    runtime::IndexFile made;
    runtime::create_index_file_retry(made, name, 5, runtime::Duplicates::Refused);
    for (int i = 1; i <= count; ++i) runtime::add_key_retry(made, i, numbered_key(i));
    runtime::close_index_file_retry(made);
  }

  std::int32_t number_at(const std::string& name, std::size_t offset) const {
    return runtime::ByteReader(scratch.read(name), offset).i32();
  }

  void patch(const std::string& name, std::size_t offset, std::string_view bytes) const {
    scratch.write(name, scratch.read(name).replace(offset, bytes.size(), bytes));
  }

  void patch_number(const std::string& name, std::size_t offset, std::int32_t value) const {
    patch(name, offset, runtime::ByteWriter().i32(value).written());
  }

  /// Runs a program that must die of this error, and returns what it leaves on standard error.
  std::string expect_fatal(runtime::IoResult code, const std::function<void()>& program) {
    std::optional<runtime::IoResult> shown;
    const platform::ProgramEnd end = platform::run_to_end([&] {
      runtime::engine().show_fatal_error = [&](runtime::IoResult fatal) { shown = fatal; };
      program();
    });
    EXPECT_NE(end.status, 0);
    EXPECT_EQ(shown, code);
    const std::string number = std::to_string(static_cast<int>(code));
    EXPECT_NE(scratch.read("KVIOERR.OR").find("Error " + number + " "), std::string::npos);
    return end.reason;
  }
};

}  // namespace test
