#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct Cost {
  double seconds = 0;
  double megabytes = 0;  ///< the peak of resident memory
};

/// A program on a pseudo-terminal of 80 by 25. Every call throws when it does not do as expected.
/// Each step's keys go in one write, as a terminal sends each key's bytes at once: with `ESCDELAY`
/// at 0, as bench/run sets it, an Esc at the end of a write is the Esc key without a wait.
class TerminalRun {
 public:
  explicit TerminalRun(std::vector<std::string> command);
  ~TerminalRun();  ///< kills a program that is still running
  TerminalRun(const TerminalRun&) = delete;
  TerminalRun& operator=(const TerminalRun&) = delete;

  /// Types the keys and gives the seconds until the program sends `word`. It sends only the cells
  /// that change, so the word has to appear in new colours or on blanks.
  double step(std::string_view keys, std::string_view word);

  /// Types the keys and waits for the program to succeed. The time counts from its start.
  Cost finish(std::string_view keys = "");

  double seconds_since_start() const;

  /// Leaves the program alone for a while, and gives the share of a core that it used meanwhile.
  double idle_load(double seconds);

 private:
  void type(std::string_view keys);

  /// False once the program has let go of the terminal.
  bool receive(int milliseconds);

  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::string name_;
  std::string received_;
  int terminal_ = -1;
  int process_ = 0;
};

}  // namespace bench
