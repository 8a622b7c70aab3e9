#include "platform/side_by_side.h"

#include <sched.h>

#include <algorithm>
#include <system_error>
#include <utility>

namespace platform {
namespace {

thread_local bool is_pool_thread = false;

}  // namespace

int threads_to_use(int most) {
  cpu_set_t usable;
  CPU_ZERO(&usable);
  const int cpus = ::sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : 1;
  return std::clamp(cpus - 1, 0, std::max(most, 0));
}

bool on_pool_thread() { return is_pool_thread; }

ThreadPool::ThreadPool(int threads) {
  threads_.reserve(static_cast<std::size_t>(std::max(threads, 0)));
  for (int each = 0; each < threads; ++each) {
    try {
      threads_.emplace_back([this] { serve(); });
    } catch (const std::system_error&) {
      break;  // the work goes on with those there are
    }
  }
  const std::lock_guard lock(mutex_);
  idle_ = threads_.size();
}

ThreadPool::~ThreadPool() {
  {
    const std::lock_guard lock(mutex_);
    is_ending_ = true;
  }
  work_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void ThreadPool::serve() {
  is_pool_thread = true;
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return is_ending_ || !waiting_.empty(); });
    if (waiting_.empty()) return;
    Task task = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    task.work();
    task.work = nullptr;  // what it holds goes before its group may end
    lock.lock();
    // Idle again before its group hears of the end, so that the group's next task finds it.
    ++idle_;
    --task.group->running_;
    ended_.notify_all();
  }
}

bool TaskGroup::start(std::function<void()> task) {
  {
    const std::lock_guard lock(pool_.mutex_);
    if (pool_.idle_ == 0) return false;
    --pool_.idle_;
    ++running_;
    pool_.waiting_.push_back({std::move(task), this});
  }
  pool_.work_.notify_one();
  return true;
}

void TaskGroup::wait() {
  std::unique_lock lock(pool_.mutex_);
  pool_.ended_.wait(lock, [this] { return running_ == 0; });
}

}  // namespace platform
