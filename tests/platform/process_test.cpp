/*
 * Runs small shell scripts as child programs and checks their arguments, exit status and captured
 * output. Scripts come from `write_program`, which also makes them executable. A plain
 * `scratch.write` leaves that out, which one test uses to get a refusal.
 */
#include "platform/process.h"

#include "platform/paths.h"
#include "tests/support/scripted_console.h"

namespace platform {
namespace {

class Process : public test::ConsoleTest {
 protected:
  void write_program(const std::string& name, std::string_view content) {
    scratch.write(name, content);
    std::filesystem::permissions(scratch.home() / name, std::filesystem::perms::owner_all);
  }
};

TEST_F(Process, ChildGetsItsArgumentsUntouchedInTheCurrentDirectory) {
  write_program("tool.exe", "#!/bin/sh\nprintf '%s|' \"$@\" >seen\nexit 3\n");
  scratch.write("work/x", "");
  ASSERT_TRUE(change_directory("WORK"));
  // Each argument is printed with a "|" after it, so splitting or expansion by a shell would show.
  EXPECT_EQ(*run_child({"C:\\TOOL.EXE", {"a b", "$(c); *"}}), 3);
  EXPECT_EQ(scratch.read("work/seen"), "a b|$(c); *|");
}

TEST_F(Process, SaysWhyAChildDidNotStart) {
  write_program("TEXT.EXE", "touch ran\n");
  scratch.write("PLAIN.EXE", "#!/bin/sh\n");
  EXPECT_EQ(run_child({"NONE.EXE"}).status().code, DosError::FileNotFound);
  // Without a "#!" line the system cannot execute the text, and it must not be handed to a shell
  // instead.
  EXPECT_EQ(run_child({"TEXT.EXE"}).status().code, DosError::InvalidFormat);
  EXPECT_EQ(run_child({"PLAIN.EXE"}).status().code, DosError::AccessDenied);
}

TEST_F(Process, CapturedChildIsAnsweredYesAndAllItsOutputArrives) {
  write_program("ASK", "#!/bin/sh\nread a; read b; echo $a$b; head -c 200000 /dev/zero; kill $$\n");
  std::string output;
  // 143 is 128 plus 15, the number of SIGTERM, with which the script kills itself.
  EXPECT_EQ(*run_child_captured({"ASK"}, [&](std::string_view piece) { output += piece; }), 143);
  EXPECT_EQ(output.substr(0, 3), "YY\n");
  EXPECT_EQ(output.size(), 200003U);
}

}  // namespace
}  // namespace platform
