#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace contacts {

/// The data files by their numbers.
enum class FileId : std::uint8_t {
  Contacts = 1,
  Details,     ///< a contact's second address and three associates
  Schedule,    ///< scheduled calls, meetings and to-dos
  Categories,  ///< the categories that a contact belongs to
  NotePage5,
  NotePage6,
  Activities,    ///< calls made, meetings held and to-dos done
  CategoryList,  ///< all categories; it has no screen
};

constexpr int file_number(FileId file) { return static_cast<int>(file); }

inline constexpr std::array kAllFiles{FileId::Contacts,   FileId::Details,     FileId::Schedule,
                                      FileId::Categories, FileId::NotePage5,   FileId::NotePage6,
                                      FileId::Activities, FileId::CategoryList};

/// The files whose records belong to a contact: they carry its RECORD_NO, follow a change of that
/// number, and are deleted with it.
inline constexpr std::array kLinkedFiles{FileId::Details,   FileId::Schedule,  FileId::Categories,
                                         FileId::NotePage5, FileId::NotePage6, FileId::Activities};

/// The screens by their numbers. Screen n is window n of the screen file, and shows the records of
/// file n: see `shown_file` and `screen_of`.
enum class Screen : std::uint8_t {
  Contacts = 1,
  Details,
  Schedule,
  Categories,
  NotePage5,
  NotePage6,
  Activities,
};

constexpr int screen_number(Screen screen) { return static_cast<int>(screen); }

inline constexpr std::array kAllScreens{Screen::Contacts,   Screen::Details,   Screen::Schedule,
                                        Screen::Categories, Screen::NotePage5, Screen::NotePage6,
                                        Screen::Activities};
inline constexpr int kScreenCount = static_cast<int>(kAllScreens.size());

/// The screen of a number from 1 to 7.
constexpr Screen screen_numbered(int number) { return kAllScreens.at(number - 1); }

inline constexpr int kListRows = 14;

struct FileDefinition {
  std::string_view stem;  ///< of the names of the data file and its index files
  int rows_per_screen = 1;
  bool is_linked = false;
  bool has_screen = true;  ///< a file with a screen is created when it is missing

  /// The screen to redraw when a row of this file is added, edited or deleted.
  std::optional<Screen> dependent_screen;
};

// clang-format off
inline constexpr std::array<FileDefinition, kAllFiles.size()> kFileDefinitions{{
    {.stem = "VQ1"},
    {.stem = "VQ2", .is_linked = true},
    {.stem = "VQ3", .rows_per_screen = kListRows, .is_linked = true, .dependent_screen = Screen::Contacts},
    {.stem = "VQ4", .rows_per_screen = kListRows, .is_linked = true, .dependent_screen = Screen::Contacts},
    {.stem = "VQ5", .is_linked = true},
    {.stem = "VQ6", .is_linked = true},
    {.stem = "VQ7", .rows_per_screen = kListRows, .is_linked = true, .dependent_screen = Screen::Contacts},
    {.stem = "CTGRIE1", .has_screen = false},
}};
// clang-format on

/// The file's place in a table that has one entry for each of `kAllFiles`.
constexpr std::size_t file_slot(FileId file) { return static_cast<std::size_t>(file) - 1; }

/// The file of a number from 1 to 8.
constexpr FileId file_numbered(int number) { return kAllFiles.at(number - 1); }

constexpr const FileDefinition& definition(FileId file) {
  return kFileDefinitions.at(file_slot(file));
}

constexpr bool is_linked(FileId file) { return definition(file).is_linked; }
constexpr bool has_screen(FileId file) { return definition(file).has_screen; }

/// Whether the file's screen shows a list of records rather than one.
constexpr bool is_list(FileId file) { return definition(file).rows_per_screen > 1; }

/// The file whose records the screen shows.
constexpr FileId shown_file(Screen screen) { return file_numbered(screen_number(screen)); }

/// The screen that shows the file's records. The file must have one: see `has_screen`.
constexpr Screen screen_of(FileId file) { return screen_numbered(file_number(file)); }

static_assert(std::ranges::all_of(kAllScreens, [](Screen screen) {
  return has_screen(shown_file(screen)) && screen_of(shown_file(screen)) == screen;
}));

constexpr bool is_list(Screen screen) { return is_list(shown_file(screen)); }

/// The number of screen windows that are stacked while the screen is shown.
constexpr int window_level(Screen screen) { return screen_number(screen); }

/// "VQ1.DAT".
inline std::string data_file_name(FileId file) {
  return std::string(definition(file).stem) + ".DAT";
}

}  // namespace contacts
