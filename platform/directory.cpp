/*
 * Lists, compares, renames, removes and adjusts files and directories that callers name by DOS
 * paths. A path first goes through `host_path`, then a host call works on the result, and a
 * failing `errno` comes back as a `Status`. Removing and renaming first take a `HeldFile`, whose
 * guard lasts until the function returns, and so through the change and its directory sync. Both
 * ways of getting a `DirectoryEntry`, by listing and by exact name, build it in `describe`.
 */
#include "platform/directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/code_page.h"
#include "platform/disk.h"
#include "platform/locks.h"
#include "platform/names.h"
#include "platform/paths.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Runs a POSIX call, which gives 0 or sets `errno`, on the host's name for a path.
template <class Call>
Status on_host(std::string_view path, Call call) {
  const Result<std::string> host = host_path(path);
  if (!host) return host.status();
  // `errno` is read straight after the call, so a callable passed here must do nothing after its
  // failing host call that could change it.
  return call(*host) == 0 ? Status{} : host_failure(errno);
}

/// A file that no other process can write for as long as this lives.
struct HeldFile {
  std::string host;
  Descriptor guard;
};

// Gives the host name together with the guard, so that the caller changes the very name it has
// guarded. The result must be kept in a variable: the guard ends with it.
Result<HeldFile> hold(std::string_view path) {
  const Result<std::string> host = host_path(path);
  if (!host) return host.status();
  Result<Descriptor> guard = hold_off_writers(*host);
  if (!guard) return guard.status();
  return HeldFile{*host, std::move(*guard)};
}

DateTime local_time(std::time_t time) {
  std::tm parts{};
  ::localtime_r(&time, &parts);
  // The host counts years from 1900 and months from 0: 95 and 11 become 1995 and 12.
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

std::time_t host_time(const DateTime& time) {
  // The inverse of `local_time`. With -1 for `tm_isdst`, `mktime` itself works out whether
  // daylight saving time applies at that moment.
  std::tm parts{.tm_sec = time.second,
                .tm_min = time.minute,
                .tm_hour = time.hour,
                .tm_mday = time.day,
                .tm_mon = time.month - 1,
                .tm_year = time.year - 1900,
                .tm_isdst = -1};
  return std::mktime(&parts);
}

Result<DirectoryEntry> describe(const fs::path& host) {
  struct stat facts {};
  // `stat` follows links, so a link is described by its target, though under its own name, and a
  // link to nothing fails.
  if (::stat(host.c_str(), &facts) != 0) return host_failure(errno);
  const bool is_directory = S_ISDIR(facts.st_mode);
  // The read-only and program flags come from the owner's permission bits, not from what this
  // process may do. A directory has size 0 and is no program, although its execute bit is usually
  // set.
  return DirectoryEntry{.name = name_in_capitals(nearest_text(host.filename().string())),
                        .is_directory = is_directory,
                        .is_read_only = (facts.st_mode & S_IWUSR) == 0,
                        .is_program = !is_directory && (facts.st_mode & S_IXUSR) != 0,
                        .size = is_directory ? 0 : facts.st_size,
                        .modified = local_time(facts.st_mtime)};
}

}  // namespace

Result<std::vector<DirectoryEntry>> list_directory(std::string_view pattern) {
  // Without a separator the search gives `npos`, and adding 1 wraps to 0, so the whole pattern is
  // the name. "C:\DATA\*.TXT" gives 8, which leaves "*.TXT".
  const std::size_t name_start = pattern.find_last_of("\\/:") + 1;
  const std::string directory = full_path(pattern.substr(0, name_start));
  const std::string_view name_pattern = pattern.substr(name_start);
  const Result<std::string> host = host_path(directory);
  if (!host) return host.status();

  std::vector<DirectoryEntry> entries;
  const auto add = [&](const fs::path& path) {
    // An entry that cannot be described, such as a link to nothing or a file just removed, is
    // skipped without failing the list.
    if (Result<DirectoryEntry> entry = describe(path)) entries.push_back(std::move(*entry));
  };
  std::error_code error;
  // With an error code passed in, a failure to open or advance makes the iterator equal to `end`.
  // The loop then stops quietly, so `error` has to be tested after it.
  for (fs::directory_iterator entry(*host, error), end; entry != end; entry.increment(error)) {
    const std::optional<std::string> name = from_utf8(entry->path().filename().string());
    if (name && !name->starts_with('.') && name_matches(*name, name_pattern)) add(entry->path());
  }
  if (error) {
    const int code = error.value();
    // Wanting a handle or memory is no sign that the directory is missing.
    if (code == EMFILE || code == ENFILE || code == ENOMEM) return host_failure(code);
    return Status{.code = DosError::PathNotFound, .host_error = code};
  }
  // Sorting comes before the parent is added, so that ".." stays first whatever the other names
  // are.
  std::sort(entries.begin(), entries.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });

  const bool is_root = directory.ends_with('\\');
  // The parent is matched as an empty name: a pattern that accepts no characters at all brings in
  // "..".
  if (!is_root && name_matches("", name_pattern)) {
    if (Result<DirectoryEntry> parent = describe(fs::path(*host) / "..")) {
      entries.insert(entries.begin(), std::move(*parent));
    }
  }
  return entries;
}

Result<DirectoryEntry> directory_entry(std::string_view path) {
  const Result<std::string> host = host_path(path);
  if (!host) return host.status();
  return describe(*host);
}

