#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The printer's control strings, from KVPRINT.DEF. See docs/formats/printer-definitions.md.

namespace transfer {

/// Its texts have no trailing blanks.
struct PrinterCode {
  std::string letter;
  std::string description;
  std::string control;
};

using PrinterDefinitions = std::vector<PrinterCode>;

/// Nothing when a record is incomplete or a text is longer than its field.
std::optional<PrinterDefinitions> parse_printer_definitions(std::string_view bytes);

/// From the program's own directory. There are none when the file cannot be read, and none, after
/// an error box, when it is damaged.
PrinterDefinitions read_printer_definitions();

/// The first code of this letter; its texts are empty when there is none.
PrinterCode printer_code(const PrinterDefinitions& definitions, std::string_view letter);

}  // namespace transfer
