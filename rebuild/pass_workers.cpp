#include "rebuild/pass_workers.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "contacts/data/keys.h"
#include "rebuild/survey.h"
#include "runtime/database/index_buffer.h"
#include "runtime/database/index_page.h"
#include "runtime/database/page_cache.h"

namespace rebuild {
namespace {

/// A thread tells of its progress, and looks whether it is to pause, after so many records.
constexpr RecordNumber kRecordsPerReport = 256;
constexpr std::size_t kReadBytes = std::size_t{128} << 10;
/// Passes whose pages fit in a core's own cache hardly hold each other up, and so many run at once.
/// Larger ones wait on memory, where more than three at once gain nothing.
constexpr std::size_t kMostThreadsBeyondCache = 3;
constexpr auto kMostThreadsInCache = static_cast<std::size_t>(PassWorkers::kMostThreads);
constexpr std::size_t kCachedPageMemory = std::size_t{1} << 20;
/// For the pages of the passes that run at once. A rebuild stays within 64 MB.
constexpr std::size_t kPageMemory = std::size_t{40} << 20;

/// Reads the records one after another, many at a time.
class RecordReader {
 public:
  explicit RecordReader(const runtime::DataFile& file)
      : file_(file),
        length_(file.record_length),
        buffer_(std::max(kReadBytes / length_, std::size_t{1}) * length_) {}

  /// False when the file could not be read to the record.
  bool read(RecordNumber number, std::span<char> record) {
    const auto offset = static_cast<std::int64_t>(number) * static_cast<std::int64_t>(length_);
    if (offset < start_ || offset + static_cast<std::int64_t>(length_) > start_ + held_) {
      const auto read = file_.file.read_written_at(offset, buffer_);
      if (!read || *read < length_) return false;
      start_ = offset;
      held_ = static_cast<std::int64_t>(*read);
    }
    std::memcpy(record.data(), buffer_.data() + (offset - start_), length_);
    return true;
  }

 private:
  const runtime::DataFile& file_;
  std::size_t length_;
  std::vector<char> buffer_;
  std::int64_t start_ = 0;
  std::int64_t held_ = 0;
};

}  // namespace

PassWorkers::PassWorkers(platform::ThreadPool& pool, const runtime::DataFile& source,
                         contacts::FileId file, std::vector<Pass> passes, int threads)
    : source_(source),
      file_(file),
      records_(source.record_count - 1),
      passes_(std::move(passes)),
      most_at_once_(static_cast<std::size_t>(std::max(threads, 1))),
      states_(passes_.size()),
      threads_(pool) {
  // Tables that are made at their first use are made here, before the threads share them.
  contacts::Record blank(file_);
  for (const Pass& pass : passes_) static_cast<void>(contacts::build_key(blank, pass.index->id));

  std::size_t started = 0;
  while (started < std::min(most_at_once_, passes_.size()) && threads_.start([this] { work(); })) {
    ++started;
  }
  if (started == 0) stop();
}

void PassWorkers::stop() {
  {
    const platform::MutexLock lock(mutex_);
    stopping_ = true;
  }
  gate_.notify_all();
  threads_.wait();
  const platform::MutexLock lock(mutex_);
  for (PassState& state : states_) {
    if (!state.is_finished) state = {.is_finished = true, .has_failed = true};
  }
}

std::size_t PassWorkers::most_pages_for(RecordNumber records) {
  return static_cast<std::size_t>(records) / runtime::kHalfPage + 2;
}

int PassWorkers::threads_for(RecordNumber records) {
  const std::size_t pages = std::min(most_pages_for(records), runtime::most_pages_apart());
  if (pages > runtime::engine().profile.page_slots) return 0;
  const std::size_t memory = pages * sizeof(runtime::IndexPage);
  const std::size_t fitting = kPageMemory / memory;
  const std::size_t most =
      memory <= kCachedPageMemory ? kMostThreadsInCache : kMostThreadsBeyondCache;
  return static_cast<int>(std::min(fitting, most));
}

bool PassWorkers::has_news(std::size_t pass) const {
  const PassState& state = states_[pass];
  return state.is_finished || !state.repeated.empty() || has_failed_;
}

PassState PassWorkers::look_at(std::size_t pass, std::chrono::milliseconds patience) {
  bool is_cut_short = false;
  {
    const platform::MutexLock lock(mutex_);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!has_news(pass)) {
      if (mutex_.wait_until(news_, deadline) == std::cv_status::timeout) break;
    }
    is_cut_short = has_failed_ && !states_[pass].is_finished;
  }
  if (is_cut_short) stop();
  // Looked at once the threads have stopped, so that what one met just then is not missed.
  std::exception_ptr ending;
  {
    const platform::MutexLock lock(mutex_);
    ending = ending_;
  }
  if (ending) {
    stop();
    std::rethrow_exception(ending);
  }
  const platform::MutexLock lock(mutex_);
  PassState seen = states_[pass];
  states_[pass].repeated.clear();
  return seen;
}

