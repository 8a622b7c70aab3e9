#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/result.h"

// Drives and DOS paths. C: is the home directory, Z: the root, and KVDRIVE_<letter> sets any drive.
//
// Every path that the platform takes is a code page 437 text. It is in DOS spelling ("C:\DATA\X",
// "\DATA", "X"), or in host spelling when it begins with "/"; either slash separates. Names match
// host names without regard to case and blanks. New files and directories get capitals.

namespace platform {

/// The longest DOS spelling of a directory that is handed out, without its closing backslash. With
/// a file name added it still fits the programs' fields.
inline constexpr std::size_t kLongestDirectory = 50;

/// A capital letter.
char current_drive();
bool drive_exists(char letter);

/// Whether the letter was handed to a directory for this run only. In the next run it may stand for
/// any other, so a path on it must not be stored.
bool is_spare_drive(char letter);

/// False, and no change, when the drive does not exist.
bool select_drive(char letter);

/// "C:\" or "C:\DATA". Each drive has its own.
Result<std::string> current_directory(char drive);

/// Changes the current directory of the path's drive, which does not become the current drive.
Status change_directory(std::string_view path);

/// The full DOS spelling of any path, with "." and ".." resolved. It need not exist. A host
/// directory whose spelling would be too long gets a spare drive letter.
std::string full_path(std::string_view path);

/// The full DOS spelling of a UTF-8 host path, with a spare drive letter where it needs one.
std::string dos_path(std::string_view host);

/// Where a path lies on the host, in UTF-8. All but its last name must exist.
Result<std::string> host_path(std::string_view path);

/// Makes a host directory the root of a drive.
void mount_drive(char letter, std::string_view host_directory);

}  // namespace platform
