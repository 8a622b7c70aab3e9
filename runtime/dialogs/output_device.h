#pragma once

#include <string_view>

#include "platform/file.h"

namespace runtime {

struct Window;

/// How a write to a printer or file ended. A caller with more to print stops unless `Written`.
enum class OutputStatus {
  Written,
  Failed,   ///< the device failed and the user chose Abort
  Stopped,  ///< the text was written; the user then paused the output and pressed Esc
};

enum class LineEnd { None, CrLf };

/// Opens and shows a red bar on the bottom line. The caller closes it. Null if there is no room.
Window* show_bottom_line(std::string_view text);

/// Writes the text, asking "Abort/Retry" for as long as that fails. A waiting key then pauses the
/// output until Enter or Esc. A file may buffer what it is given: check its `close` as well.
OutputStatus write_output_text(platform::File& device, std::string_view text,
                               LineEnd end = LineEnd::None);
OutputStatus write_output_char(platform::File& device, char character);

/// Why the last write gave `Failed`; success after any other outcome.
platform::Status output_failure();

}  // namespace runtime
