#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/screen.h"

// The configuration record, which says all that the installer does. See
// docs/formats/install-record.md. Texts are kept as they are stored, blanks included.

namespace install {

inline constexpr std::size_t kMostEntries = 50;
inline constexpr std::size_t kMostLines = 8;

/// Any other character means `Plain` too.
enum class EntryType : char {
  Plain = ' ',    ///< copied
  Archive = 'S',  ///< copied, run with its console captured, and erased
  Program = 'E',  ///< run where it is
};

struct FileEntry {
  std::string name;
  std::string subdirectory;
  std::string r_field;  ///< a program's parameters; for any other entry, a question to ask first
  EntryType type = EntryType::Plain;
};

using Lines = std::array<std::string, kMostLines>;

struct Colours {
  platform::Attribute screen = 0;
  platform::Attribute box = 0;
  platform::Attribute status = 0;
  platform::Attribute message = 0;
  platform::Attribute input = 0;
};

struct Configuration {
  std::string base_name;
  std::string title;
  std::string target;  ///< the default, until the user's choice takes its place
  std::array<FileEntry, kMostEntries> entries;
  std::string bytes_needed;

  bool remark_old_lines = false;
  Lines autoexec_lines;
  bool add_to_path = false;
  Lines autoexec_explanation;

  Lines config_lines;
  std::string files_minimum;
  std::string buffers_minimum;
  Lines config_explanation;

  Lines introduction;
  bool offers_reboot = false;
  Lines reboot_text;
  std::string footer;
  Colours colours;
};

/// The number of the last item that is not blank; for entries, of the last with a name.
std::size_t count_config_list(std::span<const std::string> lines);
std::size_t count_config_list(std::span<const FileEntry> entries);

/// The lines up to the last that is not blank.
std::span<const std::string> counted_lines(const Lines& lines);

/// Finds the record by its marks, anywhere in a program file. Nothing when there is none, or when
/// one of its length bytes goes beyond its field.
std::optional<Configuration> read_configuration(std::string_view program);

}  // namespace install
