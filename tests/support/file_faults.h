#pragma once

#include <functional>

#include "tests/support/scratch.h"

namespace test {

enum class Fault {
  None,      ///< only counts
  Failure,   ///< this one change fails with an I/O error
  CutShort,  ///< half of this write is stored and the rest fails; the disk then recovers
  DiskFull,  ///< from here on no file can grow; a write that would is stored in part
  Death,     ///< this change is the last: the process is killed (see `run_in_child`)
};

/// While it exists, the n-th change to the disk (counted from 1) meets a fault. A change is a host
/// write, truncation, rename or removal; `platform::set_file_buffer_size(0)` makes every write of
/// the program one. Try every n until `struck` stays false.
class FileFaults : public UnsyncedDisk {
 public:
  explicit FileFaults(Fault fault = Fault::None, int nth_change = 0)
      : fault_(fault), nth_change_(nth_change) {}

  int changes() const { return changes_; }

  /// Whether the fault has made a call fail.
  bool struck() const { return struck_; }

  std::ptrdiff_t write(int descriptor, std::int64_t offset, std::string_view bytes) override;
  int truncate(int descriptor, std::int64_t size) override;
  int rename(const std::string& from, const std::string& to) override;
  int remove(const std::string& path) override;

 private:
  int change(const std::function<int()>& call);
  int fail(int error);

  Fault fault_;
  int nth_change_;
  int changes_ = 0;
  bool struck_ = false;
};

inline constexpr int kKilled = -1;

/// Runs `body` in a process of its own. Gives what it returns (0 to 255), or `kKilled` after
/// SIGKILL. The child's failed expectations, and any other signal, fail the test.
int run_in_child(const std::function<int()>& body);

}  // namespace test
