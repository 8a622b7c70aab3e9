#include "tests/support/file_faults.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace test {

std::ptrdiff_t FileFaults::write(int descriptor, std::int64_t offset, std::string_view bytes) {
  const bool is_due = changes_ + 1 >= nth_change_;
  const bool grows = offset + std::ssize(bytes) > ::lseek(descriptor, 0, SEEK_END);
  if ((fault_ == Fault::DiskFull && is_due && grows) ||
      (fault_ == Fault::CutShort && changes_ + 1 == nth_change_)) {
    ++changes_;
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

int FileFaults::change(const std::function<int()>& call) {
  const bool is_the_one = ++changes_ == nth_change_;
  if (is_the_one && (fault_ == Fault::Failure || fault_ == Fault::CutShort)) return fail(EIO);
  const int outcome = call();
  if (is_the_one && fault_ == Fault::Death) std::raise(SIGKILL);
  return outcome;
}

int FileFaults::fail(int error) {
  struck_ = true;
  errno = error;
  return -1;
}

int run_in_child(const std::function<int()>& body) {
  const bool had_failed = testing::Test::HasFailure();
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    const int status = [&]() noexcept { return body(); }();
    std::fflush(nullptr);
    if (testing::Test::HasFailure() && !had_failed) std::abort();
    ::_exit(status);
  }
  int outcome = 0;
  while (::waitpid(child, &outcome, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(outcome)) return WEXITSTATUS(outcome);
  EXPECT_EQ(WTERMSIG(outcome), SIGKILL) << "the child failed";
  return kKilled;
}

}  // namespace test
