// The linker sends each call listed in CMakeLists.txt to its __wrap_ function here.

#include "tests/fuzz/fuzzer/confinement.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace test::fuzz {
namespace {

std::string allowed;  ///< the start of every path that may be used; empty for any

bool refuses(const char* path) {
  if (allowed.empty()) return false;
  if (std::filesystem::absolute(path).lexically_normal().native().starts_with(allowed)) {
    return false;
  }
  errno = EACCES;
  return true;
}

}  // namespace

Confinement::Confinement(const std::filesystem::path& home) { allowed = home / ""; }
Confinement::~Confinement() { allowed.clear(); }

extern "C" {

int __real_open(const char* path, int flags, mode_t mode);
int __wrap_open(const char* path, int flags, mode_t mode) {
  return refuses(path) ? -1 : __real_open(path, flags, mode);
}

int __real_rename(const char* from, const char* to);
int __wrap_rename(const char* from, const char* to) {
  return refuses(from) || refuses(to) ? -1 : __real_rename(from, to);
}

int __real_unlink(const char* path);
int __wrap_unlink(const char* path) { return refuses(path) ? -1 : __real_unlink(path); }

int __real_mkdir(const char* path, mode_t mode);
int __wrap_mkdir(const char* path, mode_t mode) {
  return refuses(path) ? -1 : __real_mkdir(path, mode);
}

int __real_chmod(const char* path, mode_t mode);
int __wrap_chmod(const char* path, mode_t mode) {
  return refuses(path) ? -1 : __real_chmod(path, mode);
}

int __real_utimensat(int directory, const char* path, const timespec* times, int flags);
int __wrap_utimensat(int directory, const char* path, const timespec* times, int flags) {
  return refuses(path) ? -1 : __real_utimensat(directory, path, times, flags);
}

/// Names a home by digits. Random letters would take random branches in the code for paths, and no
/// two runs from one seed would be alike.
char* __real_mkdtemp(char* pattern);
char* __wrap_mkdtemp(char* pattern) {
  constexpr int kSixDigits = 100'000;
  std::string name = pattern;
  name.replace(name.size() - 6, 6, std::to_string(kSixDigits + getpid() % kSixDigits));
  if (__real_mkdir(name.c_str(), S_IRWXU) != 0) return __real_mkdtemp(pattern);
  name.copy(pattern, name.size());
  return pattern;
}

int __wrap_posix_spawn(pid_t* /*child*/, const char* /*path*/,
                       const posix_spawn_file_actions_t* /*actions*/,
                       const posix_spawnattr_t* /*attributes*/, char* const* /*arguments*/,
                       char* const* /*environment*/) {
  return EACCES;
}
}

}  // namespace test::fuzz
