#include <gmock/gmock.h>

#include "tests/fuzz/target.h"

namespace test::fuzz {

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

namespace {

class FuzzTarget : public testing::TestWithParam<Target> {};

// A seed whose keys have lost their way would leave the fuzzer at the first screen, finding
// nothing.
TEST_P(FuzzTarget, HasSeedsThatReachTheirAim) {
  const Target& target = GetParam();
  const Files sound = target.sound_files();
  for (const Seed& seed : target.seeds) {
    const std::string& name = seed.files.front();
    Trial trial(sound, {key_bytes(seed.keys), {{name, sound.at(name)}}});
    bool reached = seed.reaches.empty();
    trial.watchers.emplace_back([&] { reached = reached || screen().contains(seed.reaches); });
    target.run(trial);
    EXPECT_TRUE(reached) << seed.keys << " does not show " << seed.reaches << "; "
                         << trial.end.reason << screen();
  }
}

INSTANTIATE_TEST_SUITE_P(Each, FuzzTarget, testing::ValuesIn(all_targets()),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace test::fuzz
