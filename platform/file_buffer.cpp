#include "platform/file_buffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>

#include "platform/disk.h"

namespace platform {
namespace {

constexpr std::int64_t kLongestReadAhead = 16;
/// A scan that has gone on for this long is taken to go through the file: one that reads a few
/// records in a row is not.
constexpr std::int64_t kLongestWalk = std::int64_t{1} << 20;
/// Only the pages of it that are read count in the program's memory.
constexpr std::int64_t kWindowSize = std::int64_t{4} << 20;

}  // namespace

FileBuffer::FileBuffer(int descriptor, std::int64_t file_size, std::size_t capacity)
    : descriptor_(descriptor),
      size_(file_size),
      stored_size_(file_size),
      slots_(std::bit_floor(capacity / kBlockSize)) {
  changed_blocks_.reserve(slots_.size());
}

MappedWindow::MappedWindow(int descriptor, std::int64_t offset, std::int64_t length) {
  void* const bytes =
      ::mmap(nullptr, static_cast<std::size_t>(length), PROT_READ, MAP_SHARED, descriptor, offset);
  if (bytes == MAP_FAILED) return;
  bytes_ = static_cast<char*>(bytes);
  offset_ = offset;
  length_ = length;
}

MappedWindow& MappedWindow::operator=(MappedWindow&& other) noexcept {
  std::swap(bytes_, other.bytes_);
  std::swap(offset_, other.offset_);
  std::swap(length_, other.length_);
  return *this;
}

MappedWindow::~MappedWindow() {
  if (bytes_ != nullptr) ::munmap(bytes_, static_cast<std::size_t>(length_));
}

const char* MappedWindow::find(std::int64_t offset, std::int64_t length) const {
  const bool holds = bytes_ != nullptr && offset >= offset_ && offset + length <= offset_ + length_;
  return holds ? bytes_ + (offset - offset_) : nullptr;
}

const char* FileBuffer::scanned(std::int64_t offset, std::int64_t length) {
  const bool goes_on = offset >= scan_end_ && offset - scan_end_ < kBlockSize;
  if (!goes_on) {
    scan_start_ = offset;
    window_ = {};
  }
  scan_end_ = offset + length;
  if (offset - scan_start_ < kLongestWalk || stored_size_ <= capacity() ||
      offset + length > stored_size_) {
    return nullptr;
  }
  for (std::int64_t block = offset / kBlockSize; block * kBlockSize < offset + length; ++block) {
    const Slot& slot = slot_of(block);
    if (slot.block == block && slot.changed) return nullptr;
  }
  if (const char* bytes = window_.find(offset, length)) return bytes;
  window_ = {};
  const std::int64_t start = offset & ~(kBlockSize - 1);
  window_ = MappedWindow(descriptor_, start, std::min(kWindowSize, stored_size_ - start));
  return window_.find(offset, length);
}

Result<std::size_t> FileBuffer::read(std::int64_t offset, std::span<char> bytes) {
  const std::int64_t length = std::min<std::int64_t>(std::ssize(bytes), size_ - offset);
  if (length <= 0) return std::size_t{0};
  if (const char* mapped = scanned(offset, length)) {
    std::copy_n(mapped, length, bytes.data());
    return static_cast<std::size_t>(length);
  }
  if (length > capacity() / 2) {
    if (const Status written = write_out(); !written) return written;
    return read_fully(descriptor_, offset, bytes);
  }
  if (const Status held = hold(offset, length); !held) return held;
  const std::int64_t before_wrap = std::min(length, capacity() - place_of(offset));
  std::copy_n(memory_.get() + place_of(offset), before_wrap, bytes.data());
  std::copy_n(memory_.get(), length - before_wrap, bytes.data() + before_wrap);
  return static_cast<std::size_t>(length);
}

Status FileBuffer::write(std::int64_t offset, std::string_view bytes) {
  const std::int64_t length = std::ssize(bytes);
  if (length == 0) return {};
  if (length > capacity() / 2) {
    if (const Status written = write_out(); !written) return written;
    const Status written = write_fully(descriptor_, offset, bytes);
    forget(written ? std::max(size_, offset + length) : size_);
    return written;
  }
  if (const Status held = hold(offset, length); !held) return held;
  const std::int64_t before_wrap = std::min(length, capacity() - place_of(offset));
  std::copy_n(bytes.data(), before_wrap, memory_.get() + place_of(offset));
  std::copy_n(bytes.data() + before_wrap, length - before_wrap, memory_.get());
  for (std::int64_t block = offset / kBlockSize; block * kBlockSize < offset + length; ++block) {
    if (!std::exchange(slot_of(block).changed, true)) changed_blocks_.push_back(block);
  }
  size_ = std::max(size_, offset + length);
  return {};
}

Status FileBuffer::write_out() {
  std::sort(changed_blocks_.begin(), changed_blocks_.end());
  const std::int64_t former_size = stored_size_;
  if (const Status grown = write_changes(former_size, size_); !grown) {
    disk().truncate(descriptor_, former_size);
    return grown;
  }
  stored_size_ = size_;
  if (const Status written = write_changes(0, former_size); !written) return written;
  for (const std::int64_t block : changed_blocks_) slot_of(block).changed = false;
  changed_blocks_.clear();
  return {};
}

void FileBuffer::forget(std::int64_t file_size) {
  window_ = {};
  std::fill(slots_.begin(), slots_.end(), Slot{});
  size_ = stored_size_ = file_size;
}

/// Brings in every block of a transfer before any of it is copied, so that what reaches the disk
/// when room has to be made is always a whole number of the caller's writes.
Status FileBuffer::hold(std::int64_t offset, std::int64_t length) {
  for (std::int64_t block = offset / kBlockSize; block * kBlockSize < offset + length; ++block) {
    if (slot_of(block).block == block) continue;
    if (const Status loaded = load(block); !loaded) return loaded;
  }
  return {};
}

Status FileBuffer::load(std::int64_t block) {
  if (slot_of(block).changed) {
    if (const Status written = write_out(); !written) return written;
  }
  // Made at the first use, often where an earlier file's buffer has just been given back.
  if (!memory_) memory_ = std::make_unique_for_overwrite<char[]>(slots_.size() * kBlockSize);
  const std::int64_t offset = block * kBlockSize;
  const std::int64_t wanted =
      block == next_in_sequence_ ? std::min(kLongestReadAhead, slot_count() / 4) : 1;
  const auto may_read_ahead = [&](std::int64_t next) {
    return next * kBlockSize < stored_size_ && place_of(next * kBlockSize) != 0 &&
           !slot_of(next).changed;
  };
  std::int64_t end = block + 1;
  while (end < block + wanted && may_read_ahead(end)) ++end;

  const std::span<char> room(memory_.get() + place_of(offset), (end - block) * kBlockSize);
  const auto stored = std::clamp<std::int64_t>(stored_size_ - offset, 0, std::ssize(room));
  const Result<std::size_t> count = read_fully(descriptor_, offset, room.first(stored));
  for (std::int64_t each = block; each < end; ++each) slot_of(each).block = count ? each : kNoBlock;
  if (!count) return count.status();
  std::fill(room.begin() + static_cast<std::ptrdiff_t>(*count), room.end(), '\0');
  next_in_sequence_ = end;
  return {};
}

/// Writes the changed bytes between two offsets, each run of neighbouring blocks at once.
Status FileBuffer::write_changes(std::int64_t from, std::int64_t to) {
  for (auto block = changed_blocks_.begin(); block != changed_blocks_.end();) {
    const std::int64_t run_start = *block * kBlockSize;
    std::int64_t run_end = run_start;
    do {
      run_end += kBlockSize;
      ++block;
    } while (block != changed_blocks_.end() && *block * kBlockSize == run_end &&
             place_of(run_end) != 0);

    const std::int64_t start = std::max(run_start, from);
    const std::int64_t end = std::min(run_end, to);
    if (start >= end) continue;
    const std::string_view bytes(memory_.get() + place_of(start), end - start);
    if (const Status written = write_fully(descriptor_, start, bytes); !written) return written;
  }
  return {};
}

}  // namespace platform
