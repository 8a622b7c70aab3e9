#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/date_time.h"
#include "platform/state.h"
#include "runtime/database/io_result.h"

namespace runtime {

/// How a key is stored in an index page. The file does not record it.
enum class KeyForm { ZeroTerminated, Counted };

/// How an index with duplicates compares the record numbers of equal keys.
enum class RecordOrder { Signed, Unsigned };

/// "Mon Jan 02 15:04:05 1995".
std::string application_log_time(const platform::DateTime& time);

/// What differs between the two libraries' engines. The defaults are the application library's.
struct EngineProfile {
  std::size_t max_record_length = 1024;
  std::size_t page_slots = 4;
  RecordOrder record_order = RecordOrder::Signed;

  std::span<const IoResultText> reworded_results;  ///< these replace the application library's
  std::string_view unknown_result = "UnRecognized";

  std::string (*log_time)(const platform::DateTime&) = application_log_time;
  std::string_view log_heading = "Database I/O Fatal Error generated at ";
  std::string_view log_error_label = "Error ";
  std::string_view log_file_label = "File: ";
  std::string_view log_record_label = "Record: ";

  std::string_view locked_question =
      "Unexpected Locked Index ?? 'R'etry or 'A'bort Program [R/A] : ";
  std::string_view fatal_heading = "Database I/O Fatal Error generated at  ";
};

/// The engine's outcomes and settings, which programs read and set directly.
struct Engine {
  /// Whether the last create, open, or call on a key succeeded. Other calls leave it alone.
  bool ok = true;
  IoResult result = IoResult::None;
  /// While an error is latched, calls do nothing and `result` keeps its code.
  bool latched = false;
  /// The last record read was locked by another station; its status came back as `kLockedRecord`.
  bool read_around_lock = false;

  /// Files opened from now on are shared with other stations. Set it while none is open.
  bool shared_mode = false;
  /// Opening accepts, and replaces, a stored record length that differs from the caller's. It
  /// takes a file that ends within its STATUS record for one without records.
  bool fix_mode = false;
  bool flush_after_key_change = false;
  bool flush_after_record_change = false;
  /// Of the indexes that are created or opened from now on.
  KeyForm key_form = KeyForm::ZeroTerminated;

  /// How often a call is tried against another station's lock before the user is asked. With 0
  /// the call returns instead, `ReadError` latched.
  int index_retries = 1000;
  int record_retries = 0;

  /// Runs once, before the fatal screen, to close the program's files. The latch is clear, and a
  /// call that fails in it just returns.
  std::function<void()> fatal_error_hook;
  bool hook_called = false;

  // The engine neither draws nor reads a key: start-up installs these. Without the question the
  // program gives up on a locked index; without the screen a fatal error ends it at once.

  /// Asks whether to try a locked index again, in `profile.locked_question`.
  std::function<bool()> ask_to_retry;
  /// Shows the fatal error, under `profile.fatal_heading`, and waits for a key.
  std::function<void(IoResult)> show_fatal_error;

  EngineProfile profile;
};

inline Engine& engine() { return platform::program_state<Engine>(); }

/// Starts the application library's engine and the modules beneath it. Later calls do nothing.
void init_isam_engine();

/// Starts the engine alone, with the limits and texts of another library.
void start_engine(const EngineProfile& profile);

void clear_io_error();

/// In the words of the library that started the engine.
std::string_view io_result_text(IoResult code);

}  // namespace runtime
