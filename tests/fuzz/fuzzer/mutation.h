#pragma once

#include "tests/fuzz/input.h"

namespace test::fuzz {

/// Changes the keys or one of the files. Most of our files are fixed-width records full of padding,
/// where libFuzzer's own mutations seldom hit a link or a length, so half of the changes aim there.
void mutate(Input& input, unsigned seed);

}  // namespace test::fuzz
