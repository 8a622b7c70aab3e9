#include "platform/handle_limit.h"

#include <sys/resource.h>

#include <algorithm>
#include <limits>

namespace platform {
namespace {

rlimit open_file_limits() {
  rlimit limits{};
  ::getrlimit(RLIMIT_NOFILE, &limits);
  return limits;
}

}  // namespace

int handle_limit() {
  return static_cast<int>(
      std::min<rlim_t>(open_file_limits().rlim_cur, std::numeric_limits<int>::max()));
}

bool set_handle_limit(int count) {
  rlimit limits = open_file_limits();
  limits.rlim_cur = count;
  return ::setrlimit(RLIMIT_NOFILE, &limits) == 0;
}

}  // namespace platform
