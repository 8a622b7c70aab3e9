#include "install/source_drive.h"

#include "platform/paths.h"
#include "runtime/system/own_program.h"
#include "runtime/text/strings.h"

namespace install {

void mount_source_drive() {
  if (platform::drive_exists(kSourceDrive)) return;
  const auto directory = platform::host_path(runtime::find_own_program_name().directory);
  if (directory) platform::mount_drive(kSourceDrive, *directory);
}

std::string on_source_drive(std::string_view name) {
  return std::string(kSourceRoot) + runtime::remove_blanks(name);
}

}  // namespace install
