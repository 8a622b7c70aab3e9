#include "runtime/system/program_block.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/environment.h"
#include "tests/support/scratch.h"
#include "tests/support/system_probe.h"

namespace {

using namespace runtime;
using namespace std::string_literals;

constinit const auto kBlock = program_block("\x94MARK", "old");

struct ProgramBlocks : testing::Test {
  test::Scratch scratch;
};

TEST_F(ProgramBlocks, ARunningProgramRewritesItselfForItsNextStart) {
  const std::string program = scratch.home() / "probe";
  std::filesystem::copy_file(SYSTEM_PROBE, program);
  std::string image = scratch.read("probe");
  const std::string marker = "\x94KVTEST_";
  const std::size_t place = image.find(marker);
  ASSERT_NE(place, std::string::npos);
  ASSERT_EQ(place, image.rfind(marker));

  EXPECT_EQ(test::run_probe({"block", "new1"}, program), "old\0 written"s);
  EXPECT_EQ(test::run_probe({"block", "too long"}, program), "new1 refused");
  EXPECT_TRUE(scratch.read("probe") == image.replace(place + marker.size() + 1, 4, "new1"));
}

TEST_F(ProgramBlocks, TheMarkerIsFoundWhereverItLies) {
  platform::set_command_line({scratch.home() / "program"});
  const std::string filler(1000, '.');
  const std::pair<std::string, std::string> surroundings[] = {
      {"", filler}, {filler, ""}, {filler + "\x94\x94MA", filler}, {"", "\x94MARK\0cu"s}};
  for (const auto& [before, after] : surroundings) {
    scratch.write("program", before + "\x94MARK\0old"s + after);
    EXPECT_TRUE(write_block_into_program_file(kBlock, "new"));
    EXPECT_EQ(scratch.read("program"), before + "\x94MARK\0new"s + after);
  }

  scratch.write("program", filler);
  EXPECT_FALSE(write_block_into_program_file(kBlock, "new"));
  EXPECT_EQ(scratch.read("program"), filler);
}

}  // namespace
