#pragma once

#include <string>
#include <vector>

#include "tests/fuzz/trial.h"

namespace test::fuzz {

/// A way through the program, from which the fuzzer starts.
struct Seed {
  std::vector<std::string> files;  ///< the fuzzer damages these, one to an input at first
  std::string keys;                ///< as `parse_keys` reads them
  std::string reaches;  ///< a text that the keys bring to the screen while the files are sound
};

struct Target {
  std::string name;
  Files (*sound_files)();
  void (*run)(Trial& trial);
  std::vector<Seed> seeds;
};

using Targets = std::vector<Target>;

Targets engine_targets();
Targets library_targets();
Targets contact_targets();
Targets transfer_targets();
Targets installer_targets();
Targets all_targets();

/// The target's first corpus.
std::vector<Input> seed_inputs(const Target& target, const Files& sound);

}  // namespace test::fuzz
