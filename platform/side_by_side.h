#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>

#include "platform/thread_safety.h"

// Work done side by side with the main thread, on a few threads that a run starts before it
// begins and ends with it. A thread is never asked to start or stop in the middle of the work,
// which would make every other thread flush its address cache each time, and a task never waits
// for a thread: it runs on an idle one at once or is left to the caller.

namespace platform {

/// The threads worth starting besides the caller's: one for each other CPU that this process may
/// use, as many as fit in half of the address space that it may use, and at most `most`.
int threads_to_use(int most);

/// Whether this is one of a pool's threads, which must never draw or read a key.
bool on_pool_thread();

/// Threads started at once and kept until this ends, each running one task at a time. Memory freed
/// at the top of a heap goes back to the host once there are a few megabytes of it, since what one
/// thread's heap kept no other thread could use.
class ThreadPool {
 public:
  /// Starts so many threads, or fewer when the host can give no more.
  explicit ThreadPool(int threads);
  /// Waits for the tasks that run; every task group must have ended before.
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  int size() const { return size_; }

 private:
  friend class TaskGroup;
  struct Thread;
  struct Threads;

  void serve(Thread& thread) EXCLUDES(mutex_);

  Mutex mutex_;
  std::condition_variable ended_;  ///< for the task groups
  bool is_ending_ GUARDED_BY(mutex_) = false;
  std::unique_ptr<Threads> threads_;
  int size_ = 0;
};

/// Tasks running side by side with the caller on a pool's threads. On destruction it waits for
/// all of them to end.
class TaskGroup {
 public:
  explicit TaskGroup(ThreadPool& pool) : pool_(pool) {}
  ~TaskGroup() { wait(); }
  TaskGroup(const TaskGroup&) = delete;
  TaskGroup& operator=(const TaskGroup&) = delete;

  /// Runs the task at once on an idle thread of the pool: the first idle one in the order they
  /// were started, so that the threads that a few tasks need are the same each time. False, and
  /// the task is not run, when every thread is busy. The task must not throw.
  bool start(std::function<void()> task) EXCLUDES(pool_.mutex_);

  /// Returns once every task started so far has ended, and its thread is idle again.
  void wait() EXCLUDES(pool_.mutex_);

 private:
  friend class ThreadPool;
  ThreadPool& pool_;
  /// Guarded by the pool's mutex, which the pool's threads hold as their own: the analysis cannot
  /// see that the two are one, so this is left unmarked.
  std::size_t running_ = 0;
};

}  // namespace platform
