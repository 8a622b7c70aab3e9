/*
 * Connects the database engine to plain console screens. The two functions installed here keep a
 * copy of the read_answer pointer and call it whenever the engine has a question or an error to
 * show.
 */
#include "runtime/dialogs/database_screens.h"

#include <string>

#include "platform/screen.h"
#include "runtime/database/engine.h"
#include "runtime/database/io_error.h"
#include "runtime/input/keyboard.h"
#include "runtime/text/national.h"

namespace runtime {
namespace {

void write_row(int row, std::string_view text) {
  platform::move_cursor(1, row);
  // Clears the rest of the row first, so a longer old text leaves nothing behind; an empty text
  // erases the row.
  platform::clear_to_end_of_line();
  platform::write_console(text);
}

}  // namespace

void install_database_screens(Key (*read_answer)()) {
  engine().ask_to_retry = [read_answer] {
    write_row(1, engine().profile.locked_question);
    char answer = 0;
    // Other keys are ignored, and small letters count as capitals. R makes the engine try again.
    while (answer != 'R' && answer != 'A') {
      answer = upper_case_char(key_character(read_answer()));
    }
    write_row(1, "");
    return answer == 'R';
  };
  engine().show_fatal_error = [read_answer](IoResult code) {
    write_row(1,
              std::string(engine().profile.fatal_heading) + std::to_string(static_cast<int>(code)));
    write_row(2, io_result_text(code));
    write_row(3, "Press Any Key to Continue");
    await_last_key(read_answer);
  };
}

void show_handle_status(DataFile& file) {
  const platform::Status closed = file.file.close();
  if (!closed) read_key();
  platform::write_console("Handle = " + std::to_string(file.handle) +
                          "   Errno = " + std::to_string(static_cast<int>(closed.code)));
}

}  // namespace runtime
