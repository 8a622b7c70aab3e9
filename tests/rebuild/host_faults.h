#pragma once

#include <cstddef>

// Faults of the host beneath the platform layer, for the threads that KVFIX works on. They stand
// in for the C library's own calls in this test program, so they reach whatever code starts a
// thread or reads a file, in the way that it does so.

namespace test {

/// While it exists, the host refuses the n-th thread that the process starts from now on (counted
/// from 1), as it does when it is out of memory or of processes.
class RefusedThread {
 public:
  explicit RefusedThread(int nth);
  ~RefusedThread();
  RefusedThread(const RefusedThread&) = delete;
  RefusedThread& operator=(const RefusedThread&) = delete;

  /// Whether a thread has been refused.
  bool struck() const;
};

/// While it exists, the n-th read of a file on a thread other than the main one (counted from 1)
/// fails with an I/O error, or throws `std::logic_error` as a bug beneath it would.
class FailedWorkerRead {
 public:
  enum class Kind { IoError, Bug };

  explicit FailedWorkerRead(int nth, Kind kind = Kind::IoError);
  ~FailedWorkerRead();
  FailedWorkerRead(const FailedWorkerRead&) = delete;
  FailedWorkerRead& operator=(const FailedWorkerRead&) = delete;

  bool struck() const;
};

/// While it exists, `new` can give only so many more bytes than are in use now, until some are
/// given back; on a pool's threads alone, or on every thread. It then fails as the C++ heap does:
/// the new handler is called, and without one `std::bad_alloc` is thrown.
class ShortOfMemory {
 public:
  enum class Threads { All, OfPools };

  explicit ShortOfMemory(std::size_t more_bytes, Threads threads = Threads::All);
  ~ShortOfMemory();
  ShortOfMemory(const ShortOfMemory&) = delete;
  ShortOfMemory& operator=(const ShortOfMemory&) = delete;

  /// Whether an allocation has been refused.
  bool struck() const;
  /// Whether a pool's thread has met the shortage as the main thread would, in place of leaving
  /// it to the main thread.
  bool handled_on_a_pool_thread() const;
};

}  // namespace test