void PassWorkers::pause() {
  const platform::MutexLock lock(mutex_);
  paused_ = true;
}

void PassWorkers::resume() {
  {
    const platform::MutexLock lock(mutex_);
    paused_ = false;
  }
  gate_.notify_all();
}

void PassWorkers::release(std::size_t pass) {
  {
    const platform::MutexLock lock(mutex_);
    released_ = std::max(released_, pass + 1);
  }
  gate_.notify_all();
}

bool PassWorkers::may_take_pass() const {
  return stopping_ || next_pass_ == passes_.size() ||
         (!paused_ && next_pass_ < released_ + most_at_once_);
}

void PassWorkers::work() {
  for (;;) {
    std::size_t pass = 0;
    {
      const platform::MutexLock lock(mutex_);
      while (!may_take_pass()) mutex_.wait(gate_);
      if (stopping_ || next_pass_ == passes_.size()) return;
      pass = next_pass_++;
    }
    run(pass);
  }
}

bool PassWorkers::report(std::size_t pass, RecordNumber done) {
  const platform::MutexLock lock(mutex_);
  states_[pass].done = done;
  while (paused_ && !stopping_) mutex_.wait(gate_);
  return !stopping_;
}

void PassWorkers::repeat(std::size_t pass, RecordNumber record, std::string key) {
  {
    const platform::MutexLock lock(mutex_);
    PassState& state = states_[pass];
    state.repeated.push_back({record, std::move(key)});
    state.done = record;
  }
  news_.notify_all();
}

void PassWorkers::run(std::size_t pass) {
  const contacts::IndexDefinition& index = *passes_[pass].index;
  runtime::IndexFile& draft = *passes_[pass].draft;
  RecordNumber memo_blocks = 0;
  try {
    RecordReader reader(source_);
    contacts::Record record(file_);
    for (RecordNumber place = 1; place <= records_; ++place) {
      if (place % kRecordsPerReport == 0 && !report(pass, place - 1)) return;
      if (!reader.read(place, record.buffer())) {
        throw runtime::FailedApart{runtime::FailedApart::Cause::Transfer};
      }
      if (record.status() == runtime::kMemoRecord) ++memo_blocks;
      if (!holds_data(record)) continue;
      std::string key = contacts::build_key(record, index.id);
      if (!runtime::add_key_apart(draft, place, key)) repeat(pass, place, std::move(key));
    }
  } catch (const runtime::FailedApart& failure) {
    // The pass done again on the caller's thread meets the cause there, in its own way.
    return fail(pass, failure.cause);
  } catch (...) {
    // The end of the program, or a bug: the caller meets it as it would have without the threads.
    return fail(pass, std::nullopt, std::current_exception());
  }
  finish(pass, memo_blocks);
}

void PassWorkers::finish(std::size_t pass, RecordNumber memo_blocks) {
  {
    const platform::MutexLock lock(mutex_);
    PassState& state = states_[pass];
    state.done = records_;
    state.memo_blocks = memo_blocks;
    state.is_finished = true;
  }
  news_.notify_all();
}

void PassWorkers::fail(std::size_t pass, std::optional<runtime::FailedApart::Cause> cause,
                       std::exception_ptr ending) {
  {
    const platform::MutexLock lock(mutex_);
    states_[pass] = {.is_finished = true, .has_failed = true, .cause = cause};
    has_failed_ = true;
    stopping_ = true;
    if (ending && !ending_) ending_ = std::move(ending);
  }
  news_.notify_all();
  gate_.notify_all();
}

}  // namespace rebuild
