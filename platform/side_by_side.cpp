#include "platform/side_by_side.h"

#include <malloc.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <utility>

namespace platform {
namespace {

/// A thread of a pool only reads records and adds keys. Its stack is small, since all of them take
/// their room from the address space that a limit on it leaves the main thread.
constexpr std::size_t kStackBytes = std::size_t{1} << 20;
/// What each thread takes of the address space besides: its share of the C library's heap, which it
/// reserves whole at its first allocation.
constexpr std::size_t kThreadHeapBytes = std::size_t{64} << 20;

/// Memory freed at the top of a heap goes back to the host once there is this much of it: less than
/// a large task holds at its end, more than it frees and takes again while it runs.
constexpr int kKeptAtTopOfHeap = 8 << 20;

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

/// One of the pool's threads, and the task that it is given. What follows `wake` is guarded by the
/// pool's mutex, which the analysis cannot see through `pool`, so it is left unmarked.
struct ThreadPool::Thread {
  ThreadPool* pool = nullptr;
  pthread_t handle{};
  std::condition_variable wake;
  std::function<void()> task;
  TaskGroup* group = nullptr;
  bool is_busy = false;  ///< from its start until its group hears of its end
};

struct ThreadPool::Threads {
  std::deque<Thread> started;  ///< in the order they were started
};

int threads_to_use(int most) {
  cpu_set_t usable;
  CPU_ZERO(&usable);
  const int cpus = ::sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : 1;
  return std::clamp(cpus - 1, 0, std::min(std::max(most, 0), threads_within_address_space()));
}

bool on_pool_thread() { return is_pool_thread; }

ThreadPool::ThreadPool(int threads) : threads_(std::make_unique<Threads>()) {
#ifdef __GLIBC__
  // Each thread allocates from a heap of its own, which no other thread draws on. Were all that its
  // tasks freed kept there, seven threads would hold seven times what the largest task needed, out
  // of the reach of the main thread's work between them. This holds for every heap of the process.
  ::mallopt(M_TRIM_THRESHOLD, kKeptAtTopOfHeap);
#endif
  pthread_attr_t attributes;
  ::pthread_attr_init(&attributes);
  ::pthread_attr_setstacksize(&attributes, kStackBytes);
  const MutexLock lock(mutex_);
  for (int each = 0; each < threads; ++each) {
    Thread& thread = threads_->started.emplace_back();
    thread.pool = this;
    const auto serve = [](void* started) -> void* {
      Thread& own = *static_cast<Thread*>(started);
      own.pool->serve(own);
      return nullptr;
    };
    if (::pthread_create(&thread.handle, &attributes, serve, &thread) != 0) {
      threads_->started.pop_back();
      break;  // the work goes on
    }
  }
  ::pthread_attr_destroy(&attributes);
  size_ = static_cast<int>(threads_->started.size());
}

ThreadPool::~ThreadPool() {
  {
    const MutexLock lock(mutex_);
    is_ending_ = true;
  }
  for (Thread& thread : threads_->started) thread.wake.notify_one();
  for (const Thread& thread : threads_->started) ::pthread_join(thread.handle, nullptr);
}

void ThreadPool::serve(Thread& thread) {
  is_pool_thread = true;
  for (;;) {
    std::function<void()> task;
    {
      const MutexLock lock(mutex_);
      while (!is_ending_ && !thread.task) mutex_.wait(thread.wake);
      if (!thread.task) return;
      task = std::exchange(thread.task, nullptr);
    }
    task();
    task = nullptr;  // what it holds goes before its group may end
    const MutexLock lock(mutex_);
    // Idle again before its group hears of the end, so that the group's next task finds it.
    thread.is_busy = false;
    --thread.group->running_;
    ended_.notify_all();
  }
}

bool TaskGroup::start(std::function<void()> task) {
  ThreadPool::Thread* idle = nullptr;
  {
    const MutexLock lock(pool_.mutex_);
    // What the first thread's heap kept of its last task then serves its next, and a thread that
    // is seldom needed keeps little.
    for (ThreadPool::Thread& thread : pool_.threads_->started) {
      if (!thread.is_busy) {
        idle = &thread;
        break;
      }
    }
    if (idle == nullptr) return false;
    idle->is_busy = true;
    idle->task = std::move(task);
    idle->group = this;
    ++running_;
  }
  idle->wake.notify_one();
  return true;
}

void TaskGroup::wait() {
  const MutexLock lock(pool_.mutex_);
  while (running_ != 0) pool_.mutex_.wait(pool_.ended_);
}

}  // namespace platform
