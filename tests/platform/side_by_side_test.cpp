/*
 * Checks that a `ThreadPool` keeps its threads, runs tasks at once or refuses them, and picks its
 * threads in a fixed order. Tasks are started through a `TaskGroup`, whose `wait` returns after
 * they have ended and makes their threads idle again. Latches hold tasks in place, so a pool that
 * queued or serialised them would hang instead of passing by luck. The last test covers how many
 * threads the machine allows.
 */
#include "platform/side_by_side.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <latch>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

using namespace platform;

/// A task that waits until all of them have begun, and notes its thread: run one after another,
/// none would finish.
std::function<void()> meeting(std::latch& all_there, std::mutex& mutex, std::set<pid_t>& threads) {
  // Holds references only, so the latch, mutex and set must outlive the task; callers wait for the
  // group before these go out of scope.
  return [&] {
    all_there.arrive_and_wait();
    // The tasks leave the latch together, and a `std::set` does not bear inserts from several
    // threads at once.
    const std::lock_guard lock(mutex);
    threads.insert(::gettid());
  };
}

TEST(ThreadPool, StartsItsThreadsOnceAndRunsTasksTogetherOnThem) {
  ThreadPool pool(3);
  ASSERT_EQ(pool.size(), 3);
  std::set<pid_t> first_round;
  for (int round = 0; round < 2; ++round) {
    // Three pool threads and the caller: the count is one more than the pool's size, so the tasks
    // cannot finish until the caller joins in below.
    std::latch all_there(4);
    std::mutex mutex;
    std::set<pid_t> threads;
    TaskGroup group(pool);
    for (int each = 0; each < 3; ++each)
      ASSERT_TRUE(group.start(meeting(all_there, mutex, threads)));
    meeting(all_there, mutex, threads)();  // the caller's share
    group.wait();
    EXPECT_EQ(threads.size(), 4) << "all ended when the wait returns, each on a thread of its own";
    // Leaves only the pool's threads to compare between the rounds.
    threads.erase(::gettid());
    if (round == 0) first_round = threads;
    EXPECT_EQ(threads, first_round) << "the same threads served again";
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
    // A group of its own, whose end frees the second thread while the first task is still held.
    TaskGroup beside(pool);
    std::latch ran(1);
    ASSERT_TRUE(beside.start([&] { ran.count_down(); }));
    ran.wait();  // while the first is busy: it would hang if it waited for that one
  }
  ASSERT_TRUE(group.start([&] { release.wait(); })) << "the thread is idle once its group ended";
  // Both threads now wait for `release`, so `start` must return false and never run the task.
  EXPECT_FALSE(group.start([] { ADD_FAILURE() << "ran with every thread busy"; }));
  // Must come before the wait, which would otherwise never return.
  release.count_down();
  group.wait();
  EXPECT_TRUE(on_pool);
  EXPECT_FALSE(on_pool_thread());
  EXPECT_TRUE(group.start([] {})) << "idle again once the wait is over";
}

TEST(ThreadPool, GivesEachTaskToTheFirstIdleThreadInTheOrderTheyWereStarted) {
  ThreadPool pool(3);
  // Waits before it returns, so `thread` has been written and the pool thread is idle again for
  // the next call.
  const auto run_alone = [&pool] {
    pid_t thread = 0;
    TaskGroup group(pool);
    EXPECT_TRUE(group.start([&] { thread = ::gettid(); }));
    group.wait();
    return thread;
  };
  const pid_t first = run_alone();
  for (int each = 0; each < 5; ++each) {
    EXPECT_EQ(run_alone(), first) << "one task after another, all on the same thread";
  }

  std::latch release(1);
  TaskGroup busy(pool);
  pid_t busy_thread = 0;
  ASSERT_TRUE(busy.start([&] {
    busy_thread = ::gettid();
    release.wait();
  }));
  const pid_t beside = run_alone();
  release.count_down();
  busy.wait();
  EXPECT_EQ(busy_thread, first);
  EXPECT_NE(beside, first) << "the next thread while the first is busy";
  EXPECT_EQ(run_alone(), first) << "and the first again once it is idle";
}

TEST(ThreadPool, ItsSizeFollowsTheCpusThatThisProcessMayUse) {
  cpu_set_t usable;
  ASSERT_EQ(::sched_getaffinity(0, sizeof usable, &usable), 0);
  const int cpus = CPU_COUNT(&usable);
  // One CPU is left for the caller: with 8 usable the answer is 7, however many are asked for.
  EXPECT_EQ(threads_to_use(1000), cpus - 1);
  EXPECT_EQ(threads_to_use(1), cpus > 1 ? 1 : 0);

  cpu_set_t one;
  CPU_ZERO(&one);
  // Takes the lowest usable CPU and stops as soon as the set holds one.
  for (int cpu = 0; CPU_COUNT(&one) == 0; ++cpu) {
    if (CPU_ISSET(cpu, &usable)) CPU_SET(cpu, &one);
  }
  ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
  EXPECT_EQ(threads_to_use(7), 0) << "no CPU is left beside the caller's";
  // Gives the thread its CPUs back for the rest of the process. The check before it is an
  // `EXPECT`, so a failure there still reaches this line.
  ASSERT_EQ(::sched_setaffinity(0, sizeof usable, &usable), 0);

  // With fewer than three CPUs the CPU count alone allows less than the two threads that the child
  // expects.
  if (cpus < 3) GTEST_SKIP() << "too few CPUs to tell the limit on the address space";
  // The limit is set in a child, so the address space of the test process itself stays as it was.
  // The child reports through its exit status.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Room for two threads' stacks and heaps, in half of it.
    const rlimit limit{.rlim_cur = rlim_t{300} << 20, .rlim_max = RLIM_INFINITY};
    const bool limited = ::setrlimit(RLIMIT_AS, &limit) == 0;
    ::_exit(limited && threads_to_use(1000) == 2 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
