#include "runtime/system/memory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <new>

#include "platform/file.h"
#include "platform/handle_limit.h"
#include "platform/program.h"
#include "platform/shared_memory.h"
#include "runtime/input/keyboard.h"
#include "runtime/system/handle_table.h"
#include "runtime/system/live_clock.h"
#include "tests/support/scripted_console.h"

namespace {

using namespace runtime;
using namespace platform;

using System = test::ConsoleTest;

TEST_F(System, AnExhaustedHeapShowsItsBoxAndFailsThroughTheExitRoutines) {
  test::Screenshot box;
  capture(box).type("x");
  bool files_closed = false;
  const ProgramEnd end = run_to_end([&] {
    init_heap_module();
    at_program_end([&] { files_closed = true; });
    std::get_new_handler()();  // the sanitizer would not let a real allocation fail
  });

  EXPECT_EQ(box.picture({18, 10, 47, 3}),
            test::Picture({"┌─────────────────────────────────────────────┐",
                           "│ NOT ENOUGH MEMORY Press Any Key to Continue │",
                           "└─────────────────────────────────────────────┘"}));
  EXPECT_EQ(box.attribute(18, 10), on(Black, LightGrey));
  EXPECT_FALSE(test::screen().contains("MEMORY"));
  EXPECT_NE(end.status, 0);
  EXPECT_TRUE(files_closed);
}

TEST_F(System, AFileTooLargeToBeReadWholeIsNoWantOfMemory) {
  scratch.write("BIG", "12345");
  const Status too_large = read_file("BIG", 4).status();
  EXPECT_EQ(too_large.reason(), "Too large");
  EXPECT_EQ(run_to_end([&] { end_for_want_of_resources(too_large); }).status, 0);

  expect_text("NOT ENOUGH MEMORY Press Any Key").type("x");
  const Status refused{.code = DosError::NotEnoughMemory, .host_error = ENOMEM};
  EXPECT_NE(run_to_end([&] { end_for_want_of_resources(refused); }).status, 0);
}

TEST(SystemWithoutTerminal, AFatalBoxStillLeavesItsOwnReason) {
  const test::Scratch scratch;
  EXPECT_EQ(run_to_end([] { fatal_memory_box("NOT ENOUGH MEMORY"); }).reason, "NOT ENOUGH MEMORY");
}

TEST_F(System, FreeingABlockTwiceIsFatal) {
  expect_text("Invalid pointer operation Press Any Key").type("x");
  HeapBlock block = replace_heap_text(nullptr, "text");
  EXPECT_STREQ(block.get(), "text");
  free_or_die(block);
  EXPECT_NE(run_to_end([&] { free_or_die(block); }).status, 0);
}

TEST_F(System, ADosBlockIsReachableByItsAddressUntilItIsFreed) {
  EXPECT_EQ(largest_dos_block(), SharedMemory::kLargest);
  DosBlock block = allocate_dos_block(100);
  ASSERT_TRUE(block);
  const FarAddress address = block->address();
  EXPECT_TRUE(SharedMemory::attach(address));
  free_dos_block(block);
  EXPECT_FALSE(block);
  EXPECT_FALSE(SharedMemory::attach(address));
}

TEST_F(System, ASmallHandleTableIsRaisedForTheRun) {
  const int hosts = handle_limit();
  ASSERT_TRUE(set_handle_limit(40));
  run_to_end([] {
    init_handle_table();
    EXPECT_EQ(handle_limit(), 255);
  });
  EXPECT_EQ(handle_limit(), 40);
  set_handle_limit(hosts);
}

TEST_F(System, TheLiveClockRunsUntilAKeyAndLeavesIt) {
  idle(2.5).type("x");
  const Attribute before = text_attribute();
  show_live_clock(60, 2, on(Yellow, Blue), ClockKind::TwentyFourHours);
  EXPECT_EQ(test::screen().text(60, 2, 8), "10:30:02");
  EXPECT_EQ(test::screen().attribute(60, 2), on(Yellow, Blue));
  EXPECT_EQ(text_attribute(), before);
  EXPECT_TRUE(key_waiting());
}

}  // namespace
