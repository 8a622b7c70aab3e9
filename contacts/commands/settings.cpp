/*
 * Carries the screen saver's delay between memory and a small block inside the program's own file.
 * Loading and saving must agree on the block's layout, one byte and then a 16-bit number, or the
 * delay comes back wrong.
 */
#include "contacts/commands/settings.h"

#include <cstdint>
#include <string>

#include "platform/program.h"
#include "runtime/dialogs/screen_saver.h"
#include "runtime/system/own_program.h"
#include "runtime/system/program_block.h"
#include "runtime/text/bytes.h"

namespace contacts {
namespace {

using namespace runtime;

/// A reserved byte, and the delay in seconds (150) as a 16-bit number.
constinit const auto kSettings = program_block("\x94KVPSKL_", "\0\x96\0");
// Skips the reserved byte: the bytes after it, 0x96 and 0, are read low byte first as 150.
constexpr std::size_t kDelayOffset = 1;

}  // namespace

void load_settings() {
  const std::string contents = program_block_contents(kSettings);
  screen_saver().delay = ByteReader(contents, kDelayOffset).u16();
}

void save_settings() {
  const auto delay = static_cast<std::uint16_t>(screen_saver().delay);
  const std::string contents = ByteWriter().u8(0).u16(delay).written();
  // The whole block is compared, so an unchanged delay costs no write and cannot make the run
  // fail.
  if (contents == program_block_contents(kSettings)) return;
  const platform::Status stored = write_block_into_program_file(kSettings, contents);
  if (stored) return;
  platform::fail_program("Cannot store the screen saver delay in " + find_own_program_name().path +
                         ": " + stored.reason());
}

}  // namespace contacts
