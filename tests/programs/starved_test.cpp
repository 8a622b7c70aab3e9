#include <gmock/gmock.h>
#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "contacts/data/fields.h"
#include "tests/support/data_set_builder.h"
#include "tests/support/scratch.h"
#include "tests/support/tmux.h"

// Each program is started again and again under a limit of its address space, or of its file
// handles, that rises step by step, and is given some work to do. At every limit it must either do
// the work or say what it lacks and end with status 1: never crash, hang, or blame a missing file.
//
// The sanitizers reserve terabytes of address space, so these tests run the release programs, which
// ./check builds before it runs the tests.

namespace test {
namespace {

namespace fs = std::filesystem;

const fs::path kRelease = TELVINOR_RELEASE_DIR;

constexpr std::string_view kOutOfMemory = "NOT ENOUGH MEMORY";
constexpr std::string_view kOutOfHandles = "Too many open files";
constexpr int kRunsAtOnce = 8;
constexpr int kFailureStatus = 1;
constexpr int kNotLoadedStatus = 127;

enum class Ending {
  Done,       ///< the whole dialogue, then status 0
  Refused,    ///< it said what it lacks, and ended with status 1
  NotLoaded,  ///< the loader gave up before the program began
  Other,
};

struct Attempt {
  int limit = 0;
  Ending ending = Ending::Other;
  std::string screen;  ///< the last, to show when it is wrong
  std::string damage;  ///< what it left unsound
};

/// A program, what it needs beside it, and a dialogue that works and ends it.
struct Program {
  std::vector<std::string> command;  ///< run in a directory of its own
  Dialogue work;
  std::function<void(const fs::path& directory)> set_up;
  std::map<std::string, std::string> environment;
  /// What a run left unsound in its directory; nothing when that is all right.
  std::function<std::string(const fs::path& directory)> damage = [](const fs::path&) {
    return std::string();
  };
};

/// A data or index file too short for its STATUS record keeps every later start from opening it.
std::string files_cut_short(const fs::path& directory) {
  constexpr std::uintmax_t kStatusRecordLength = 20;
  std::string damage;
  for (const auto& entry : fs::directory_iterator(directory)) {
    if (entry.path().filename().string().starts_with("VQ") &&
        entry.file_size() < kStatusRecordLength) {
      damage += entry.path().filename().string() + " has " + std::to_string(entry.file_size()) +
                " bytes. ";
    }
  }
  return damage;
}

/// Copies files of the release build, or a folder's files for a folder, into a directory.
void deliver(std::initializer_list<std::string_view> names, const fs::path& directory) {
  fs::create_directories(directory);
  for (const std::string_view name : names) {
    const fs::path source = kRelease / "bin" / name;
    if (fs::is_directory(source)) {
      for (const auto& entry : fs::directory_iterator(source)) {
        fs::copy_file(entry.path(), directory / entry.path().filename());
      }
    } else {
      fs::copy_file(source, directory / source.filename());
    }
  }
}

/// What the screen shows, with its rows run together: a message that names the program's path, as
/// the loader's does, is wrapped where the path is long.
std::string all_text(const Screenshot& shot) {
  std::string text;
  for (int row = 1; row <= shot.rows(); ++row) text += shot.text(1, row, platform::kScreenColumns);
  return text;
}

/// How the program ended, after a dialogue that was played through or cut short.
Ending ending_of(Tmux& terminal, bool played, std::string_view shortage) {
  const int status = terminal.exit_status();
  const std::string shown = all_text(terminal.screen());
  const auto shows = [&](std::string_view text) { return shown.find(text) != std::string::npos; };
  if (status == 0 && played) return Ending::Done;
  if (status == kFailureStatus && shows(shortage)) return Ending::Refused;
  if (status == kNotLoadedStatus &&
      (shows("error while loading shared") || shows("cannot allocate TLS"))) {
    return Ending::NotLoaded;
  }
  return Ending::Other;
}

/// A box that a key takes away. KVFIX's "Press any key to abort ..." is no such box: a key there
/// stops the work and asks whether to go on.
bool waits_for_any_key(const Screenshot& shot) {
  for (int row = 1; row <= shot.rows(); ++row) {
    std::string line = shot.line(row);
    std::transform(line.begin(), line.end(), line.begin(), [](char c) { return std::tolower(c); });
    const std::size_t prompt = line.find("press any key");
    if (prompt != std::string::npos && line.find("to abort", prompt) == std::string::npos) {
      return true;
    }
  }
  return false;
}

/// Plays the dialogue as far as the program lets it. A screen that waits for any key, such as the
/// shortage's own box, gets one. `started` runs once the first turn's text has come.
Ending play(Tmux& terminal, const Dialogue& work, std::string_view shortage,
            const std::function<void()>& started) {
  bool played = true;
  for (std::size_t turn = 0; turn < work.size() && played; ++turn) {
    played = false;
    while (!terminal.has_ended()) {
      const Screenshot shot = terminal.screen();
      if (shot.contains(work[turn].awaited)) {
        if (turn == 0 && started) started();
        terminal.type(work[turn].keys);
        played = true;
        break;
      }
      if (waits_for_any_key(shot)) terminal.type("x");
      if (!terminal.wait_until([&](const Screenshot& now) {
            return terminal.has_ended() || now.contains(work[turn].awaited) ||
                   now.picture({}) != shot.picture({});
          })) {
        return Ending::Other;
      }
    }
  }
  // Until it ends, a key for each box; a screen that stays as it is for long is a hang.
  while (!terminal.has_ended()) {
    const Screenshot shot = terminal.screen();
    if (waits_for_any_key(shot)) terminal.type("x");
    if (!terminal.wait_until([&](const Screenshot& now) {
          return terminal.has_ended() || now.picture({}) != shot.picture({});
        })) {
      return Ending::Other;
    }
  }
  return ending_of(terminal, played, shortage);
}

class Starved : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kRelease / "bin" / "telvinor")) {
      GTEST_SKIP() << "These run the release programs: build them first (scripts/build release), "
                      "or use ./check.";
    }
  }

  /// Runs the program once for each limit, several at a time, each in a fresh directory. Every
  /// directory is made first: a file still open for writing when another run forks could not be
  /// started.
  std::vector<Attempt> walk(
      const Program& program, const std::vector<int>& limits,
      const std::function<Attempt(const Program&, const fs::path&, int)>& once) {
    std::vector<fs::path> directories;
    for (std::size_t i = 0; i < limits.size(); ++i) {
      directories.push_back(scratch.home() / ("run" + std::to_string(++runs_made_)));
      program.set_up(directories.back());
    }
    std::vector<Attempt> runs;
    for (std::size_t first = 0; first < limits.size(); first += kRunsAtOnce) {
      std::vector<std::future<Attempt>> together;
      for (std::size_t i = first; i < std::min(limits.size(), first + kRunsAtOnce); ++i) {
        together.push_back(
            std::async(std::launch::async, once, program, directories[i], limits[i]));
      }
      for (auto& run : together) runs.push_back(run.get());
    }
    for (std::size_t i = 0; i < runs.size(); ++i) runs[i].damage = program.damage(directories[i]);
    return runs;
  }

  /// From the start, under `ulimit` with the option and the limit given.
  std::vector<Attempt> walk_limit(const Program& program, const std::string& option,
                                  std::string_view shortage, const std::vector<int>& limits) {
    return walk(program, limits, [=](const Program& each, const fs::path& directory, int limit) {
      std::vector<std::string> command{
          "/bin/sh", "-c", "ulimit " + option + ' ' + std::to_string(limit) + " && exec \"$@\"",
          "sh"};
      command.insert(command.end(), each.command.begin(), each.command.end());
      Tmux terminal(
          {.command = command, .directory = directory, .environment = with_home(each, directory)});
      const Ending ending = play(terminal, each.work, shortage, {});
      return Attempt{limit, ending, (std::ostringstream() << terminal.screen()).str()};
    });
  }

  /// Started freely, and then left with so many kilobytes of address space beyond what it has.
  std::vector<Attempt> walk_work(const Program& program, const std::vector<int>& extra) {
    return walk(program, extra, [](const Program& each, const fs::path& directory, int limit) {
      Tmux terminal({.command = each.command,
                     .directory = directory,
                     .environment = with_home(each, directory)});
      const Ending ending = play(terminal, each.work, kOutOfMemory, [&] {
        const rlimit cap{.rlim_cur = (address_space_of(terminal.process_id()) + limit) * 1024UL,
                         .rlim_max = RLIM_INFINITY};
        ::prlimit(terminal.process_id(), RLIMIT_AS, &cap, nullptr);
      });
      return Attempt{limit, ending, (std::ostringstream() << terminal.screen()).str()};
    });
  }

  static std::map<std::string, std::string> with_home(const Program& program,
                                                      const fs::path& directory) {
    std::map<std::string, std::string> environment = program.environment;
    if (environment.contains("HOME")) environment["HOME"] = directory / environment["HOME"];
    return environment;
  }

  /// In kilobytes.
  static std::size_t address_space_of(int process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmSize:"))
        return std::stoul(line.substr(line.find_first_of("0123456789")));
    }
    return 0;
  }

  static std::vector<int> steps(int from, int to, int step) {
    std::vector<int> limits;
    for (int limit = from; limit <= to; limit += step) limits.push_back(limit);
    return limits;
  }

  /// Every run did the work or said what it lacked; the loader alone may fail, and only below
  /// every limit at which the program began. With `both`, the walk saw a run of each kind.
  static void expect_sound(const std::vector<Attempt>& runs, bool both) {
    bool began = false;
    std::map<Ending, int> seen;
    for (const Attempt& run : runs) {
      ++seen[run.ending];
      const bool sound = run.ending == Ending::Done || run.ending == Ending::Refused ||
                         (run.ending == Ending::NotLoaded && !began);
      EXPECT_TRUE(sound) << "at " << run.limit << ":\n" << run.screen;
      EXPECT_EQ(run.damage, "") << "at " << run.limit;
      began = began || run.ending != Ending::NotLoaded;
    }
    EXPECT_GT(seen[Ending::Done], 0) << "no limit was enough: the walk must go higher";
    if (both) {
      EXPECT_GT(seen[Ending::Refused], 0) << "no limit was too low for the walk";
    }
  }

  Scratch scratch;
  int runs_made_ = 0;
};

