#include "platform/side_by_side.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace platform {
namespace {

/// A thread of a pool only reads records and adds keys. Its stack is small, since all of them take
/// their room from the address space that a limit on it leaves the main thread.
constexpr std::size_t kStackBytes = std::size_t{1} << 20;
/// What each thread takes of the address space besides: its share of the C library's heap, which it
/// reserves whole at its first allocation.
constexpr std::size_t kThreadHeapBytes = std::size_t{64} << 20;

/// Under a limit on the address space, the threads take at most half of it, so that the main
/// thread's own work still fits where it would without them.
int threads_within_address_space() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return INT_MAX;
  const std::size_t each = kStackBytes + kThreadHeapBytes;
  return static_cast<int>(std::min<rlim_t>(limit.rlim_cur / 2 / each, INT_MAX));
}

thread_local bool is_pool_thread = false;

}  // namespace

struct ThreadPool::Threads {
  std::vector<pthread_t> started;
};

int threads_to_use(int most) {
  cpu_set_t usable;
  CPU_ZERO(&usable);
  const int cpus = ::sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : 1;
  return std::clamp(cpus - 1, 0, std::min(std::max(most, 0), threads_within_address_space()));
}

bool on_pool_thread() { return is_pool_thread; }

ThreadPool::ThreadPool(int threads) : threads_(std::make_unique<Threads>()) {
  pthread_attr_t attributes;
  ::pthread_attr_init(&attributes);
  ::pthread_attr_setstacksize(&attributes, kStackBytes);
  for (int each = 0; each < threads; ++each) {
    pthread_t thread{};
    const auto serve = [](void* pool) -> void* {
      static_cast<ThreadPool*>(pool)->serve();
      return nullptr;
    };
    if (::pthread_create(&thread, &attributes, serve, this) != 0) break;  // the work goes on
    threads_->started.push_back(thread);
  }
  ::pthread_attr_destroy(&attributes);
  const MutexLock lock(mutex_);
  size_ = static_cast<int>(threads_->started.size());
  idle_ = threads_->started.size();
}

ThreadPool::~ThreadPool() {
  {
    const MutexLock lock(mutex_);
    is_ending_ = true;
  }
  work_.notify_all();
  for (const pthread_t thread : threads_->started) ::pthread_join(thread, nullptr);
}

void ThreadPool::serve() {
  is_pool_thread = true;
  for (;;) {
    Task task;
    {
      const MutexLock lock(mutex_);
      while (!is_ending_ && waiting_.empty()) mutex_.wait(work_);
      if (waiting_.empty()) return;
      task = std::move(waiting_.front());
      waiting_.pop_front();
    }
    task.work();
    task.work = nullptr;  // what it holds goes before its group may end
    const MutexLock lock(mutex_);
    // Idle again before its group hears of the end, so that the group's next task finds it.
    ++idle_;
    --task.group->running_;
    ended_.notify_all();
  }
}

bool TaskGroup::start(std::function<void()> task) {
  {
    const MutexLock lock(pool_.mutex_);
    if (pool_.idle_ == 0) return false;
    --pool_.idle_;
    ++running_;
    pool_.waiting_.push_back({std::move(task), this});
  }
  pool_.work_.notify_one();
  return true;
}

void TaskGroup::wait() {
  const MutexLock lock(pool_.mutex_);
  while (running_ != 0) pool_.mutex_.wait(pool_.ended_);
}

}  // namespace platform
