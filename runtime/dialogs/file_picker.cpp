/*
 * Runs the file picker as a loop that draws, reads a key and acts on it, until a key gives a
 * result. One `Browser` holds the state: entering a directory replaces its list, while typed text
 * and cursor keys move the selection within that list. The handlers change this state and leave
 * the grid to the next `draw`. An empty result stands for Esc, for too little memory and for a
 * window that did not open.
 */
#include "runtime/dialogs/file_picker.h"

#include <optional>

#include "platform/paths.h"
#include "runtime/dialogs/colours.h"
#include "runtime/dialogs/data_path.h"
#include "runtime/dialogs/dos_command.h"
#include "runtime/dialogs/file_list.h"
#include "runtime/dialogs/help_box.h"
#include "runtime/dialogs/profile.h"
#include "runtime/input/keyboard.h"
#include "runtime/system/files.h"
#include "runtime/system/memory.h"
#include "runtime/system/paths.h"
#include "runtime/text/national.h"
#include "runtime/text/strings.h"
#include "runtime/windows/help_windows.h"
#include "runtime/windows/window_manager.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

// Four cells of 14 with a gap for each: 4 * 15 = 60. A change to `kEntryWidth` or to the number of
// columns needs one here.
constexpr int kWidth = 60;
constexpr int kPathRow = FileList::kRows + 1;
constexpr int kHintRow = FileList::kRows + 2;
constexpr int kEntryWidth = 14;
constexpr std::size_t kMemoryNeeded = 2836;
constexpr Attribute kSelection = on(Black, LightGrey);

// `patterns` is a view into the caller's mask, or the literal "*.*", so the mask's text must
// outlive the browser.
struct Browser {
  FilePicker request;
  std::string_view patterns;
  OwnedWindow window;
  std::string directory;  ///< with its closing backslash
  FileList list;
  std::string typed;
};

OwnedWindow open_picker_window(std::string_view title, Attribute colour) {
  OwnedWindow window = open_window({
      .area = {(screen_columns() - kWidth - 2) / 2, 5, kWidth, kHintRow},
      .colours = colour == kUsualColour ? kDialogColours : WindowColours{colour, colour, kShadow},
      .title = title,
  });
  if (window) {
    const std::string_view hint = "To Change Drives - <Ctrl>+<Drive Letter>, F1 - Help";
    write_window_text(centre_in_width(hint, kWidth), kKeepAttribute, 1, kHintRow, window);
    set_window_shown(true, window);
  }
  return window;
}

void enter_directory(Browser& browser, std::string_view directory) {
  // Stands in the path row while the directory is read; the next `draw` writes the path over it.
  write_window_text(centre_in_width("Searching", kWidth), kSelection | kBlink, 1, kPathRow,
                    browser.window);
  browser.directory = with_backslash(normalize_path(directory));
  browser.list = read_file_list(browser.directory, browser.patterns, browser.request);
}

/// A label that is too long ends in "»", and a directory's in "»\".
std::string cell_text(const FileEntry& entry) {
  const std::string label = entry.label();
  if (label.size() <= kEntryWidth) return pad_to_width(label, kEntryWidth);
  const std::string_view end = entry.kind == FileEntry::Kind::Directory ? "»\\"_pc : "»"_pc;
  return label.substr(0, kEntryWidth - end.size()).append(end);
}

/// The directory, and after it the selected name when its cell cannot show all of that.
std::string path_line(const Browser& browser) {
  const std::string label = browser.list.at(browser.list.selected).label();
  const std::string path = browser.directory + (label.size() > kEntryWidth ? label : "");
  if (path.size() <= kWidth) return centre_in_width(path, kWidth);
  // Keeps the tail: of 75 characters the last 59 follow the mark, which makes 60.
  return U'«'_pc + path.substr(path.size() - kWidth + 1);
}

