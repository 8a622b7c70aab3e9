/*
 * Keeps a counter in a file as one four-byte float. The next number is written over the last one,
 * and it is returned only after both the write and the close have succeeded.
 */
#include "runtime/dialogs/sequence_file.h"

#include <array>
#include <bit>
#include <cstdint>

#include "platform/clock.h"
#include "platform/file.h"
#include "runtime/text/bytes.h"

namespace runtime {
namespace {

using platform::File;
using platform::Result;
using platform::Status;

constexpr int kRetryMs = 20;

Result<File> open_or_create(std::string_view name) {
  Result<File> file = File::open(name, platform::Access::ReadWrite);
  if (!is_missing(file.status())) return file;

  Result<File> created = File::create_new(name);
  if (created) return created;

  // Another program may have made the file in between.
  file = File::open(name, platform::Access::ReadWrite);
  // If the file is still missing, nobody else made it, so the failure to create it is the one to
  // report.
  if (is_missing(file.status())) return created;
  return file;
}

}  // namespace

Result<float> next_sequence_number(std::string_view name, float first) {
  Result<File> file = open_or_create(name);
  // Only a file in use is tried again, without a limit; other failures go to the caller.
  while (file.status().in_use) {
    platform::sleep_ms(kRetryMs);
    file = open_or_create(name);
  }
  if (!file) return file.status();

  std::array<char, sizeof(float)> bytes{};
  const Result<std::size_t> length = file->read_at(0, bytes);
  if (!length) return length.status();
  ByteReader stored(std::string_view(bytes.data(), *length));
  const float last = std::bit_cast<float>(stored.u32());
  // Fewer than four stored bytes, as in a new file, make the reader fail and give `first`. A
  // stored 41 gives 42.
  const float number = stored.ok() ? last + 1 : first;

  Status status =
      file->write_at(0, ByteWriter().u32(std::bit_cast<std::uint32_t>(number)).written());
  if (status) status = file->close();
  if (!status) return status;
  return number;
}

}  // namespace runtime
