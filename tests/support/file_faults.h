#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "tests/support/scratch.h"

namespace test {

enum class Fault {
  None,           ///< only counts
  Failure,        ///< this one change fails with an I/O error
  CutShort,       ///< half of this write is stored and the rest fails; the disk then recovers
  DiskFull,       ///< from here on no file can grow; a write that would is stored in part
  Death,          ///< this change is the last: the process is killed (see `run_in_child`)
  DirectorySync,  ///< the n-th sync of a directory, counted apart from the changes, fails with EIO
};

/// While it exists, the n-th change to the disk (counted from 1) meets a fault. A change is a host
/// write, truncation, rename or removal; `platform::set_file_buffer_size(0)` makes every write of
/// the program one. Try every n until `struck` stays false.
class FileFaults : public UnsyncedDisk {
 public:
  explicit FileFaults(Fault fault = Fault::None, int nth_change = 0)
      : fault_(fault), nth_change_(nth_change) {}

  int changes() const { return changes_; }
  int directory_syncs() const { return directory_syncs_; }

  /// Whether the fault has made a call fail.
  bool struck() const { return struck_; }

  std::ptrdiff_t write(int descriptor, std::int64_t offset, std::string_view bytes) override;
  int truncate(int descriptor, std::int64_t size) override;
  int rename(const std::string& from, const std::string& to) override;
  int remove(const std::string& path) override;
  int sync(int descriptor) override;

 private:
  int change(const std::function<int()>& call);
  int fail(int error);

  Fault fault_;
  int nth_change_;
  int changes_ = 0;
  int directory_syncs_ = 0;
  bool struck_ = false;
};

/// While it exists, the power fails at the n-th change to the disk (counted from 1; with 0, only at
/// `cut_now`): a write, truncation, sync, rename, removal, or the creation of a file. Every file
/// then loses what it was given since its own last sync, and a create, rename or removal that no
/// sync of its directory followed is undone. The write that the power cuts may still leave a prefix
/// of its 512-byte sectors: `kept_sectors` of them, or all when there are fewer. Then the process
/// ends at once with the status that `last_words` gives (see `run_in_child`).
class PowerCut : public UnsyncedDisk {
 public:
  static constexpr std::size_t kSector = 512;

  explicit PowerCut(int nth_change, int kept_sectors = 0)
      : nth_change_(nth_change), kept_sectors_(kept_sectors) {}

  std::function<int(const PowerCut&)> last_words = [](const PowerCut&) { return 0; };
  /// With none, a file system that keeps the order of changes of name, or only the whole lot: the
  /// cut undoes every one that no sync of its directory followed. Else one that keeps each or loses
  /// it on its own: this is asked of each such change in a directory, counted there from 0, and
  /// those kept are made on the names that its last sync left, in their order. A rename is one
  /// change. What children do there is undone in either.
  std::function<bool(int)> keeps_name_change;
  /// Runs at each sync, for the time that it takes on a slow disk.
  std::function<void()> while_syncing;

  /// The sectors of the write that the power cut, or 0 when it cut something else.
  int sectors_cut() const { return sectors_cut_; }

  /// Cuts the power at once, as at a change: for the state once a screen says that a job is done.
  [[noreturn]] void cut_now() { cut(); }

  /// Lets the cut undo what child processes did in `directory` too. They sync with a `sync`
  /// command that writes to `sync_log`, one line for each file or directory that it syncs:
  /// "file DEVICE INODE" or "directory PATH/" (see `write_sync_logger`). A file that appears in
  /// the directory and that no such line names loses its bytes; a name that the children give or
  /// take there stays only when the directory was synced after it.
  void watch_children(const std::string& directory, const std::string& sync_log);

  int open(const std::string& path, int flags, int mode) override;
  std::ptrdiff_t write(int descriptor, std::int64_t offset, std::string_view bytes) override;
  int truncate(int descriptor, std::int64_t size) override;
  int sync(int descriptor) override;
  int rename(const std::string& from, const std::string& to) override;
  int remove(const std::string& path) override;

  /// A file by its device and inode.
  using Identity = std::pair<std::uint64_t, std::uint64_t>;

 private:
  /// A name as its directory was last synced: the file that it named, while that exists, and
  /// what the file then held.
  struct Named {
    std::optional<Identity> file;
    std::string content;
  };
  using Names = std::map<std::string, Named>;
  /// What one change of name did: names that now lead to a file, or to none.
  using NameChange = std::vector<std::pair<std::string, std::optional<Named>>>;

  struct Torn {
    std::string path;
    std::int64_t offset = 0;
    std::string bytes;
  };

  bool is_due() {
    take_childrens_changes();
    return ++changes_ == nth_change_;
  }
  void take_childrens_changes();
  void note_made_here(const std::string& path);
  void keep_synced_content(int descriptor);
  void keep_synced_names(const std::string& directory);
  void note_name_change(const std::string& directory, NameChange change);
  Names names_after_cut(const std::string& directory) const;
  void forget_file_of(const std::string& path);
  /// Each name kept for a cut: as its directory was synced, and as changes since then gave it.
  void for_each_named(const std::function<void(Named&)>& call);
  std::string synced_content(const std::string& path) const;
  [[noreturn]] void cut(const std::optional<Torn>& torn = std::nullopt);

  int nth_change_;
  int kept_sectors_;
  int changes_ = 0;
  int sectors_cut_ = 0;
  /// What each file that changed since its last sync held then.
  std::map<Identity, std::string> synced_;
  /// The directories that hold such files.
  std::set<std::string> directories_;
  /// The directories whose names changed since their last sync.
  std::map<std::string, Names> synced_names_;
  /// The changes there since then, by their names in the directory.
  std::map<std::string, std::vector<NameChange>> name_changes_;
  /// The directories that children change, with the files known there: those that were there
  /// at the start, or that this process made or renamed into them.
  std::map<std::string, std::set<Identity>> watched_;
  std::string sync_log_;
  std::size_t sync_log_read_ = 0;
  /// The files that children synced.
  std::set<Identity> synced_by_children_;
};

/// Writes a shell script `sync` into `directory` that a child finds on its PATH instead of the
/// host's, and that notes what it was to sync in `sync_log` for `PowerCut::watch_children`.
void write_sync_logger(const std::filesystem::path& directory, const std::string& sync_log);

inline constexpr int kKilled = -1;

/// Runs `body` in a process of its own. Gives what it returns (0 to 255), or `kKilled` after
/// SIGKILL. The child's failed expectations, and any other signal, fail the test.
int run_in_child(const std::function<int()>& body);

}  // namespace test
