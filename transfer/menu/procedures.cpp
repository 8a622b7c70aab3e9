/*
 * Translates the command numbers of the menu file into calls. Import, export and the definition
 * viewer take over the whole screen, so run_on_whole_screen hides the main screen around them; the
 * dialogs and setup programs run without that. Numbers from FirstColour on are looked up in a
 * table of colour slots and go to choose_colour.
 */
#include "transfer/menu/procedures.h"

#include <array>
#include <string_view>

#include "runtime/windows/status_message.h"
#include "transfer/export/export.h"
#include "transfer/import/import.h"
#include "transfer/menu/main_screen.h"
#include "transfer/menu/selection_dialogs.h"
#include "transfer/shell/messages.h"
#include "transfer/shell/selection.h"
#include "transfer/shell/viewer.h"
#include "utility_runtime/run_program.h"

namespace transfer {
namespace {

using namespace runtime;

// The values are the numbers that the menu file uses: 1 to 10 for the named procedures and 11 for
// the first colour. A new entry in the middle would shift all that follow and break the menu's
// commands.
enum class Procedure {
  Import = 1,
  Export,
  ViewDefinition,
  ChooseDefinition,
  ChooseDataFile,
  SetDrivePath,
  AttributeSetUp,
  PrinterSetUp,
  SaveOptions,
  LoadOptions,
  FirstColour,
};

/// The procedures from `FirstColour` on.
constexpr std::array kColourProcedures{
    &Colours::screen_text, &Colours::screen_frame,   &Colours::status_lines,
    &Colours::menu_fill,   &Colours::menu_frame,     &Colours::hot_keys,
    &Colours::menu_items,  &Colours::menu_highlight, &Colours::help_text,
    &Colours::help_frame,  &Colours::key_line_keys,  &Colours::key_line_text,
};

void run_on_whole_screen(void (*procedure)(const HandOver&), std::string_view needed_name,
                         MenuSystem& system) {
  // Checked before anything is hidden, so a refusal leaves the main screen as it was.
  if (needed_name.empty()) return show_error_line(Message::NothingSelected, "Definition");
  hide_main_screen(system);
  // The user may have changed colours since the fixed windows were built, so they are brought up
  // to date before each use.
  recolour_fixed_windows();
  procedure(fill_hand_over_block());
  show_main_screen(system);
}

void run_setup_program(std::string_view name) {
  show_status_message(nullptr, "Loading Program.  Please Wait...");
  utility_runtime::run_program(name, display_settings().monochrome ? "-LCD" : "");
  show_status_message(nullptr, "");
  // The program that ran had the screen to itself, so the windows are drawn again.
  redraw_all_windows();
}

}  // namespace

void run_menu_procedure(int number, MenuSystem& system) {
  const Selection& names = selection();
  // An enum class has int beneath it, so any number may be cast; one without a name reaches
  // default.
  switch (static_cast<Procedure>(number)) {
    using enum Procedure;
    case Import: return run_on_whole_screen(run_import, names.data_file_name, system);
    case Export: return run_on_whole_screen(run_export, names.data_file_name, system);
    case ViewDefinition: return run_on_whole_screen(view_definition, names.definition_name, system);
    case ChooseDefinition: return choose_definition();
    case ChooseDataFile: return choose_data_file();
    case SetDrivePath: return set_drive_path();
    case AttributeSetUp: return run_setup_program("KVATTR.EXE");
    case PrinterSetUp: return run_setup_program("KVPRINST.EXE");
    case SaveOptions: return save_options();
    case LoadOptions: return load_options();
    default: break;
  }
  // Unsigned, so that one comparison covers both ends. 12 gives 1, which is screen_frame, and 22
  // gives the last slot, 11. A number below 11 wraps round to a huge value and fails the test, as
  // 23 does.
  const auto colour = static_cast<unsigned>(number) - static_cast<unsigned>(Procedure::FirstColour);
  if (colour < kColourProcedures.size()) choose_colour(kColourProcedures[colour], system);
}

}  // namespace transfer
