/*
 * Stands in for the disk in two ways. FileFaults counts the changes made through it and makes a
 * chosen one fail, fall short or kill the process. PowerCut remembers what was last synced, both
 * the content of files and the names in directories; when its moment comes, it puts the real files
 * back to that state and ends the process. It therefore has to note the old state before each
 * change, and forgets it when a sync makes the new state the durable one. run_in_child() gives
 * such an ending a process of its own, and write_sync_logger() lets syncs by child programs be
 * counted too.
 */
#include "tests/support/file_faults.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace test {

std::ptrdiff_t FileFaults::write(int descriptor, std::int64_t offset, std::string_view bytes) {
  // A full disk lasts: from the chosen change on, writes that would lengthen a file fail, while
  // those within its present size go through. A short write happens at the chosen change alone.
  const bool is_due = changes_ + 1 >= nth_change_;
  const bool grows = offset + std::ssize(bytes) > ::lseek(descriptor, 0, SEEK_END);
  if ((fault_ == Fault::DiskFull && is_due && grows) ||
      (fault_ == Fault::CutShort && changes_ + 1 == nth_change_)) {
    // change() is passed by on this path, so the count is kept here.
    ++changes_;
    // The first failing write leaves half of its bytes behind, 5 of 10. Once the fault has struck,
    // later ones write nothing.
    if (!struck_) Disk::write(descriptor, offset, bytes.substr(0, bytes.size() / 2));
    return fail(ENOSPC);
  }
  return change([&] { return static_cast<int>(Disk::write(descriptor, offset, bytes)); });
}

int FileFaults::truncate(int descriptor, std::int64_t size) {
  return change([&] { return Disk::truncate(descriptor, size); });
}

int FileFaults::rename(const std::string& from, const std::string& to) {
  return change([&] { return Disk::rename(from, to); });
}

int FileFaults::remove(const std::string& path) {
  return change([&] { return Disk::remove(path); });
}

int FileFaults::sync(int descriptor) {
  struct stat facts {};
  const bool is_directory = ::fstat(descriptor, &facts) == 0 && S_ISDIR(facts.st_mode);
  // Syncs of directories have a count of their own, so for this fault the chosen number means the
  // nth of these and not the nth change.
  if (is_directory && ++directory_syncs_ == nth_change_ && fault_ == Fault::DirectorySync) {
    return fail(EIO);
  }
  return UnsyncedDisk::sync(descriptor);
}

int FileFaults::change(const std::function<int()>& call) {
  const bool is_the_one = ++changes_ == nth_change_;
  // A short write has been dealt with in write(). What reaches this line with CutShort is a
  // truncation, rename or removal, which cannot be done by half and so fails outright.
  if (is_the_one && (fault_ == Fault::Failure || fault_ == Fault::CutShort)) return fail(EIO);
  const int outcome = call();
  // The process dies after the call, so the change itself has been made.
  if (is_the_one && fault_ == Fault::Death) std::raise(SIGKILL);
  return outcome;
}

int FileFaults::fail(int error) {
  struck_ = true;
  errno = error;
  return -1;
}

