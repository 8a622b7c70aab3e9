/*
 * Keeps the program's one manual and takes it from closed to open to loaded, or to failed. The
 * record of the open manual and the link's state change together, so a failure leaves no
 * half-filled record behind. Setup installs the viewer as the hook and has the manual closed at
 * program end.
 */
#include "runtime/manual/manual.h"

#include <optional>
#include <utility>

#include "platform/program.h"
#include "platform/state.h"
#include "runtime/dialogs/help_box.h"
#include "runtime/manual/viewer.h"
#include "runtime/menus/menu.h"
#include "runtime/system/memory.h"
#include "runtime/system/own_program.h"
#include "runtime/system/paths.h"
#include "runtime/text/strings.h"
#include "runtime/windows/status_message.h"

namespace runtime {
namespace {

using platform::DosError;
using platform::Status;

constexpr int kLoadingMessageWidth = 76;
constexpr std::size_t kLargestFile = 8 << 20;

struct ManualStart {
  bool done = false;
};

Status fail_manual(Status failure) {
  open_manual() = {};
  manual_link().state = ManualState::Failed;
  return failure;
}

Status load_manual() {
  OpenManual& manual = open_manual();
  show_status_message(nullptr,
                      centre_in_width(manual_profile().loading_message, kLoadingMessageWidth));
  const platform::Result<std::string> bytes = read_whole_file(manual.file, kLargestFile);
  std::optional<Manual> content = bytes ? parse_manual(*bytes) : std::nullopt;
  show_status_message(nullptr, "");

  // This concerns a failed read. A file that was read but does not parse goes on to the next test,
  // and is reported as a read fault.
  if (!bytes && manual_profile().read_fault_is_fatal) {
    platform::fail_program("Cannot read " + manual.path + ": " + bytes.status().reason());
  }
  if (!content) return fail_manual(bytes ? Status{DosError::ReadFault} : bytes.status());
  manual.content = std::move(*content);
  manual_link().state = ManualState::Loaded;
  return {};
}

Status open_manual_file(std::string_view name) {
  std::string path = find_file(name, search_path());
  // Trying the bare name gives the open call a failure to report when the search found nothing.
  if (path.empty()) path = name;
  platform::Result<platform::File> file = platform::File::open(path, platform::Access::Read);
  if (!file) end_for_want_of_resources(file.status());
  if (!file) return fail_manual(file.status());
  // The whole record is replaced, so the content, current page and colour of an earlier manual go
  // back to their defaults.
  open_manual() = {.path = std::move(path), .file = std::move(*file)};
  manual_link().state = ManualState::Open;
  return {};
}

}  // namespace

ManualProfile& manual_profile() { return platform::program_state<ManualProfile>(); }

OpenManual& open_manual() { return platform::program_state<OpenManual>(); }

void init_manual() {
  // The flag is set before the setup runs, so the hook and the exit call are registered once.
  if (std::exchange(platform::program_state<ManualStart>().done, true)) return;
  init_menu_runtime();
  manual_link().hook = run_manual_viewer;
  platform::at_program_end(close_manual_at_exit);
}

Status manual_open_load_close(std::string_view name) {
  return manual_link().state == ManualState::Open ? load_manual() : open_manual_file(name);
}

void close_manual_at_exit() {
  open_manual() = {};
  manual_link().state = ManualState::Closed;
}

}  // namespace runtime
