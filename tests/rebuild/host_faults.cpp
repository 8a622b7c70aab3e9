/*
 * Puts its own pthread_create, pread, pread64 and C++ heap operators in front of the host's, so
 * that a test can make a chosen call fail. The test's objects arm process-wide state when they are
 * built and disarm it when they are destroyed, so only one of each kind can be in use at a time.
 * The replaced calls consult that state from whatever thread they run on, hence the atomics, and
 * otherwise pass the work on to the C library.
 */
#include "tests/rebuild/host_faults.h"

#include <dlfcn.h>
#include <pthread.h>
#include <sys/types.h>
#include <unistd.h>

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "platform/side_by_side.h"

namespace test {
namespace {

/// Counts down to the call that is to fail: 0 when none is to.
struct Countdown {
  std::atomic<int> left = 0;
  std::atomic<bool> struck = false;

  // Exactly one caller gets true, even when threads race: the one that takes the count from 1 to
  // 0. After arm(2), the first call finds 2 and leaves 1, the second finds 1 and strikes, and
  // later ones find 0 and pass.
  bool is_due() {
    int now = left.load();
    while (now > 0 && !left.compare_exchange_weak(now, now - 1)) {
    }
    if (now != 1) return false;
    struck = true;
    return true;
  }
  void arm(int nth) {
    // Cleared before the count is set, or a strike on another thread in between would be wiped
    // out.
    struck = false;
    left = nth;
  }
};

constinit Countdown thread_starts;
constinit Countdown worker_reads;
constinit std::atomic<bool> reads_throw = false;

template <class Function>
Function* real(const char* name) {
  // RTLD_NEXT skips this program's own definition; an ordinary lookup could find that one again
  // and recurse without end.
  return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

// On Linux the main thread's id equals the process id.
bool on_main_thread() { return ::gettid() == ::getpid(); }

using ThreadStart = int(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
using PositionedRead = ssize_t(int, void*, size_t, off_t);

ssize_t read_or_fail(const char* name, int descriptor, void* bytes, size_t count, off_t offset) {
  static PositionedRead* const host = real<PositionedRead>(name);
  // The thread is tested first, so reads on the main thread do not use up the count.
  if (!on_main_thread() && worker_reads.is_due()) {
    if (reads_throw) throw std::logic_error("a bug beneath a read");
    errno = EIO;
    return -1;
  }
  return host(descriptor, bytes, count, offset);
}

/// The bytes that `new` has given and not yet had back, and the most it may give while short.
struct Heap {
  std::atomic<std::size_t> in_use = 0;
  std::atomic<std::size_t> limit = 0;  ///< 0 when not short
  std::atomic<bool> only_pools = false;
  std::atomic<bool> struck = false;
  std::atomic<bool> handled_on_pool = false;

  bool may_give(std::size_t bytes) {
    // Read once, so that both tests below use the same limit even if the shortage ends meanwhile.
    const std::size_t most = limit;
    if (most == 0 || (only_pools && !platform::on_pool_thread())) return true;
    if (in_use + bytes <= most) return true;
    struck = true;
    return false;
  }
};

// Constant initialization matters here: constructors of other static objects may call `new` before
// any dynamic initialization in this file.
constinit Heap heap;

void* allocate(std::size_t bytes) {
  // A handler that returns may have freed something, so the allocation is tried again; the loop
  // ends with a block or an exception.
  for (;;) {
    if (heap.may_give(bytes)) {
      // `new` must give a distinct block even for zero bytes, while malloc(0) may return null.
      if (void* const block = std::malloc(bytes == 0 ? 1 : bytes)) {
        // Counts the usable size, which may exceed the request, because release() can find out
        // only that size and must subtract the same amount.
        heap.in_use += ::malloc_usable_size(block);
        return block;
      }
    }
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    try {
      handler();
    } catch (...) {
      // Giving itself up, it has taken the shortage for its own and is showing it.
      if (platform::on_pool_thread() && std::get_new_handler() != handler) {
        heap.handled_on_pool = true;
      }
      throw;
    }
  }
}

void* allocate(std::size_t bytes, const std::nothrow_t&) noexcept {
  try {
    return allocate(bytes);
  } catch (...) {  // whatever the new handler throws, as the C++ library's own does
    return nullptr;
  }
}

void release(void* block) noexcept {
  if (block == nullptr) return;
  // The size has to be asked for before the block is freed.
  heap.in_use -= ::malloc_usable_size(block);
  std::free(block);
}

}  // namespace

ShortOfMemory::ShortOfMemory(std::size_t more_bytes, Threads threads) {
  heap.struck = false;
  heap.handled_on_pool = false;
  heap.only_pools = threads == Threads::OfPools;
  // Set last, as this starts the shortage. The extra 1 keeps the limit from being 0, which would
  // mean no shortage.
  heap.limit = heap.in_use + more_bytes + 1;
}
ShortOfMemory::~ShortOfMemory() { heap.limit = 0; }
bool ShortOfMemory::struck() const { return heap.struck; }
bool ShortOfMemory::handled_on_a_pool_thread() const { return heap.handled_on_pool; }

RefusedThread::RefusedThread(int nth) { thread_starts.arm(nth); }
// Disarming also clears the strike, so struck() has to be asked while the object exists.
RefusedThread::~RefusedThread() { thread_starts.arm(0); }
bool RefusedThread::struck() const { return thread_starts.struck; }

FailedWorkerRead::FailedWorkerRead(int nth, Kind kind) {
  // Chosen before the count is armed, so that a worker's read cannot strike with the previous
  // kind.
  reads_throw = kind == Kind::Bug;
  worker_reads.arm(nth);
}
FailedWorkerRead::~FailedWorkerRead() { worker_reads.arm(0); }
bool FailedWorkerRead::struck() const { return worker_reads.struck; }

}  // namespace test

extern "C" {

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                   void* argument) {
  static test::ThreadStart* const host = test::real<test::ThreadStart>("pthread_create");
  // pthread_create returns its error number and does not report through errno, unlike the reads.
  if (test::thread_starts.is_due()) return EAGAIN;
  return host(thread, attributes, start, argument);
}

ssize_t pread(int descriptor, void* bytes, size_t count, off_t offset) {
  return test::read_or_fail("pread", descriptor, bytes, count, offset);
}

ssize_t pread64(int descriptor, void* bytes, size_t count, off_t offset) {
  return test::read_or_fail("pread64", descriptor, bytes, count, offset);
}

}  // extern "C"

// The C++ heap of this test program, which counts what it gives.
void* operator new(std::size_t bytes) { return test::allocate(bytes); }
void* operator new[](std::size_t bytes) { return test::allocate(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t& tag) noexcept {
  return test::allocate(bytes, tag);
}
void* operator new[](std::size_t bytes, const std::nothrow_t& tag) noexcept {
  return test::allocate(bytes, tag);
}
void operator delete(void* block) noexcept { test::release(block); }
void operator delete[](void* block) noexcept { test::release(block); }
// The size passed in is ignored, since the heap counts usable sizes.
void operator delete(void* block, std::size_t) noexcept { test::release(block); }
void operator delete[](void* block, std::size_t) noexcept { test::release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { test::release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { test::release(block); }
