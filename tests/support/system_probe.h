#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"

namespace test {

/// Runs tests/probes/system_probe.cpp, or a copy of it, and gives what it wrote.
inline std::string run_probe(const std::vector<std::string>& arguments,
                             const std::string& program = SYSTEM_PROBE) {
  std::string output;
  const auto collect = [&output](std::string_view piece) { output += piece; };
  EXPECT_TRUE(platform::run_child_captured({program, arguments}, collect));
  return output;
}

}  // namespace test
