#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Every binary format is read and written through these. Numbers are little-endian.

namespace runtime {

/// Reads from bytes that it does not own. Reading past their end gives zeros and empty texts and
/// makes `ok` false for good, so a caller may read a whole record and test once.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes, std::size_t offset = 0) : bytes_(bytes) {
    seek(offset);
  }

  bool ok() const { return ok_; }
  std::size_t offset() const { return offset_; }
  std::size_t remaining() const { return bytes_.size() - offset_; }

  void seek(std::size_t offset) {
    offset_ = 0;
    skip(offset);
  }
  void skip(std::size_t count) { bytes(count); }

  std::string_view bytes(std::size_t count) {
    if (count > remaining()) {
      ok_ = false;
      offset_ = bytes_.size();
      return {};
    }
    offset_ += count;
    return {bytes_.data() + offset_ - count, count};
  }

  char character() { return static_cast<char>(number(1)); }
  std::uint8_t u8() { return static_cast<std::uint8_t>(number(1)); }
  std::uint16_t u16() { return static_cast<std::uint16_t>(number(2)); }
  std::int16_t i16() { return static_cast<std::int16_t>(number(2)); }
  std::uint32_t u32() { return number(4); }
  std::int32_t i32() { return static_cast<std::int32_t>(number(4)); }

  /// A field of `width` bytes whose text ends at a zero, or with the field.
  std::string_view terminated_text(std::size_t width);

  /// A field of `width` bytes, the first being the text's length. A length beyond the field gives
  /// all that the field holds and makes `ok` false.
  std::string_view counted_text(std::size_t width);

  /// A length byte and just that many characters.
  std::string_view counted_text() { return bytes(u8()); }

 private:
  std::uint32_t number(std::size_t size) {
    const std::string_view field = bytes(size);
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < field.size(); ++i) value |= std::uint32_t{field[i]} << 8 * i;
    return value;
  }

  std::string_view bytes_;
  std::size_t offset_ = 0;
  bool ok_ = true;
};

/// Builds bytes front to back.
class ByteWriter {
 public:
  ByteWriter& bytes(std::string_view bytes);
  ByteWriter& zeros(std::size_t count);
  ByteWriter& u8(std::uint8_t value) { return number(value, 1); }
  ByteWriter& u16(std::uint16_t value) { return number(value, 2); }
  ByteWriter& i16(std::int16_t value) { return number(static_cast<std::uint16_t>(value), 2); }
  ByteWriter& u32(std::uint32_t value) { return number(value, 4); }
  ByteWriter& i32(std::int32_t value) { return number(static_cast<std::uint32_t>(value), 4); }

  /// Fields of `width` bytes, filled up with zeros. The text is cut to `width - 1` characters.
  ByteWriter& terminated_text(std::string_view text, std::size_t width);
  ByteWriter& counted_text(std::string_view text, std::size_t width);

  /// A length byte and just that many characters, at most 255.
  ByteWriter& counted_text(std::string_view text);

  std::size_t size() const { return bytes_.size(); }
  const std::string& written() const { return bytes_; }

 private:
  ByteWriter& number(std::uint32_t value, std::size_t size);

  std::string bytes_;
};

/// Stores a number into bytes that exist. Throws `std::out_of_range` where it does not fit.
void store_i32(std::span<char> bytes, std::size_t offset, std::int32_t value);

}  // namespace runtime