TEST_F(Starved, TelvinorSaysWhatItLacks) {
  const Program telvinor{
      .command = {"./telvinor", "data"},
      .work = {{"Quit", "aAcme Ltd<F10>n"}, {"Acme Ltd", "qy"}},
      .set_up =
          [](const fs::path& directory) {
            deliver({"telvinor", "TCUA.MEN", "VQ.KVW", "VQ.KVH", "KVMANUAL.MAN"}, directory);
            deliver({"starter"}, directory / "data");
          },
      .damage = [](const fs::path& directory) { return files_cut_short(directory / "data"); },
  };
  expect_sound(walk_limit(telvinor, "-v", kOutOfMemory, steps(5000, 20000, 100)), true);
  expect_sound(walk_work(telvinor, steps(0, 1000, 500)), false);
  expect_sound(walk_limit(telvinor, "-n", kOutOfHandles, steps(5, 50, 5)), true);
}

TEST_F(Starved, KvfixSaysWhatItLacksAtStart) {
  const Program kvfix{
      .command = {"./kvfix", "."},
      .work = {{"Press Esc to Abort", "<Esc>"}},
      .set_up =
          [](const fs::path& directory) {
            deliver({"kvfix", "UTILITY.MAN", "starter"}, directory);
          },
  };
  expect_sound(walk_limit(kvfix, "-v", kOutOfMemory, steps(5000, 10000, 50)), true);
  expect_sound(walk_limit(kvfix, "-n", kOutOfHandles, steps(5, 9, 1)), true);
}

