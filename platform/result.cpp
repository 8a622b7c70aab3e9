/*
 * Turns the host's errno values into DOS error codes and, later, into words. `host_failure` first
 * tells the program's handler of a critical error, then returns a `Status` that keeps both the
 * chosen code and the errno. `Status::reason` prefers the errno, so failures that share a DOS code
 * still read differently.
 */
#include "platform/result.h"

#include <cerrno>
#include <cstring>

#include "platform/critical_error.h"
#include "platform/disk.h"
#include "platform/state.h"

namespace platform {
namespace {

struct CriticalErrors {
  void (*handler)(CriticalError) = nullptr;
};

// The state is asked for only while it is not being forgotten, so a late failure finds no handler
// instead. The errnos tested exclude each other, so the handler hears of an error once at most.
void report_if_critical(int error) {
  const auto handler =
      forgetting_program_state() ? nullptr : program_state<CriticalErrors>().handler;
  if (handler == nullptr) return;
  if (error == EROFS) handler(CriticalError::WriteProtected);
  if (error == ENXIO || error == ENOMEDIUM) handler(CriticalError::NotReady);
  if (error == EIO) handler(CriticalError::GeneralFailure);
}

}  // namespace

// There is one handler for the program: a new one replaces the old, and null turns reports off.
void on_critical_error(void (*handler)(CriticalError)) {
  program_state<CriticalErrors>().handler = handler;
}

// `otherwise` is the caller's code for errnos without a fixed meaning here. With EIO and
// `ReadFault`, the handler gets `GeneralFailure`, and if it returns, the result has code 100 and
// EIO as its host error.
Status host_failure(int error, DosError otherwise) {
  report_if_critical(error);
  const auto failure = [&](DosError code) { return Status{.code = code, .host_error = error}; };
  switch (error) {
    case ENOENT: return failure(DosError::FileNotFound);
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG: return failure(DosError::PathNotFound);
    case EMFILE:
    case ENFILE: return failure(DosError::TooManyOpenFiles);
    case ENOMEM: return failure(DosError::NotEnoughMemory);
    case EXDEV: return failure(DosError::NotSameDrive);
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return failure(DosError::WriteFault);
    default: return failure(otherwise);
  }
}

std::string Status::reason() const {
  if (in_use) return "In use by another program";
  // This must come before `strerror`, whose text for ENOTUNIQ speaks of a network.
  if (host_error == ENOTUNIQ) return "Several names differ only in case or blanks";
  if (host_error != 0) return std::strerror(host_error);
  switch (code) {
    case DosError::None: return "No error";
    case DosError::FileNotFound: return "No such file";
    case DosError::PathNotFound: return "No such directory";
    case DosError::TooManyOpenFiles: return "Too many open files";
    case DosError::AccessDenied: return "Access denied";
    case DosError::InvalidHandle: return "The file is not open";
    case DosError::NotEnoughMemory: return "Not enough memory";
    case DosError::InvalidFormat: return "Not a program";
    case DosError::InvalidDrive: return "No such drive";
    case DosError::NotSameDrive: return "Not on the same drive";
    case DosError::ReadFault: return "Cannot read";
    case DosError::WriteFault: return "Cannot write";
    case DosError::FileTooLarge: return "Too large";
  }
  // Reached only by a code that is no enumerator. With no default in the switch, a compiler can
  // warn when a new one lacks its words.
  return {};
}

}  // namespace platform
