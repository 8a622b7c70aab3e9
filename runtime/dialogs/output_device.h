#pragma once

#include <string_view>

#include "platform/file.h"
#include "runtime/text/box_characters.h"
#include "runtime/windows/window_manager.h"

namespace runtime {

/// How a write to a printer or file ended. A caller with more to print stops unless `Written`.
enum class OutputStatus {
  Written,
  Failed,   ///< the device failed and the user chose Abort
  Stopped,  ///< the text was written; the user then paused the output and pressed Esc
};

enum class LineEnd { None, CrLf };

/// Shows a red bar on the bottom line for as long as the result lives.
[[nodiscard]] OwnedWindow show_bottom_line(std::string_view text);

/// Writes the text through to the host, asking "Abort/Retry" for as long as that fails. A waiting
/// key then pauses the output until Enter or Esc. A print job is delivered when it is closed, so
/// the caller must check `close` as well.
OutputStatus write_output_text(platform::File& device, std::string_view text,
                               LineEnd end = LineEnd::None);
OutputStatus write_output_char(platform::File& device, char character);

/// Prints an empty line and then the window with its frame, as far as the writes succeed.
OutputStatus print_window(platform::File& device, const Window* window, Printable mode);

/// Why the last write gave `Failed`; success after any other outcome.
platform::Status output_failure();

}  // namespace runtime
