#include <filesystem>
#include <functional>
#include <string>

#include "platform/file.h"
#include "platform/program.h"
#include "tests/support/file_faults.h"
#include "tests/transfer/export/export_test.h"
#include "transfer/import/import.h"

namespace test {
namespace {

using namespace transfer;

/// The power is cut while XFERO waits at a screen, which is when the user believes the screen.
class PowerCutAtAScreen : public ExportTest {
 protected:
  /// Runs `job` in a process of its own on the keys, which the power cut ends at the first wait
  /// after them that shows `text`.
  void cut_at(std::string_view keys, std::string_view text, const std::function<void()>& job) {
    const int outcome = run_in_child([&] {
      PowerCut disk(0);
      type(keys).expect_text(text).then([&] { disk.cut_now(); });
      job();
      return 1;
    });
    ASSERT_EQ(outcome, 0) << "the power is cut at " << text;
  }
};

TEST_F(PowerCutAtAScreen, OfTheImportKeepsEveryRecordImportedBeforeIt) {
  const FieldDefinition name{.name = "NAME", .picture = "U11L"};
  const FieldDefinition age{.name = "AGE", .kind = FieldKind::Number, .picture = "3#"};
  struct Case {
    std::string source;
    std::string_view screen;
    std::vector<Row> rows;
  };
  const std::vector<Case> cases{
      {"a,1\nb,2\n", "I M P O R T A N T", {{"A", "  1"}, {"B", "  2"}}},
      {"a,1\nb,2\nc\n", "Too few fields in foreign file", {{"A", "  1"}, {"B", "  2"}}},
      {"a,1\nb,2\nc,x\n", "Record Number : 3", {{"A", "  1"}, {"B", "  2"}}},
  };
  for (const std::size_t buffer_size : {0, 256 << 10}) {
    platform::set_file_buffer_size(buffer_size);
    for (const auto& [source, screen, rows] : cases) {
      SCOPED_TRACE(std::string(screen) + ", buffer of " + std::to_string(buffer_size));
      const HandOver demo = define({name, age});
      scratch.write("IN.TXT", source);
      cut_at("<F10>B<End>in.txt<F10><F10>", screen, [&] { run_import(demo); });
      EXPECT_EQ(stored_rows(demo), rows);
    }
  }
}

TEST_F(PowerCutAtAScreen, AfterTheExportKeepsTheWholeFile) {
  define_four_people();
  type(kToCriteria).type(kAsStored).type(kToTextFile).type(kLeave);
  run_export(people);
  const std::string exported = scratch.read("OUT.TXT");
  ASSERT_EQ(std::count(exported.begin(), exported.end(), '\n'), 4);
  std::filesystem::remove(scratch.home() / "OUT.TXT");

  const std::string keys = std::string(kToCriteria).append(kAsStored).append(kToTextFile);
  cut_at(keys, "Output Control Window", [&] { run_export(people); });
  ASSERT_TRUE(scratch.exists("OUT.TXT"));
  EXPECT_EQ(scratch.read("OUT.TXT"), exported);
}

/// Runs the job (its keys and its call) in a process of its own with each directory sync in turn
/// failing, and has each end that met such a failure checked there. Gives their number.
int fail_each_directory_sync(const std::function<void()>& job,
                             const std::function<void(const platform::ProgramEnd&)>& check) {
  constexpr int kUntouched = 2;
  for (int sync = 1;; ++sync) {
    SCOPED_TRACE("failed directory sync " + std::to_string(sync));
    const int outcome = run_in_child([&] {
      const FileFaults faults(Fault::DirectorySync, sync);
      const platform::ProgramEnd end = platform::run_to_end(job);
      if (!faults.struck()) return kUntouched;
      check(end);
      return 0;
    });
    if (outcome != 0) return sync - 1;
  }
}

/// The export's file is its one new name; the import only writes files that are there already.
using ExportWithFailingSync = ExportTest;

TEST_F(ExportWithFailingSync, OfTheNewFilesNameFailsTheProgram) {
  define_four_people();
  const int failed = fail_each_directory_sync(
      [&] {
        // The next screen after a written file.
        type(kToCriteria).type(kAsStored).type(kToTextFile).expect_text("Output Control Window");
        type(kLeave);
        run_export(people);
      },
      [&](const platform::ProgramEnd& end) {
        EXPECT_EQ(end.status, 1);
        EXPECT_EQ(end.reason, "Cannot write C:\\OUT.TXT: Input/output error");
        std::filesystem::remove(scratch.home() / "OUT.TXT");
      });
  EXPECT_EQ(failed, 1);
}

}  // namespace
}  // namespace test