namespace {

namespace fs = std::filesystem;
using Identity = PowerCut::Identity;

// The result keeps its final slash, so a name can be added to it directly. Without a slash in the
// path rfind() gives npos, and adding 1 wraps to 0: the directory is empty and the name is the
// whole path.
std::string directory_of(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }
std::string name_in(const std::string& path) { return path.substr(path.rfind('/') + 1); }

/// The name that an open file had when it was opened, or has been renamed to since.
std::string path_of(int descriptor) {
  std::error_code error;
  std::string path = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
  // Linux adds this to the link once the file's name is gone.
  constexpr std::string_view kGone = " (deleted)";
  if (path.ends_with(kGone)) path.resize(path.size() - kGone.size());
  return path;
}

// Device and inode numbers stay the same when a file is renamed, so they can tie an open
// descriptor to a name.
Identity identity_of(const struct stat& facts) {
  return {static_cast<std::uint64_t>(facts.st_dev), static_cast<std::uint64_t>(facts.st_ino)};
}

std::optional<struct stat> regular_file_at(const std::string& path) {
  struct stat facts {};
  // lstat() does not follow symbolic links, so a link is not taken for a regular file.
  if (::lstat(path.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) return std::nullopt;
  return facts;
}

std::string read_path(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

std::string read_descriptor(int descriptor) {
  std::string content;
  std::array<char, 1 << 16> bytes{};
  for (off_t offset = 0;;) {
    // pread() leaves the descriptor's own position alone, and reading this way works even when the
    // file has lost its name.
    const ssize_t count = ::pread(descriptor, bytes.data(), bytes.size(), offset);
    if (count <= 0) return content;
    content.append(bytes.data(), static_cast<std::size_t>(count));
    offset += count;
  }
}

std::vector<std::string> regular_files_in(const std::string& directory) {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
    if (entry.is_regular_file() && !entry.is_symlink()) names.push_back(entry.path().filename());
  }
  return names;
}

}  // namespace

int PowerCut::open(const std::string& path, int flags, int mode) {
  const std::optional<struct stat> existing = regular_file_at(path);
  // Only making a file or emptying one that has content counts as a change. Opening a file in any
  // other way leaves no trace here.
  const bool creates = (flags & O_CREAT) != 0 && !existing;
  const bool empties = (flags & O_TRUNC) != 0 && existing && existing->st_size > 0;
  if (creates || empties) {
    if (is_due()) cut();
    // The names are noted before the file is made, or the new name would pass for a durable one.
    if (creates) keep_synced_names(directory_of(path));
  }
  // If an older content is already kept, that one stays, as it is what the last sync left.
  if (empties && !synced_.contains(identity_of(*existing))) {
    synced_[identity_of(*existing)] = read_path(path);
    directories_.insert(directory_of(path));
  }
  const int descriptor = UnsyncedDisk::open(path, flags, mode);
  struct stat facts {};
  if (creates && descriptor >= 0 && ::fstat(descriptor, &facts) == 0) {
    synced_[identity_of(facts)] = "";  // its number may be that of a file removed before
    directories_.insert(directory_of(path));
    note_made_here(path);
    note_name_change(directory_of(path),
                     {{name_in(path), Named{.file = identity_of(facts), .content = ""}}});
  }
  return descriptor;
}

std::ptrdiff_t PowerCut::write(int descriptor, std::int64_t offset, std::string_view bytes) {
  // This has to come before the cut, which puts the kept content back and then lays the torn bytes
  // over it.
  keep_synced_content(descriptor);
  if (is_due()) {
    const std::int64_t first = offset / kSector;
    // An empty write counts as one byte, so that the last sector never comes before the first. The
    // number of sectors is stored before cut(), which does not return.
    const std::int64_t last = (offset + std::max<std::int64_t>(std::ssize(bytes), 1) - 1) / kSector;
    sectors_cut_ = static_cast<int>(last - first + 1);
    if (kept_sectors_ == 0) cut();
    // What survives ends at a sector boundary of the file, not at a distance from the start of the
    // write. With one sector kept, a longer write that starts 10 bytes before a boundary keeps
    // just those 10 bytes.
    const std::int64_t end =
        std::min<std::int64_t>(offset + std::ssize(bytes), (first + kept_sectors_) * kSector);
    cut(Torn{path_of(descriptor), offset, std::string(bytes.substr(0, end - offset))});
  }
  return UnsyncedDisk::write(descriptor, offset, bytes);
}

int PowerCut::truncate(int descriptor, std::int64_t size) {
  keep_synced_content(descriptor);
  if (is_due()) cut();
  return UnsyncedDisk::truncate(descriptor, size);
}

// Nothing is sent to the disk. A sync only moves the remembered state forward: with the old state
// dropped, what is there now counts as durable until the next change notes it again.
int PowerCut::sync(int descriptor) {
  if (is_due()) cut();
  if (while_syncing) while_syncing();
  struct stat facts {};
  if (::fstat(descriptor, &facts) != 0) return -1;
  if (S_ISDIR(facts.st_mode)) {
    const std::string directory = path_of(descriptor) + '/';
    // The changes go together with the names they start from, since they are now part of the
    // durable state.
    synced_names_.erase(directory);
    name_changes_.erase(directory);
    // What children do next there is undone from here on.
    if (watched_.contains(directory)) keep_synced_names(directory);
    return 0;
  }
  synced_.erase(identity_of(facts));
  // A name that is not yet durable still leads to the file, which now durably holds this.
  for_each_named([&](Named& named) {
    if (named.file == identity_of(facts)) named.content = read_descriptor(descriptor);
  });
  return 0;
}

int PowerCut::rename(const std::string& from, const std::string& to) {
  if (is_due()) cut();
  keep_synced_names(directory_of(from));
  keep_synced_names(directory_of(to));
  const std::optional<struct stat> moved = regular_file_at(from);
  // The new name takes the durable content along, not the present one. A new file that is renamed
  // before it is synced can thus come back empty under its new name.
  const std::optional<Named> named =
      moved ? std::optional(Named{.file = identity_of(*moved), .content = synced_content(from)})
            : std::nullopt;
  // Must run before the rename, while the file about to be replaced can still be looked up.
  forget_file_of(to);
  const int outcome = UnsyncedDisk::rename(from, to);
  if (outcome != 0) return outcome;
  note_made_here(to);
  if (!named) return outcome;
  // Within one directory the loss of the old name and the gain of the new one are a single change,
  // so a cut keeps both or neither. Between directories they are two, and either may survive
  // alone.
  if (directory_of(from) == directory_of(to)) {
    note_name_change(directory_of(to), {{name_in(from), std::nullopt}, {name_in(to), named}});
  } else {
    note_name_change(directory_of(from), {{name_in(from), std::nullopt}});
    note_name_change(directory_of(to), {{name_in(to), named}});
  }
  return outcome;
}

int PowerCut::remove(const std::string& path) {
  if (is_due()) cut();
  keep_synced_names(directory_of(path));
  // The file is looked up while its name still exists, but the change is noted below only if the
  // removal worked.
  forget_file_of(path);
  const int outcome = UnsyncedDisk::remove(path);
  if (outcome == 0) note_name_change(directory_of(path), {{name_in(path), std::nullopt}});
  return outcome;
}

void PowerCut::note_name_change(const std::string& directory, NameChange change) {
  if (synced_names_.contains(directory)) name_changes_[directory].push_back(std::move(change));
}

// Starts from the durable names and replays, in order, the changes that keeps_name_change picks by
// their place in this directory's list; without that function none survive. If a file is made and
// then renamed, keeping only change 1 still gives the new name, because the change carries the
// file's content with it.
PowerCut::Names PowerCut::names_after_cut(const std::string& directory) const {
  Names names = synced_names_.at(directory);
  const auto changes = name_changes_.find(directory);
  if (!keeps_name_change || changes == name_changes_.end()) return names;
  for (std::size_t each = 0; each < changes->second.size(); ++each) {
    if (!keeps_name_change(static_cast<int>(each))) continue;
    for (const auto& [name, named] : changes->second[each]) {
      if (named) {
        names[name] = *named;
      } else {
        names.erase(name);
      }
    }
  }
  return names;
}

void PowerCut::keep_synced_content(int descriptor) {
  struct stat facts {};
  if (::fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode)) return;
  // The first copy since the last sync is the one that counts, so later writes must not replace
  // it.
  if (synced_.contains(identity_of(facts))) return;
  synced_[identity_of(facts)] = read_descriptor(descriptor);
  directories_.insert(directory_of(path_of(descriptor)));
}

