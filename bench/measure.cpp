// measure FEW MANY [MOST]: times the programs in the directory that bench/run has prepared. Each
// figure is the median of several runs, and rivals take turns, so that both meet the same machine.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/terminal_run.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr int kLongRuns = 5;
constexpr int kLongestRuns = 3;  ///< of the work on a million contacts, which takes seconds

constexpr int kShortRuns = 15;
constexpr double kIdleSeconds = 3;
constexpr double kListPauseSeconds = 0.2;  ///< a list that has just opened drops the keys typed

/// How often to run a step of bulk work on COUNT contacts, given in digits.
int runs_for(const std::string& count) {
  constexpr std::size_t kDigitsOfAMillion = 7;
  return count.size() >= kDigitsOfAMillion ? kLongestRuns : kLongRuns;
}

// As the terminal sends them.
const std::string kEnter = "\r";
const std::string kEsc = "\x1B";
const std::string kEnd = "\x1B[F";
const std::string kF10 = "\x1B[21~";
const std::string kAltX = kEsc + 'x';

using Work = std::function<Cost()>;

Cost typical(std::vector<Cost> costs) {
  std::sort(costs.begin(), costs.end(), [](Cost a, Cost b) { return a.seconds < b.seconds; });
  Cost cost = costs[costs.size() / 2];
  for (const Cost each : costs) cost.megabytes = std::max(cost.megabytes, each.megabytes);
  return cost;
}

void print_heading(const std::string& work, const std::string& first, const std::string& second) {
  std::printf("\n%-30s %21s %21s %7s\n", work.c_str(), first.c_str(), second.c_str(), "ratio");
}

void compare(const char* name, int runs, const Work& first, const Work& second) {
  std::vector<Cost> firsts;
  std::vector<Cost> seconds;
  for (int run = 0; run < runs; ++run) {
    firsts.push_back(first());
    seconds.push_back(second());
  }
  const Cost one = typical(firsts);
  const Cost other = typical(seconds);
  std::printf("%-30s %9.1f ms %5.1f MB %9.1f ms %5.1f MB %7.2f\n", name, one.seconds * 1000,
              one.megabytes, other.seconds * 1000, other.megabytes, one.seconds / other.seconds);
  std::fflush(stdout);
}

/// On the disk before the clock starts, or the program would pay for syncing it.
void copy_afresh(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::copy(from, to);
  sync();
}

void require_lines(const fs::path& file, const std::string& count) {
  std::ifstream text(file);
  const auto lines = std::count(std::istreambuf_iterator<char>(text), {}, '\n');
  if (std::to_string(lines) != count) throw std::runtime_error(file.string() + " lacks rows");
}

Cost sqlite(const std::string& database, const std::vector<std::string>& commands) {
  std::vector<std::string> command{"sqlite3", "-bail", database};
  command.insert(command.end(), commands.begin(), commands.end());
  return TerminalRun(command).finish();
}

// Each of these is a whole run of a program, from its start to its end.
// A menu item is awaited without its first letter, which has a colour of its own.

Cost xfero_import(const std::string& set) {
  copy_afresh("none", "imported");
  TerminalRun xfero({"bin/xfero", "imported/VQ"});
  xfero.step("", "VQ1.DAT");
  xfero.step("i" + kF10 + kEnter + kEnd + "..\\" + set + "\\CONTACTS.CSV" + kF10, "ADDRESS1");
  xfero.step(kF10, "foreign");
  xfero.step(kEnter, "BEFORE");
  xfero.step(" " + kEsc, "ptions");
  const Cost cost = xfero.finish(kAltX + kEnter);
  if (fs::file_size("imported/VQ1.DAT") != fs::file_size(set + "/VQ1.DAT")) {
    throw std::runtime_error("the import lacks records");
  }
  return cost;
}

Cost sqlite_import(const std::string& set) {
  fs::remove("rows.db");
  sync();
  return sqlite("rows.db",
                {".read " + set + "/TABLE.SQL", ".import --csv " + set + "/CONTACTS.CSV contacts"});
}

/// Puts back the indexes from before there were records, as an import leaves the contacts', so that
/// every index comes out new: the work that sqlite3's CREATE INDEX does.
void make_indexes_stale(const std::string& set) {
  for (const fs::directory_entry& index : fs::directory_iterator("none")) {
    const std::string name = index.path().filename().string();
    if (name.starts_with("VQ") && name.find(".K") != std::string::npos) {
      fs::copy_file(index.path(), set + "/" + name, fs::copy_options::overwrite_existing);
    }
  }
  sync();
}

enum class Indexes { Sound, Stale, Purged };  ///< what KVFIX finds, or whether it purges

Cost kvfix_rebuild(const std::string& set, Indexes indexes) {
  if (indexes != Indexes::Sound) make_indexes_stale(set);
  TerminalRun kvfix({"bin/kvfix", set});
  kvfix.step("", "VQ7.DAT");
  kvfix.step((indexes == Indexes::Purged ? "y" : "n") + kF10, "Completed");
  return kvfix.finish(" ");
}

Cost sqlite_index(const std::string& set) {
  copy_afresh("rows.db", "indexed.db");
  return sqlite("indexed.db", {".read " + set + "/INDEXES.SQL"});
}

Cost xfero_export(const std::string& set, const std::string& count) {
  fs::remove(set + "/OUT.CSV");
  TerminalRun xfero({"bin/xfero", set + "/VQ"});
  xfero.step("", "VQ1.DAT");
  xfero.step("e" + kF10 + kF10 + kF10, "Destination");
  xfero.step("b" + kEnd + "OUT.CSV" + kF10 + kEsc + kEsc, "ptions");
  const Cost cost = xfero.finish(kAltX + kEnter);
  require_lines(set + "/OUT.CSV", count);
  return cost;
}

