/*
 * Repairs the same damaged files twice: once undisturbed, to learn the right result, and once in a
 * child process whose power is cut at the last screen. Equal files afterwards show that the work
 * is on disk before the program says it is complete. KVIOERR.OR is left out of that comparison on
 * both sides.
 */
#include "tests/rebuild/fixture.h"
#include "tests/support/file_faults.h"

namespace test {
namespace {

using namespace contacts;

/// With the answer to the purge question.
class KvfixCompleted : public KvfixTest, public testing::WithParamInterface<char> {};

INSTANTIATE_TEST_SUITE_P(WithAndWithoutPurge, KvfixCompleted, testing::Values('Y', 'N'));

/// The names of the files that are not as expected, or missing, or there too many.
std::vector<std::string> differing(const Files& found, const Files& expected) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : expected) {
    if (!found.contains(name) || found.at(name) != bytes) names.push_back(name);
  }
  // The first pass cannot see a file that only the found set has.
  for (const auto& [name, bytes] : found) {
    if (!expected.contains(name)) names.push_back(name + " (too many)");
  }
  return names;
}

TEST_P(KvfixCompleted, APowerCutAtItsLastScreenTakesNothingBack) {
  make_sample();
  import(FileId::Contacts, {{ kContact.name, "Eve Adams" }});
  import(FileId::NotePage5, {{ kNotePage5.record_no, "4" }});
  const Files old_files = files();
  fix(GetParam());
  Files new_files = files();
  new_files.erase("KVIOERR.OR");
  // If the repair changed nothing, the comparison at the end would pass without proving anything.
  ASSERT_FALSE(differing(new_files, old_files).empty());
  restore(old_files);

  const int outcome = run_in_child([&] {
    PowerCut disk(0);
    type(std::string{GetParam()} + "<F10>").expect_text("Process Completed").then([&] {
      disk.cut_now();
    });
    run();
    // Reached only if the run outlives the cut, which must count as a failure.
    return 1;
  });
  ASSERT_EQ(outcome, 0) << "the power is cut while the last screen waits";
  Files found = files();
  found.erase("KVIOERR.OR");
  EXPECT_THAT(differing(found, new_files), testing::IsEmpty());
}

}  // namespace
}  // namespace test
