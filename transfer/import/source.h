#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Reads a foreign file front to back, in bounded memory. The formats are in
// docs/formats/import-sources.md.

namespace transfer {

inline constexpr std::size_t kLongestForeignRecord = 4096;

/// Why a source cannot be read any further.
enum class SourceFault { None, RecordTooLong, RecordCutShort, BadHeader };

struct Source {
  static constexpr std::size_t kBufferSize = std::size_t{256} << 10;

  /// Supplies the next bytes and says how many; fewer than asked for only at the end.
  std::function<std::size_t(std::span<char>)> read;

  SourceFault fault = SourceFault::None;

  std::vector<char> buffer = std::vector<char>(kBufferSize);
  std::size_t next = 0;  ///< the bytes of `buffer` from here to `end` are not used up yet
  std::size_t end = 0;
};

/// A source over bytes in memory, which must outlive it.
Source source_of(std::string_view bytes);

/// The next `count` bytes, at most `Source::kBufferSize`, or all that are left. They stay unread.
/// Like every view of a source, the result is good until the source is next used.
std::string_view peek(Source& source, std::size_t count);

/// The same, and uses them up.
std::string_view take(Source& source, std::size_t count);

/// Passes over the mark with which some spreadsheets begin a text file.
void skip_byte_order_mark(Source& source);

/// The next line that is not empty, without its end. Nothing after the last one, or after a fault.
std::optional<std::string_view> read_line(Source& source);

}  // namespace transfer
