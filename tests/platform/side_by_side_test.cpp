#include "platform/side_by_side.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <latch>
#include <thread>
#include <vector>

namespace {

using namespace platform;
using namespace std::chrono_literals;

/// A task that waits until all of them have begun: run one after another, none would finish.
std::function<void()> meeting(std::latch& all_there, std::atomic<int>& met) {
  return [&all_there, &met] {
    all_there.arrive_and_wait();
    ++met;
  };
}

long threads_of_this_process() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

TEST(ThreadPool, StartsItsThreadsOnceAndRunsTasksTogetherOnThem) {
  const long before = threads_of_this_process();
  ThreadPool pool(3);
  ASSERT_EQ(pool.size(), 3);
  EXPECT_EQ(threads_of_this_process(), before + 3);
  for (int round = 0; round < 2; ++round) {
    std::latch all_there(4);
    std::atomic<int> met = 0;
    {
      TaskGroup group(pool);
      for (int each = 0; each < 3; ++each) ASSERT_TRUE(group.start(meeting(all_there, met)));
      meeting(all_there, met)();  // the caller's share
      group.wait();
      EXPECT_EQ(met, 4) << "all ended when the wait returns";
    }
    EXPECT_EQ(threads_of_this_process(), before + 3) << "the same threads served again";
  }
}

TEST(ThreadPool, ATaskRunsAtOnceOrIsRefusedNeverQueuedBehindABusyThread) {
  ThreadPool pool(2);
  std::latch release(1);
  std::atomic<bool> on_pool = false;
  TaskGroup group(pool);
  ASSERT_TRUE(group.start([&] {
    on_pool = on_pool_thread();
    release.wait();
  }));
  {
    TaskGroup beside(pool);
    std::latch ran(1);
    ASSERT_TRUE(beside.start([&] { ran.count_down(); }));
    ran.wait();  // while the first is busy: it would hang if it waited for that one
  }
  ASSERT_TRUE(group.start([&] { release.wait(); })) << "the thread is idle once its group ended";
  EXPECT_FALSE(group.start([] { ADD_FAILURE() << "ran with every thread busy"; }));
  release.count_down();
  group.wait();
  EXPECT_TRUE(on_pool);
  EXPECT_FALSE(on_pool_thread());
  EXPECT_TRUE(group.start([] {})) << "idle again once the wait is over";
}

TEST(ThreadPool, ItsSizeFollowsTheCpusThatThisProcessMayUse) {
  cpu_set_t usable;
  ASSERT_EQ(::sched_getaffinity(0, sizeof usable, &usable), 0);
  const int cpus = CPU_COUNT(&usable);
  EXPECT_EQ(threads_to_use(1000), cpus - 1);
  EXPECT_EQ(threads_to_use(1), cpus > 1 ? 1 : 0);

  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; CPU_COUNT(&one) == 0; ++cpu) {
    if (CPU_ISSET(cpu, &usable)) CPU_SET(cpu, &one);
  }
  ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
  EXPECT_EQ(threads_to_use(7), 0) << "no CPU is left beside the caller's";
  ASSERT_EQ(::sched_setaffinity(0, sizeof usable, &usable), 0);
}

}  // namespace
