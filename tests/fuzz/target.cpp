/*
 * Joins the lists of targets, and turns a target's seeds into inputs that share the seed's keys
 * but replace one file each.
 */
#include "tests/fuzz/target.h"

namespace test::fuzz {

Targets all_targets() {
  Targets all;
  for (const Targets& some : {engine_targets(), library_targets(), contact_targets(),
                              transfer_targets(), installer_targets()}) {
    all.insert(all.end(), some.begin(), some.end());
  }
  return all;
}

std::vector<Input> seed_inputs(const Target& target, const Files& sound) {
  std::vector<Input> inputs;
  for (const Seed& seed : target.seeds) {
    const std::string keys = key_bytes(seed.keys);
    // `at` throws if a seed names a file that the target lacks.
    for (const std::string& name : seed.files) inputs.push_back({keys, {{name, sound.at(name)}}});
  }
  return inputs;
}

}  // namespace test::fuzz
