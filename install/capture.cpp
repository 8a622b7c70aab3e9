#include "install/capture.h"

#include <cstdint>

#include "platform/process.h"
#include "runtime/system/memory.h"
#include "runtime/text/strings.h"

namespace install {
namespace {

using platform::kScreenColumns;

constexpr char32_t kBadLetter = 0xFFFD;

struct OutputLine {
  int origin;
  int row;
  Attribute colour;
  std::int64_t written = 0;  ///< characters since the last line break
  std::string undecoded;     ///< the start of a letter whose other bytes are still to come
};

void clear(const OutputLine& line) {
  write_at(runtime::fill_text(kScreenColumns, ' '), line.colour, line.origin, line.row);
}

/// A line stays until the next one begins, so that a child's last words can be read.
void show_letter(OutputLine& line, char32_t letter) {
  if (letter == '\r' || letter == '\n') line.written = 0;
  if (letter < ' ') return;
  if (line.written == 0) clear(line);

  const std::int64_t column = line.origin + line.written++;
  if (column > kScreenColumns) {
    write_at(column % 2 == 1 ? "o" : "O", line.colour, kScreenColumns, line.row);
  } else {
    const char character = platform::code_page_byte(letter).value_or('?');
    write_at({&character, 1}, line.colour, static_cast<int>(column), line.row);
  }
}

void show_output(OutputLine& line, std::string_view bytes) {
  line.undecoded += bytes;
  std::string_view rest = line.undecoded;
  for (std::string_view after = rest; !after.empty(); rest = after) {
    const char32_t letter = platform::take_utf8_letter(after);
    if (letter == kBadLetter && after.empty()) break;
    show_letter(line, letter);
  }
  line.undecoded = std::string(rest);
}

}  // namespace

int run_captured(int column, int row, Attribute colour, const std::string& program) {
  OutputLine line{.origin = column, .row = row, .colour = colour};
  const platform::Result<int> exit_code = platform::run_child_captured(
      {.program = program}, [&](std::string_view bytes) { show_output(line, bytes); });
  // A child that cannot be started for want of memory or handles is no damaged archive.
  if (!exit_code) runtime::end_for_want_of_resources(exit_code.status());
  const int result = exit_code ? *exit_code : static_cast<int>(exit_code.status().code);
  if (result == 0) clear(line);
  return result;
}

}  // namespace install