void draw(const Browser& browser) {
  const FileList& list = browser.list;
  const Window& window = *browser.window;
  for (int cell = 0; cell < FileList::kRows * FileList::kColumns; ++cell) {
    // With `top_row` at 2, cell 5 shows entry 13, in column 17 of row 2. Cells past the last entry
    // are written too, which wipes what a longer list left there.
    const int index = list.top_row * FileList::kColumns + cell;
    // An empty list still has a `selected` of 0, so without the second test its first cell would
    // be lit.
    const bool selected = index == list.selected && !list.entries.empty();
    write_window_text(cell_text(list.at(index)), selected ? kSelection : window.colours.fill,
                      2 + cell % FileList::kColumns * (kEntryWidth + 1),
                      1 + cell / FileList::kColumns, browser.window);
  }
  write_window_text(path_line(browser), kSelection, 1, kPathRow, browser.window);

  // The typed text lies over the bottom frame line, outside the window's area, hence the write to
  // the whole screen. Filling up with the frame character restores the line as the text gets
  // shorter.
  std::string border = browser.typed;
  border.resize(kWidth, window.frame.bottom);
  write_window_text(border, kKeepAttribute, window.area.column, window.area.bottom() + 1,
                    kWholeScreen);
}

/// Enter, Tab and Backspace have the codes of Ctrl keys too, but come without Ctrl.
std::optional<char> drive_letter_of(Key key) {
  if (!input_flags().ctrl || input_flags().mouse_key) return std::nullopt;
  if (key < control_key('A') || key > control_key('Z')) return std::nullopt;
  return static_cast<char>('A' + key_code(key) - key_code(control_key('A')));
}

void change_drive(Browser& browser, char letter) {
  const platform::Result<std::string> directory = platform::current_directory(letter);
  if (directory) {
    enter_directory(browser, *directory);
  } else {
    // The old directory and list stay as they were.
    show_dos_exec_error(static_cast<int>(directory.status().code));
  }
}

// At full length, 15 by the usual profile, further characters are dropped, and Backspace on empty
// text changes nothing; the search runs all the same.
void type_search_text(Browser& browser, Key key) {
  std::string& typed = browser.typed;
  if (key == Key::Backspace) {
    if (!typed.empty()) typed.pop_back();
  } else if (typed.size() < dialog_profile().pickers.longest_search) {
    typed += upper_case_char(key_character(key));
  }
  search_file_list(browser.list, typed);
}

/// Acts on a key. Gives the picker's result once there is one.
std::optional<std::string> handle_key(Browser& browser, Key key) {
  // Asked first, because Ctrl+H has the code of Backspace and would otherwise shorten the search
  // text.
  const std::optional<char> drive = drive_letter_of(key);
  if (!drive && (is_printable(key) || key == Key::Backspace)) {
    type_search_text(browser, key);
    return std::nullopt;
  }
  // A key that is not search text ends the search, so the next letter starts a new one.
  browser.typed.clear();

  // A copy, since `enter_directory` replaces the list that it comes from.
  const FileEntry entry = browser.list.at(browser.list.selected);
  if (drive) {
    change_drive(browser, *drive);
  } else if (key == Key::Esc) {
    return "";
  } else if (key == Key::Enter && entry.kind == FileEntry::Kind::File) {
    set_data_path(browser.directory);
    return browser.directory + entry.name;
  } else if (key == Key::Enter && entry.kind == FileEntry::Kind::Directory) {
    enter_directory(browser, browser.directory + entry.name);
  } else if (key == Key::F1) {
    const OwnedWindow help = directory_help_window();
    show_help_in_colour(help, browser.request.help_colour);
  } else {
    // Enter on an empty list ends up here too, and is ignored.
    move_selection(browser.list, key);
  }
  return std::nullopt;
}

}  // namespace

std::string pick_file(const FilePicker& picker) {
  if (largest_heap_block(kMemoryNeeded) < kMemoryNeeded) return "";
  // Without a separator `find_last_of` gives `npos`, and adding 1 wraps that to 0, so the
  // directory is empty. "A:*.DD1" splits into "A:" and "*.DD1".
  const std::string_view directory = picker.mask.substr(0, picker.mask.find_last_of(":\\/") + 1);
  const std::string_view patterns = picker.mask.substr(directory.size());

  Browser browser{.request = picker, .patterns = patterns.empty() ? "*.*" : patterns};
  browser.window = open_picker_window(browser.patterns, picker.colour);
  if (!browser.window) return "";
  enter_directory(browser, directory_exists(directory) ? directory : "");

  for (;;) {
    draw(browser);
    if (const auto result = handle_key(browser, read_key())) return *result;
  }
}

}  // namespace runtime
