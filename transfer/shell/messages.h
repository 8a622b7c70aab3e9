#pragma once

#include <string_view>

#include "platform/result.h"

namespace transfer {

/// The numbers of KVERROR.FIL.
enum class Message { CannotCreate = 25, NothingSelected = 27, NoSuchDirectory = 28, NotFound = 30 };

enum class ErrorWait {
  /// Until a key is waiting, which is left for the next reader; but not during a playback.
  UntilKey,
  /// The line stays until the next one, or until `close_error_line`.
  None,
};

/// Beeps and shows one line in a red window at the top of the screen.
void show_error_line(std::string_view text, ErrorWait wait = ErrorWait::UntilKey);
void show_error_line(Message message, std::string_view argument,
                     ErrorWait wait = ErrorWait::UntilKey);

void close_error_line();

/// The error box for a file that is of no use: it says why it could not be opened or read, or, when
/// `status` is a success, that it is damaged.
void report_bad_file(std::string_view name, platform::Status status = {});

}  // namespace transfer
