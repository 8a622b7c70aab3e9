#include "install/machine_setup.h"

#include "install/boot_files.h"
#include "install/prompts.h"
#include "install/screens.h"
#include "install/source_drive.h"
#include "platform/environment.h"
#include "platform/process.h"
#include "platform/program.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/system/files.h"
#include "runtime/system/paths.h"
#include "runtime/text/numbers.h"

namespace install {
namespace {

using namespace runtime;
using platform::Status;

constexpr std::string_view kBootRoot = "C:\\";
constexpr Area kDisketteWindow{25, 15, 30, 3};
constexpr int kDoorPollMs = 250;

using Update = std::string (*)(const Configuration&, std::optional<std::string_view> old);

void require(const Status& status, const std::string& action) {
  if (!status) platform::fail_program("Cannot " + action + ": " + status.reason());
}

void update_existing_file(const Configuration& configuration, const std::string& path,
                          Update update) {
  const platform::Result<std::string> old = platform::read_file(path);
  require(old.status(), "read " + path);
  const PathParts parts = split_path(path);
  const std::string backup = parts.directory + parts.name + ".OLD";
  require(platform::replace_file(backup, *old), "write " + backup);
  require(platform::copy_file_mode(path, backup), "write " + backup);
  require(platform::replace_file(path, update(configuration, *old)), "write " + path);
}

void update_boot_file(const Configuration& configuration, std::string_view root,
                      const std::string& name, Update update) {
  const std::string path = std::string(root) + name;
  if (file_exists(path)) {
    update_existing_file(configuration, path, update);
  } else if (!platform::replace_file(path, update(configuration, std::nullopt))) {
    show_error_box("Error - Cannot create " + name);
    return;
  }
  beep(Beep::Alarm);
}

/// CONFIG.SYS is on the drive of the command processor.
void update_config_sys(const Configuration& configuration) {
  const std::string comspec = platform::environment_text("COMSPEC");
  const bool names_drive = comspec.size() >= 2 && comspec[1] == ':';
  const std::string root = names_drive ? comspec.substr(0, 2) + '\\' : std::string(kBootRoot);
  update_boot_file(configuration, root, "CONFIG.SYS", updated_config_sys);
}

void update_autoexec_bat(const Configuration& configuration) {
  update_boot_file(configuration, kBootRoot, "AUTOEXEC.BAT", updated_autoexec_bat);
}

void await_open_door(const Configuration& configuration) {
  const std::size_t last = count_config_list(configuration.entries) - 1;
  const std::string last_file = on_source_drive(configuration.entries.at(last).name);
  if (!file_exists(last_file)) return;

  const WindowRecord window{configuration.colours.input, kDisketteWindow};
  clear_screen_in(configuration.colours.screen);
  open_window_record(window);
  write_in_window_record(window, "Open the Diskette Door", 6, 1);
  while (file_exists(last_file) && !sleep_until_key(kDoorPollMs)) continue;
  flush_keys();
}

void restart(const Configuration& configuration) {
  flush_keys();
  await_open_door(configuration);
  platform::restart_machine();
}

/// Explains, asks, and acts on Yes.
void offer(const Configuration& configuration, const Lines& explanation, std::string_view question,
           void (*action)(const Configuration&)) {
  const int lines = static_cast<int>(count_config_list(explanation));
  show_text_box(configuration, explanation);
  if (ask_yes_no(question, Answer::Yes, lines == 0 ? 6 : lines + 11,
                 configuration.colours.screen)) {
    action(configuration);
  }
  clear_text_box(configuration, explanation);
}

void ask_config_update(const Configuration& configuration) {
  offer(configuration, configuration.config_explanation, "Update your CONFIG.SYS?",
        update_config_sys);
}

void ask_autoexec_update(const Configuration& configuration) {
  offer(configuration, configuration.autoexec_explanation, "Update your AUTOEXEC.BAT?",
        update_autoexec_bat);
}

void offer_restart(const Configuration& configuration) {
  offer(configuration, configuration.reboot_text, "Reboot your Computer System ?", restart);
}

}  // namespace

void set_up_machine(const Configuration& configuration) {
  if (text_to_long(configuration.files_minimum) != 0 ||
      text_to_long(configuration.buffers_minimum) != 0 ||
      count_config_list(configuration.config_lines) > 0) {
    ask_config_update(configuration);
  }
  if (configuration.add_to_path || configuration.remark_old_lines ||
      count_config_list(configuration.autoexec_lines) > 0) {
    ask_autoexec_update(configuration);
  }
  if (configuration.offers_reboot) offer_restart(configuration);
}

}  // namespace install
