/*
 * Tells the user about two records with the same key and asks which to keep. The alerts are
 * windows that last as long as their owner, with a message box placed below them for the pause.
 * The dialog is a loop that redraws both records and the arrow, then reads one key, which changes
 * the choice, pans the fields or ends it with an answer. It only returns the answer and changes no
 * record.
 */
#include "rebuild/duplicate_dialog.h"

#include <string>

#include "rebuild/boxes.h"
#include "runtime/dialogs/message_box.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_text.h"

namespace rebuild {
namespace {

using namespace runtime;

constexpr int kAlertRow = 8;
constexpr int kAlertWidth = 47;
constexpr int kRowBelowAlert = 12;
// "Key Value - " takes 12 columns, so 35 more fill the alert's 47 exactly.
constexpr std::size_t kLongestAlertKey = 35;

constexpr WindowLayout kDialog{.area = {2, 20, 78, 4},
                               .colours = {.fill = kPlain, .shadow = kShadow}};
constexpr int kKeyRow = 1;
constexpr int kNewerRow = 2;
constexpr int kOlderRow = 3;
constexpr int kHintRow = 4;
constexpr int kLineColumn = 4;
// From column 4, 75 columns reach column 78, the last of the window.
constexpr int kLineWidth = 75;

// Panning leaves out the fields before `first_field`. Memo fields count in that number but are not
// drawn, so a step past one leaves the line as it was.
std::string record_line(const contacts::Record& record, std::size_t first_field) {
  std::string line;
  for (const contacts::Field& field : fields_of(record.file()).subspan(first_field)) {
    if (!field.is_memo()) line.append(" │ "_pc).append(record.text(field));
  }
  // Fitted before it is escaped, so that characters added by escaping neither count towards the
  // width nor get cut apart.
  return escape_text(fit_to_width(line, kLineWidth));
}

void show_duplicate_pair(const DuplicatePair& pair, std::size_t first_field, Window* window) {
  write_window_text("Key Value -" + escape_text(pair.key), kKeepAttribute, kLineColumn, kKeyRow,
                    window);
  write_window_text(record_line(pair.newer, first_field), kAlert, kLineColumn, kNewerRow, window);
  write_window_text(record_line(pair.older, first_field), kAlert, kLineColumn, kOlderRow, window);
}

void show_choice(Keep choice, Window* window) {
  // The blanks are as wide as the arrow and wipe out the old one; both end at column 3, just
  // before the record's line.
  write_window_text(choice == Keep::Newer ? "-->" : "   ", kKeepAttribute, 1, kNewerRow, window);
  write_window_text(choice == Keep::Older ? "-->" : "   ", kKeepAttribute, 1, kOlderRow, window);
}

void ask_for_key_below_alert(double seconds) {
  move_cursor(1, kRowBelowAlert);  // the message box follows the cursor, and would hide the key
  show_message_box("", "Press Any Key to Continue", seconds);
}

}  // namespace

OwnedWindow show_duplicate_alert(int index_number, std::string_view key) {
  beep(Beep::Error);
  return show_alert(kAlertRow, kAlertWidth,
                    "Duplicate key found for index number - " + std::to_string(index_number),
                    "Key Value - " + std::string(key.substr(0, kLongestAlertKey)));
}

void pause_below_duplicate_alert() { ask_for_key_below_alert(kMessageSeconds); }

void report_lasting_duplicate(int index_number, std::string_view key) {
  constexpr double kUntilKey = 0;
  const OwnedWindow alert = show_duplicate_alert(index_number, key);
  ask_for_key_below_alert(kUntilKey);
  read_key();
}

Keep run_duplicate_dialog(const DuplicatePair& pair) {
  const OwnedWindow window = open_window(kDialog);
  write_window_text("◄─┘ = Select   Esc = Neither   F10 = Both   ↑↓ Swap Choice   →← Pan Fields"_pc,
                    kKeepAttribute, 1, kHintRow, window);
  set_window_shown(true, window);

  // An Esc that was meant to stop the run would delete both records here.
  recentre_mouse_and_flush();

  // Panning stops here, so at least one field stays in range. Both records are drawn with the same
  // first field, which keeps their columns comparable.
  const std::size_t last_field = fields_of(pair.newer.file()).size() - 1;
  std::size_t first_field = 0;
  Keep choice = Keep::Newer;
  for (;;) {
    show_duplicate_pair(pair, first_field, window);
    show_choice(choice, window);
    switch (read_key()) {
      case Key::Esc: return Keep::Neither;
      case Key::F10: return Keep::Both;
      // Enter can only give Newer or Older; Neither and Both have keys of their own.
      case Key::Enter: return choice;
      case Key::Up:
      case Key::Down: choice = choice == Keep::Newer ? Keep::Older : Keep::Newer; break;
      case Key::Left:
        if (first_field > 0) --first_field;
        break;
      case Key::Right:
        if (first_field < last_field) ++first_field;
        break;
      default: break;
    }
  }
}

}  // namespace rebuild
