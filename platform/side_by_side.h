#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <span>

// Work done side by side on threads that are started once and kept for the rest of the run.
// Starting a thread and letting it end again costs more than a small piece of work: each ending
// hands its stack back, which makes every other thread of the program flush its address cache.

namespace platform {

/// Tasks running side by side with the caller. On destruction it waits for all of them to end.
class TaskGroup {
 public:
  TaskGroup() = default;
  ~TaskGroup() { wait(); }
  TaskGroup(const TaskGroup&) = delete;
  TaskGroup& operator=(const TaskGroup&) = delete;

  /// Runs the task on a thread of its own: an idle kept one, or a new one. The task must not
  /// throw. When no thread can be had, std::system_error is thrown and the task does not run.
  void start(std::function<void()> task);

  /// Returns once every task started so far has ended.
  void wait();

 private:
  void finished();

  std::mutex mutex_;
  std::condition_variable ended_;
  std::size_t running_ = 0;
};

/// Runs the task on a kept thread, and returns at once. Nothing waits for it: the program may end
/// before it has, so it must be one that an ending program need not finish.
void run_in_background(const std::function<void()>& task);

/// Runs each task side by side, the last of them on the caller's thread, and returns once all have
/// ended. A task for which no thread can be had runs on the caller's thread too.
void run_side_by_side(std::span<const std::function<void()>> tasks);

}  // namespace platform
