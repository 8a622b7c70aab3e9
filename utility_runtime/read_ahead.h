// For a reader that takes a file in many small pieces and cannot hold it whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/file.h"

namespace utility_runtime {

/// Reads on from the file's position, which is then ahead of what has been delivered.
struct ReadAhead {
  platform::File& file;
  std::string held;            ///< read from the file and not yet delivered
  platform::Status last_fill;  ///< after a failure the file counts as ended
};

/// The next `count` bytes; fewer at the end of the file.
std::string buffered_read(ReadAhead& reader, std::size_t count);

/// The offset of the next byte that `buffered_read` delivers.
std::int64_t buffered_tell(const ReadAhead& reader);

bool buffered_eof(ReadAhead& reader);

}  // namespace utility_runtime
