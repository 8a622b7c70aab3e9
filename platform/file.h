#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace platform {

enum class Access { Read, ReadWrite };

enum class Sharing {
  /// A writer has the file to itself; a reader shares it with other readers. Buffered.
  Compatibility,
  /// Shares with every other deny-none open. Each transfer goes straight to the host.
  DenyNone,
};

/// An open file or printer. Sharing modes and region locks hold between any two opens, also within
/// one process, and die with the process. Every call on a closed `File` gives `InvalidHandle`.
class File {
 public:
  /// Paths are in DOS or host spelling (see `paths.h`). `PRN` and `LPT1` name the printer,
  /// which gets what was written when the file is closed.
  static Result<File> open(std::string_view path, Access access,
                           Sharing sharing = Sharing::Compatibility);

  /// Makes the file, or empties it once it is sure that nobody else holds it.
  static Result<File> create(std::string_view path, Sharing sharing = Sharing::Compatibility);

  /// Makes the file only if it does not exist.
  static Result<File> create_new(std::string_view path, Sharing sharing = Sharing::Compatibility);

  File();
  File(File&&) noexcept;
  File& operator=(File&&) noexcept;
  ~File();  ///< closes, but cannot report: call `close` on a file that was written

  bool is_open() const { return open_ != nullptr; }

  /// The number of bytes read, which is short only at the end of the file.
  Result<std::size_t> read_at(std::int64_t offset, std::span<char> bytes);

  /// Reads what was written out, passing by any buffer. Several threads may read so at once, as
  /// long as nothing else is done with the file meanwhile.
  Result<std::size_t> read_written_at(std::int64_t offset, std::span<char> bytes) const;

  /// Writes all of the bytes or fails. A buffered write may fail only at a later call.
  Status write_at(std::int64_t offset, std::string_view bytes);

  /// The same at the file position, which they advance.
  Result<std::size_t> read(std::span<char> bytes);
  Status write(std::string_view bytes);

  std::int64_t position() const { return position_; }
  void seek(std::int64_t offset) { position_ = offset; }

  Result<std::int64_t> size();
  Status truncate(std::int64_t size);

  /// Hands what is buffered to the host. It then outlives this process, but not a power cut.
  Status write_out();

  /// Hands what is buffered to the host and has the host start to store it, without waiting: a
  /// later commit then waits less. It promises nothing of its own.
  Status start_storing();

  /// Writes out and syncs what has changed. It costs nothing when nothing has.
  Status commit();

  /// Writes out and gives the buffer's memory back. Later transfers are not buffered.
  Status release_buffer();

  /// Commits each file, with the syncs all at once, which the host does in about the time of one.
  /// A file whose sync fails is left to its own commit, which reports that failure.
  static void commit_together(std::span<File* const> files);

  /// Commits and closes. The file is closed even when that fails.
  Status close();

  /// Closes without writing out or syncing what it holds: for a file about to be removed.
  void abandon();

  /// For a file made to take another's name by a rename, which syncs the directory itself: its
  /// own new name need not outlast a power cut, and its commits leave the directory alone.
  void leave_name_to_rename();
  /// Gives the file the permissions of another open file.
  Status take_mode_of(const File& other);

  /// While a region is locked, others' locks and transfers that touch it fail as `in_use`.
  Status lock(std::int64_t offset, std::int64_t length);
  Status unlock(std::int64_t offset, std::int64_t length);

 private:
  struct Open;

  static Result<File> open_with(std::string_view path, int flags, Access access, Sharing sharing);

  std::unique_ptr<Open> open_;
  std::int64_t position_ = 0;
};

inline constexpr std::size_t kUsualFileBuffer = std::size_t{256} << 10;

/// The most memory that each file opened from now on may use as its buffer; 0 for no buffering.
void set_file_buffer_size(std::size_t bytes);

/// All that a file holds. One larger than `limit` gives `FileTooLarge`.
Result<std::string> read_whole_file(File& file, std::size_t limit);

/// The same for a file that is not open.
Result<std::string> read_file(std::string_view path, std::size_t limit = std::size_t{16} << 20);

/// Writes a file in full beside `path`, commits it, and renames it over any old one, whose mode it
/// keeps. It works on the file of a running program, but not on one that another process writes.
Status replace_file(std::string_view path, std::string_view content);

/// Whether output to `PRN` has somewhere to go.
bool printer_on_line();

}  // namespace platform
