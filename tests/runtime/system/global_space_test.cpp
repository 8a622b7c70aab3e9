#include "runtime/system/global_space.h"

#include <gtest/gtest.h>

#include "platform/environment.h"
#include "platform/program.h"
#include "platform/state.h"
#include "runtime/system/shared_space.h"
#include "runtime/text/bytes.h"
#include "tests/support/scratch.h"
#include "tests/support/system_probe.h"

namespace {

using namespace runtime;
using platform::SharedMemory;
using test::run_probe;

struct GlobalSpace : testing::Test {
  test::Scratch scratch;
};

std::optional<SharedMemory> block_of(std::string_view argument) {
  return SharedMemory::attach(decode_space_argument(argument.substr(4)).value());
}

std::string bytes_of_space() {
  const SharedMemory block = block_of(global_space_argument()).value();
  return {block.bytes().begin(), block.bytes().end()};
}

TEST_F(GlobalSpace, AnAddressIsSpelledLowHalfBytesFirst) {
  EXPECT_EQ(encode_space_argument(0x9FC0'001A), ":1000<?9");
  EXPECT_EQ(decode_space_argument(":1000<?9"), 0x9FC0'001A);
}

TEST_F(GlobalSpace, ANewSpaceHasItsLayoutAndGoesAtTheEnd) {
  platform::set_command_line({scratch.home() / "contactbook.exe"});
  ByteWriter expected;
  expected.terminated_text("KESTRAVO", 9).i32(539).terminated_text("********", 9);
  expected.terminated_text("CONTACTB", 9).u8(0).terminated_text("Quendal Software Pty. Ltd.", 41);
  expected.zeros(80 + 385).bytes("C");

  std::string argument;
  platform::run_to_end([&] {
    EXPECT_EQ(bytes_of_space(), expected.written());
    argument = global_space_argument();
  });
  EXPECT_FALSE(block_of(argument));
}

TEST_F(GlobalSpace, AChildOfEitherLibraryAttachesAndConvertsIt) {
  const struct {
    StringForm parent;
    const char* child;
    std::string_view name_field;
    char mark;
  } cases[] = {
      {StringForm::ZeroTerminated, "application", {"EIGHTCHR\0", 9}, 'C'},
      {StringForm::ZeroTerminated, "utility", "\10EIGHTCHR", 'P'},
      {StringForm::Counted, "application", {"EIGHTCHR\0", 9}, 'C'},
      {StringForm::Counted, "utility", "\10EIGHTCHR", 'P'},
  };
  for (const auto& [parent, child, name_field, mark] : cases) {
    platform::forget_program_state();
    init_global_space(parent);
    set_global_text(GlobalText::OperatorName, "EIGHTCHR");
    set_access_level(7);

    EXPECT_EQ(run_probe({child, global_space_argument()}), "inherited EIGHTCHR 7");
    EXPECT_EQ(bytes_of_space().substr(13, 9), name_field);
    EXPECT_EQ(bytes_of_space().back(), mark);
    EXPECT_EQ(global_text(GlobalText::Organisation), "Quendal Software Pty. Ltd.");
    EXPECT_EQ(global_text(GlobalText::FreeText), "from the child");
  }
}

TEST_F(GlobalSpace, ArgumentsThatNameNoSpaceAreIgnored) {
  const SharedSpace too_small = find_or_create_space("KESTRAVO", 10, StringForm::Counted);
  const SharedSpace other_tag = find_or_create_space("SOMEBODY", 526, StringForm::Counted);
  const auto naming = [](platform::FarAddress at) { return "KVGV" + encode_space_argument(at); };
  const platform::FarAddress standard_output = (other_tag.block.address() & ~0x3FFU) + 1;
  std::vector<std::string> arguments{
      "application",
      "KVGV",
      "KVGV????????",
      naming(too_small.block.address()),
      naming(other_tag.block.address()),
      naming(standard_output),
      global_space_argument().substr(0, 11),
      "kvgv" + global_space_argument().substr(4),
  };
  EXPECT_EQ(run_probe(arguments), "own ******** 0");

  arguments.push_back(global_space_argument());
  EXPECT_EQ(run_probe(arguments), "inherited ******** 0");
}

TEST_F(GlobalSpace, NothingOutlivesAKilledCreator) { EXPECT_FALSE(block_of(run_probe({"die"}))); }

}  // namespace
