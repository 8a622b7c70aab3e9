/*
 * Copies and joins files by writing everything into a draft beside the destination, and renaming
 * it once it is complete. A failure before the rename therefore leaves an existing destination as
 * it was. Errors travel up as a Status, and the first one ends the work.
 */
#include "install/file_copy.h"

#include <array>

#include "platform/directory.h"
#include "platform/file.h"
#include "platform/paths.h"
#include "runtime/system/paths.h"

namespace install {
namespace {

using platform::File;
using platform::Result;
using platform::Status;

constexpr std::size_t kBlockSize = 4096;

/// No delivered file can have a "+" in its name.
constexpr std::string_view kDraftName = "INSTALL+.TMP";

Status append_file(const std::string& source, File& output, const BlockWatcher& watcher) {
  Result<File> input = File::open(source, platform::Access::Read);
  if (!input) return input.status();
  std::array<char, kBlockSize> bytes{};
  // Blocks are numbered from 0 for each source anew: a file of 5000 bytes gives block 0 with 4096
  // bytes and block 1 with 904.
  for (int block = 0;; ++block) {
    const Result<std::size_t> count = input->read(bytes);
    // Both the end of the file and a read error leave here; the status is success for the first
    // and the error for the second.
    if (!count || *count == 0) return count.status();
    if (watcher) watcher(source, block);
    if (const Status written = output.write({bytes.data(), *count}); !written) return written;
  }
}

Status write_draft(std::span<const std::string> sources, const std::string& draft,
                   const BlockWatcher& watcher) {
  Result<File> output = File::create(draft);
  if (!output) return output.status();
  for (const std::string& source : sources) {
    if (const Status appended = append_file(source, *output, watcher); !appended) return appended;
  }
  // The result of closing counts too, since buffered data may fail to reach the disk only then.
  return output->close();
}

}  // namespace

Status concatenate_files(std::span<const std::string> sources, const std::string& destination,
                         const BlockWatcher& watcher) {
  // The draft lies in the destination's own directory, so the rename does not have to cross from
  // one drive to another.
  const std::string draft = runtime::split_path(destination).directory.append(kDraftName);
  Status outcome = write_draft(sources, draft, watcher);
  if (outcome) outcome = platform::rename_file(draft, destination);
  if (!outcome) static_cast<void>(platform::remove_file(draft));
  return outcome;
}

Status copy_file(const std::string& source, const std::string& destination) {
  // The facts are read first, so a missing source fails before a draft is created.
  const Result<platform::DirectoryEntry> facts = platform::directory_entry(source);
  if (!facts) return facts.status();
  Status outcome = concatenate_files({&source, 1}, destination);
  // Time and the runnable mark are set on the finished file, as the draft was newly created and
  // has neither from the source.
  if (outcome) outcome = platform::set_file_time(destination, facts->modified);
  if (outcome && facts->is_program) outcome = platform::make_runnable(destination);
  return outcome;
}

bool is_same_file(const std::string& one, const std::string& other) {
  const Result<std::string> first = platform::host_path(one);
  const Result<std::string> second = platform::host_path(other);
  // Both paths are brought to one form before comparing, so different spellings of a file match. A
  // path that cannot be resolved gives false.
  return first && second && platform::dos_path(*first) == platform::dos_path(*second);
}

}  // namespace install
