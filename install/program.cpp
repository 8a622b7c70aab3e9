/*
 * Takes the installation from start to end. run_installer loads the configuration from the
 * program's own file, asks for the target, makes its directories, checks the space, installs the
 * entries and sets up the machine. One Configuration passes through these steps; choose_target
 * gets it to change, and the later ones use the target in it. Failures leave through fail_program,
 * which does not return, so a step can count on those before it.
 */
#include "install/program.h"

#include "install/entries.h"
#include "install/machine_setup.h"
#include "install/macros.h"
#include "install/prompts.h"
#include "install/screens.h"
#include "install/source_drive.h"
#include "install/target.h"
#include "platform/directory.h"
#include "platform/file.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "runtime/input/keyboard.h"
#include "runtime/input/sound.h"
#include "runtime/system/own_program.h"
#include "runtime/text/national.h"
#include "runtime/text/numbers.h"
#include "utility_runtime/fields.h"
#include "utility_runtime/text.h"

namespace install {
namespace {

using namespace runtime;
using platform::fail_program;

// The program file is read whole, and 1 GiB is the limit given for that.
constexpr std::size_t kLargestInstaller = std::size_t{1} << 30;
constexpr int kFreeBytesWidth = 7;
constexpr int kLastQuestionRow = 16;

Configuration load_configuration() {
  const std::string path = find_own_program_name().path;
  const platform::Result<std::string> program = platform::read_file(path, kLargestInstaller);
  if (!program) fail_program("Cannot read " + path + ": " + program.status().reason());
  const std::optional<Configuration> configuration = read_configuration(*program);
  if (!configuration) {
    fail_program("The configuration record of " + path + " is missing or damaged");
  }
  check_macros(*configuration);
  return *configuration;
}

void start_installation(const Configuration& configuration) {
  mount_source_drive();
  set_cursor_shape(CursorShape::Hidden);
  clear_screen_in(configuration.colours.screen);
  show_title(configuration);
}

void show_introduction(const Configuration& configuration) {
  show_text_box(configuration, configuration.introduction);
}

void choose_target(Configuration& configuration) {
  show_introduction(configuration);
  const bool accepted = enter_target_path(configuration);
  // The box is cleared after either answer, so the abort message does not appear beside the
  // introduction.
  clear_text_box(configuration, configuration.introduction);
  if (accepted) return;
  show_message_until_key(configuration, "Installation Aborted by Operator - Press any Key");
  fail_program("Installation Aborted by Operator");
}

/// Tells on the bottom row how the installation ended, naming a boot file that it could not
/// update, and waits for a key.
void show_final_message(const Configuration& configuration, bool failed,
                        const std::vector<Unchanged>& unchanged = {}) {
  if (failed) {
    show_message_until_key(configuration, "Installation Aborted - <<RunTime Error>>");
  } else if (unchanged.empty()) {
    show_message_until_key(configuration, "Installation Complete - Press any key to continue");
  } else {
    show_message_until_key(configuration, "All files installed - " + unchanged_names(unchanged) +
                                              " not updated - Press any key");
  }
}

void require_free_space(const Configuration& configuration) {
  const platform::Result<std::int64_t> space = platform::free_space(configuration.target);
  // Free space that cannot be found out counts as 0, so the installation then goes on only if no
  // bytes are needed. Exactly the needed amount is enough.
  const double available = space ? static_cast<double>(*space) : 0;
  if (available >= text_to_real(configuration.bytes_needed)) return;

  const std::string message = "Needs " + configuration.bytes_needed + " bytes - only " +
                              real_to_text(available, kFreeBytesWidth, 0) + " available";
  beep(Beep::Error);
  show_row25_message(message, configuration.colours.message);
  await_acknowledgement_of_stop(configuration);
  fail_program(message);
}

}  // namespace

void init_support_unit() {
  init_input_layer();
  init_cursor_shapes();
  utility_runtime::init_text_and_dates();
  utility_runtime::init_field_unit();
  // These settings come after the init calls so that they have the last word. The decimal sign is
  // a point whatever the country.
  country().decimal_separator = '.';
  field_settings().profile.smallest_count = 0;
  field_settings().profile.number_must_fit = true;
}

void run_installer() {
  init_support_unit();
  // Taken before a later step can change the current directory, as this is where a No to the last
  // question leads back.
  const std::string start_directory = platform::full_path(".");
  Configuration configuration = load_configuration();
  // Registered before the first screen is drawn, but after the loading, whose failures therefore
  // end the program without this clearing.
  platform::at_program_end([] { clear_screen_in(on(LightGrey, Black)); });
  start_installation(configuration);

  choose_target(configuration);
  // The tree belongs to the target just chosen, and the free space is then asked for that same
  // path, so these three calls must keep their order.
  create_target_tree(configuration);
  require_free_space(configuration);

  if (const Failure failure = install_all_entries(configuration)) {
    // Only an empty list gets the closing message here; with entries in it, the program ends with
    // the reason alone.
    if (count_config_list(configuration.entries) == 0) show_final_message(configuration, true);
    fail_program(*failure);
  }

  // This call does not come back if the user accepts the restart, so the question about the
  // directory and the final message are then left out.
  const std::vector<Unchanged> unchanged = set_up_machine(configuration);
  const bool to_target = ask_yes_no("Change To Application Directory?", Answer::Yes,
                                    kLastQuestionRow, configuration.colours.screen);
  change_directory_full(to_target ? configuration.target : start_directory);
  show_final_message(configuration, false, unchanged);
  // The files are installed, yet the program ends as failed, so that the reasons, for which the
  // bottom row has no place, are told as well.
  if (!unchanged.empty()) fail_program(installed_but(configuration, unchanged));
}

}  // namespace install
