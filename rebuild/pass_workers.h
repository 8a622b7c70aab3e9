#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "contacts/data/indexes.h"
#include "contacts/data/record.h"
#include "platform/side_by_side.h"
#include "platform/thread_safety.h"
#include "runtime/database/descriptors.h"
#include "runtime/system/failed_apart.h"

namespace rebuild {

using contacts::RecordNumber;

/// A key that an index without duplicates already held, and the record that brought it again.
struct RepeatedKey {
  RecordNumber record = 0;
  std::string key;
};

/// What a pass has done so far.
struct PassState {
  RecordNumber done = 0;              ///< records read
  std::vector<RepeatedKey> repeated;  ///< since the last look
  bool is_finished = false;
  /// It could not be done apart, and is to be done again the usual way, which meets whatever went
  /// wrong in its own way. Its draft is in no state.
  bool has_failed = false;
  /// Why it failed, where it met the failure itself rather than being stopped for another's.
  std::optional<runtime::FailedApart::Cause> cause;
  RecordNumber memo_blocks = 0;  ///< once it is finished
};

/// Builds the indexes of one data file side by side, each from all of its records, on threads of
/// their own. Nothing but reading a key from the records and adding it to its draft happens there:
/// the caller shows each pass and acts on its repeated keys in turn, as if it made them itself.
///
/// The records must not change while the passes run. The drafts are new, and their pages kept
/// apart (`runtime::keep_pages_apart`). Passes start in order, and no more of them hold pages at
/// once than there are threads: the caller lets go of a finished one with `release`.
///
/// A pass that fails on a thread (`runtime::FailedApart`: for want of memory, or a record or page
/// that cannot be read or written) ends the work on every thread: that pass and those not finished
/// are then failed, for the caller to do again. Anything else that a pass throws, the end of the
/// program or a bug, is not done again: it ends the work too, and the caller's `look_at` throws it
/// as if the caller had met it itself.
class PassWorkers {
 public:
  struct Pass {
    const contacts::IndexDefinition* index;
    runtime::IndexFile* draft;
  };

  /// With as many of the pool's threads as it has idle, up to `threads`. With none, every pass is
  /// failed at once.
  PassWorkers(platform::ThreadPool& pool, const runtime::DataFile& source, contacts::FileId file,
              std::vector<Pass> passes, int threads);
  ~PassWorkers() { stop(); }
  PassWorkers(const PassWorkers&) = delete;
  PassWorkers& operator=(const PassWorkers&) = delete;

  /// Waits at most so long for the pass to finish or to repeat a key, and gives what it has done.
  /// The keys given are not given again.
  PassState look_at(std::size_t pass, std::chrono::milliseconds patience) EXCLUDES(mutex_);

  /// The passes stand still, without using the processor, until `resume`.
  void pause() EXCLUDES(mutex_);
  void resume() EXCLUDES(mutex_);

  /// The pass's pages have been written out: another pass may take its place.
  void release(std::size_t pass) EXCLUDES(mutex_);

  /// Ends the work on the threads. The passes that have not finished are failed.
  void stop() EXCLUDES(mutex_);

  /// The most threads that passes may ever use at once.
  static constexpr int kMostThreads = 7;

  /// The number of threads that suits passes over so many records of a file, within the memory
  /// that a rebuild may use. The pool may have fewer.
  static int threads_for(RecordNumber records);

  /// The most pages that a pass over so many records may hold: a page of the cache holds a page of
  /// any index, and each but the root is at least half full.
  static std::size_t most_pages_for(RecordNumber records);

 private:
  void work() EXCLUDES(mutex_);
  /// Whether a thread may take the next pass now; it waits while not, unless it is to end.
  bool may_take_pass() const REQUIRES(mutex_);
  void run(std::size_t pass) EXCLUDES(mutex_);
  /// Tells how far the pass has come, and waits while paused. False when the passes are to stop.
  bool report(std::size_t pass, RecordNumber done) EXCLUDES(mutex_);
  void repeat(std::size_t pass, RecordNumber record, std::string key) EXCLUDES(mutex_);
  void finish(std::size_t pass, RecordNumber memo_blocks) EXCLUDES(mutex_);
  /// Ends the work on every thread, the pass failed; with `ending`, for the caller to meet.
  void fail(std::size_t pass, std::optional<runtime::FailedApart::Cause> cause,
            std::exception_ptr ending = nullptr) EXCLUDES(mutex_);
  bool has_news(std::size_t pass) const REQUIRES(mutex_);

  const runtime::DataFile& source_;
  contacts::FileId file_;
  RecordNumber records_;
  std::vector<Pass> passes_;
  std::size_t most_at_once_;

  platform::Mutex mutex_;
  std::condition_variable news_;                     ///< for the caller
  std::condition_variable gate_;                     ///< for the threads
  std::deque<PassState> states_ GUARDED_BY(mutex_);  ///< of each pass
  std::size_t next_pass_ GUARDED_BY(mutex_) = 0;
  std::size_t released_ GUARDED_BY(mutex_) = 0;
  bool paused_ GUARDED_BY(mutex_) = false;
  bool stopping_ GUARDED_BY(mutex_) = false;
  bool has_failed_ GUARDED_BY(mutex_) = false;
  std::exception_ptr ending_ GUARDED_BY(mutex_);  ///< met on a thread, for the caller
  platform::TaskGroup threads_;
};

}  // namespace rebuild
