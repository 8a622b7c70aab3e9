#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"
#include "runtime/database/descriptors.h"
#include "runtime/system/failed_apart.h"

// How an error leaves the engine's inner layers. Reporting it logs it, latches it, and throws
// `IoError` up to the call in database.h that is running. No program sees that exception.

namespace runtime {

inline constexpr std::string_view kErrorLogName = "KVIOERR.OR";

/// On one of a pool's threads, which neither draws nor changes the engine's state, an error throws
/// `FailedApart` instead, and is not latched (failed_apart.h).
struct IoError {};

/// What the error handler needs to know beyond the result code.
struct ErrorDetails {
  bool lock_conflict = false;  ///< trying again may succeed
  std::string description;     ///< file, record and cause, in one line
  bool ending = false;  ///< an error is ending the program; later ones are neither logged nor shown
  /// A write, or the writing out or sync of a file, failed. From then on nothing more is written:
  /// what the engine still holds would reach the disk out of its order, so files are let go of as
  /// the disk has them.
  bool write_failed = false;
};

inline ErrorDetails& error_details() { return platform::program_state<ErrorDetails>(); }

/// `cause` adds to the code's text on standard error. In shared mode `ReadError` is a lock
/// conflict.
[[noreturn]] void report_io_error(const DataFile& file, RecordNumber number, IoResult code,
                                  std::string_view cause = {});

/// Reports a call on the platform that failed.
[[noreturn]] void report_io_error(const DataFile& file, RecordNumber number,
                                  const platform::Status& failure);

/// Reports a page that cannot be right, as a read error that is never a lock conflict.
[[noreturn]] void report_damage(const IndexFile& index, RecordNumber page);

/// The current result code in decimal.
std::string result_code_text();

/// Replaces the log with the current result code. It fails quietly.
void write_error_log(std::string_view name, RecordNumber number);

}  // namespace runtime
