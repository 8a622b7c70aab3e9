/*
 * Turns a supplier of bytes into text lines through one buffer of fixed size. read_line asks peek
 * for its look-ahead, peek calls refill when too few bytes are unread, and refill makes room
 * before it reads more. A fault stays in the source, so every later read_line gives nothing.
 */
#include "transfer/import/source.h"

#include <algorithm>

#include "runtime/text/lines.h"

namespace transfer {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void refill(Source& source) {
  const std::span<char> buffer(source.buffer);
  // Moving the unused bytes to the front makes a line whole that the buffer's end had cut. With
  // next at 262000 and end at 262144, 144 bytes are kept and 262000 can be filled.
  const std::size_t kept = source.end - source.next;
  std::shift_left(buffer.data(), buffer.data() + source.end,
                  static_cast<std::ptrdiff_t>(source.next));
  source.next = 0;
  source.end = kept + source.read(buffer.subspan(kept));
}

/// Two searches for one character each are far quicker than one search for either.
std::string_view up_to_line_end(std::string_view text) {
  text = text.substr(0, text.find('\n'));
  return text.substr(0, text.find('\r'));
}

}  // namespace

Source source_of(std::string_view bytes) {
  return {.read = [bytes](std::span<char> room) mutable {
    const std::size_t count = bytes.copy(room.data(), room.size());
    bytes.remove_prefix(count);
    return count;
  }};
}

std::string_view peek(Source& source, std::size_t count) {
  if (source.end - source.next < count) refill(source);
  return {source.buffer.data() + source.next, std::min(count, source.end - source.next)};
}

std::string_view take(Source& source, std::size_t count) {
  const std::string_view bytes = peek(source, count);
  source.next += bytes.size();
  return bytes;
}

void skip_byte_order_mark(Source& source) {
  if (peek(source, kByteOrderMark.size()) == kByteOrderMark) take(source, kByteOrderMark.size());
}

std::optional<std::string_view> read_line(Source& source) {
  // The longest line and a closing mark, and one byte to tell whether the file goes on.
  constexpr std::size_t kLookAhead = kLongestForeignRecord + 2;
  while (source.fault == SourceFault::None) {
    const std::string_view ahead = peek(source, kLookAhead);
    if (ahead.empty()) break;
    std::string_view line = up_to_line_end(ahead);
    // The 1 is for the line end; min covers a last line without one. Of "AB\r\nCD" this uses up AB
    // and the CR, and the LF then gives an empty line, which the loop skips.
    source.next += std::min(line.size() + 1, ahead.size());

    // npos + 1 is 0, so an empty line and one of nothing but marks both give 0. Other lines keep
    // their trailing marks unless the file ends with them.
    const std::size_t before_marks = line.find_last_not_of(runtime::kEndOfFileMark) + 1;
    const bool closes_file = line.size() == ahead.size() && ahead.size() < kLookAhead;
    if (closes_file || before_marks == 0) line = line.substr(0, before_marks);

    if (line.size() > kLongestForeignRecord) {
      source.fault = SourceFault::RecordTooLong;
    } else if (!line.empty()) {
      return line;
    }
  }
  return std::nullopt;
}

}  // namespace transfer
