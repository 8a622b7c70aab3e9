#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/result.h"

namespace runtime {

/// The outcome of a database operation. Codes below 100 are those of DOS.
enum class IoResult : std::uint16_t {
  None = 0,
  InvalidFunction = 1,
  FileNotFound = 2,
  PathNotFound = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  InvalidHandle = 6,
  NotEnoughMemory = 8,
  InvalidFormat = 11,  ///< DOS's, which the engine passes on but has no text for
  InvalidAccessCode = 12,
  InvalidDrive = 15,
  RemovingCurrentDirectory = 16,
  NotSameDrive = 17,
  ReadError = 100,  ///< in shared mode also: locked by another station
  WriteError = 101,
  FileNotAssigned = 102,
  FileNotOpen = 103,
  NotOpenForInput = 104,
  NotOpenForOutput = 105,
  InvalidNumber = 106,
  DivisionByZero = 200,
  RangeError = 201,
  StackOverflow = 202,
  HeapOverflow = 203,
  InvalidPointer = 204,
  RecordTooLong = 1000,
  RecordTooShort = 1001,
  KeyTooLong = 1002,
  RecordLengthDiffers = 1003,
  PageSizeDiffers = 1004,
  NoMemoryForPages = 1005,
  StatusRecordAltered = 2000,
};

/// The engine's code for a failure of the platform. It keeps the DOS number, which the log and the
/// fatal screen show. The compiler sees that every `DosError` has a case.
constexpr IoResult io_result_of(platform::DosError error) {
  using platform::DosError;
  switch (error) {
    case DosError::None: return IoResult::None;
    case DosError::FileNotFound: return IoResult::FileNotFound;
    case DosError::PathNotFound: return IoResult::PathNotFound;
    case DosError::TooManyOpenFiles: return IoResult::TooManyOpenFiles;
    case DosError::AccessDenied: return IoResult::AccessDenied;
    case DosError::InvalidHandle: return IoResult::InvalidHandle;
    case DosError::NotEnoughMemory: return IoResult::NotEnoughMemory;
    case DosError::InvalidFormat: return IoResult::InvalidFormat;
    case DosError::InvalidDrive: return IoResult::InvalidDrive;
    case DosError::NotSameDrive: return IoResult::NotSameDrive;
    case DosError::ReadFault: return IoResult::ReadError;
    case DosError::WriteFault: return IoResult::WriteError;
    case DosError::FileTooLarge: return IoResult::RangeError;
  }
  return IoResult::InvalidFunction;  // a number that no `DosError` names
}

struct IoResultText {
  IoResult code;
  std::string_view text;
};

/// The code's text in `table`, or `otherwise`.
std::string_view find_result_text(std::span<const IoResultText> table, IoResult code,
                                  std::string_view otherwise);

/// The application library's texts.
std::span<const IoResultText> application_result_texts();

}  // namespace runtime
