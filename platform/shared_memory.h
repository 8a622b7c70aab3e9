#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace platform {

/// Segment in the high half, offset in the low half.
using FarAddress = std::uint32_t;

/// A block of memory that the same user's other programs can reach by its far address. The address
/// holds while its creator keeps the block; nothing of it outlives its users, however they end.
class SharedMemory {
 public:
  /// The most that DOS can be asked for: FFFFh paragraphs.
  static constexpr std::size_t kLargest = std::size_t{0xFFFF} * 16;

  /// A new block of zeros.
  static std::optional<SharedMemory> create(std::size_t size);

  /// Any address may be tried: one that names no block gives nothing.
  static std::optional<SharedMemory> attach(FarAddress address);

  SharedMemory(SharedMemory&& other) noexcept;
  SharedMemory& operator=(SharedMemory&& other) noexcept;
  ~SharedMemory();

  FarAddress address() const { return address_; }
  std::span<char> bytes() const { return bytes_; }

 private:
  explicit SharedMemory(int descriptor) : descriptor_(descriptor) {}
  bool map(std::size_t size);

  int descriptor_ = -1;
  FarAddress address_ = 0;
  std::span<char> bytes_;
};

}  // namespace platform
