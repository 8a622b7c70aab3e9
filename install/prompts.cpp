#include "install/prompts.h"

#include <string>

#include "install/pick_list.h"
#include "install/source_drive.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/system/files.h"

namespace install {
namespace {

using namespace runtime;

constexpr Attribute kErrorColour = on(Yellow, Red);
constexpr int kErrorRow = 19;
constexpr std::size_t kLongestError = 76;
constexpr int kPollMs = 3000;

constexpr Area kRemoveBox{26, 16, 28, 3};
constexpr Area kPlaceBox{27, 16, 25, 3};

}  // namespace

void show_error_box(std::string_view text, Attribute restore_colour) {
  text = text.substr(0, kLongestError);
  const int length = static_cast<int>(text.size());
  const WindowRecord box{kErrorColour, {(78 - length) / 2, kErrorRow, length + 2, 3}};
  beep(Beep::Alarm);
  open_window_record(box);
  write_in_window_record(box, text, 1, 1);
  read_key();
  close_window_record(box, restore_colour);
}

bool ask_yes_no(std::string_view question, Answer suggested, int row, Attribute restore_colour) {
  flush_keys();
  const int length = static_cast<int>(question.size());
  const WindowRecord box{kPickListColour, {36 - (length + 3) / 2, row, length + 4, 3}};
  open_window_record(box);
  write_in_window_record(box, question, 2, 1);
  move_cursor(std::min((76 - length) / 2 + length, platform::kScreenColumns), row + 1);
  const std::string code = suggested == Answer::Yes
                               ? pick_from_list("Y|N", "Yes|No ", restore_colour)
                               : pick_from_list("N|Y", "No |Yes", restore_colour);
  close_window_record(box, restore_colour);
  return code == "Y";
}

bool prompt_until(const std::function<bool()>& is_done, std::string_view text,
                  const WindowRecord& box, int column_offset, Attribute restore_colour) {
  open_window_record(box);
  write_in_window_record(box, text, column_offset, 1);
  bool cancelled = false;
  do {
    cancelled = sleep_until_key(kPollMs) && read_key() == Key::Esc;
  } while (!cancelled && !is_done());
  close_window_record(box, restore_colour);
  return !cancelled;
}

bool swap_disk_prompt(int number, std::string_view previous_file, std::string_view next_file,
                      const Colours& colours) {
  flush_keys();
  const bool removed =
      prompt_until([&] { return !file_exists(on_source_drive(previous_file)); },
                   "Remove Disk " + std::to_string(number - 1) + " from Drive " + kSourceDrive,
                   {colours.input, kRemoveBox}, 1, colours.screen);
  flush_keys();
  return removed &&
         prompt_until([&] { return file_exists(on_source_drive(next_file)); },
                      "Place Disk " + std::to_string(number) + " in Drive " + kSourceDrive,
                      {colours.input, kPlaceBox}, 1, colours.screen);
}

}  // namespace install