bool same_file(std::string_view a, std::string_view b) {
  const Result<std::string> first = host_path(a);
  const Result<std::string> second = host_path(b);
  if (!first || !second) return false;
  struct stat one {};
  struct stat other {};
  if (::stat(first->c_str(), &one) == 0 && ::stat(second->c_str(), &other) == 0) {
    // An inode number is unique only within its device, so both are compared. Hard links to one
    // file count as the same file.
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
  }
  std::error_code error;
  // When at least one does not exist, the paths are compared instead: links in the part that
  // exists are resolved and the rest is tidied as text.
  const fs::path place = fs::weakly_canonical(*first, error);
  return !error && place == fs::weakly_canonical(*second, error);
}

bool same_contents(File& file, std::string_view other) {
  Result<File> second = File::open(other, Access::Read, Sharing::DenyNone);
  return second && same_contents(file, *second);
}

bool same_contents(File& file, File& other) {
  const Result<std::int64_t> size = file.size();
  const Result<std::int64_t> other_size = other.size();
  if (!size || !other_size || *size != *other_size) return false;
  constexpr std::int64_t kPiece = std::int64_t{64} << 10;
  // A file shorter than 64 KiB gets buffers of its own size, and an empty one skips the loop and
  // counts as equal. For 150000 bytes the reads start at 0, 65536 and 131072, and the last gives
  // 18928.
  const auto piece = static_cast<std::size_t>(std::min(*size, kPiece));
  const auto mine = std::make_unique_for_overwrite<char[]>(piece);
  const auto theirs = std::make_unique_for_overwrite<char[]>(piece);
  for (std::int64_t offset = 0; offset < *size; offset += kPiece) {
    const Result<std::size_t> read = file.read_at(offset, {mine.get(), piece});
    const Result<std::size_t> also_read = other.read_at(offset, {theirs.get(), piece});
    // Reading nothing before the measured size is reached means that the files have shrunk since,
    // which counts as a difference.
    if (!read || !also_read || *read != *also_read || *read == 0) return false;
    if (!std::equal(mine.get(), mine.get() + *read, theirs.get())) return false;
  }
  return true;
}

Status make_directory(std::string_view path, Privacy privacy) {
  const mode_t mode = privacy == Privacy::OwnerOnly ? S_IRWXU : 0777;
  return on_host(path, [=](const std::string& host) { return ::mkdir(host.c_str(), mode); });
}

bool may_change(std::string_view directory) {
  // Changing names in a directory takes the right to search it as well as to write it.
  const Result<std::string> host = host_path(directory);
  return host && ::access(host->c_str(), W_OK | X_OK) == 0;
}

Status sync_directory(std::string_view directory) {
  const Result<std::string> host = host_path(directory);
  if (!host) return host.status();
  // The slash makes the directory itself the one synced. Without it, the last name would be taken
  // for a file and its parent synced.
  return sync_directory_of(*host + '/');
}

Status remove_file(std::string_view path, Sync sync) {
  const Result<HeldFile> file = hold(path);
  if (!file) return file.status();
  if (disk().remove(file->host) != 0) return host_failure(errno);
  return sync == Sync::Now ? sync_directory_of(file->host) : Status{};
}

Status rename_file(std::string_view from, std::string_view to, Sync sync) {
  const Result<HeldFile> source = hold(from);
  if (!source) return source.status();
  const Result<HeldFile> target = hold(to);
  if (!target) return target.status();
  if (disk().rename(source->host, target->host) != 0) return host_failure(errno);
  // The directory synced is that of the new name; when a file is renamed within one directory,
  // this covers the old name too.
  return sync == Sync::Now ? sync_directory_of(target->host) : Status{};
}

Status set_file_time(std::string_view path, const DateTime& modified) {
  // The first time is that of last access, which is left as it is; the second is that of the last
  // change.
  const std::array<timespec, 2> times{{{.tv_nsec = UTIME_OMIT}, {.tv_sec = host_time(modified)}}};
  return on_host(path, [&](const std::string& host) {
    return ::utimensat(AT_FDCWD, host.c_str(), times.data(), 0);
  });
}

Status copy_file_mode(std::string_view from, std::string_view to) {
  struct stat facts {};
  const Status found =
      on_host(from, [&](const std::string& host) { return ::stat(host.c_str(), &facts); });
  if (!found) return found;
  // The mask keeps the nine permission bits and drops special ones such as set-user-ID.
  return on_host(
      to, [&](const std::string& host) { return ::chmod(host.c_str(), facts.st_mode & 0777); });
}

Status make_runnable(std::string_view path) {
  return on_host(path, [](const std::string& host) {
    struct stat facts {};
    if (::stat(host.c_str(), &facts) != 0) return -1;
    // Shifting a read bit right by 2 gives the execute bit of the same class: 0640 has readers
    // 0440, which add 0110 and make 0750.
    const mode_t readers = facts.st_mode & (S_IRUSR | S_IRGRP | S_IROTH);
    return ::chmod(host.c_str(), (facts.st_mode & 0777) | readers >> 2);
  });
}

Result<std::int64_t> free_space(std::string_view directory) {
  struct statvfs facts {};
  const Status found =
      on_host(directory, [&](const std::string& host) { return ::statvfs(host.c_str(), &facts); });
  if (!found) return found;
  // `f_bavail` counts the blocks open to ordinary users, without those reserved for root, in units
  // of `f_frsize`: 1000 blocks of 4096 bytes give 4096000.
  return static_cast<std::int64_t>(facts.f_bavail * facts.f_frsize);
}

}  // namespace platform
