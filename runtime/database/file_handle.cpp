#include "runtime/database/file_handle.h"

#include <string>
#include <utility>

#include "platform/file.h"
#include "platform/screen.h"
#include "runtime/database/io_error.h"
#include "runtime/input/keyboard.h"

namespace runtime {
namespace {

using platform::File;

struct Handles {
  int next = 21;
};

/// Lets go of whatever the descriptor held, so that the same file can be opened again.
void start_descriptor(DataFile& file, std::string name, std::size_t record_length) {
  file = {.record_length = record_length, .name = std::move(name)};
}

platform::Status attach(DataFile& file, platform::Result<File> opened) {
  if (!opened) return opened.status();
  file.file = std::move(*opened);
  file.handle = move_handle_up();
  return {};
}

}  // namespace

platform::Status create_handle(DataFile& file, std::string_view name, std::size_t record_length,
                               Existing existing) {
  start_descriptor(file, std::string(name), record_length);
  return attach(file,
                existing == Existing::Keep ? File::create_new(file.name) : File::create(file.name));
}

platform::Status open_handle(DataFile& file, std::string_view name, std::size_t record_length) {
  using platform::Sharing;
  start_descriptor(file, std::string(name), record_length);
  const Sharing sharing = engine().shared_mode ? Sharing::DenyNone : Sharing::Compatibility;
  const platform::Status opened =
      attach(file, File::open(file.name, platform::Access::ReadWrite, sharing));
  engine().result = static_cast<IoResult>(opened.code);
  return opened;
}

int move_handle_up() { return platform::program_state<Handles>().next++; }

void commit_handle(DataFile& file) {
  const platform::Status committed = file.file.commit();
  if (!committed) report_io_error(file, kStatusRecord, committed);
}

void close_handle(DataFile& file) {
  const platform::Status closed = file.file.close();
  if (!closed) report_io_error(file, kStatusRecord, closed);
}

void show_handle_status(DataFile& file) {
  const platform::Status closed = file.file.close();
  if (!closed) read_key();
  platform::write_console("Handle = " + std::to_string(file.handle) +
                          "   Errno = " + std::to_string(static_cast<int>(closed.code)));
}

}  // namespace runtime
