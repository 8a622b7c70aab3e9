#include "install/screens.h"

#include "install/drawing.h"
#include "install/macros.h"
#include "install/record/layout.h"
#include "install/source_drive.h"
#include "runtime/input/keyboard.h"
#include "runtime/text/strings.h"

namespace install {
namespace {

using namespace runtime;

constexpr int kInstallingRow = 3;
constexpr int kTextBoxRow = 7;
constexpr Area kStatusArea{16, 6, 50, 3};

std::string title_of(const Configuration& configuration) {
  return trim(expanded(configuration, configuration.title));
}

void show_footer(const Configuration& configuration) {
  show_row25_message(expanded(configuration, configuration.footer), configuration.colours.screen);
}

int text_box_height(const Lines& lines) { return static_cast<int>(count_config_list(lines)) + 2; }

}  // namespace

void show_title(const Configuration& configuration) {
  const Attribute colour = configuration.colours.screen;
  const std::string title = title_of(configuration);
  const int title_column = (79 - static_cast<int>(title.size())) / 2;
  write_at(fill_text(platform::kScreenColumns, U'─'_pc), colour, 1, 1);
  write_at(' ' + title + ' ', colour, title_column - 1, 1);
  show_footer(configuration);
}

FieldView show_installing_line(const Configuration& configuration) {
  const std::string text =
      "Installing " + title_of(configuration) + " from " + kSourceDrive + ": to ";
  write_at(text, configuration.colours.screen, 2, kInstallingRow);

  constexpr int kWholeField = kPathWidth;
  const int length = static_cast<int>(text.size());
  const int room = 77 - length;
  const FieldView field{.column = length + 3,
                        .row = kInstallingRow,
                        .picture = "40U",
                        .width = room < 0 || room > kWholeField ? kWholeField : room,
                        .attribute = configuration.colours.input};
  display_field(fit_to_width(configuration.target, kWholeField), field);
  return field;
}

void show_text_box(const Configuration& configuration, const Lines& lines) {
  if (count_config_list(lines) == 0) return;
  draw_box(configuration.colours.box, {9, kTextBoxRow, 64, text_box_height(lines)});
  int row = kTextBoxRow;
  for (const std::string& line : expanded_lines(configuration, lines)) {
    write_left_part(11, ++row, configuration.colours.box, kProseWidth, line);
  }
}

void clear_text_box(const Configuration& configuration, const Lines& lines) {
  clear_area(configuration.colours.screen, {5, kTextBoxRow, 70, text_box_height(lines)});
}

void show_status(const Colours& colours, std::string_view blinking, std::string_view rest) {
  const WindowRecord window{colours.status, kStatusArea};
  open_window_record(window);
  write_in_window_record(window, std::string(blinking).append(rest), 2, 1);
  write_in_window_record(window, blinking, 2, 1, colours.status | kBlink);
  platform::show_screen();
}

void clear_status(const Colours& colours) { clear_area(colours.screen, kStatusArea); }

void await_acknowledgement(const Configuration& configuration) {
  flush_keys();
  read_key();
  show_footer(configuration);
}

void show_message_until_key(const Configuration& configuration, std::string_view message) {
  show_row25_message(message, configuration.colours.message);
  await_acknowledgement(configuration);
}

void await_acknowledgement_of_stop(const Configuration& configuration) {
  flush_keys();  // before the status window is shown, so that no key typed after is lost
  show_status(configuration.colours, "", "     Installation Stopped - Press any key");
  read_key();
  show_footer(configuration);
  clear_status(configuration.colours);
}

}  // namespace install
