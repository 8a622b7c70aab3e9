// One program for all targets; scripts/fuzz drives it. libFuzzer passes over options with two
// dashes, so these stand beside its own:
//
//     --list           names the targets
//     --target=NAME    chooses one
//     --seeds=DIR      writes its first corpus, and ends
//     --show           prints the screen before each key

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>

#include "tests/fuzz/fuzzer/confinement.h"
#include "tests/fuzz/fuzzer/mutation.h"
#include "tests/fuzz/target.h"
#include "tests/support/key_names.h"

namespace {

using namespace test::fuzz;

/// libFuzzer knows a finding by the crash.
class AbortAtFailure : public testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (result.failed()) std::abort();
  }
};

// Filled once by LLVMFuzzerInitialize and then shared by all runs. The sound files are the base
// that every input is laid over.
struct Session {
  Target target;
  Files sound;
  bool show = false;
} session;

// Returns what follows the name in the first argument that starts with it: "--target=menus" gives
// "menus", and a bare "--list" gives an empty string, which still counts as present.
std::optional<std::string> option(std::span<char*> arguments, std::string_view name) {
  for (const std::string_view argument : arguments) {
    if (argument.starts_with(name)) return std::string(argument.substr(name.size()));
  }
  return std::nullopt;
}

void write_seeds(const std::filesystem::path& directory) {
  std::filesystem::create_directories(directory);
  int number = 0;
  for (const Input& input : seed_inputs(session.target, session.sound)) {
    std::ofstream(directory / ("seed-" + std::to_string(++number))) << input_bytes(input);
  }
}

// Names that are not among the sound files are dropped, so session.sound must be filled before the
// first input is read.
Input input_of(const std::uint8_t* data, std::size_t size) {
  return parse_input({reinterpret_cast<const char*>(data), size}, session.sound);
}

void show_wait(const Trial& trial) {
  std::cout << test::screen()
            << "Key: " << (trial.keys.empty() ? "none" : test::key_name(key_of(trial.keys.front())))
            << std::endl;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** values) {
  const std::span arguments(*values, *count);
  const bool list = option(arguments, "--list").has_value();
  for (const Target& target : all_targets()) {
    if (list) std::cout << target.name << '\n';
    // Without --target the option is empty and equals no name, so the target keeps its null run
    // function and the check below ends the program.
    if (target.name == option(arguments, "--target=")) session.target = target;
  }
  if (list) std::exit(EXIT_SUCCESS);
  if (session.target.run == nullptr) {
    std::cerr << "--target=NAME must name one of the targets that --list gives\n";
    std::exit(EXIT_FAILURE);
  }

  // Added before the sound files are made, so that a failure in making them also aborts. The
  // listener list owns the object and deletes it.
  testing::UnitTest::GetInstance()->listeners().Append(new AbortAtFailure);
  session.sound = session.target.sound_files();
  session.show = option(arguments, "--show").has_value();
  if (const std::optional<std::string> directory = option(arguments, "--seeds=")) {
    write_seeds(*directory);
    std::exit(EXIT_SUCCESS);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Trial trial(session.sound, input_of(data, size));
  if (session.show) trial.watchers.emplace_back([&] { show_wait(trial); });
  // Stands after the trial, whose home it needs. It is also destroyed first, so whatever the trial
  // does when it is made or cleared away is not confined.
  const Confinement confinement(trial.scratch.home());
  session.target.run(trial);
  if (session.show) std::cout << "End: " << trial.end.reason << std::endl;
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
  // Parsing first lets the change fall on the keys or a file's content and not on the marks
  // between them. If the result exceeds the room, the copy cuts its end, which is the tail of the
  // last file.
  Input input = input_of(data, size);
  mutate(input, seed);
  return input_bytes(input).copy(reinterpret_cast<char*>(data), room);
}
