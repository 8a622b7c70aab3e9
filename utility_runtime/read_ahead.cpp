#include "utility_runtime/read_ahead.h"

#include <array>

namespace utility_runtime {
namespace {

constexpr std::size_t kBlockSize = 2048;

/// Reads whole blocks until `count` bytes are held or the file has ended.
void fill(ReadAhead& reader, std::size_t count) {
  std::array<char, kBlockSize> block{};
  while (reader.held.size() < count && reader.last_fill) {
    const platform::Result<std::size_t> length = reader.file.read(block);
    reader.last_fill = length.status();
    if (!length || *length == 0) return;
    reader.held.append(block.data(), *length);
  }
}

}  // namespace

std::string buffered_read(ReadAhead& reader, std::size_t count) {
  fill(reader, count);
  std::string bytes = reader.held.substr(0, count);
  reader.held.erase(0, count);
  return bytes;
}

std::int64_t buffered_tell(const ReadAhead& reader) {
  return reader.file.position() - static_cast<std::int64_t>(reader.held.size());
}

bool buffered_eof(ReadAhead& reader) {
  fill(reader, 1);
  return reader.held.empty();
}

}  // namespace utility_runtime
