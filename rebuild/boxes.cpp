/*
 * Opens centred boxes for the rebuild and ends the program on an error. Both kinds of box go
 * through one helper, which shows the window and hands its ownership to the caller.
 */
#include "rebuild/boxes.h"

#include "platform/program.h"
#include "runtime/dialogs/message_box.h"
#include "runtime/input/sound.h"
#include "runtime/windows/window_text.h"

namespace rebuild {
namespace {

using namespace runtime;

constexpr int kNoticeRow = 12;
constexpr int kAlertHeight = 3;

OwnedWindow show_centred_box(int row, int width, int height, Attribute attribute) {
  // Columns count from 1: on a screen of 80, a box 47 wide starts at column 17, with 16 columns
  // free on its left and 17 on its right.
  const int column = (platform::kScreenColumns - width) / 2 + 1;
  OwnedWindow box = open_window(
      {.area = {column, row, width, height}, .colours = {.fill = attribute, .shadow = kShadow}});
  set_window_shown(true, box);
  return box;
}

}  // namespace

OwnedWindow show_notice(std::string_view text) {
  OwnedWindow box = show_centred_box(kNoticeRow, static_cast<int>(text.size()), 1, kPlain);
  write_window_text(text, kKeepAttribute, 1, 1, box);
  return box;
}

OwnedWindow show_alert(int row, int width, std::string_view first, std::string_view last) {
  OwnedWindow box = show_centred_box(row, width, kAlertHeight, kAlert);
  write_window_text(escape_text(first), kKeepAttribute, 1, 1, box);
  write_window_text(escape_text(last), kKeepAttribute, 1, kAlertHeight, box);
  return box;
}

void give_up(std::string_view title, std::string_view text, std::string_view reason) {
  beep(Beep::Error);
  show_message_box(title, text, kMessageSeconds);
  // Comes last, since it does not return: the user has had the message by then.
  platform::fail_program(reason);
}

}  // namespace rebuild