void PowerCut::keep_synced_names(const std::string& directory) {
  // As with content, names already kept are not replaced until a sync of the directory drops them.
  if (synced_names_.contains(directory)) return;
  Names& names = synced_names_[directory];
  for (const std::string& name : regular_files_in(directory)) {
    const std::string path = directory + name;
    names[name] = {.file = identity_of(*regular_file_at(path)), .content = synced_content(path)};
  }
}

void PowerCut::watch_children(const std::string& directory, const std::string& sync_log) {
  // The canonical path matches what the kernel gives for an open directory and what the sync
  // script logs, so all three find the same key.
  const std::string place = fs::canonical(directory).string() + '/';
  // Files that are here now are known. One that turns up later without being noted by this process
  // is taken for a child's.
  std::set<Identity>& known = watched_[place];
  for (const std::string& name : regular_files_in(place)) {
    known.insert(identity_of(*regular_file_at(place + name)));
  }
  keep_synced_names(place);
  sync_log_ = sync_log;
}

/// A child ran to its end, if at all, before this process changes the disk again.
void PowerCut::take_childrens_changes() {
  if (watched_.empty()) return;
  std::ifstream log(sync_log_);
  // Reading goes on where the last call stopped, and each line counts one byte more for its line
  // end.
  log.seekg(static_cast<std::streamoff>(sync_log_read_));
  std::vector<std::string> synced_directories;
  for (std::string line; std::getline(log, line);) {
    sync_log_read_ += line.size() + 1;
    std::istringstream words(line);
    std::string what;
    words >> what;
    if (what == "file") {
      Identity file;
      words >> file.first >> file.second;
      synced_by_children_.insert(file);
    } else if (what == "directory") {
      // The rest of the line is taken whole, since a path may contain spaces.
      std::getline(words >> std::ws, synced_directories.emplace_back());
    }
  }
  for (auto& [directory, known] : watched_) {
    for (const std::string& name : regular_files_in(directory)) {
      const Identity file = identity_of(*regular_file_at(directory + name));
      // A child's new file that it never synced is given an empty durable content. Inserting the
      // file also marks it as known, so it is judged just once.
      if (!known.insert(file).second || synced_by_children_.contains(file)) continue;
      synced_.try_emplace(file, "");
      directories_.insert(directory);
    }
  }
  // Only now, since the names kept lead to the bytes that the files durably hold.
  for (const std::string& directory : synced_directories) {
    synced_names_.erase(directory);
    name_changes_.erase(directory);
    if (watched_.contains(directory)) keep_synced_names(directory);
  }
}

