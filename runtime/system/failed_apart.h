#pragma once

// Work done apart from the engine: on one of a pool's threads, or on an index whose pages are kept
// apart (index_buffer.h). It touches nothing but what it was given, and never draws. Where it
// cannot go on it throws `FailedApart` with the cause, and leaves the rest to whoever gave it the
// work: the main thread does a pool thread's work again, and so meets the cause in its own way if
// it is still to be met; the engine reports what an index kept apart met as its own error.
// Anything else that leaves such work is a bug, and ends the program.

#include <new>

namespace runtime {

struct FailedApart {
  enum class Cause {
    WantOfMemory,  ///< on a pool's thread, which never shows the memory box
    Transfer,      ///< a record or a page could not be read or written
    UnsoundIndex,  ///< an index holds what a sound tree cannot
    EngineError,   ///< the engine reported an error on a pool's thread
  };

  Cause cause;
};

/// What `new` throws on a pool's thread when the heap has run out. Its callers are promised a
/// `std::bad_alloc`, so it is one as well as a failure apart.
struct OutOfMemoryApart final : std::bad_alloc, FailedApart {
  OutOfMemoryApart() : FailedApart{Cause::WantOfMemory} {}
  const char* what() const noexcept override { return "out of memory on a pool thread"; }
};

}  // namespace runtime