TEST_F(Starved, KvfixSaysWhatItLacksWhileItWorks) {
  {
    DataSetBuilder data;  // enough contacts for the indexes to be built side by side
    for (int contact = 0; contact < 600; ++contact) {
      data.contact({{contacts::kContact.company, "Company " + std::to_string(contact)}});
    }
  }
  const Program kvfix{
      .command = {"./kvfix", "."},
      .work = {{"Press Esc to Abort", "n<F10>"}},
      .set_up =
          [&](const fs::path& directory) {
            deliver({"kvfix", "UTILITY.MAN", "starter"}, directory);
            for (const auto& [name, bytes] : scratch.files()) {
              if (name.starts_with("VQ")) {
                std::ofstream(directory / name, std::ios::binary | std::ios::trunc) << bytes;
              }
            }
          },
      .damage =
          [](const fs::path& directory) {
            std::string damage = files_cut_short(directory);
            for (const auto& entry : fs::directory_iterator(directory)) {
              const std::string name = entry.path().filename().string();
              if (name.starts_with("KVFIX.")) damage += "the draft " + name + " is left; ";
            }
            return damage;
          },
  };
  expect_sound(walk_work(kvfix, steps(0, 6000, 250)), true);
}

TEST_F(Starved, XferoSaysWhatItLacks) {
  DataSetBuilder().contact({{contacts::kContact.company, "Acme"}});
  const Program xfero{
      .command = {"./xfero", "VQ"},
      .work = {{"VQ1.DAT", "i"},
               {"Alternative Datafile Definition Window", "<Esc>"},
               {"Import and Export for Telvinor", "<AltX>"},
               {"Quit Program", "<Enter>"}},
      .set_up =
          [&](const fs::path& directory) {
            deliver({"xfero", "XFERO.DMU", "KVERROR.FIL", "UTILITY.MAN", "starter"}, directory);
            for (const auto& [name, bytes] : scratch.files()) {
              if (name.starts_with("VQ") && !fs::exists(directory / name)) {
                std::ofstream(directory / name, std::ios::binary) << bytes;
              }
            }
          },
  };
  expect_sound(walk_limit(xfero, "-v", kOutOfMemory, steps(5000, 10000, 50)), true);
  expect_sound(walk_work(xfero, steps(0, 1000, 250)), false);
  expect_sound(walk_limit(xfero, "-n", kOutOfHandles, steps(7, 12, 1)), true);
}

TEST_F(Starved, TheInstallerSaysWhatItLacks) {
  const Program installer{
      .command = {(kRelease / "dist" / "install").string()},
      .work = {{"Welcome to Telvinor", "<Enter>"},
               {"Update your CONFIG.SYS?", "Y"},
               {"Update your AUTOEXEC.BAT?", "Y"},
               {"Reboot your Computer System ?", "Y"},
               {"Open the Diskette Door", "x"}},
      .set_up = [](const fs::path& directory) { fs::create_directories(directory / "home"); },
      .environment = {{"HOME", "home"}},
  };
  expect_sound(walk_limit(installer, "-v", kOutOfMemory, steps(5000, 8500, 50)), true);
  expect_sound(walk_work(installer, steps(0, 1000, 100)), true);
}

}  // namespace
}  // namespace test