// Without this, a file that this process made or renamed in a watched directory would be taken for
// a child's.
void PowerCut::note_made_here(const std::string& path) {
  const std::optional<struct stat> facts = regular_file_at(path);
  const auto watched = watched_.find(directory_of(path));
  if (facts && watched != watched_.end()) watched->second.insert(identity_of(*facts));
}

/// A file whose last name goes may get its number taken by the next file that is made.
void PowerCut::forget_file_of(const std::string& path) {
  const std::optional<struct stat> facts = regular_file_at(path);
  // With another name left the file lives on, and its number cannot be given to a new one.
  if (!facts || facts->st_nlink > 1) return;
  for (auto& [directory, known] : watched_) known.erase(identity_of(*facts));
  for_each_named([&](Named& named) {
    // The kept name holds on to its content but loses the number, so that syncing a later file
    // with the same number does not change it.
    if (named.file == identity_of(*facts)) named.file.reset();
  });
}

void PowerCut::for_each_named(const std::function<void(Named&)>& call) {
  for (auto& [directory, names] : synced_names_) {
    for (auto& [name, named] : names) call(named);
  }
  for (auto& [directory, changes] : name_changes_) {
    for (NameChange& change : changes) {
      for (auto& [name, named] : change) {
        if (named) call(*named);
      }
    }
  }
}

