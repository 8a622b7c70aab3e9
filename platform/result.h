#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace platform {

enum class DosError : std::uint16_t {
  None = 0,
  FileNotFound = 2,
  PathNotFound = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  InvalidHandle = 6,
  NotEnoughMemory = 8,
  InvalidFormat = 11,
  InvalidDrive = 15,
  NotSameDrive = 17,
  ReadFault = 100,
  WriteFault = 101,  ///< a full disk too
  /// Too large to be taken whole: the run-time's range check error, since DOS has no number for it.
  FileTooLarge = 201,
};

/// The outcome of a call: true when it succeeded.
struct [[nodiscard]] Status {
  DosError code = DosError::None;
  bool in_use = false;  ///< access was denied because the file, or the region, is held by another
  int host_error = 0;

  explicit operator bool() const { return code == DosError::None; }

  /// Why it failed, in words: "No space left on device".
  std::string reason() const;
};

/// Whether a call failed because there is no such file, rather than one in use or unreadable.
inline bool is_missing(const Status& status) {
  return status.code == DosError::FileNotFound || status.code == DosError::PathNotFound;
}

/// A value, or the failure that stands in its place.
template <class Value>
class [[nodiscard]] Result {
 public:
  Result(Value value) : value_(std::move(value)) {}
  Result(Status failure) : status_(failure) {}

  explicit operator bool() const { return value_.has_value(); }
  Status status() const { return status_; }

  Value& operator*() { return value_.value(); }
  const Value& operator*() const { return value_.value(); }
  Value* operator->() { return &value_.value(); }
  const Value* operator->() const { return &value_.value(); }

 private:
  std::optional<Value> value_;
  Status status_;
};

}  // namespace platform
