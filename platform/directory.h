#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time.h"
#include "platform/file.h"
#include "platform/result.h"

namespace platform {

struct DirectoryEntry {
  std::string name;  ///< in capitals, without its directory
  bool is_directory = false;
  bool is_read_only = false;
  bool is_program = false;  ///< a file that its owner may run
  std::int64_t size = 0;
  DateTime modified;
};

/// The entries that match a path whose last name may hold `*` and `?`, sorted by name. "*.*"
/// matches every name, and ".." too below the root of a drive. Hidden host files are left out.
Result<std::vector<DirectoryEntry>> list_directory(std::string_view pattern);

/// The file or directory of exactly this name.
Result<DirectoryEntry> directory_entry(std::string_view path);

/// Whether two paths lead to one file, through links too. It need not exist yet.
bool same_file(std::string_view a, std::string_view b);

/// Whether a file that is open holds the same bytes as another. False when either cannot be read.
bool same_contents(File& file, std::string_view other);
bool same_contents(File& file, File& other);

/// Who may look into a new directory, as far as the umask lets them.
enum class Privacy { Shared, OwnerOnly };

Status make_directory(std::string_view path, Privacy privacy = Privacy::Shared);

/// Whether this process may make and remove names in the directory.
bool may_change(std::string_view directory);

/// When a change of name is synced. One sync serves every earlier change in its directory. With
/// `Now`, a sync that fails fails the call, though the name has changed.
enum class Sync { Now, WithNext };

/// Makes every change of name in a directory durable.
Status sync_directory(std::string_view directory);

/// This process may have the file open. It fails as `in_use` while another has it open for writing.
Status remove_file(std::string_view path, Sync sync = Sync::Now);

/// Replaces any file named `to`, atomically. As with removing, only this process may be writing
/// either file.
Status rename_file(std::string_view from, std::string_view to, Sync sync = Sync::Now);

Status set_file_time(std::string_view path, const DateTime& modified);

/// Gives `to` the permissions of `from`, so that a copy of a program can be run.
Status copy_file_mode(std::string_view from, std::string_view to);

/// Lets everyone who may read the file run it.
Status make_runnable(std::string_view path);

/// The bytes that can still be written in a directory.
Result<std::int64_t> free_space(std::string_view directory);

}  // namespace platform
