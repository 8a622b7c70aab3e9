#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace contacts {

/// The data files by their numbers. Screen n, which is window n of the screen file, shows file n.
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

inline constexpr int kScreenCount = 7;
inline constexpr int kListRows = 14;

struct FileDefinition {
  std::string_view stem;  ///< of the names of the data file and its index files
  int rows_per_screen = 1;
  bool is_linked = false;
  bool has_screen = true;  ///< a file with a screen is created when it is missing

  /// The screen to redraw when a row of this file is added, edited or deleted.
  std::optional<FileId> dependent_screen;
};

// clang-format off
inline constexpr std::array<FileDefinition, kAllFiles.size()> kFileDefinitions{{
    {.stem = "VQ1"},
    {.stem = "VQ2", .is_linked = true},
    {.stem = "VQ3", .rows_per_screen = kListRows, .is_linked = true, .dependent_screen = FileId::Contacts},
    {.stem = "VQ4", .rows_per_screen = kListRows, .is_linked = true, .dependent_screen = FileId::Contacts},
    {.stem = "VQ5", .is_linked = true},
    {.stem = "VQ6", .is_linked = true},
    {.stem = "VQ7", .rows_per_screen = kListRows, .is_linked = true, .dependent_screen = FileId::Contacts},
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

/// The number of screen windows that are stacked while the file's screen is shown; 0 without one.
constexpr int window_level(FileId file) { return has_screen(file) ? file_number(file) : 0; }

/// "VQ1.DAT".
inline std::string data_file_name(FileId file) {
  return std::string(definition(file).stem) + ".DAT";
}

}  // namespace contacts
