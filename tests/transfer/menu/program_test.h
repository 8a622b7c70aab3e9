#pragma once

#include <string>
#include <vector>

#include "platform/environment.h"
#include "platform/program.h"
#include "tests/support/data_set_builder.h"
#include "tests/support/fresh_run.h"
#include "tests/support/scripted_console.h"
#include "transfer/menu/program.h"

namespace test {

/// XFERO installed in C:\BIN, and an empty contact data set with its definition in C:\DATA.
class XferoTest : public ConsoleTest {
 protected:
  XferoTest() {
    scratch.deliver({"XFERO.DMU", "KVERROR.FIL", "KVMANUAL.MAN"}, "BIN");
    scratch.deliver({"starter/VQ.DD1", "starter/VQ.DD2"}, "DATA");
    DataSetBuilder("C:\\DATA\\");
  }

  /// Runs the whole program on the script, which ends at the menu; this adds the keys that quit.
  void run(std::vector<std::string> arguments = {"DATA/VQ"}) {
    type("<AltX><Enter>");
    const platform::ProgramEnd end = run_to_its_end(std::move(arguments));
    EXPECT_EQ(end.status, 0) << end.reason;
  }

  platform::ProgramEnd run_to_its_end(std::vector<std::string> arguments = {"DATA/VQ"}) {
    return run_afresh(transfer::run_xfero, scratch.home() / "BIN/xfero", std::move(arguments));
  }

  /// A step of the script: the status lines, as "path|definition|data file".
  void expect_selection(const std::string& expected) {
    then([expected] {
      std::string lines;
      for (const int row : {21, 22, 23}) {
        const std::string value = screen().text(19, row, 52);
        lines += (row > 21 ? "|" : "") + value.substr(0, value.find(' '));
      }
      EXPECT_EQ(lines, expected);
    });
  }
};

}  // namespace test