std::string PowerCut::synced_content(const std::string& path) const {
  const std::optional<struct stat> facts = regular_file_at(path);
  const auto synced = facts ? synced_.find(identity_of(*facts)) : synced_.end();
  // A file that is not in the map has not changed since its last sync, so what it holds now is
  // durable.
  return synced != synced_.end() ? synced->second : read_path(path);
}

// Puts the durable state back and ends the process, so nothing after a call to it runs.
void PowerCut::cut(const std::optional<Torn>& torn) {
  take_childrens_changes();
  // All is read before anything is written, since files may have swapped their names.
  Files restored;
  std::vector<std::string> removed;
  for (const auto& [directory, synced_names] : synced_names_) {
    const Names names = names_after_cut(directory);
    for (const std::string& name : regular_files_in(directory)) {
      if (!names.contains(name)) removed.push_back(directory + name);
    }
    for (const auto& [name, named] : names) restored[directory + name] = named.content;
  }
  // Where no names were kept, none have changed, and only the content of the files has to go back.
  for (const std::string& directory : directories_) {
    if (synced_names_.contains(directory)) continue;
    for (const std::string& name : regular_files_in(directory)) {
      const std::optional<struct stat> facts = regular_file_at(directory + name);
      const auto synced = synced_.find(identity_of(*facts));
      if (synced != synced_.end()) restored[directory + name] = synced->second;
    }
  }

  for (const std::string& path : removed) ::unlink(path.c_str());
  for (const auto& [path, content] : restored) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
  }
  // The torn bytes go in last, over the restored content, and only if the file's name has
  // survived.
  if (torn && regular_file_at(torn->path)) {
    const int file = ::open(torn->path.c_str(), O_WRONLY | O_CLOEXEC);
    static_cast<void>(::pwrite(file, torn->bytes.data(), torn->bytes.size(), torn->offset));
    ::close(file);
  }
  const int status = last_words(*this);
  // _exit() does not flush the standard streams, so what last_words() printed would be lost.
  std::fflush(nullptr);
  ::_exit(status);
}

// Writes a script called "sync" that logs what it is asked to sync and does nothing else. Its
// lines are what take_childrens_changes() reads: "file" with device and inode, or "directory" with
// a physical path and a final slash. The log's path stands in single quotes, so it must not
// contain one itself.
void write_sync_logger(const std::filesystem::path& directory, const std::string& sync_log) {
  fs::create_directories(directory);
  const fs::path script = directory / "sync";
  std::ofstream(script) << "#!/bin/sh\n"
                           "for name; do\n"
                           "  case $name in -*) continue ;; esac\n"
                           "  if [ -d \"$name\" ]; then\n"
                           "    echo \"directory $(cd \"$name\" && pwd -P)/\"\n"
                           "  else\n"
                           "    stat -L -c 'file %d %i' -- \"$name\"\n"
                           "  fi\n"
                           "done >>'"
                        << sync_log << "'\n";
  fs::permissions(script, fs::perms::owner_all);
}

int run_in_child(const std::function<int()>& body) {
  // The child inherits earlier failures of the test, and only new ones may make it abort.
  const bool had_failed = testing::Test::HasFailure();
  // Text still in the buffers would be copied by the fork and printed twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    // Because of noexcept, an exception ends the child here instead of travelling up into its copy
    // of the test runner.
    const int status = [&]() noexcept { return body(); }();
    std::fflush(nullptr);
    if (testing::Test::HasFailure() && !had_failed) std::abort();
    ::_exit(status);
  }
  int outcome = 0;
  while (::waitpid(child, &outcome, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(outcome)) return WEXITSTATUS(outcome);
  // SIGKILL is the death that a test asks for. Any other signal, such as that of the abort()
  // above, fails the test in the parent.
  EXPECT_EQ(WTERMSIG(outcome), SIGKILL) << "the child failed";
  return kKilled;
}

}  // namespace test