Cost sqlite_export(const std::string& count) {
  fs::remove("out.csv");
  const Cost cost = sqlite("indexed.db", {".mode csv", ".output out.csv",
                                          "SELECT * FROM contacts ORDER BY COMPANY, LAST_NAME"});
  require_lines("out.csv", count);
  return cost;
}

void measure_bulk_work(const std::string& set, const std::string& count) {
  const int runs = runs_for(count);
  print_heading(count + " contacts", "ours", "sqlite3");
  compare(
      "CSV import", runs, [&] { return xfero_import(set); }, [&] { return sqlite_import(set); });
  const auto sqlite_indexes = [&] { return sqlite_index(set); };
  compare(
      "KVFIX, 14 indexes", runs, [&] { return kvfix_rebuild(set, Indexes::Stale); },
      sqlite_indexes);
  compare(
      "KVFIX, on sound indexes", runs, [&] { return kvfix_rebuild(set, Indexes::Sound); },
      sqlite_indexes);
  compare(
      "KVFIX, with a purge", runs, [&] { return kvfix_rebuild(set, Indexes::Purged); },
      sqlite_indexes);
  compare(
      "CSV export in company order", runs, [&] { return xfero_export(set, count); },
      [&] { return sqlite_export(count); });
}

/// KVFIX on contacts that each have a long note, which makes the data file twice as long: sqlite3
/// makes the same indexes of the same contacts, without their notes.
void measure_long_notes(const std::string& count) {
  print_heading(count + " contacts with notes", "ours", "sqlite3");
  sqlite_import("notes");
  compare(
      "KVFIX, 14 indexes", kLongRuns, [&] { return kvfix_rebuild("notes", Indexes::Stale); },
      [&] { return sqlite_index("notes"); });
}

/// KVFIX on contacts of whom every third has a row on each other screen, whose 16 indexes it makes
/// too: sqlite3 makes the contacts' indexes, as above.
void measure_other_screens(const std::string& set, const std::string& count) {
  const int runs = runs_for(count);
  print_heading(count + " contacts with rows", "ours", "sqlite3");
  sqlite_import(set);
  const auto sqlite_indexes = [&] { return sqlite_index(set); };
  compare(
      "KVFIX, 30 indexes", runs, [&] { return kvfix_rebuild(set, Indexes::Stale); },
      sqlite_indexes);
  compare(
      "KVFIX, with a purge", runs, [&] { return kvfix_rebuild(set, Indexes::Purged); },
      sqlite_indexes);
}

// Each of these starts at TELVINOR's first screen, and gives the seconds of its own step.

double reach_first_screen(TerminalRun& telvinor) { return telvinor.seconds_since_start(); }

double find_a_company(TerminalRun& telvinor) {
  telvinor.step("f" + kEnter, "ESC-Abort");
  const double seconds = telvinor.step("Mo" + kEnter, "characters");
  telvinor.idle_load(kListPauseSeconds);
  telvinor.step(kEnter, "Salutation");
  return seconds;
}

double save_a_contact(TerminalRun& telvinor) {
  telvinor.step("a", "Abort");
  telvinor.step("Nova" + kEnter + "Ada" + kEnter + kEnter + "Okafor", "r");
  const double seconds = telvinor.step(kF10, "Associate");  // shown once all is synced
  telvinor.step("n", "earch");
  return seconds;
}

/// On the largest set, `set`, of `many` contacts.
void measure_telvinor(const std::string& few, const std::string& many, const char* set) {
  const auto measure = [set](const char* name, double (*action)(TerminalRun&)) {
    const auto on = [action](const char* directory) {
      TerminalRun telvinor({"bin/telvinor", directory});
      telvinor.step("", "Salutation");
      const double seconds = action(telvinor);
      return Cost{seconds, telvinor.finish(kAltX + kEnter).megabytes};
    };
    compare(
        name, kShortRuns, [&] { return on(set); }, [&] { return on("few"); });
  };
  print_heading("TELVINOR", many + " contacts", few + " contacts");
  measure("To its first screen", reach_first_screen);
  measure("Find", find_a_company);
  measure("Saving a contact", save_a_contact);
}

void measure_waiting() {
  const auto measure = [](const std::vector<std::string>& command, std::string_view first_word) {
    TerminalRun program(command);
    program.step("", first_word);
    program.idle_load(kIdleSeconds / 10);  // the rest of its first screen
    std::printf("%-30s %9.2f %% of a core\n", fs::path(command.front()).filename().c_str(),
                program.idle_load(kIdleSeconds) * 100);
  };
  std::printf("\nWaiting for a key\n");
  measure({"bin/telvinor", "many"}, "Salutation");
  measure({"bin/kvfix", "many"}, "VQ7.DAT");
  measure({"bin/xfero", "many/VQ"}, "VQ1.DAT");
  measure({"dist/install"}, "Installing");
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  try {
    if (argc != 3 && argc != 4) throw std::runtime_error("start it through bench/run");
    bench::measure_bulk_work("few", argv[1]);
    bench::measure_bulk_work("many", argv[2]);
    bench::measure_long_notes(argv[2]);
    bench::measure_other_screens("rows", argv[2]);
    if (argc == 4) bench::measure_bulk_work("most", argv[3]);
    if (argc == 4) bench::measure_other_screens("most_rows", argv[3]);
    if (argc == 4) {
      bench::measure_telvinor(argv[1], argv[3], "most");
    } else {
      bench::measure_telvinor(argv[1], argv[2], "many");
    }
    bench::measure_waiting();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "measure: %s\n", error.what());
    return 1;
  }
}
