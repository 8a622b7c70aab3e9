/*
 * Replaces a menu system's contents with those of a menu file. The old system is unloaded before
 * the bytes are parsed, so a failed load does not bring the earlier menus back. After a good parse
 * the screen settings and line windows come first, then the menus, the current menu and the
 * short-cuts. Part of the result goes to the shared display settings and the root window, not to
 * the system.
 */
#include "runtime/menus/loader.h"

#include <utility>

#include "platform/file.h"
#include "platform/program.h"
#include "runtime/dialogs/colours.h"
#include "runtime/menus/shortcuts.h"
#include "runtime/system/memory.h"
#include "runtime/system/own_program.h"
#include "runtime/system/paths.h"
#include "runtime/windows/window_image.h"

namespace runtime {
namespace {

constexpr std::size_t kLargestFile = std::size_t{4} << 20;

// The positions live in the shared display settings, out of reach of `free_menus`, and are cleared
// separately.
void unload(MenuSystem& system) {
  free_menus(system);
  display_settings().positions = {};
}

OwnedWindow open_line_window(std::string_view image, const Area& default_area) {
  if (image.empty()) {
    return open_window(
        {.area = default_area, .colours = {kDialogColours.fill}, .frame = kNoHelpFrame});
  }
  OwnedWindow window;
  ByteReader reader(image);
  read_window_from_file(reader, window);
  // Only a window read from an image is marked as shown; the default one above is not.
  if (window != nullptr) window->shown = true;
  return window;
}

void open_line_windows(MenuSystem& system, const MenuFile& file) {
  system.top_line = open_line_window(file.top_line_image, kDefaultTopLine);
  system.bottom_line = open_line_window(file.bottom_line_image, kDefaultBottomLine);
}

Area area_of(const Window* window) { return window != nullptr ? window->area : Area{}; }

void set_up_screen(MenuSystem& system, const MenuFile& file) {
  display_settings().background_fill = file.background.character;
  root_window()->colours.fill = file.background.attribute;
  open_line_windows(system, file);
  // The line windows must be open by now, since their areas decide which positions are kept.
  display_settings().positions =
      usable_positions(file.positions, area_of(system.top_line), area_of(system.bottom_line));
}

}  // namespace

void load_menus(MenuSystem& system, std::string_view bytes, MenuRange range) {
  unload(system);
  std::optional<MenuFile> file = parse_menu_file(bytes, range);
  if (!file) {
    open_line_windows(system, {});
    return;
  }
  // Stored before the check, so the number can still be read when the screen has too few rows and
  // nothing more is loaded.
  system.rows_needed = file->rows_needed;
  if (!require_screen_rows(file->rows_needed)) return;

  set_up_screen(system, *file);
  for (Menu& menu : file->menus) add_menu(system, std::move(menu));
  // The map is sorted by number, so a file with menus 3, 1 and 2 starts at menu 1.
  if (!system.menus.empty()) make_menu_current(system, system.menus.begin()->second);
  // Short-cuts point at menus and items, so all of them must be in place first.
  build_shortcut_list(system);
}

void load_menu_file(MenuSystem& system, MenuRange range) {
  const std::string path = find_file(system.file_name, search_path());
  if (path.empty()) {
    // With no file found, not even the default line windows are opened.
    unload(system);
    return;
  }
  const platform::Result<std::string> bytes = platform::read_file(path, kLargestFile);
  if (!bytes) end_for_want_of_resources(bytes.status());
  if (bytes) {
    // The name changes only after a successful read; a failed one leaves the name that was
    // searched for.
    system.file_name = path;
  } else if (bytes.status().code == platform::DosError::ReadFault &&
             menu_profile().read_fault_is_fatal) {
    platform::fail_program("Cannot read " + path + ": " + bytes.status().reason());
  }
  // The view refers to `bytes`, which outlives the call. After a failed read it is empty, and the
  // load falls back to the default line windows.
  load_menus(system, bytes ? *bytes : std::string_view(), range);
}

}  // namespace runtime
