#include "platform/side_by_side.h"

#include <pthread.h>

#include <deque>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

/// The threads of the run. Each waits for a task, runs it, and waits again.
class KeptThreads {
 public:
  /// To an idle thread, or to a new one. Throws std::system_error when none can be had.
  void hand_over(std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    if (idle_ > waiting_.size()) {
      waiting_.push_back(std::move(task));
      work_.notify_one();
      return;
    }
    std::thread([this, first = std::move(task)]() mutable {
      first();
      first = nullptr;
      serve();
    }).detach();
  }

 private:
  [[noreturn]] void serve() {
    for (;;) {
      std::function<void()> task;
      {
        std::unique_lock lock(mutex_);
        ++idle_;
        work_.wait(lock, [this] { return !waiting_.empty(); });
        --idle_;
        task = std::move(waiting_.front());
        waiting_.pop_front();
      }
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable work_;
  std::deque<std::function<void()>> waiting_;
  std::size_t idle_ = 0;
};

/// Never destroyed: its threads wait for work until the program ends. A child made by `fork` has
/// none of them, so it starts afresh; what the old one held stays as it was, unused.
KeptThreads* threads_of_this_process = nullptr;

KeptThreads& kept_threads() {
  static const bool once = [] {
    threads_of_this_process = new KeptThreads;
    return ::pthread_atfork(nullptr, nullptr, [] { threads_of_this_process = new KeptThreads; }) ==
           0;
  }();
  static_cast<void>(once);
  return *threads_of_this_process;
}

}  // namespace

void TaskGroup::start(std::function<void()> task) {
  {
    const std::lock_guard lock(mutex_);
    ++running_;
  }
  try {
    kept_threads().hand_over([this, task = std::move(task)]() mutable {
      task();
      task = nullptr;  // what it holds goes before the group may end
      finished();
    });
  } catch (...) {
    finished();
    throw;
  }
}

void TaskGroup::wait() {
  std::unique_lock lock(mutex_);
  ended_.wait(lock, [this] { return running_ == 0; });
}

void TaskGroup::finished() {
  // Told under the lock, so that the group cannot end before the telling is done.
  const std::lock_guard lock(mutex_);
  --running_;
  ended_.notify_all();
}

void run_in_background(const std::function<void()>& task) {
  try {
    kept_threads().hand_over(task);
  } catch (const std::system_error&) {
    task();
  }
}

void run_side_by_side(std::span<const std::function<void()>> tasks) {
  if (tasks.empty()) return;
  std::vector<const std::function<void()>*> left;
  TaskGroup group;
  for (const std::function<void()>& task : tasks.first(tasks.size() - 1)) {
    try {
      group.start(task);
    } catch (const std::system_error&) {
      left.push_back(&task);
    }
  }
  left.push_back(&tasks.back());
  for (const std::function<void()>* task : left) (*task)();
  group.wait();
}

}  // namespace platform
