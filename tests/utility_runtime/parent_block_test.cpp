/*
 * Starts a probe program with different arguments and checks which memory blocks it takes over
 * from this process.
 */
#include "utility_runtime/parent_block.h"

#include <gtest/gtest.h>

#include "runtime/system/global_space.h"
#include "runtime/system/shared_space.h"
#include "tests/support/scratch.h"
#include "tests/support/system_probe.h"

namespace {

using namespace runtime;

TEST(ParentBlock, EachUnitTakesTheArgumentWithItsOwnTag) {
  const test::Scratch scratch;
  // The space has to stay alive here while the probes run, since they are given its address.
  const SharedSpace parent = find_or_create_space("KVPAPGEN", 401, StringForm::Counted);
  const std::string block = "KVGV" + encode_space_argument(parent.block.address());

  EXPECT_EQ(test::run_probe({"utility"}), "own ******** 0");
  // The parent block alone does not hand over the global space; that needs its own argument, as in
  // the next case.
  EXPECT_EQ(test::run_probe({"utility", block}), "own ******** 0 with a parent");
  EXPECT_EQ(test::run_probe({"utility", block, global_space_argument()}),
            "inherited ******** 0 with a parent");
}

}  // namespace
