#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/result.h"
#include "transfer/shell/hand_over.h"

// What the program works on: a directory, a definition in it, and one of that one's data files.

namespace transfer {

inline constexpr int kPathWidth = 52;
inline constexpr int kDefinitionNameWidth = 8;
inline constexpr int kDataFileNameWidth = 12;
inline constexpr std::string_view kOptionsFileName = "XFERO.OPT";

/// Its texts are not padded, and a name is empty when nothing is selected.
struct Selection {
  std::string path;  ///< a full one, with its closing backslash
  std::string definition_name;
  std::string data_file_name;
  int file_number = 1;  ///< 0 when a definition was chosen without a data file

  bool operator==(const Selection&) const = default;
};

/// An options file holds one selection: see docs/formats/xfero-settings.md. Parsing gives nothing
/// when the bytes are too few or a length is out of bounds.
std::optional<Selection> parse_options(std::string_view bytes);
std::string options_bytes(const Selection& selection);

const Selection& selection();

/// The summary of the selected definition; it has no files when there is none.
const Definition& selected_definition();

/// Selects from the first argument, or else from the options file of the directory.
void init_shell_unit();

/// The current directory, and nothing in it.
void default_selection();

/// A directory, which must exist, and nothing in it.
void select_path(std::string_view directory);

/// A definition of the selected directory, without a data file. One that is missing selects none,
/// and so does a damaged one, after an error box. Also sets the engine's key form.
bool select_definition(std::string_view name);

/// A file of the selected definition. Any other number selects none.
void select_data_file(int number);

/// Brings back an earlier selection, reading its definition again.
void restore_selection(const Selection& earlier);

/// The path of a file in the selected directory.
std::string join_selection_path(std::string_view name);

/// The full spelling of an existing directory, without ".." and with its closing backslash. Blanks
/// are ignored. Empty for anything else.
std::string normalise_path(std::string_view path);

/// Takes as much of a saved selection as still exists. Nothing changes when the file cannot be
/// read.
platform::Status read_options_file(std::string_view name);

/// The same for the selected directory's own options file, if it has one.
void read_options_in_path();

/// A path that is too long, or whose drive letter lasts only for this run, cannot be stored. Then
/// the options can be saved only in that directory itself, and say "where this file lies".
bool can_save_options_as(std::string_view name);

/// Requires `can_save_options_as(name)`.
platform::Status write_options_file(std::string_view name);

HandOver fill_hand_over_block();

}  // namespace transfer
