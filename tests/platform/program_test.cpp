#include "platform/program.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/scratch.h"

namespace {

using namespace platform;

TEST(Program, EveryExitRoutineRunsAndTheFirstFailureIsKept) {
  const test::Scratch scratch;
  bool files_closed = false;
  const ProgramEnd end = run_to_end([&] {
    at_program_end([&] { files_closed = true; });
    at_program_end([] { fail_program("second"); });
    at_program_end([] { throw std::runtime_error("first"); });
  });
  EXPECT_TRUE(files_closed);
  EXPECT_EQ(end.status, kFailureStatus);
  EXPECT_EQ(end.reason, "Internal error: first");
}

}  // namespace
