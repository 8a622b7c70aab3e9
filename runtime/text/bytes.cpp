#include "runtime/text/bytes.h"

#include <stdexcept>

namespace runtime {
namespace {

void store(std::span<char> bytes, std::size_t offset, std::uint32_t value, std::size_t size) {
  if (offset > bytes.size() || size > bytes.size() - offset) {
    throw std::out_of_range("a number was stored outside its record");
  }
  for (std::size_t i = 0; i < size; ++i) bytes[offset + i] = static_cast<char>(value >> 8 * i);
}

}  // namespace

std::string_view ByteReader::terminated_text(std::size_t width) {
  const std::string_view field = bytes(width);
  return field.substr(0, field.find('\0'));
}

std::string_view ByteReader::counted_text(std::size_t width) {
  const std::string_view field = bytes(width);
  if (field.empty()) return {};
  const std::size_t length = field.front();
  if (length >= width) ok_ = false;
  return field.substr(1, length);
}

ByteWriter& ByteWriter::bytes(std::string_view bytes) {
  bytes_ += bytes;
  return *this;
}

ByteWriter& ByteWriter::zeros(std::size_t count) {
  bytes_.append(count, '\0');
  return *this;
}

ByteWriter& ByteWriter::terminated_text(std::string_view text, std::size_t width) {
  text = text.substr(0, width - 1);
  return bytes(text).zeros(width - text.size());
}

ByteWriter& ByteWriter::counted_text(std::string_view text) {
  text = text.substr(0, UINT8_MAX);
  return u8(static_cast<std::uint8_t>(text.size())).bytes(text);
}

ByteWriter& ByteWriter::counted_text(std::string_view text, std::size_t width) {
  text = text.substr(0, width - 1);
  return u8(static_cast<std::uint8_t>(text.size())).bytes(text).zeros(width - 1 - text.size());
}

ByteWriter& ByteWriter::number(std::uint32_t value, std::size_t size) {
  zeros(size);
  store(bytes_, bytes_.size() - size, value, size);
  return *this;
}

void store_i32(std::span<char> bytes, std::size_t offset, std::int32_t value) {
  store(bytes, offset, static_cast<std::uint32_t>(value), 4);
}

}  // namespace runtime
