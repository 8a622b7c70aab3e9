#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/disk.h"

namespace test {

using Names = std::set<std::string>;

/// File names and their bytes.
using Files = std::map<std::string, std::string>;

/// The host's disk without the waiting for syncs. A test that cuts the power uses `PowerCut`.
class UnsyncedDisk : public platform::Disk {
 public:
  UnsyncedDisk() : former_(platform::exchange_disk(*this)) {}
  ~UnsyncedDisk() override { platform::exchange_disk(former_); }
  UnsyncedDisk(const UnsyncedDisk&) = delete;
  UnsyncedDisk& operator=(const UnsyncedDisk&) = delete;

  int sync(int /*descriptor*/) override { return 0; }

 private:
  platform::Disk& former_;
};

/// A fresh machine for one test: an empty directory that is the home (drive C:) and the current
/// directory, no KV settings, and no module state. All is put back afterwards.
class Scratch {
 public:
  Scratch();
  ~Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::filesystem::path& home() const { return home_; }

  /// Host files below the home, behind the program's back. Writing makes the directories.
  void write(const std::filesystem::path& name, std::string_view content) const;
  std::string read(const std::filesystem::path& name) const;
  bool exists(const std::filesystem::path& name) const;

  /// What lies directly in a directory: everything by name, or only the files with their bytes.
  Names names(const std::filesystem::path& directory = "") const;
  Files files(const std::filesystem::path& directory = "") const;

  /// Writes a shell script that can be run.
  void write_script(const std::filesystem::path& name, const std::string& commands) const;

  /// Copies programs and files that the build has made, named as in its bin/, into a directory.
  /// A folder, such as "starter", stands for the files in it.
  void deliver(std::initializer_list<std::string_view> names,
               const std::filesystem::path& directory = "") const;

  /// Sets an environment variable, or removes it, until the test ends.
  void set_variable(const std::string& name, const std::optional<std::string>& value);

 private:
  UnsyncedDisk disk_;
  std::filesystem::path home_;
  std::filesystem::path former_directory_;
  std::map<std::string, std::optional<std::string>> former_variables_;
};

}  // namespace test
