#pragma once

#include <string>
#include <string_view>

// The drive that the distribution is on. Changing the diskette means that its files change.

namespace install {

inline constexpr char kSourceDrive = 'A';
inline constexpr std::string_view kSourceRoot = "A:\\";

/// Makes the installer's own directory the root of the drive, unless the user has set the drive.
void mount_source_drive();

/// The full path of a file in the root.
std::string on_source_drive(std::string_view name);

}  // namespace install
