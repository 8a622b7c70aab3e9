/*
 * Moves the process into a new temporary directory and later undoes the move. Changes to the
 * environment go through set_variable, which keeps the former value for the destructor to restore.
 * The file helpers resolve their names against that directory.
 */
#include "tests/support/scratch.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/state.h"

namespace test {
namespace fs = std::filesystem;
namespace {

void put_variable(const std::string& name, const std::optional<std::string>& value) {
  value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
}

}  // namespace

Scratch::Scratch() : former_directory_(fs::current_path()) {
  std::string pattern = fs::temp_directory_path() / "telvinor-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch directory");
  // With symbolic links resolved, home_ matches the path that the current directory reports.
  home_ = fs::canonical(pattern);
  fs::current_path(home_);
  set_variable("HOME", home_);
  for (const char* name : {"KVPATH", "KVPRN", "KVCOUNTRY", "KVLINES", "KVMOUSE", "COMSPEC"}) {
    set_variable(name, std::nullopt);
  }
  for (char drive = 'A'; drive <= 'Z'; ++drive) {
    set_variable(std::string("KVDRIVE_") + drive, std::nullopt);
  }
  platform::forget_program_state();
}

Scratch::~Scratch() {
  platform::forget_program_state();
  for (const auto& [name, value] : former_variables_) put_variable(name, value);
  // An exception that leaves a destructor ends the process, so errors go in here instead. The
  // process leaves the directory before it is removed.
  std::error_code ignored;
  fs::current_path(former_directory_, ignored);
  fs::remove_all(home_, ignored);
}

void Scratch::write(const fs::path& name, std::string_view content) const {
  fs::create_directories((home_ / name).parent_path());
  std::ofstream(home_ / name, std::ios::binary) << content;
}

std::string Scratch::read(const fs::path& name) const {
  const std::ifstream file(home_ / name, std::ios::binary);
  if (!file) throw std::runtime_error("no file " + name.string());
  std::ostringstream content;
  // An empty file sets the failbit of content here, but str() still gives an empty string.
  content << file.rdbuf();
  return content.str();
}

bool Scratch::exists(const fs::path& name) const { return fs::exists(home_ / name); }

Names Scratch::names(const fs::path& directory) const {
  Names found;
  for (const auto& entry : fs::directory_iterator(home_ / directory)) {
    found.insert(entry.path().filename());
  }
  return found;
}

Files Scratch::files(const fs::path& directory) const {
  Files found;
  for (const auto& entry : fs::directory_iterator(home_ / directory)) {
    // The entry's path is absolute, and joining home_ with an absolute path gives that path
    // unchanged.
    if (entry.is_regular_file()) found[entry.path().filename()] = read(entry.path());
  }
  return found;
}

void Scratch::write_script(const fs::path& name, const std::string& commands) const {
  write(name, "#!/bin/sh\n" + commands + "\n");
  fs::permissions(home_ / name, fs::perms::owner_all);
}

void Scratch::deliver(std::initializer_list<std::string_view> names,
                      const fs::path& directory) const {
  fs::create_directories(home_ / directory);
  for (const fs::path name : names) {
    // The contents of a folder land directly in the target, without the folder's own name.
    fs::copy(TELVINOR_BIN / name, home_ / directory,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
}

void Scratch::set_variable(const std::string& name, const std::optional<std::string>& value) {
  const char* former = std::getenv(name.c_str());
  // Only the first change of a name is recorded, so a test that sets KVPATH twice still gets back
  // the value from before the constructor. The copy comes before put_variable because setenv may
  // invalidate what getenv returned.
  former_variables_.try_emplace(name, former ? std::optional<std::string>(former) : std::nullopt);
  put_variable(name, value);
}

}  // namespace test
