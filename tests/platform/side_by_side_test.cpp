#include "platform/side_by_side.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

namespace {

using namespace platform;
using namespace std::chrono_literals;

/// Tasks that each wait until all of them have begun: run one after another, none would finish.
std::vector<std::function<void()>> meeting_tasks(int count, std::atomic<int>& arrived,
                                                 std::atomic<int>& met) {
  std::vector<std::function<void()>> tasks;
  for (int each = 0; each < count; ++each) {
    tasks.emplace_back([&arrived, &met, count] {
      ++arrived;
      const auto deadline = std::chrono::steady_clock::now() + 5s;
      while (arrived < count && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
      }
      if (arrived >= count) ++met;
    });
  }
  return tasks;
}

long threads_of_this_process() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

TEST(SideBySide, TasksRunTogetherOnThreadsThatStayForTheNext) {
  std::atomic<int> arrived = 0;
  std::atomic<int> met = 0;
  run_side_by_side(meeting_tasks(4, arrived, met));
  EXPECT_EQ(met, 4);
  const long threads = threads_of_this_process();
  EXPECT_GE(threads, 4) << "three kept besides this one";

  arrived = 0;
  met = 0;
  {
    TaskGroup group;
    for (const auto& task : meeting_tasks(3, arrived, met)) group.start(task);
    group.wait();
    EXPECT_EQ(met, 3) << "all ended when the wait returns";
  }
  EXPECT_EQ(threads_of_this_process(), threads) << "the kept threads served again";
}

TEST(SideBySide, AChildProcessGetsThreadsOfItsOwn) {
  std::atomic<int> arrived = 0;
  std::atomic<int> met = 0;
  run_side_by_side(meeting_tasks(3, arrived, met));  // threads that the child will not have

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(10);  // a child that hangs ends
    arrived = 0;
    met = 0;
    run_side_by_side(meeting_tasks(3, arrived, met));
    ::_exit(met == 3 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
