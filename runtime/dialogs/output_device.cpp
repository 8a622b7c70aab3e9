#include "runtime/dialogs/output_device.h"

#include <string>
#include <vector>

#include "platform/state.h"
#include "runtime/dialogs/colours.h"
#include "runtime/input/keyboard.h"
#include "runtime/text/national.h"
#include "runtime/text/strings.h"
#include "runtime/windows/frame_lines.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

struct LastWrite {
  platform::Status status;
};

/// Shows the prompt until one of two characters is typed. True for `yes`.
bool ask_on_bottom_line(std::string_view prompt, char yes, char no) {
  const OwnedWindow bar = show_bottom_line(centre_in_width(prompt, platform::kScreenColumns));
  for (;;) {
    const char answer = upper_case_char(key_character(read_key()));
    if (answer == yes || answer == no) return answer == yes;
  }
}

bool user_retries() { return ask_on_bottom_line("OutPut Device Failure. [Abort/Retry]", 'R', 'A'); }

bool user_continues() {
  return ask_on_bottom_line("Press <ESC> to Abort or <Enter> to Continue...",
                            key_character(Key::Enter), key_character(Key::Esc));
}

/// Hands each line to the host at once, so that a full disk is met at the line that does not fit,
/// and Retry goes on from there once the user has made room. A line that the file has taken is not
/// written again; only its way to the host is retried.
platform::Status deliver(platform::File& device, std::string_view line, bool& taken) {
  if (!taken) {
    if (const platform::Status written = device.write(line); !written) return written;
    taken = true;
  }
  return device.write_out();
}

std::vector<std::string> picture_of(Window window) {
  window.view = window.area;
  const FrameLines frame = build_frame_lines(window);
  std::vector<std::string> lines;
  if (window.has_frame()) lines.push_back(frame.top);
  for (int row = 1; row <= window.area.height; ++row) {
    const std::string cells = characters_of(read_window_cells(1, row, window.area.width, &window));
    lines.push_back(window.has_frame() ? frame.left.at(row) + cells + frame.right.at(row) : cells);
  }
  if (window.has_frame()) lines.push_back(frame.bottom);
  return lines;
}

}  // namespace

OwnedWindow show_bottom_line(std::string_view text) {
  OwnedWindow bar = open_window({
      .area = {1, platform::kStandardRows, platform::kScreenColumns, 1},
      .colours = kMessageColours,
      .frame = kNoFrame,
  });
  if (bar) {
    write_window_text(text, kKeepAttribute, 1, 1, bar);
    set_window_shown(true, bar);
  }
  return bar;
}

OutputStatus write_output_text(platform::File& device, std::string_view text, LineEnd end) {
  const std::string line = text_concat_list({text, end == LineEnd::CrLf ? "\r\n" : ""});
  platform::Status& status = platform::program_state<LastWrite>().status;

  bool taken = false;
  for (status = deliver(device, line, taken); !status; status = deliver(device, line, taken)) {
    if (!user_retries()) return OutputStatus::Failed;
  }
  return key_waiting() && !user_continues() ? OutputStatus::Stopped : OutputStatus::Written;
}

OutputStatus write_output_char(platform::File& device, char character) {
  return write_output_text(device, {&character, 1});
}

OutputStatus print_window(platform::File& device, const Window* window, Printable mode) {
  if (window == nullptr) return OutputStatus::Written;
  OutputStatus status = write_output_text(device, "", LineEnd::CrLf);
  for (const std::string& line : picture_of(*window)) {
    if (status != OutputStatus::Written) break;
    status = write_output_text(device, text_to_printable(line, mode), LineEnd::CrLf);
  }
  return status;
}

platform::Status output_failure() { return platform::program_state<LastWrite>().status; }

}  // namespace runtime
